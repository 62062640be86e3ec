// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Games of the hall of fame played back in the real window: chosen with the keys or the mouse,
// played to their recorded end on the board view, and the game in progress found whole after.
#include "rules/FichierEnregistrement.h"
#include "rules/Relecture.h"
#include "shell/FenetrePrincipale.h"
#include "shell/panneaux/PanneauHallOfFame.h"
#include "shell/panneaux/PanneauMenu.h"
#include "shell/profil/RejeuxHallOfFame.h"
#include "shell/textes/TextesProfil.h"
#include "tests/shell/panneaux/FixtureFenetrePrincipale.h"

#include <QDirIterator>
#include <QEvent>
#include <QLabel>
#include <QTest>

namespace joyfall {
namespace {

QByteArray lireFichier(const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Committed replays: a lost game of 10 s with clearings (level 15, 1000 to 1171 points), and
// one of 18 s at level 5.
QByteArray rejeuCourt(int n) {
    return lireFichier(QStringLiteral(CORPUS_REJEUX "/courte%1.jf2r").arg(n));
}

Enregistrement decoder(const QByteArray& octets) {
    std::optional<Enregistrement> e =
        LireEnregistrement(std::string_view(octets.constData(), octets.size()));
    EXPECT_TRUE(e.has_value());
    return e ? *e : Enregistrement{};
}

EntreeHallOfFame entree(const QString& nom, int score, int niveau, int jour) {
    return {nom, score, niveau, QDateTime(QDate(2026, 3, jour), QTime(21, 30), Qt::UTC)};
}

class RejeuFenetre : public test::AvecFenetrePrincipale {
protected:
    // The table in the store, best first, each entry with its replay file (none when empty).
    void remplir(const QList<std::pair<EntreeHallOfFame, QByteArray>>& entrees) {
        const RejeuxHallOfFame rejeux(emplacements_.dossierRejeux);
        ASSERT_TRUE(QDir().mkpath(emplacements_.dossierRejeux));
        int rang = 0;
        for (const auto& [e, octets] : entrees) {
            ecrire(u"HallOfFame", QString::number(++rang), TableHallOfFame::Ligne(e));
            if (octets.isEmpty()) continue;
            QFile f(rejeux.Chemin(e));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(octets);
        }
    }

    std::unique_ptr<FenetrePrincipale> demarrer() {
        ecrire(u"Configuration", u"Language", QStringLiteral("2"));
        auto f = creer();
        EXPECT_TRUE(f->Demarrer());
        f->fenetre().show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&f->fenetre()));
        // The built-in skin is written once the first picture shows, with the rest in one go: the
        // data folder a playback must leave alone is the one after that.
        const QString derniere =
            QDir(emplacements_.dossierSkinDefaut).filePath("Joyfall2_DefaultSkin.ini");
        EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(derniere); }, 5000));
        return f;
    }

    // Every file of the data folder with its bytes: what a playback must never change.
    QMap<QString, QByteArray> donnees() const {
        QMap<QString, QByteArray> fichiers;
        QDirIterator it(dossier_.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString chemin = it.next();
            fichiers.insert(chemin, lireFichier(chemin));
        }
        return fichiers;
    }
};

