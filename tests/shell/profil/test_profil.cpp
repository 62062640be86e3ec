// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the profile: movement keys, the hall of fame's table and lines, links, the store.
#include "rules/Touches.h"
#include "shell/profil/NomJoueur.h"
#include "shell/profil/Profil.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace joyfall;
using namespace Qt::StringLiterals;

namespace {

// ---------------------------------------------------------------------------------------------
// Keys

TEST(TouchesJeu, AKeyGivenToAMoveMovesAndTheOldOneNoLonger) {
    TouchesJeu t;
    EXPECT_EQ(t.Traduire({Qt::Key_Left, false}), VK_LEFT);
    EXPECT_EQ(t.Traduire({Qt::Key_A, false}), std::nullopt);

    ASSERT_EQ(t.Definir(ActionTouche::Gauche, {Qt::Key_A, false}), RefusTouche::Aucun);
    ASSERT_EQ(t.Definir(ActionTouche::Rotation, {Qt::Key_Space, false}), RefusTouche::Aucun);
    ASSERT_EQ(t.Definir(ActionTouche::Descente, {Qt::Key_0, true}), RefusTouche::Aucun);
    EXPECT_EQ(t.Traduire({Qt::Key_A, false}), VK_LEFT);
    EXPECT_EQ(t.Traduire({Qt::Key_Space, false}), VK_UP);
    EXPECT_EQ(t.Traduire({Qt::Key_0, true}), VK_DOWN);
    EXPECT_EQ(t.Traduire({Qt::Key_0, false}), std::nullopt) << "the main row's 0 is another key";

    ASSERT_EQ(t.Definir(ActionTouche::Gauche, {Qt::Key_Q, false}), RefusTouche::Aucun);
    EXPECT_EQ(t.Traduire({Qt::Key_Q, false}), VK_LEFT);
    EXPECT_EQ(t.Traduire({Qt::Key_A, false}), std::nullopt);

    t.Reinitialiser();
    EXPECT_EQ(t, TouchesJeu());
    EXPECT_EQ(t.Traduire({Qt::Key_Q, false}), std::nullopt);
}

TEST(TouchesJeu, RefusedKeys) {
    struct Cas {
        ActionTouche action;
        ToucheJeu touche;
        RefusTouche refus;
    } const cas[] = {
        {ActionTouche::Gauche, {Qt::Key_Escape, false}, RefusTouche::Reservee},
        {ActionTouche::Gauche, {Qt::Key_Return, false}, RefusTouche::Reservee},
        {ActionTouche::Gauche, {Qt::Key_Enter, true}, RefusTouche::Reservee},
        {ActionTouche::Droite, {Qt::Key_F1, false}, RefusTouche::Reservee},
        {ActionTouche::Droite, {Qt::Key_F5, false}, RefusTouche::Reservee},
        {ActionTouche::Droite, {Qt::Key_F6, false}, RefusTouche::Reservee},
        {ActionTouche::Droite, {Qt::Key_F7, false}, RefusTouche::Reservee},
        {ActionTouche::Droite, {Qt::Key_F8, false}, RefusTouche::Aucun},
        {ActionTouche::Rotation, {Qt::Key_Shift, false}, RefusTouche::Reservee},
        {ActionTouche::Rotation, {Qt::Key_CapsLock, false}, RefusTouche::Reservee},
        {ActionTouche::Rotation, {Qt::Key_NumLock, false}, RefusTouche::Reservee},
        {ActionTouche::Rotation, {0, false}, RefusTouche::Reservee},
        // Arrows and keypad keys keep their own moves.
        {ActionTouche::Rotation, {Qt::Key_Left, false}, RefusTouche::Fixe},
        {ActionTouche::Gauche, {Qt::Key_6, true}, RefusTouche::Fixe},
        {ActionTouche::Gauche, {Qt::Key_4, true}, RefusTouche::Aucun},
        {ActionTouche::Descente, {Qt::Key_Down, false}, RefusTouche::Aucun},
        {ActionTouche::Descente, {Qt::Key_2, false}, RefusTouche::Aucun}, // the main row's 2
        // Another move's key.
        {ActionTouche::Droite, {Qt::Key_A, false}, RefusTouche::Prise},
        {ActionTouche::Gauche, {Qt::Key_A, false}, RefusTouche::Aucun}, // its own key again
    };
    for (const Cas& c : cas) {
        TouchesJeu t;
        ASSERT_EQ(t.Definir(ActionTouche::Gauche, {Qt::Key_A, false}), RefusTouche::Aucun);
        const TouchesJeu avant = t;
        EXPECT_EQ(t.Definir(c.action, c.touche), c.refus) << c.touche.cle;
        if (c.refus != RefusTouche::Aucun) {
            EXPECT_EQ(t, avant) << c.touche.cle;
        }
    }
    // The keypad's own key of a move is that move's default.
    TouchesJeu t;
    ASSERT_EQ(t.Definir(ActionTouche::Gauche, {Qt::Key_A, false}), RefusTouche::Aucun);
    ASSERT_EQ(t.Definir(ActionTouche::Gauche, {Qt::Key_4, true}), RefusTouche::Aucun);
    EXPECT_EQ(t, TouchesJeu());
}

TEST(TouchesJeu, StoredTextReadsBackAndNothingElseDoes) {
    for (const ToucheJeu t :
         {ToucheJeu{Qt::Key_A, false}, ToucheJeu{Qt::Key_Space, false}, ToucheJeu{Qt::Key_7, true},
          ToucheJeu{Qt::Key_F9, false}, ToucheJeu{Qt::Key_Left, false}, ToucheJeu{0x416, false}}) {
        const QString texte = TouchesJeu::Texte(t);
        EXPECT_EQ(TouchesJeu::Lire(texte), t) << texte.toStdString();
    }
    EXPECT_EQ(TouchesJeu::Texte({Qt::Key_7, true}), u"Num+7");
    for (const char* abime : {"", "Ctrl+A", "A, B", "Shift+Left", "nonsense key", "a"})
        EXPECT_EQ(TouchesJeu::Lire(QString::fromLatin1(abime)), std::nullopt) << abime;
    EXPECT_EQ(TouchesJeu::Lire(QString(100, u'A')), std::nullopt);
}

// ---------------------------------------------------------------------------------------------
// Hall of fame

QDateTime Jour(int j) {
    return QDateTime(QDate(2026, 3, j), QTime(20, 15, 7), Qt::UTC);
}

TEST(HallOfFame, EndOfGameScoresEnteringOrNot) {
    // Games in the order they end, and the rank each takes (0: not entered).
    struct Cas {
        int score;
        int rang;
    } const parties[] = {
        {0, 0},
        {500, 1},
        {300, 2},
        {700, 1},
        {300, 4}, // a tie goes below the older game
        {100, 5},
        {200, 5},
        {900, 1},
        {50, 8},
        {60, 8},
        {40, 10},
        // Full: equal to the last does not enter, better does, the last falls out.
        {40, 0},
        {45, 10},
        {1, 0},
        {700, 3},
        {1000, 1},
    };
    TableHallOfFame table;
    int jour = 1;
    for (const Cas& c : parties) {
        EXPECT_EQ(table.Entre(c.score), c.rang > 0) << c.score;
        EXPECT_EQ(table.Inserer({u"J%1"_s.arg(jour), c.score, 3, Jour(jour)}), c.rang) << c.score;
        ++jour;
    }
    QStringList vus;
    for (const auto& e : table.entrees()) vus << u"%1:%2"_s.arg(e.score).arg(e.nom);
    EXPECT_EQ(vus, (QStringList{u"1000:J16"_s, u"900:J8"_s, u"700:J4"_s, u"700:J15"_s, u"500:J2"_s,
                                u"300:J3"_s, u"300:J5"_s, u"200:J7"_s, u"100:J6"_s, u"60:J10"_s}));
}

TEST(HallOfFame, LinesReadBackAndDamagedOnesAreRefused) {
    const EntreeHallOfFame e{u"Zoé | & %0A 50%"_s, 12345, 7, Jour(14)};
    const QString ligne = TableHallOfFame::Ligne(e);
    EXPECT_EQ(ligne, u"12345|7|2026-03-14T20:15:07Z|Zo%C3%A9%20%7C%20%26%20%250A%2050%25"_s);
    EXPECT_EQ(TableHallOfFame::LireLigne(ligne), e);

    const EntreeHallOfFame longue{QString(300, u'x'), 1, 1, Jour(1)};
    EXPECT_LE(TableHallOfFame::Ligne(longue).size(), TableHallOfFame::LongueurLigneMax);
    EXPECT_EQ(TableHallOfFame::LireLigne(TableHallOfFame::Ligne(longue))->nom,
              QString(TableHallOfFame::LongueurNomMax, u'x'));

    for (const char* abime :
         {"", "12345|7|2026-03-14T20:15:07Z", "12345|7|2026-03-14T20:15:07Z|a|b",
          "-5|7|2026-03-14T20:15:07Z|a", "0|7|2026-03-14T20:15:07Z|a",
          "99999999999|7|2026-03-14T20:15:07Z|a", "12x|7|2026-03-14T20:15:07Z|a",
          "12|+7|2026-03-14T20:15:07Z|a", "12|7|yesterday|a", "12|7|2026-03-14T20:15:07|a",
          "12|7|2026-13-14T20:15:07Z|a", "12|7|2026-03-14T20:15:07Z|a b",
          "12|7|2026-03-14T20:15:07Z|%FF%FE", "12|7|2026-03-14T20:15:07Z|a%0Ab"})
        EXPECT_EQ(TableHallOfFame::LireLigne(QString::fromLatin1(abime)), std::nullopt) << abime;
    EXPECT_EQ(TableHallOfFame::LireLigne(u"1|1|2026-03-14T20:15:07Z|"_s + QString(1000, u'a')),
              std::nullopt);
}

// ---------------------------------------------------------------------------------------------
// The profile in a real store

class ProfilTest : public ::testing::Test {
protected:
    MagasinReglages magasin() const {
        return MagasinReglages::ouvrir(u"Joyfall2.ini"_s, dossier_.path());
    }
    void ecrire(QStringView section, QStringView cle, const QString& valeur) {
        MagasinReglages m = magasin();
        m.ecrireTexte(section, cle, valeur);
        ASSERT_TRUE(m.fermer());
    }
    QString lire(QStringView section, QStringView cle) const {
        return magasin().lireTexte(section, cle);
    }
    GestionProfil gestion() {
        GestionProfil g([this] { return magasin(); }, [this] { return maintenant_; },
                        [this] { return nomSysteme_; });
        g.Charger(magasin());
        return g;
    }

