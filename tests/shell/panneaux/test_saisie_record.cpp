// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The record panel: opening, confirming into the store and the menu, and the record e-mail.
#include "rules/Sauvegarde.h"
#include "shell/panneaux/PanneauMenu.h"
#include "shell/panneaux/PanneauSaisieRecord.h"
#include "shell/textes/Textes.h"
#include "tests/shell/panneaux/FixturePanneaux.h"

#include <gtest/gtest.h>
#include <QLineEdit>
#include <QTest>

namespace joyfall {
namespace {

// Drives a record panel and a menu panel on one test window, with callbacks standing where the
// rules, the store, the mail program and the sound player would be. The panel reads the game
// through `etat`; what it does in return lands in `journal`, `ouverts` and `sons`, or changes
// `etat` and the menu. A test opens the panel with Ouvrir(), edits the name, clicks a link and
// compares these records. `journal` keeps the order of the calls as well as their values, and must
// be cleared between two rounds in one test.
struct SaisieRecordTest : ::testing::Test {
    SaisieRecordTest() {
        // The expected mail code in the sending test is built from these three values; change them
        // together.
        etat.Score = 12345;
        etat.Niveau = 7;
        etat.Chrono = 754;
        // Made before the record panel, as Qt stacks a later child above an earlier one. Both
        // panels belong to the window, which deletes them.
        menu = new PanneauMenu(&fenetre);
        RappelsSaisieRecord r;
        // The return type is spelled out so that the lambda returns `etat` itself. Without it the
        // lambda would return a copy, and the reference would point to a destroyed object.
        r.etatJeu = [this]() -> const EtatJeu& { return etat; };
        r.definirMeilleurScore = [this](std::int32_t s) {
            journal.push_back("meilleur " + QString::number(s));
            etat.MeilleurScore = s;
        };
        r.enregistrerRecord = [this](const QString& nom, std::int32_t s) {
            journal.push_back("store " + nom + " " + QString::number(s));
        };
        r.afficherRecord = [this](const QString& nom, std::int32_t s) {
            journal.push_back("menu");
            menu->DefinirRecord(nom, s);
        };
        // The address is kept for comparison and no mail program is started.
        r.envoyerMail = [this](const QUrl& u, int) { ouverts.push_back(u); };
        r.jouerSon = [this](Son s) { sons.push_back(s); };
        record = new PanneauSaisieRecord(&fenetre, r);
        const SkinInstalle skin = test::skinTest();
        menu->AppliquerSkin(skin);
        record->AppliquerSkin(skin);
        langue(1);
        fenetre.show();
        // A field has the keyboard focus only in an active window, and the opening test checks
        // hasFocus().
        QApplication::setActiveWindow(&fenetre);
    }

    // Keeps both panels in the same language.
    void langue(int l) {
        menu->AppliquerLangue(l, true);
        record->AppliquerLangue(l);
    }

    test::AvecApplication application_;
    test::FenetreTest fenetre;
    EtatJeu etat;
    PanneauMenu* menu;
    PanneauSaisieRecord* record;
    QStringList journal;
    std::vector<QUrl> ouverts;
    std::vector<Son> sons;
};

TEST_F(SaisieRecordTest, LayoutOverTheBoard) {
    EXPECT_TRUE(record->isHidden());
    EXPECT_EQ(record->geometry(), QRect(13, 81, 152, 342));
    QLineEdit* edit = record->EditRecordNom();
    EXPECT_EQ(edit->geometry(), QRect(20, 174, 112, 19));
    EXPECT_EQ(edit->font().pixelSize(), 11);
    EXPECT_EQ(edit->palette().color(QPalette::Text), QColor(0x34, 0x35, 0x41));
    EXPECT_EQ(edit->palette().color(QPalette::Base), QColor(Qt::white));
    struct Ligne {
        const char* nom;
        QRect place;
        // 0 stands for a margin whose colour is not checked.
        int couleur;
    };
    // Places are relative to the panel. From y 223 the rows join without a gap: 223 + 13 = 236, +
    // 39 = 275, + 18 = 293. The last margin ends at 324 + 18 = 342, the panel's height.
    for (const Ligne& l : {Ligne{"LabelSaisieRecord1", {0, 36, 152, 18}, 1},
                           Ligne{"LabelSaisieRecord2", {0, 54, 152, 85}, 8},
                           Ligne{"LienSaisieRecordEnvoyer", {0, 223, 152, 13}, 6},
                           Ligne{"LienSaisieRecordEnvoyerTxt", {0, 236, 152, 39}, 8},
                           Ligne{"MargeSurOK", {0, 275, 152, 18}, 0},
                           Ligne{"LienSaisieRecordOK", {0, 293, 152, 13}, 6},
                           Ligne{"MargeBas", {0, 324, 152, 18}, 0}}) {
        SCOPED_TRACE(l.nom);
        QLabel* c = record->etiquette(l.nom);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->geometry(), l.place);
        if (l.couleur) {
            EXPECT_EQ(couleurTexte(c), test::couleurTexteTest(l.couleur));
        }
    }
    EXPECT_TRUE(record->etiquette("LienSaisieRecordEnvoyer")->alignment() & Qt::AlignBottom);

