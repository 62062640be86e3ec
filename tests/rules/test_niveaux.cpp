// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// New games and level set-up: smileys, rows, speeds, the opening pause, and the clock.
#include "rules/testing/Invariants.h"
#include "tests/rules/Outils.h"

#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace joyfall::test {
namespace {

// The menu, the cues, the counters and the clock (with the window's visibility and focus).
using Banc = BancDe<PanneauxTest, SortieSonTest, AffichageCompteursTest, HorlogeTest>;

// Smileys grow by 5 a level up to 112, which is 8 columns by 14 rows (5 to 18): level 22 gives
// 110, level 23 gives 112 instead of 115. The fall interval is 650 - 15 * (level - 1), held at 1
// or more: level 44 gives 5, while level 45 would give -10 and gets 1.
TEST(Niveaux, LevelTable) {
    struct Cas {
        int niveau, smileys, ligneHaute, intervalle;
    } const cas[] = {
        {1, 5, 12, 650},  {2, 10, 11, 635},  {5, 25, 8, 590},   {8, 40, 5, 545},
        {10, 50, 5, 515}, {20, 100, 5, 365}, {22, 110, 5, 335}, {23, 112, 5, 320},
        {44, 112, 5, 5},  {45, 112, 5, 1},   {60, 112, 5, 1},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(NombreSmileysNiveau(c.niveau), c.smileys) << c.niveau;
        EXPECT_EQ(19 - HauteurSmileysNiveau(c.niveau), c.ligneHaute) << c.niveau;
        EXPECT_EQ(IntervalleChuteNiveau(c.niveau), c.intervalle) << c.niveau;

        Banc b(c.niveau);
        b.hote.visible = false;
        // InitJeu takes the level before the one to play, because setting up a level adds one.
        b.jeu.InitJeu(false, c.niveau - 1, 0);
        const EtatJeu& e = b.jeu.Etat();
        EXPECT_EQ(e.Niveau, c.niveau);
        EXPECT_EQ(e.SmileysRestants, c.smileys);
        EXPECT_EQ(CompterSmileys(e.Grille), c.smileys);
        // Smileys may only lie from ligneHaute down; level 1 leaves rows 1 to 11 empty.
        for (int x = 1; x <= 8; ++x)
            for (int y = 1; y < c.ligneHaute; ++y) EXPECT_EQ(e.Grille(x, y), CaseVide);
        EXPECT_EQ(e.IntervalleChute, c.intervalle);
        EXPECT_EQ(b.jeu.Minuteries().Intervalle(Minuterie::Jeu), c.intervalle);
        EXPECT_EQ(VerifierInvariants(b.jeu), "");
    }
}

TEST(Niveaux, ANewLevelOpensPausedWithoutMenuAndAFreshPiece) {
    Banc b;
    b.hote.visible = false;
    b.jeu.InitJeu(false, 0, 0);
    const EtatJeu& e = b.jeu.Etat();
    EXPECT_TRUE(e.EnPause);
    EXPECT_FALSE(e.NiveauDemarre);
    EXPECT_FALSE(e.NiveauEnPreparation);
    EXPECT_FALSE(b.hote.menu);
    EXPECT_EQ(e.EtatMessage, EtatMessage::Pause);
    // With the fall timer stopped, the first piece stays in row 0 until play resumes.
    EXPECT_FALSE(b.jeu.Minuteries().Actif(Minuterie::Jeu));
    EXPECT_EQ(e.PieceY, 0);
    EXPECT_GT(e.PieceCase1, 0); // the first piece is never a smiley pair
    // The preview still shows the piece waiting to enter.
    EXPECT_EQ(e.Grille(1, LigneApercu), e.PieceCase1);
    EXPECT_EQ(e.Grille(2, LigneApercu), e.PieceCase2);
    EXPECT_EQ(b.hote.affichagesNiveau, 1);
    EXPECT_EQ(b.Sons(Son::Pause), 1);
}

TEST(Niveaux, SmileysArePlacedOneByOneWhileTheWindowIsVisible) {
    Banc b;
    b.jeu.InitJeu(false, 0, 0);
    // One wait per smiley, each 1 ms shorter than the last.
    EXPECT_EQ(b.hote.delais, (std::vector<int>{50, 49, 48, 47, 46}));
    EXPECT_EQ(b.hote.Maintenant(), 50 + 49 + 48 + 47 + 46);

    Banc c;
    c.jeu.InitJeu(false, 22, 0);
    ASSERT_EQ(c.hote.delais.size(), 112u);
    // The wait never drops below 1 ms: i = 49 gives 1, and i = 50 would otherwise give 0.
    for (int i = 0; i < 112; ++i) EXPECT_EQ(c.hote.delais[i], i < 50 ? 50 - i : 1);
}

TEST(Niveaux, SmileyPairsAllowedGrowWithEveryLevelOfTheGame) {
    Banc b;
    b.hote.visible = false;
    b.jeu.InitJeu(false, 9, 500);
    EXPECT_EQ(b.e().Niveau, 10);
    EXPECT_EQ(b.e().Score, 500);
    // The allowance counts levels played in this game, not the level number: starting at level 10
    // still allows one pair.
    EXPECT_EQ(b.e().PairesSmileysPermises, 1);
    // An arbitrary value, to show that going to the next level keeps the clock running on from
    // where it was.
    b.e().Chrono = 77;
    b.jeu.InitNiveau(false);
    EXPECT_EQ(b.e().Niveau, 11);
    EXPECT_EQ(b.e().PairesSmileysPermises, 2);
    EXPECT_EQ(b.e().PairesSmileysSorties, 0);
    EXPECT_EQ(b.e().Score, 500);
    EXPECT_EQ(b.e().Chrono, 77);
}

TEST(Niveaux, ANewGameStopsAClearingAndRebuildsTheWell) {
    Banc b;
    b.hote.visible = false;
    b.PuitsVide();
    b.e().Score = 300;
    b.Dessiner(18, {"aaaa...b"});
    b.jeu.FinPiece();
    b.hote.CourirPendant(200);
    // Makes sure the new game really interrupts a clearing; otherwise the checks below would prove
    // nothing.
    ASSERT_TRUE(b.jeu.Minuteries().Actif(Minuterie::Effacement));
    b.jeu.InitJeu(false, 0, 0);
    EXPECT_FALSE(b.jeu.Minuteries().Actif(Minuterie::Effacement));
    EXPECT_FALSE(b.jeu.Minuteries().Actif(Minuterie::Descente));
    EXPECT_EQ(b.e().Score, 0);
    EXPECT_EQ(b.e().Niveau, 1);
    EXPECT_EQ(VerifierInvariants(b.jeu), "");
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 18; ++y) EXPECT_FALSE(EstEnEffacement(b.g(x, y)));
}

