// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How a new player learns to play, in the program's real window: the hint of a new profile's
// first level, the help panel (F7) with the profile's keys, and the panels over the board that
// return where they were opened from.
#include "shell/FenetrePrincipale.h"
#include "shell/panneaux/PanneauAide.h"
#include "shell/panneaux/PanneauHallOfFame.h"
#include "shell/panneaux/PanneauMenu.h"
#include "shell/textes/TextesAide.h"
#include "tests/shell/panneaux/FixtureFenetrePrincipale.h"

#include <gtest/gtest.h>
#include <QLabel>
#include <QTest>

namespace joyfall {
namespace {

using namespace Qt::StringLiterals;

class AccueilTest : public test::AvecFenetrePrincipale {
protected:
    void SetUp() override {
        test::application(nullptr);
        AvecFenetrePrincipale::SetUp();
    }
    std::unique_ptr<FenetrePrincipale> demarrer() {
        auto f = creer();
        EXPECT_TRUE(f->Demarrer());
        f->fenetre().show();
        return f;
    }
    static bool indiceVisible(const FenetrePrincipale& f) {
        return f.indiceDemarrer()->isVisible() && f.indiceTouches()->isVisible();
    }
    static void touche(FenetrePrincipale& f, Qt::Key k) { QTest::keyClick(&f.fenetre(), k); }
    static bool enPause(FenetrePrincipale& f) { return f.fenetre().jeu().Etat().EnPause; }
};

TEST_F(AccueilTest, ANewProfilesFirstLevelShowsTheHintUntilALevelIsStarted) {
    ecrire(u"Configuration", u"Language", u"4"_s);
    {
        auto f = demarrer();
        ASSERT_TRUE(enPause(*f));
        EXPECT_EQ(f->fenetre().jeu().Etat().EtatMessage, EtatMessage::Pause);
        ASSERT_TRUE(indiceVisible(*f));
        EXPECT_EQ(f->indiceDemarrer()->text(), textesAide(4).indiceDemarrer);
        EXPECT_EQ(f->indiceTouches()->text(), textesAide(4).indiceTouches);
        // On the board, clear of the message box over the clock.
        const SkinInstalle& skin = f->fenetre().skin();
        for (const QLabel* l : {f->indiceDemarrer(), f->indiceTouches()}) {
            EXPECT_TRUE(skin.panneaux.contains(l->geometry())) << l->objectName().toStdString();
            EXPECT_FALSE(l->geometry().intersects(skin.paintBoxMessage));
        }
        // Another language: the hint follows.
        f->panneauMenu()->LangueClick(2);
        EXPECT_EQ(f->indiceDemarrer()->text(), u"Press any key to start");
        EXPECT_EQ(f->indiceTouches()->text(), u"F1: menu · F7: help");
        // The help and the menu over it leave it in place for when they close.
        touche(*f, Qt::Key_F7);
        touche(*f, Qt::Key_F7);
        EXPECT_TRUE(indiceVisible(*f));
        // Any key starts the level: the hint goes, for good.
        touche(*f, Qt::Key_Space);
        ASSERT_FALSE(enPause(*f));
        EXPECT_FALSE(indiceVisible(*f));
        EXPECT_EQ(lire(u"Display", u"Hint"), u"0");
        // The next level and a new game open without it.
        f->fenetre().jeu().InitJeu(false, 0, 0);
        ASSERT_TRUE(QTest::qWaitFor([&] { return enPause(*f); }, 5000));
        EXPECT_FALSE(indiceVisible(*f));
        f->Arreter();
    }
    // The same profile again: no hint.
    auto g = demarrer();
    ASSERT_TRUE(enPause(*g));
    EXPECT_FALSE(indiceVisible(*g));
}

TEST_F(AccueilTest, AProfilePlayedByAnEarlierVersionShowsNoHint) {
    // No "Hint" stored, but games in the hall of fame: this player has played.
    ecrire(u"HallOfFame", u"1", u"900|9|2026-03-01T12:00:00Z|Ana"_s);
    auto f = demarrer();
    EXPECT_FALSE(indiceVisible(*f));
}

TEST_F(AccueilTest, F7ShowsHowToPlayWithThePlayersOwnKeys) {
    ecrire(u"Configuration", u"Language", u"1"_s);
    ecrire(u"Keys", u"Left", u"A"_s);
    ecrire(u"Keys", u"Down", u"S"_s);
    auto f = demarrer();
    touche(*f, Qt::Key_Space); // playing
    ASSERT_FALSE(enPause(*f));
    touche(*f, Qt::Key_F7);
    ASSERT_TRUE(f->AideVisible());
    EXPECT_TRUE(enPause(*f)) << "the help covers the board: the game pauses";
    PanneauAide* p = f->panneauAide();
    EXPECT_EQ(p->geometry(), f->panneauMenu()->geometry());
    const TextesAide& t = textesAide(1);
    EXPECT_EQ(p->titre()->text(), t.titre);
    EXPECT_EQ(p->but()->text(),
              u"Alignez 4 cases d'une même couleur, en ligne, en colonne ou en diagonale, pour "
              u"les effacer.\nEffacez tous les smileys pour finir le niveau.");
    // The moves as this profile has them, the commands, the zoom.
    EXPECT_EQ(p->touche(0)->text(), u"A →") << "the remapped left and the default right";
    EXPECT_EQ(p->action(0)->text(), t.deplacer);
    EXPECT_EQ(p->touche(1)->text(), u"↑");
    EXPECT_EQ(p->touche(2)->text(), u"S");
    EXPECT_EQ(p->touche(3)->text(), u"Entrée / F1");
    EXPECT_EQ(p->touche(9)->text(), u"F7");
    EXPECT_EQ(p->action(9)->text(), t.aide);
    EXPECT_EQ(p->touche(10)->text(), u"Échap");
    EXPECT_EQ(p->touche(11)->text(), t.touchesZoom);
    EXPECT_EQ(p->manette()->text(), t.manette);
    EXPECT_EQ(p->lienFermer()->text(), u"Fermer • F7");
    // In the skin's colours, like the hall of fame.
    const SkinInstalle& skin = f->fenetre().skin();
    EXPECT_EQ(couleurTexte(p->titre()), skin.couleursTexte[0]);
    EXPECT_EQ(couleurTexte(p->touche(0)), skin.couleursTexte[8]);
    EXPECT_EQ(couleurTexte(p->action(0)), skin.couleursTexte[7]);
    // A language clicked meanwhile applies to the panel.
    f->panneauMenu()->LangueClick(3);
    EXPECT_EQ(p->titre()->text(), textesAide(3).titre);
    EXPECT_EQ(p->touche(3)->text(), u"Enter / F1");
    EXPECT_EQ(p->touche(11)->text(), u"Strg +/−/0");
    // Closed by F7 or Escape (no panic): back to the board, still paused.
    for (const Qt::Key fermer : {Qt::Key_F7, Qt::Key_Escape}) {
        SCOPED_TRACE(fermer);
        if (!f->AideVisible()) touche(*f, Qt::Key_F7);
        ASSERT_TRUE(f->AideVisible());
        touche(*f, fermer);
        EXPECT_FALSE(f->AideVisible());
        EXPECT_FALSE(f->panneaux().MenuVisible()) << "opened from the board: back to the board";
        EXPECT_TRUE(enPause(*f));
        EXPECT_FALSE(f->fenetre().panique().EnPanique());
    }
    // The close link does the same.
    touche(*f, Qt::Key_F7);
    QTest::mouseClick(p->lienFermer(), Qt::LeftButton);
    EXPECT_FALSE(f->AideVisible());
    // Any key resumes, as from any pause without the menu.
    touche(*f, Qt::Key_Space);
    EXPECT_FALSE(enPause(*f));
}

TEST_F(AccueilTest, PanelsOverTheBoardReturnWhereTheyWereOpenedFrom) {
    auto f = demarrer();
    touche(*f, Qt::Key_Space);
    ASSERT_FALSE(enPause(*f));
    struct Panneau {
        const char* nom;
        Qt::Key touche;
        std::function<bool()> visible;
        std::function<void()> lienMenu;
    };
    const Panneau panneaux[] = {
        {"hall of fame", Qt::Key_F5, [&] { return f->HallOfFameVisible(); },
         [&] { QTest::mouseClick(f->panneauMenu()->lien("LienHallOfFame"), Qt::LeftButton); }},
        {"help", Qt::Key_F7, [&] { return f->AideVisible(); },
         [&] { QTest::mouseClick(f->panneauMenu()->lien("LienAide"), Qt::LeftButton); }},
    };
    for (const Panneau& p : panneaux) {
        for (const Qt::Key fermer : {p.touche, Qt::Key_Escape}) {
            SCOPED_TRACE(std::string(p.nom) + ", closed by " + std::to_string(fermer));
            // From the board.
            touche(*f, p.touche);
            ASSERT_TRUE(p.visible());
            touche(*f, fermer);
            EXPECT_FALSE(p.visible());
            EXPECT_FALSE(f->panneaux().MenuVisible());
            EXPECT_TRUE(enPause(*f));
            // From the menu, by its link or the key.
            touche(*f, Qt::Key_F1);
            ASSERT_TRUE(f->panneaux().MenuVisible());
            p.lienMenu();
            ASSERT_TRUE(p.visible());
            touche(*f, fermer);
            EXPECT_FALSE(p.visible());
            EXPECT_TRUE(f->panneaux().MenuVisible()) << "opened from the menu: back to the menu";
            touche(*f, p.touche);
            touche(*f, fermer);
            EXPECT_TRUE(f->panneaux().MenuVisible());
            // One over the other: the last one closed returns to where the first was opened.
            touche(*f, Qt::Key_F1); // resume
            ASSERT_FALSE(enPause(*f));
            touche(*f, Qt::Key_F5);
            touche(*f, Qt::Key_F7);
            EXPECT_TRUE(f->AideVisible());
            EXPECT_FALSE(f->HallOfFameVisible()) << "one panel at a time";
            touche(*f, fermer == Qt::Key_Escape ? Qt::Key_Escape : Qt::Key_F7);
            EXPECT_FALSE(f->panneaux().MenuVisible());
            touche(*f, Qt::Key_Space);
            ASSERT_FALSE(enPause(*f));
        }
    }
}

} // namespace
} // namespace joyfall