    // Both links use the command hover style with its cue.
    Lien* ok = record->lien("LienSaisieRecordOK");
    test::entrer(ok);
    EXPECT_TRUE(ok->font().bold());
    EXPECT_EQ(couleurTexte(ok), test::couleurTexteTest(7));
    test::sortir(ok);
    EXPECT_EQ(couleurTexte(ok), test::couleurTexteTest(6));
    // Entering and leaving together give one sound, not two.
    EXPECT_EQ(sons, std::vector<Son>{Son::Pose});
}

TEST_F(SaisieRecordTest, OpensWithTheHolderOrThePrompt) {
    struct Cas {
        int langue;
        QString holder;
        // The holder's name if there is one, otherwise the prompt in the chosen language.
        QString attendu;
    };
    for (const Cas& c :
         {Cas{1, "", textesLangue(1).texteVotreNom}, Cas{2, "", textesLangue(2).texteVotreNom},
          Cas{3, QString::fromUtf8("Zoé Dupré"), QString::fromUtf8("Zoé Dupré")}}) {
        SCOPED_TRACE(c.langue);
        // Back to the state before opening, so each round shows that Ouvrir() itself brings the
        // panel up.
        record->hide();
        menu->show();
        langue(c.langue);
        record->Ouvrir(c.holder);
        EXPECT_EQ(record->NomSaisi(), c.attendu);
        EXPECT_TRUE(record->SaisieRecordVisible());
        EXPECT_TRUE(record->EditRecordNom()->hasFocus());
        // The record panel lies above the menu.
        EXPECT_EQ(fenetre.childAt(QPoint(20, 100))->parentWidget(), record);
    }
}

TEST_F(SaisieRecordTest, OkStoresTheNameAsTypedThenTheScoreAndUpdatesTheMenu) {
    menu->DefinirRecord("Ancien", 9000);
    etat.MeilleurScore = 20000; // higher before: set to the score all the same
    record->Ouvrir(menu->RecordAffiche().nom);
    // The ampersand and the trailing space must come through unchanged: the name is neither
    // trimmed nor escaped for the store.
    record->EditRecordNom()->setText(QString::fromUtf8("Ana & Zoé "));
    QTest::mouseClick(record->lien("LienSaisieRecordOK"), Qt::LeftButton);
    // The two spaces before 12345 are the name's own last one and the separator. The order matters
    // too: best score, then store, then menu.
    EXPECT_EQ(journal,
              (QStringList{"meilleur 12345", QString::fromUtf8("store Ana & Zoé  12345"), "menu"}));
    EXPECT_EQ(etat.MeilleurScore, 12345);
    EXPECT_EQ(menu->RecordAffiche().nom, QString::fromUtf8("Ana & Zoé "));
    EXPECT_EQ(menu->RecordAffiche().texteScore, "12345");
    EXPECT_TRUE(record->isHidden());
    EXPECT_TRUE(ouverts.empty());

    // An empty name is a name too.
    journal.clear();
    record->Ouvrir("x");
    record->EditRecordNom()->clear();
    record->LienSaisieRecordOKClick();
    // With an empty name the two separators meet, hence the two spaces after "store".
    EXPECT_EQ(journal, (QStringList{"meilleur 12345", "store  12345", "menu"}));
    EXPECT_EQ(menu->RecordAffiche().nom, "");
}

TEST_F(SaisieRecordTest, SendHandsTheExactMailAddressAndStaysOpen) {
    // The third address becomes the recipient. The second is quoted in the body without its
    // scheme.
    record->DefinirAdresses({QStringLiteral("https://scores.example.net/"),
                             QStringLiteral("https://scores.example.net/halloffame"),
                             QStringLiteral("records@scores.example.net")});
    // The plain text carries Score 12345, Niveau 7 and Chrono 754 in that order, padded with
    // zeros. It is encoded with Coder_v16, then percent-encoded like the rest of the body.
    const QByteArray code =
        QUrl::toPercentEncoding(QString::fromLatin1(Coder_v16("18012345007000754   ")));
    const QByteArray debut = "mailto:records@scores.example.net?subject=Joyfall2&body=";
    // An ampersand left as it is would end the body and begin another field of the address, so it
    // must become %26. The é takes two bytes in UTF-8, hence %C3%A9.
    const QByteArray nom = "Ana%20%26%20Zo%C3%A9";
    const QByteArray francais =
        debut +
        "Bonjour.%20%0D%0A%0D%0AJ%27ai%20r%C3%A9alis%C3%A9%20mon%20nouveau%20record%20personnel"
        "%20%C3%A0%20Joyfall2.%20%0D%0AMerci%20de%20m%27inscrire%20dans%20le%20tableau%20des%20"
        "records%20sur%20scores.example.net%2Fhalloffame%20%0D%0A%0D%0AMon%20nom%20%3A%20" +
        nom + "%20%0D%0AMon%20score%20%28crypt%C3%A9%29%20%3A%20" + code +
        "%20%0D%0AMon%20site%20web%20%3A%20%0D%0ACommentaire%20%3A%20";
    const QByteArray anglais =
        debut +
        "Hello.%20%0D%0A%0D%0AI%20have%20set%20a%20new%20personal%20record%20in%20Joyfall2."
        "%20%0D%0APlease%20add%20me%20to%20the%20hall%20of%20fame%20on%20"
        "scores.example.net%2Fhalloffame%20%0D%0A%0D%0AMy%20name%20%3A%20" +
        nom + "%20%0D%0AMy%20score%20%28encrypted%29%20%3A%20" + code +
        "%20%0D%0AMy%20Web%20site%20%3A%20%0D%0AComment%20%3A%20";

    // Language 3 gets the English text: the mail is not translated into it.
    for (auto [l, attendu] : {std::pair{1, francais}, std::pair{3, anglais}}) {
        SCOPED_TRACE(l);
        ouverts.clear();
        journal.clear();
        langue(l);
        record->Ouvrir("");
        record->EditRecordNom()->setText(QString::fromUtf8("Ana & Zoé"));
        QTest::mouseClick(record->lien("LienSaisieRecordEnvoyer"), Qt::LeftButton);
        ASSERT_EQ(ouverts.size(), 1u);
        // Compared in encoded form, so a wrongly escaped character or a bare line break shows up.
        EXPECT_EQ(ouverts[0].toEncoded(), attendu);
        EXPECT_EQ(ouverts[0].scheme(), "mailto");
        EXPECT_FALSE(record->isHidden()) << "the panel stays open after sending";
        EXPECT_TRUE(journal.isEmpty()) << "sending stores nothing";
    }
}

// The default: no record address and no hall-of-fame page. The mail program opens with no
// recipient, the subject and the body, its line breaks still escaped.
TEST_F(SaisieRecordTest, SendWithoutAnAddressLeavesTheRecipientToThePlayer) {
    // DefinirAdresses() is not called here, so the panel works with what it has from the start.
    record->Ouvrir("");
    record->EditRecordNom()->setText(QStringLiteral("Ana & Co"));
    QTest::mouseClick(record->lien("LienSaisieRecordEnvoyer"), Qt::LeftButton);
    ASSERT_EQ(ouverts.size(), 1u);
    const QByteArray adresse = ouverts[0].toEncoded();
    EXPECT_TRUE(adresse.startsWith("mailto:?subject=Joyfall2&body=Bonjour.%20%0D%0A%0D%0A"))
        << adresse.constData();
    // With no page to name, the sentence stops after "records" and the next paragraph follows
    // directly.
    EXPECT_TRUE(adresse.contains("tableau%20des%20records%20%0D%0A%0D%0AMon%20nom%20%3A%20"
                                 "Ana%20%26%20Co%20%0D%0AMon%20score"))
        << adresse.constData();
    // In a mailto address the path is the recipient.
    EXPECT_TRUE(ouverts[0].path().isEmpty());
}

} // namespace
} // namespace joyfall