// A clock that runs something while the game waits in Delay.
struct HorlogePendantDelay : HorlogeTest {
    std::function<void()> pendant;
    void Delay(int ms) override {
        // Runs before the time advances, so the callback sees the game in the middle of its wait.
        // Calling an empty std::function would throw, hence the test.
        if (pendant) pendant();
        HorlogeTest::Delay(ms);
    }
};

TEST(Niveaux, NothingStartsOrResumesWhileALevelIsBeingSetUp) {
    BancDe<HorlogePendantDelay, SortieSonTest> b(3);
    Jeu& j = b.jeu;
    auto& h = b.hote;
    int appels = 0;
    // Each call here re-enters the game from inside its own set-up. If the nested InitJeu were
    // accepted, it would reach Delay and come back here again.
    h.pendant = [&] {
        ++appels;
        j.InitJeu(false, 5, 999);
        j.InitNiveau(false);
        j.PauseDesactiver();
        EXPECT_TRUE(j.Etat().NiveauEnPreparation);
    };
    j.InitJeu(false, 0, 0);
    // One call for each of level 1's five smileys; a nested set-up would add more.
    EXPECT_EQ(appels, 5);
    // An accepted nested call would have left level 6 or higher, or a score of 999.
    EXPECT_EQ(j.Etat().Niveau, 1);
    EXPECT_EQ(j.Etat().Score, 0);
    EXPECT_EQ(j.Etat().SmileysRestants, 5);
    EXPECT_TRUE(j.Etat().EnPause);
    for (Son s : h.sons) EXPECT_NE(s, Son::LetsGo);
}

TEST(Niveaux, TheClockCountsPlayAndPausesWhenTheWindowLosesFocus) {
    Banc b;
    b.hote.visible = false;
    b.jeu.InitJeu(false, 0, 0);
    b.hote.CourirPendant(5000);
    EXPECT_EQ(b.e().Chrono, 0); // the opening pause
    b.jeu.PauseDesactiver();
    b.hote.CourirPendant(3000);
    EXPECT_EQ(b.e().Chrono, 3);
    b.hote.active = false;
    b.hote.CourirPendant(1000);
    // The focus loss is noticed while the clock runs, and this pause opens the menu, unlike the
    // opening one.
    EXPECT_TRUE(b.e().EnPause);
    EXPECT_TRUE(b.hote.menu);
    EXPECT_EQ(b.e().Chrono, 3);
    // Ten more seconds without focus must add nothing to the 3 counted.
    b.hote.CourirPendant(10000);
    EXPECT_EQ(b.e().Chrono, 3);
}

} // namespace
} // namespace joyfall::test