// What the board view shows is what a full composition of the game's state shows: no cell or
// counter left from before.
::testing::AssertionResult vueAJour(FenetreJeu& fenetre) {
    const QImage affichee = fenetre.vue().ecran();
    fenetre.RedessinerTout();
    if (affichee == fenetre.vue().ecran()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the view shows something the state no longer holds";
}

TEST_F(RejeuFenetre, PlaysAGameBackAt8xToItsRecordedEndOnTheBoardWithoutWritingAnything) {
    const QByteArray octets = rejeuCourt(1);
    const Enregistrement attendu = decoder(octets);
    remplir({{entree(QStringLiteral("Ana"), 1171, 15, 14), octets}});
    auto f = demarrer();
    FenetreJeu& fenetre = f->fenetre();
    const EtatJeu etatReel = fenetre.jeu().Etat();
    QTest::keyClick(&fenetre, Qt::Key_F5);
    ASSERT_TRUE(f->HallOfFameVisible());
    const QMap<QString, QByteArray> avant = donnees();

    QTest::keyClick(&fenetre, Qt::Key_Return);
    ASSERT_TRUE(fenetre.EnRelecture());
    RelectureFenetre* r = fenetre.relecture();
    EXPECT_FALSE(f->HallOfFameVisible());
    EXPECT_TRUE(f->panneauMenu()->isHidden());
    EXPECT_EQ(r->bandeau()->text(), QStringLiteral("Replay ×1 · Esc"));
    // + and - step through 1, 2, 4, 8 and stop at either end; 8 sets it at once.
    QTest::keyClick(&fenetre, Qt::Key_Minus);
    EXPECT_EQ(r->etat().vitesse, 1);
    QTest::keyClick(&fenetre, Qt::Key_Plus);
    QTest::keyClick(&fenetre, Qt::Key_Plus);
    EXPECT_EQ(r->etat().vitesse, 4);
    QTest::keyClick(&fenetre, Qt::Key_8);
    EXPECT_EQ(r->etat().vitesse, 8);
    EXPECT_EQ(r->bandeau()->text(), QStringLiteral("Replay ×8 · Esc"));
    // The board shows the replayed game, not the one in progress.
    EXPECT_EQ(&fenetre.vue().etat(), &r->relecture().jeu().Etat());

    ASSERT_TRUE(QTest::qWaitFor([&] { return r->etat().finie; }, 20000))
        << "the playback did not reach its end: " << r->Instant() << " of "
        << r->relecture().Duree() << " ms";
    EXPECT_EQ(r->relecture().FinAtteinte(), attendu.fin);
    const EtatJeu& fin = fenetre.vue().etat();
    EXPECT_EQ(fin.Score, 1171);
    EXPECT_EQ(fin.Niveau, 15);
    EXPECT_TRUE(fin.PartiePerdue);
    EXPECT_TRUE(vueAJour(fenetre));
    EXPECT_EQ(r->bandeau()->text(), QStringLiteral("Replay over · Esc"));

    // A lost game of 1171 points played back enters no table and sets no record.
    EXPECT_EQ(donnees(), avant);
    EXPECT_EQ(f->profil().hallOfFame.entrees().size(), 1);
    EXPECT_EQ(f->reglages().recordScore, 0);

    QTest::keyClick(&fenetre, Qt::Key_Escape);
    EXPECT_FALSE(fenetre.EnRelecture());
    EXPECT_EQ(&fenetre.vue().etat(), &fenetre.jeu().Etat());
    EXPECT_EQ(fenetre.jeu().Etat().Score, etatReel.Score);
    EXPECT_TRUE(f->HallOfFameVisible());
    EXPECT_TRUE(vueAJour(fenetre));
}

TEST_F(RejeuFenetre, EscapeMidPlaybackGivesBackTheGameInProgressUntouched) {
    remplir({{entree(QStringLiteral("Ana"), 500, 10, 14), rejeuCourt(2)}});
    auto f = demarrer();
    FenetreJeu& fenetre = f->fenetre();
    // A game under way: started, pieces falling.
    QTest::keyClick(&fenetre, Qt::Key_Space);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !fenetre.jeu().Etat().EnPause; }, 5000));
    QTest::qWait(300);
    QTest::keyClick(&fenetre, Qt::Key_F5);
    ASSERT_TRUE(f->HallOfFameVisible());
    ASSERT_TRUE(fenetre.jeu().Etat().EnPause);
    const std::uint64_t etat = Empreinte(Relever(fenetre.jeu(), 0));
    const Enregistrement enCours = fenetre.session().enregistreur().Courant();
    const QByteArray magasin = contenuMagasin();
    const QMap<QString, QByteArray> fichiers = donnees();

    QTest::keyClick(&fenetre, Qt::Key_Return);
    ASSERT_TRUE(fenetre.EnRelecture());
    QTest::keyClick(&fenetre, Qt::Key_4);
    // Longer than a tick of the game's clock: a game left running would have moved.
    ASSERT_TRUE(QTest::qWaitFor([&] { return fenetre.relecture()->Instant() > 5000; }, 10000));
    EXPECT_FALSE(fenetre.session().PiloteArme());
    QTest::keyClick(&fenetre, Qt::Key_Escape);

    EXPECT_FALSE(fenetre.EnRelecture());
    EXPECT_EQ(Empreinte(Relever(fenetre.jeu(), 0)), etat);
    EXPECT_EQ(fenetre.session().enregistreur().Courant().entrees, enCours.entrees);
    EXPECT_EQ(fenetre.session().enregistreur().Courant().reponses, enCours.reponses);
    EXPECT_EQ(contenuMagasin(), magasin);
    EXPECT_EQ(donnees(), fichiers);
    EXPECT_TRUE(f->HallOfFameVisible());
    EXPECT_FALSE(f->panneauMenu()->isHidden());
    EXPECT_TRUE(vueAJour(fenetre));
    // And it plays on: F5 closes the table, back to the paused board, and any key resumes.
    QTest::keyClick(&fenetre, Qt::Key_F5);
    QTest::keyClick(&fenetre, Qt::Key_Space);
    EXPECT_FALSE(fenetre.jeu().Etat().EnPause);
    EXPECT_TRUE(fenetre.session().PiloteArme());
}

