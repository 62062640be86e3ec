// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard's filters and commands, Enter, resuming on any key, moves, fast drop, and pause.
#include "tests/rules/Outils.h"

#include <gtest/gtest.h>
#include <vector>

namespace joyfall::test {
namespace {

// The keys' effects: the panels and commands, the cues, the message box and the clock.
using Banc = BancDe<PanneauxTest, SortieSonTest, AffichageCompteursTest, HorlogeTest>;

// A piece in the well, the game running.
void EnJeu(Banc& b) {
    b.PuitsVide();
    b.Dessiner(18, {"a......."});
    b.PlacerPiece(4, 5, SensHorizontal, 11, 23);
}

TEST(Clavier, FiltersAndMoves) {
    struct Cas {
        const char* nom;
        int touche;
        Modificateurs m;
        bool prise;
        int xApres, yApres;
    } const cas[] = {
        {"left", VK_LEFT, 0, true, 3, 5},
        {"pad 4", VK_NUMPAD4, 0, true, 3, 5},
        {"right", VK_RIGHT, 0, true, 5, 5},
        {"pad 6", VK_NUMPAD6, 0, true, 5, 5},
        {"down", VK_DOWN, 0, true, 4, 6},
        {"pad 2", VK_NUMPAD2, 0, true, 4, 6},
        {"up rotates", VK_UP, 0, true, 4, 4},
        {"pad 8 rotates", VK_NUMPAD8, 0, true, 4, 4},
        {"pad 5 rotates", VK_NUMPAD5, 0, true, 4, 4},
        {"Shift+Left", VK_LEFT, ModShift, false, 4, 5},
        {"Ctrl+Down", VK_DOWN, ModCtrl, false, 4, 5},
        {"Alt+Left", VK_LEFT, ModAlt, false, 4, 5},
        {"Shift+Ctrl+Left", VK_LEFT, ModShift | ModCtrl, true, 3, 5},
        {"Shift with a mouse button", VK_LEFT, ModShift | ModBoutonGauche, true, 3, 5},
        {"mouse button alone", VK_RIGHT, ModBoutonDroit, true, 5, 5},
        {"other key", 'A', 0, true, 4, 5},
        {"Caps Lock", VK_CAPITAL, 0, false, 4, 5},
        {"Num Lock", VK_NUMLOCK, 0, false, 4, 5},
        {"Scroll Lock", VK_SCROLL, 0, false, 4, 5},
    };
    for (const Cas& c : cas) {
        Banc b;
        EnJeu(b);
        EXPECT_EQ(b.hote.Appuyer(c.touche, c.m), c.prise) << c.nom;
        EXPECT_EQ(b.e().PieceX, c.xApres) << c.nom;
        EXPECT_EQ(b.e().PieceY, c.yApres) << c.nom;
        EXPECT_FALSE(b.e().EnPause) << c.nom;
    }
}

TEST(Clavier, CommandKeysGoToTheHostAndNothingElse) {
    struct Cas {
        int touche;
        Modificateurs m;
        bool commande;
    } const cas[] =
        {
            {VK_ESCAPE, 0, true},   {VK_F1, 0, true},         {VK_F2, 0, true},
            {VK_F3, 0, true},       {VK_F4, 0, true},         {VK_F5, 0, true},
            {VK_F6, 0, true},       {VK_F6, ModShift, false}, {VK_F7, 0, true},
            {VK_F4, ModAlt, false}, {119, 0, false}, // F8 is no command: it resumes like any key
        };
    for (const Cas& c : cas) {
        Banc b;
        b.hote.visible = false;
        b.jeu.InitJeu(false, 0, 0); // opening pause, no menu
        b.EffacerJournaux();
        b.hote.Appuyer(c.touche, c.m);
        EXPECT_EQ(b.hote.commandes, c.commande ? std::vector<int>{c.touche} : std::vector<int>{})
            << c.touche;
        // F1 runs the menu icon's command (pause with the menu); the others change nothing.
        const bool reprise = c.touche == 119;
        EXPECT_EQ(b.e().EnPause, !reprise) << c.touche;
        EXPECT_EQ(b.hote.menu, c.touche == VK_F1) << c.touche;
    }
}

TEST(Clavier, EnterInEveryPauseState) {
    Banc b;
    EnJeu(b);
    b.hote.Appuyer(VK_RETURN); // playing: pause with the menu
    EXPECT_TRUE(b.e().EnPause);
    EXPECT_TRUE(b.hote.menu);
    b.hote.Appuyer(VK_RETURN); // menu shown: resume
    EXPECT_FALSE(b.e().EnPause);
    EXPECT_FALSE(b.hote.menu);
    b.jeu.PauseActiver(false);
    b.hote.Appuyer(VK_RETURN); // paused without the menu: show it, stay paused
    EXPECT_TRUE(b.e().EnPause);
    EXPECT_TRUE(b.hote.menu);
    b.hote.Appuyer(VK_LEFT); // menu shown: other keys do nothing
    EXPECT_TRUE(b.e().EnPause);
    EXPECT_EQ(b.e().PieceX, 4);
}

TEST(Clavier, AnyKeyStartsALevelAndDoesNothingMore) {
    Banc b;
    b.hote.visible = false;
    b.jeu.InitJeu(false, 0, 0);
    EXPECT_TRUE(b.hote.Appuyer(VK_DOWN));
    EXPECT_FALSE(b.e().EnPause);
    EXPECT_TRUE(b.e().NiveauDemarre);
    EXPECT_EQ(b.e().PieceY, 0);
    EXPECT_EQ(b.jeu.Minuteries().Intervalle(Minuterie::Jeu), 650);
    // The piece waits in row 0: movement keys do nothing until it enters.
    b.hote.Appuyer(VK_DOWN);
    EXPECT_EQ(b.e().PieceY, 0);
    b.hote.CourirPendant(650);
    EXPECT_EQ(b.e().PieceY, 1);
    b.hote.Appuyer(VK_LEFT);
    EXPECT_EQ(b.e().PieceX, 3);
}

TEST(Clavier, FastDropAndItsReset) {
    Banc b;
    b.hote.visible = false;
    EnJeu(b);
    Ordonnanceur& o = b.jeu.Minuteries();
    const std::int64_t t0 = b.hote.Maintenant();
    b.hote.ProgrammerTouche(t0 + 100, VK_DOWN);
    b.hote.ProgrammerTouche(t0 + 130, VK_DOWN); // no restart: the interval is already 60
    b.hote.CourirJusqua(t0 + 130);
    EXPECT_EQ(b.e().PieceY, 7);
    EXPECT_EQ(o.Intervalle(Minuterie::Jeu), 60);
    EXPECT_EQ(o.Echeance(Minuterie::Jeu), t0 + 160);
    b.hote.CourirJusqua(t0 + 220);
    EXPECT_EQ(b.e().PieceY, 9); // ticks at 160 and 220
    b.hote.Appuyer(VK_LEFT);
    EXPECT_EQ(o.Intervalle(Minuterie::Jeu), 650);
    EXPECT_EQ(o.Echeance(Minuterie::Jeu), t0 + 220 + 650);
    // A pause does not keep a fast drop.
    b.hote.Appuyer(VK_DOWN);
    b.jeu.PauseActiver(true);
    b.jeu.PauseDesactiver();
    EXPECT_EQ(o.Intervalle(Minuterie::Jeu), 650);
}

TEST(Clavier, LandingEndsTheFastDrop) {
    Banc b;
    b.hote.visible = false;
    b.PuitsVide();
    b.Dessiner(18, {"a......."});
    b.PlacerPiece(4, 17, SensHorizontal, 11, 23);
    Ordonnanceur& o = b.jeu.Minuteries();
    b.hote.Appuyer(VK_DOWN);  // row 18
    b.hote.CourirPendant(60); // lands; the next piece waits
    EXPECT_EQ(b.e().PieceY, 0);
    EXPECT_EQ(o.Intervalle(Minuterie::Jeu), 650);
}

TEST(Clavier, TheRecordPanelTakesEveryKeyButEscape) {
    Banc b;
    EnJeu(b);
    b.e().PartiePerdue = true;
    b.jeu.PauseActiver(false);
    b.hote.saisieRecord = true;
    b.EffacerJournaux();
    for (int touche : {VK_RETURN, VK_LEFT, int{'A'}, VK_F1, VK_F2})
        EXPECT_FALSE(b.hote.Appuyer(touche)) << touche;
    EXPECT_TRUE(b.e().EnPause);
    EXPECT_FALSE(b.hote.menu);
    EXPECT_TRUE(b.hote.sons.empty());
    EXPECT_TRUE(b.hote.Appuyer(VK_ESCAPE));
    EXPECT_EQ(b.hote.commandes, std::vector<int>{VK_ESCAPE});
}

TEST(Clavier, ResumingALostGameLosesItAgain) {
    Banc b;
    b.hote.visible = false;
    b.PuitsVide();
    b.hote.scoreRecord = 10;
    b.e().Score = 50;
    b.Dessiner(1, {"....c..."});
    b.Dessiner(18, {"a......."});
    b.jeu.FinPiece();
    ASSERT_TRUE(b.e().PartiePerdue);
    b.hote.saisieRecord = false; // the record was accepted
    b.hote.scoreRecord = 40;
    b.EffacerJournaux();
    b.hote.Appuyer('Q');
    EXPECT_FALSE(b.e().EnPause);
    b.hote.CourirPendant(650);
    EXPECT_TRUE(b.e().EnPause);
    EXPECT_EQ(b.e().EtatMessage, EtatMessage::Perdu);
    EXPECT_EQ(b.hote.sons, (std::vector<Son>{Son::LetsGo, Son::Pose, Son::Pause, Son::OhNo}));
    EXPECT_TRUE(b.hote.saisieRecord);
}

TEST(Pause, ActivateAndDeactivate) {
    Banc b;
    EnJeu(b);
    Ordonnanceur& o = b.jeu.Minuteries();
    o.Arreter(Minuterie::Clgt);
    b.jeu.PauseActiver(false);
    b.jeu.PauseActiver(true); // no check: the cue again, and the menu added
    EXPECT_EQ(b.Sons(Son::Pause), 2);
    EXPECT_TRUE(b.hote.menu);
    EXPECT_FALSE(o.Actif(Minuterie::Jeu));
    EXPECT_TRUE(o.Actif(Minuterie::Clgt));
    EXPECT_EQ(b.e().EtatMessage, EtatMessage::Pause);
    EXPECT_EQ(b.hote.affichagesMessage, 2);

    b.e().NiveauDemarre = false;
    b.jeu.PauseDesactiver();
    EXPECT_FALSE(b.e().EnPause);
    EXPECT_TRUE(b.e().NiveauDemarre);
    EXPECT_EQ(b.hote.niveauxCommences, 1); // the host learns that the level has started
    EXPECT_FALSE(b.hote.menu);
    EXPECT_TRUE(o.Actif(Minuterie::Jeu));
    EXPECT_FALSE(o.Actif(Minuterie::Clgt));
    EXPECT_EQ(b.e().EtatMessage, EtatMessage::Aucun);
    EXPECT_EQ(b.Sons(Son::LetsGo), 1);
    EXPECT_EQ(b.hote.affichagesScore, 1);

    // Pausing a lost game shows the lost message.
    b.e().PartiePerdue = true;
    b.jeu.PauseActiver(true);
    EXPECT_EQ(b.e().EtatMessage, EtatMessage::Perdu);
    // Only the first resume of a level starts it.
    b.jeu.PauseDesactiver();
    EXPECT_EQ(b.hote.niveauxCommences, 1);
}

TEST(Pause, ResumingDuringALevelSetUpDoesNothingAtAll) {
    Banc b;
    EnJeu(b);
    b.jeu.PauseActiver(true);
    b.e().NiveauEnPreparation = true;
    b.EffacerJournaux();
    const int messages = b.hote.affichagesMessage;
    b.jeu.PauseDesactiver();
    EXPECT_TRUE(b.e().EnPause);
    EXPECT_TRUE(b.hote.menu);
    EXPECT_TRUE(b.hote.sons.empty());
    EXPECT_EQ(b.hote.affichagesMessage, messages);
    EXPECT_FALSE(b.jeu.Minuteries().Actif(Minuterie::Jeu));
}

TEST(Pause, MenuIconTogglesThePause) {
    Banc b;
    EnJeu(b);
    b.jeu.BasculerMenu();
    EXPECT_TRUE(b.e().EnPause);
    EXPECT_TRUE(b.hote.menu);
    b.jeu.BasculerMenu();
    EXPECT_FALSE(b.e().EnPause);
    EXPECT_FALSE(b.hote.menu);
}

} // namespace
} // namespace joyfall::test