    QTemporaryDir dossier_;
    QDateTime maintenant_ = Jour(2).addMSecs(123);
    QString nomSysteme_ = u"Camille Martin"_s; // the account's name
};

TEST_F(ProfilTest, NothingStoredGivesTheDefaults) {
    const Profil p = gestion().profil();
    EXPECT_EQ(p.liens, AdressesLiens{});
    EXPECT_EQ(p.touches, TouchesJeu());
    EXPECT_TRUE(p.hallOfFame.entrees().isEmpty());
    EXPECT_TRUE(p.nomRecord.isEmpty());
    // Reading created nothing.
    EXPECT_FALSE(magasin().lireTexte(u"Keys", u"Left").size());
}

TEST_F(ProfilTest, LinksAreReadAndUnusableOnesLeftEmpty) {
    using namespace ReglagesProfil;
    struct Cas {
        const char* auteur;
        const char* record;
        const char* auteurLu;
        const char* recordLu;
    } const cas[] = {
        {"https://joyfall.example.net/", "scores@example.net", "https://joyfall.example.net/",
         "scores@example.net"},
        {" http://a.example.net/x ", " a.b+c@example.net ", "http://a.example.net/x",
         "a.b+c@example.net"},
        {"file:///usr/bin/xterm", "a@b?cc=x@y", "", ""},
        {"javascript:alert(1)", "no-at-sign", "", ""},
        {"https://", "a@b&body=x", "", ""},
        {"", "", "", ""},
    };
    for (const Cas& c : cas) {
        ecrire(SectionLiens, CleSiteAuteur, QString::fromLatin1(c.auteur));
        ecrire(SectionLiens, CleHallOfFame, QString::fromLatin1(c.auteur));
        ecrire(SectionLiens, CleEnvoiRecord, QString::fromLatin1(c.record));
        const AdressesLiens l = gestion().profil().liens;
        EXPECT_EQ(l.siteAuteur, QString::fromLatin1(c.auteurLu)) << c.auteur;
        EXPECT_EQ(l.hallOfFame, QString::fromLatin1(c.auteurLu)) << c.auteur;
        EXPECT_EQ(l.envoiRecord, QString::fromLatin1(c.recordLu)) << c.record;
    }
}

TEST_F(ProfilTest, KeysAreStoredAsPortableNamesAndDamagedOnesFallBack) {
    TouchesJeu t;
    t.Definir(ActionTouche::Gauche, {Qt::Key_A, false});
    t.Definir(ActionTouche::Descente, {Qt::Key_7, true});
    gestion().DefinirTouches(t);
    EXPECT_EQ(lire(u"Keys", u"Left"), u"A");
    EXPECT_EQ(lire(u"Keys", u"Right"), u"Right");
    EXPECT_EQ(lire(u"Keys", u"Rotate"), u"Up");
    EXPECT_EQ(lire(u"Keys", u"Down"), u"Num+7");
    EXPECT_EQ(gestion().profil().touches, t);

    // By hand: a reserved key, a key twice, an arrow of another move, nonsense.
    ecrire(u"Keys", u"Left", u"Esc"_s);
    ecrire(u"Keys", u"Right", u"Num+7"_s);
    ecrire(u"Keys", u"Rotate", u"Down"_s);
    ecrire(u"Keys", u"Down", u"Num+7"_s);
    TouchesJeu attendu;
    attendu.Definir(ActionTouche::Droite, {Qt::Key_7, true});
    EXPECT_EQ(gestion().profil().touches, attendu);
    ecrire(u"Keys", u"Right", u"\x01\x02 garbage"_s);
    EXPECT_EQ(gestion().profil().touches.touche(ActionTouche::Droite),
              TouchesJeu::Defaut(ActionTouche::Droite));
}

TEST_F(ProfilTest, GamesEnterTheStoredTableUnderTheRightName) {
    ecrire(u"Record", u"Name", u"Ana"_s);
    {
        GestionProfil g = gestion();
        EXPECT_EQ(g.profil().nomRecord, u"Ana");
        // A game that does not beat the record enters at once under the last name entered.
        EXPECT_TRUE(g.PartieTerminee(120, 4, false));
        EXPECT_FALSE(g.PartieTerminee(0, 1, false));
        // One that beats it waits for the record panel's name.
        maintenant_ = Jour(3);
        EXPECT_FALSE(g.PartieTerminee(300, 6, true));
        EXPECT_TRUE(g.PartieEnAttente());
        EXPECT_EQ(g.profil().hallOfFame.entrees().size(), 1);
        // A save point writes it with the box's text; the confirmation renames it.
        EXPECT_TRUE(g.NomRecordSaisi(u"Bo"_s, false));
        EXPECT_TRUE(g.NomRecordSaisi(u"Bob"_s, true));
        EXPECT_FALSE(g.PartieEnAttente());
        EXPECT_EQ(g.profil().nomRecord, u"Bob");
        maintenant_ = Jour(4);
        EXPECT_TRUE(g.PartieTerminee(120, 2, false)); // a tie: below the older 120
    }
    EXPECT_EQ(lire(u"HallOfFame", u"1"), u"300|6|2026-03-03T20:15:07Z|Bob");
    EXPECT_EQ(lire(u"HallOfFame", u"2"), u"120|4|2026-03-02T20:15:07Z|Ana");
    EXPECT_EQ(lire(u"HallOfFame", u"3"), u"120|2|2026-03-04T20:15:07Z|Bob");
    EXPECT_EQ(gestion().profil().hallOfFame.entrees().size(), 3);
}

TEST_F(ProfilTest, ADamagedTableLosesOnlyItsDamagedLines) {
    ecrire(u"HallOfFame", u"1", u"900|9|2026-03-01T10:00:00Z|Ana"_s);
    ecrire(u"HallOfFame", u"2", u"garbage"_s);
    ecrire(u"HallOfFame", u"3", u"800|x|2026-03-01T10:00:00Z|Bob"_s);
    ecrire(u"HallOfFame", u"4", QString(5000, u'9'));
    ecrire(u"HallOfFame", u"5", u"950|3|2026-03-02T10:00:00Z|Cy"_s);        // out of order
    ecrire(u"HallOfFame", u"11", u"990|3|2026-03-02T10:00:00Z|Eleventh"_s); // no such rank
    ecrire(u"HallOfFame", u"0", u"990|3|2026-03-02T10:00:00Z|Zero"_s);
    GestionProfil g = gestion();
    QStringList noms;
    for (const auto& e : g.profil().hallOfFame.entrees()) noms << e.nom;
    EXPECT_EQ(noms, (QStringList{u"Cy"_s, u"Ana"_s}));
    // The next game written rewrites the table whole, without the damaged lines.
    ASSERT_TRUE(g.PartieTerminee(10, 1, false));
    EXPECT_EQ(lire(u"HallOfFame", u"1"), u"950|3|2026-03-02T10:00:00Z|Cy");
    EXPECT_EQ(lire(u"HallOfFame", u"2"), u"900|9|2026-03-01T10:00:00Z|Ana");
    EXPECT_EQ(lire(u"HallOfFame", u"3"), u"10|1|2026-03-02T20:15:07Z|Camille%20Martin");
    EXPECT_TRUE(lire(u"HallOfFame", u"4").isEmpty());
    EXPECT_TRUE(lire(u"HallOfFame", u"5").isEmpty());
    EXPECT_TRUE(lire(u"HallOfFame", u"11").isEmpty());
}

// ---------------------------------------------------------------------------------------------
// Names in the hall of fame

TEST(NomJoueur, PromptsOfEveryLanguageAndBlanksAreNoName) {
    const struct {
        QString nom;
        bool aucun;
    } cas[] = {
        {u""_s, true},
        {u"   "_s, true},
        {u"Your name"_s, true},
        {u"Votre nom"_s, true},
        {u" votre NOM "_s, true},
        {u"Ihr Name"_s, true},
        {u"Je naam"_s, true},
        {u"Tu nombre"_s, true},
        {u"O seu nome"_s, true},
        {u"Il tuo nome"_s, true},
        // What the name box held in earlier versions, which stores still hold.
        {u"Ihr name"_s, true},
        {u"Uw naam"_s, true},
        {u"Su nombre"_s, true},
        {u"Seu nome"_s, true},
        {u"Il vostro nome"_s, true},
        {u"Ana"_s, false},
        {u"Your name 2"_s, false},
        {u"Nome"_s, false},
    };
    for (const auto& c : cas) EXPECT_EQ(nomParDefaut(c.nom), c.aucun) << c.nom.toStdString();
}

TEST(NomJoueur, TheAccountsFullNameElseItsLogin) {
    const struct {
        const char16_t* login;
        const char16_t* gecos;
        const char16_t* nom;
    } cas[] = {
        {u"camille", u"Camille Martin,Room 12,555-0100,,", u"Camille Martin"},
        {u"camille", u"Camille Martin", u"Camille Martin"},
        {u"camille", u"", u"camille"},
        {u"camille", u",,,", u"camille"},             // adduser's empty fields
        {u"camille", u"&,,,", u"Camille"},            // "&" is the login with a capital
        {u"ana", u"  Ana \t Lima\x01 ", u"Ana Lima"}, // control characters and blanks tidied
        {u"", u"", u""},
    };
    for (const auto& c : cas)
        EXPECT_EQ(nomDuCompte(QString::fromUtf16(c.login), QString::fromUtf16(c.gecos)),
                  QString::fromUtf16(c.nom))
            << QString::fromUtf16(c.gecos).toStdString();
}

TEST_F(ProfilTest, GamesUnderNoNameAreFiledUnderTheAccountsName) {
    // Stored by earlier versions: the prompt and an empty name, beside a real one.
    ecrire(u"HallOfFame", u"1", u"900|9|2026-03-01T10:00:00Z|Your%20name"_s);
    ecrire(u"HallOfFame", u"2", u"800|8|2026-03-01T11:00:00Z|"_s);
    ecrire(u"HallOfFame", u"3", u"700|7|2026-03-01T12:00:00Z|Ana"_s);
    ecrire(u"Record", u"Name", u"Votre nom"_s);
    GestionProfil g = gestion();
    QStringList noms;
    for (const auto& e : g.profil().hallOfFame.entrees()) noms << e.nom;
    EXPECT_EQ(noms, (QStringList{u"Camille Martin"_s, u"Camille Martin"_s, u"Ana"_s}));
    // The record holder keeps the name as it was entered.
    EXPECT_EQ(g.profil().nomRecord, u"Votre nom");

    // A game ended under the prompt enters under the account's name.
    ASSERT_TRUE(g.PartieTerminee(600, 6, false));
    EXPECT_EQ(lire(u"HallOfFame", u"4"), u"600|6|2026-03-02T20:15:07Z|Camille%20Martin");
    // A record confirmed with the prompt in the box: the record keeps it, the table does not.
    ASSERT_FALSE(g.PartieTerminee(1000, 10, true));
    ASSERT_TRUE(g.NomRecordSaisi(u"Ihr Name"_s, true));
    EXPECT_EQ(lire(u"HallOfFame", u"1"), u"1000|10|2026-03-02T20:15:07Z|Camille%20Martin");
    EXPECT_EQ(g.profil().nomRecord, u"Ihr Name");
    // A real name stays.
    ASSERT_FALSE(g.PartieTerminee(1100, 11, true));
    ASSERT_TRUE(g.NomRecordSaisi(u"Bob"_s, true));
    EXPECT_EQ(lire(u"HallOfFame", u"1"), u"1100|11|2026-03-02T20:15:07Z|Bob");

    // With no name from the system either, the game keeps what was entered.
    nomSysteme_.clear();
    GestionProfil sansNom = gestion();
    ASSERT_TRUE(sansNom.PartieTerminee(650, 6, false));
    EXPECT_EQ(lire(u"HallOfFame", u"6"), u"650|6|2026-03-02T20:15:07Z|Votre%20nom");
}

// Each entry keeps its replay beside the table, named after the game's end, score and level;
// the replay of a game that leaves the table (pushed out by an eleventh) goes with it. A game
// waiting for the record panel's name gets its file when the name comes. What else lies in the
// folder stays, and a link at an entry's name is never written through (that replay is lost, the
// game goes on).
TEST_F(ProfilTest, EachEntryKeepsItsReplayUntilItLeavesTheTable) {
    const QString dossier = dossier_.filePath(u"data/replays/Joyfall2"_s);
    const auto fichiers = [&dossier] {
        return QDir(dossier).entryList(QDir::Files | QDir::System, QDir::Name);
    };
    ASSERT_TRUE(QDir().mkpath(dossier));
    QFile autre(dossier + u"/notes.jf2r"_s);
    ASSERT_TRUE(autre.open(QIODevice::WriteOnly));
    autre.close();
    const QString cible = dossier_.filePath(u"cible"_s);
    QFile(cible).open(QIODevice::WriteOnly);
    const QString lien = dossier + u"/20260302T201508Z-10-1.jf2r"_s; // the first game's
    ASSERT_TRUE(QFile::link(cible, lien));

    GestionProfil g = gestion();
    g.DefinirRejeux(RejeuxHallOfFame(dossier));
    for (int i = 1; i <= 10; ++i) {
        maintenant_ = Jour(2).addSecs(i);
        ASSERT_TRUE(g.PartieTerminee(10 * i, 1, false, "replay " + QByteArray::number(i)));
    }
    EXPECT_EQ(fichiers().size(), 11); // ten replays (one of them the link) and the notes
    EXPECT_TRUE(QFileInfo(lien).isSymLink());
    QFile c(cible);
    ASSERT_TRUE(c.open(QIODevice::ReadOnly));
    EXPECT_TRUE(c.readAll().isEmpty()) << "the replay was written through the link";
    QFile deuxieme(dossier + u"/20260302T201509Z-20-1.jf2r"_s);
    ASSERT_TRUE(deuxieme.open(QIODevice::ReadOnly));
    EXPECT_EQ(deuxieme.readAll(), "replay 2");

    // An eleventh, better than the first: the first leaves, and its replay with it.
    maintenant_ = Jour(3);
    EXPECT_FALSE(g.PartieTerminee(500, 7, true, "record"));
    EXPECT_EQ(fichiers().size(), 11);
    EXPECT_TRUE(g.NomRecordSaisi(u"Bo"_s, true));
    EXPECT_FALSE(QFile::exists(lien));
    EXPECT_TRUE(fichiers().contains(u"20260303T201507Z-500-7.jf2r"_s));
    EXPECT_TRUE(fichiers().contains(u"notes.jf2r"_s));
    EXPECT_EQ(fichiers().size(), 11);
}

} // namespace