TEST_F(RejeuFenetre, RowsAreChosenWithTheArrowsEnterAndTheMouse) {
    const QByteArray premier = rejeuCourt(2);
    const QByteArray troisieme = rejeuCourt(3);
    QByteArray abime = rejeuCourt(1);
    abime[abime.size() / 2] = static_cast<char>(abime[abime.size() / 2] ^ 0x10);
    remplir({{entree(QStringLiteral("Ana"), 500, 10, 14), premier},
             {entree(QStringLiteral("Bo"), 300, 7, 12), {}},
             {entree(QStringLiteral("Cy"), 100, 5, 11), troisieme},
             {entree(QStringLiteral("Di"), 50, 2, 10), abime}});
    auto f = demarrer();
    FenetreJeu& fenetre = f->fenetre();
    QTest::keyClick(&fenetre, Qt::Key_F5);
    PanneauHallOfFame* panneau = f->panneauHallOfFame();
    ASSERT_TRUE(f->HallOfFameVisible());
    EXPECT_EQ(panneau->RangChoisi(), 0);

    // An entry older than replays: the row says so, nothing plays, the paused game stays.
    QTest::keyClick(&fenetre, Qt::Key_Down);
    EXPECT_EQ(panneau->RangChoisi(), 1);
    QTest::keyClick(&fenetre, Qt::Key_Return);
    EXPECT_FALSE(fenetre.EnRelecture());
    EXPECT_EQ(panneau->details(1)->text(), textesProfil(2).sansRejeu);
    EXPECT_TRUE(fenetre.jeu().Etat().EnPause);
    EXPECT_TRUE(f->HallOfFameVisible());
    // A damaged file: the same, with its own words.
    QTest::keyClick(&fenetre, Qt::Key_End);
    EXPECT_EQ(panneau->RangChoisi(), 3);
    QTest::keyClick(&fenetre, Qt::Key_Down); // stays on the last row
    EXPECT_EQ(panneau->RangChoisi(), 3);
    QTest::keyClick(&fenetre, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_FALSE(fenetre.EnRelecture());
    EXPECT_EQ(panneau->details(3)->text(), textesProfil(2).rejeuIllisible);

    // Up twice, Enter: the third row's game.
    QTest::keyClick(&fenetre, Qt::Key_Up);
    QTest::keyClick(&fenetre, Qt::Key_Up);
    EXPECT_EQ(panneau->RangChoisi(), 1);
    QTest::keyClick(&fenetre, Qt::Key_Down);
    QTest::keyClick(&fenetre, Qt::Key_Return);
    ASSERT_TRUE(fenetre.EnRelecture());
    EXPECT_EQ(fenetre.relecture()->relecture().enregistrement().fin, decoder(troisieme).fin);
    QTest::keyClick(&fenetre, Qt::Key_Escape);
    ASSERT_TRUE(f->HallOfFameVisible());

    // A click on the first row plays it; a click beside the rows plays nothing.
    QTest::mouseClick(panneau, Qt::LeftButton, {}, panneau->titre()->geometry().center());
    EXPECT_FALSE(fenetre.EnRelecture());
    QTest::mouseClick(panneau, Qt::LeftButton, {}, panneau->ZoneLigne(0).center());
    ASSERT_TRUE(fenetre.EnRelecture());
    EXPECT_EQ(fenetre.relecture()->relecture().enregistrement().fin, decoder(premier).fin);
    EXPECT_EQ(panneau->RangChoisi(), 0);
}

TEST_F(RejeuFenetre, PanicCloseAndFocusLossNeverLoseTheGameInProgress) {
    remplir({{entree(QStringLiteral("Ana"), 500, 10, 14), rejeuCourt(2)}});
    auto f = demarrer();
    FenetreJeu& fenetre = f->fenetre();
    QTest::keyClick(&fenetre, Qt::Key_F5);
    const std::uint64_t etat = Empreinte(Relever(fenetre.jeu(), 0));

    // The window no longer active: the playback waits, paused.
    QTest::keyClick(&fenetre, Qt::Key_Return);
    ASSERT_TRUE(fenetre.EnRelecture());
    QEvent desactivation(QEvent::WindowDeactivate);
    QCoreApplication::sendEvent(&fenetre, &desactivation);
    EXPECT_TRUE(fenetre.relecture()->etat().enPause);
    EXPECT_EQ(fenetre.relecture()->bandeau()->text(), QStringLiteral("Replay paused"));
    QTest::keyClick(&fenetre, Qt::Key_Space);
    EXPECT_FALSE(fenetre.relecture()->etat().enPause);

    // The panic hides the window with the game in progress under it, not the playback.
    fenetre.Reduire();
    EXPECT_FALSE(fenetre.EnRelecture());
    EXPECT_FALSE(fenetre.session().Gelee());
    EXPECT_EQ(&fenetre.vue().etat(), &fenetre.jeu().Etat());
    fenetre.PanicDesactiver();
    EXPECT_EQ(Empreinte(Relever(fenetre.jeu(), 0)), etat);

    // Closed during a playback: the game in progress is the one saved.
    ASSERT_TRUE(f->HallOfFameVisible());
    QTest::keyClick(&fenetre, Qt::Key_Return);
    ASSERT_TRUE(fenetre.EnRelecture());
    const EtatJeu reel = fenetre.jeu().Etat();
    fenetre.close();
    EXPECT_TRUE(f->Arrete());
    EXPECT_FALSE(fenetre.EnRelecture());
    auto g = creer();
    ASSERT_TRUE(g->Demarrer());
    EXPECT_EQ(g->fenetre().jeu().Etat().Niveau, reel.Niveau);
    EXPECT_EQ(g->fenetre().jeu().Etat().Score, reel.Score);
    EXPECT_EQ(g->fenetre().jeu().Etat().Grille, reel.Grille);
}

} // namespace
} // namespace joyfall
