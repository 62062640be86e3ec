// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The board and its codes, dealing pieces, moving and rotating them, the fall timer.
#include "tests/rules/Outils.h"

#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>

namespace joyfall::test {
namespace {

// The board's picture and the landing cue; moves come from the keys and the fall timer.
using Banc = BancDe<DessinPlateauTest, SortieSonTest>;

TEST(Grille, ColourRule) {
    struct Cas {
        CodeCase a, b;
        int couleurA;
        bool meme;
    } const cas[] = {
        {-21, 22, 2, true},  {71, 21, 7, true},  {71, -24, 7, true}, {71, 31, 7, false},
        {-11, 20, 1, false}, {86, 33, 8, true},  {98, 98, 9, true},  {99, 34, 9, false},
        {13, 10, 1, true},   {-39, 84, 3, true},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(Couleur(c.a), c.couleurA) << c.a;
        EXPECT_EQ(MemeCouleur(c.a, c.b), c.meme) << c.a << " " << c.b;
    }
}

TEST(Grille, InitImgStoresThenDrawsThatCellOnly) {
    Banc b;
    b.jeu.InitImg(3, 7, -27);
    b.jeu.InitImg(2, LigneApercu, 33);
    b.jeu.InitImg(3, LigneApercu, 11); // not a preview cell
    b.jeu.InitImg(10, 5, 11);          // outside the board
    b.jeu.InitImg(4, -1, 11);
    EXPECT_EQ(b.g(3, 7), -27);
    EXPECT_EQ(b.g(2, LigneApercu), 33);
    EXPECT_EQ(b.g(3, LigneApercu), CaseMur); // unused cells read as walls
    ASSERT_EQ(b.hote.dessins.size(), 2u);
    EXPECT_EQ(b.hote.dessins[0].x, 3);
    EXPECT_EQ(b.hote.dessins[0].code, -27);
    EXPECT_EQ(b.hote.dessins[1].y, LigneApercu);
}

TEST(Pieces, InitPieceMakesTheNextPieceCurrentAndDealsANewOne) {
    Banc b;
    b.PuitsVide(); // next piece 21/33, no smiley pair left to deal
    b.jeu.Minuteries().DefinirIntervalle(Minuterie::Jeu, 60);
    b.jeu.InitPiece();

    const EtatJeu& e = b.jeu.Etat();
    EXPECT_EQ(e.PieceCase1, 21);
    EXPECT_EQ(e.PieceCase2, 33);
    EXPECT_EQ(e.PieceX, 4);
    EXPECT_EQ(e.PieceY, 0);
    EXPECT_EQ(e.PieceSens, SensHorizontal);
    EXPECT_EQ(b.jeu.Minuteries().Intervalle(Minuterie::Jeu), 650); // fast drop ended
    EXPECT_TRUE(e.SuivanteCase1 == 11 || e.SuivanteCase1 == 21 || e.SuivanteCase1 == 31);
    EXPECT_TRUE(e.SuivanteCase2 == 13 || e.SuivanteCase2 == 23 || e.SuivanteCase2 == 33);
    EXPECT_TRUE(b.hote.dessins.empty()); // nothing drawn: the piece waits, preview kept
}

// What many deals must show, whatever the generator: both colours uniform and independent, and
// about one smiley pair in fifteen while the level allows more. Fixed seeds keep the counts
// reproducible; each bound is six standard deviations, which a fair dealer exceeds for about
// one seed in 500 million, while a missing colour, a colour tied to the other half or a pair
// rate of 1/12 or 1/20 is far outside.
TEST(Pieces, DealsHaveUniformColoursAndAboutOneSmileyPairInFifteen) {
    constexpr int ParGraine = 20000;
    int n = 0, paires = 0;
    int couleurs[2][4] = {};
    int ensemble[4][4] = {};
    for (const std::uint64_t graine : {1u, 2u, 3u}) {
        Banc b(graine);
        b.PuitsVide();
        b.e().PairesSmileysPermises = 1000000000;
        b.e().PairesSmileysSorties = 0;
        for (int i = 0; i < ParGraine; ++i) {
            const int sorties = b.e().PairesSmileysSorties;
            b.jeu.InitPiece();
            const CodeCase s1 = b.e().SuivanteCase1, s2 = b.e().SuivanteCase2;
            const bool paire = s1 < 0;
            ASSERT_EQ(s2 < 0, paire) << "both halves of a pair are smileys";
            ASSERT_EQ(b.e().PairesSmileysSorties, sorties + paire);
            const int c1 = std::abs(s1) / 10, c2 = std::abs(s2) / 10;
            ASSERT_EQ(std::abs(s1), c1 * 10 + 1);
            ASSERT_EQ(std::abs(s2), c2 * 10 + 3);
            ASSERT_TRUE(c1 >= 1 && c1 <= 3 && c2 >= 1 && c2 <= 3) << s1 << " " << s2;
            ++couleurs[0][c1];
            ++couleurs[1][c2];
            ++ensemble[c1][c2];
            paires += paire;
            ++n;
        }
    }
    const auto dansLaBorne = [n](int compte, double p) {
        const double attendu = n * p, ecart = 6 * std::sqrt(n * p * (1 - p));
        return std::abs(compte - attendu) <= ecart;
    };
    for (int moitie = 0; moitie < 2; ++moitie)
        for (int c = 1; c <= 3; ++c)
            EXPECT_PRED2(dansLaBorne, couleurs[moitie][c], 1.0 / 3) << "half " << moitie + 1;
    for (int c1 = 1; c1 <= 3; ++c1)
        for (int c2 = 1; c2 <= 3; ++c2) EXPECT_PRED2(dansLaBorne, ensemble[c1][c2], 1.0 / 9);
    EXPECT_PRED2(dansLaBorne, paires, 1.0 / 15);
}

// However many pieces are dealt, a level gets exactly its allowance of smiley pairs.
TEST(Pieces, SmileyPairsNeverGoBeyondTheLevelsAllowance) {
    struct Cas {
        int permises, sorties;
    };
    for (const Cas c : {Cas{1, 0}, Cas{3, 0}, Cas{5, 2}, Cas{4, 4}})
        for (const std::uint64_t graine : {1u, 2u, 3u}) {
            SCOPED_TRACE(testing::Message()
                         << c.permises << " allowed, " << c.sorties << " dealt, seed " << graine);
            Banc b(graine);
            b.PuitsVide();
            b.e().PairesSmileysPermises = c.permises;
            b.e().PairesSmileysSorties = c.sorties;
            int paires = 0;
            // 2000 deals bring about 130 pair draws: the allowance is always reached.
            for (int i = 0; i < 2000; ++i) {
                b.jeu.InitPiece();
                paires += b.e().SuivanteCase1 < 0;
            }
            EXPECT_EQ(paires, c.permises - c.sorties);
            EXPECT_EQ(b.e().PairesSmileysSorties, c.permises);
        }
}

TEST(Pieces, MovesAreBlockedByWallsAndCells) {
    struct Cas {
        const char* nom;
        int x, y, sens;
        int touche;
        int xApres, yApres;
    } const cas[] = {
        {"left wall", 1, 5, SensHorizontal, VK_LEFT, 1, 5},
        {"right wall", 7, 5, SensHorizontal, VK_RIGHT, 7, 5},
        {"left", 3, 5, SensHorizontal, VK_LEFT, 2, 5},
        {"right", 3, 5, SensHorizontal, VK_RIGHT, 4, 5},
        {"down", 3, 5, SensHorizontal, VK_DOWN, 3, 6},
        {"vertical right wall", 8, 5, SensVertical, VK_RIGHT, 8, 5},
        {"vertical left", 8, 5, SensVertical, VK_LEFT, 7, 5},
        // Blocked down: the piece lands and the next one waits above the entry.
        {"vertical on a cell", 2, 10, SensVertical, VK_DOWN, 4, 0},
        {"horizontal, one half on a cell", 2, 11, SensHorizontal, VK_DOWN, 4, 0},
        {"vertical beside a cell", 3, 10, SensVertical, VK_DOWN, 3, 11},
        {"a key that moves nothing", 3, 5, SensHorizontal, 'Z', 3, 5},
    };
    for (const Cas& c : cas) {
        Banc b;
        b.PuitsVide();
        b.Dessiner(12, {"ab......"});
        b.PlacerPiece(c.x, c.y, c.sens, c.sens == SensHorizontal ? 11 : 12,
                      c.sens == SensHorizontal ? 23 : 24);
        b.jeu.FormKeyDown(c.touche, 0);
        EXPECT_EQ(b.e().PieceX, c.xApres) << c.nom;
        EXPECT_EQ(b.e().PieceY, c.yApres) << c.nom;
    }
}

TEST(Pieces, RotationTurnsCodesAndPositions) {
    Banc b;
    b.PuitsVide();
    b.PlacerPiece(3, 5, SensHorizontal, 11, 23);
    b.jeu.FormKeyDown(VK_UP, 0);
    EXPECT_EQ(b.e().PieceSens, SensVertical);
    EXPECT_EQ(b.e().PieceY, 4);
    EXPECT_EQ(b.g(3, 4), 22); // old right half on top
    EXPECT_EQ(b.g(3, 5), 14);
    EXPECT_EQ(b.g(4, 5), CaseVide);
    b.jeu.FormKeyDown(VK_UP, 0);
    EXPECT_EQ(b.e().PieceSens, SensHorizontal);
    EXPECT_EQ(b.e().PieceY, 5);
    EXPECT_EQ(b.g(3, 5), 21);
    EXPECT_EQ(b.g(4, 5), 13);
    EXPECT_EQ(b.g(3, 4), CaseVide);
}

TEST(Pieces, SmileyPairKeepsItsCodesThroughRotations) {
    Banc b;
    b.PuitsVide();
    b.PlacerPiece(3, 5, SensHorizontal, -11, -33);
    for (int i = 0; i < 5; ++i) b.jeu.FormKeyDown(VK_UP, 0);
    EXPECT_EQ(b.e().PieceSens, SensVertical);
    EXPECT_EQ(b.e().PieceCase1, -33);
    EXPECT_EQ(b.e().PieceCase2, -11);
    EXPECT_EQ(b.g(3, 4), -33);
    EXPECT_EQ(b.g(3, 5), -11);
}

TEST(Pieces, VerticalPieceRotatesRightElseLeftElseNot) {
    struct Cas {
        const char* nom;
        int x;
        const char* ligneDuBas; // row 6, beside the bottom half at (x, 6)
        bool tourne;
        int xApres;
    } const cas[] = {
        {"free", 3, "........", true, 3},
        {"right wall", 8, "........", true, 7},
        {"right blocked", 3, "...a....", true, 2},
        {"both blocked", 3, ".a.a....", false, 3},
        {"left wall, right blocked", 1, ".a......", false, 1},
    };
    for (const Cas& c : cas) {
        Banc b;
        b.PuitsVide();
        b.Dessiner(6, {c.ligneDuBas});
        b.PlacerPiece(c.x, 5, SensVertical, 22, 14);
        b.jeu.FormKeyDown(VK_UP, 0);
        EXPECT_EQ(b.e().PieceSens, c.tourne ? SensHorizontal : SensVertical) << c.nom;
        EXPECT_EQ(b.e().PieceX, c.xApres) << c.nom;
        if (c.tourne) {
            EXPECT_EQ(b.g(c.xApres, 6), 21) << c.nom;
            EXPECT_EQ(b.g(c.xApres + 1, 6), 13) << c.nom;
        }
    }
}

TEST(Pieces, EntryRowRotation) {
    // The first move down empties the border cells above the entry.
    Banc b;
    b.PuitsVide();
    b.Tick(Minuterie::Jeu);
    EXPECT_EQ(b.g(4, 0), CaseVide);
    EXPECT_EQ(b.g(5, 0), CaseVide);
    EXPECT_EQ(b.e().PieceY, 1);
    // Above column 4 it turns into row 0, outside the visible well.
    b.jeu.FormKeyDown(VK_UP, 0);
    EXPECT_EQ(b.e().PieceSens, SensVertical);
    EXPECT_EQ(b.e().PieceY, 0);
    EXPECT_EQ(b.g(4, 0), 22);
    // Elsewhere in row 1 the wall above blocks the turn.
    Banc c;
    c.PuitsVide();
    c.PlacerPiece(2, 1, SensHorizontal, 11, 23);
    c.jeu.FormKeyDown(VK_UP, 0);
    EXPECT_EQ(c.e().PieceSens, SensHorizontal);
    EXPECT_EQ(c.g(2, 1), 11);
}

TEST(Pieces, PreviewShowsTheNextPieceWhenThePieceEntersRowOne) {
    Banc b;
    b.PuitsVide();
    b.jeu.InitImg(1, LigneApercu, 11);
    b.jeu.InitImg(2, LigneApercu, 23);
    b.Tick(Minuterie::Jeu);
    EXPECT_EQ(b.g(4, 1), 11);
    EXPECT_EQ(b.g(5, 1), 23);
    EXPECT_EQ(b.g(1, LigneApercu), 21);
    EXPECT_EQ(b.g(2, LigneApercu), 33);
}

TEST(Pieces, BlockedMoveDownLandsThePieceAndDealsTheNext) {
    Banc b;
    b.PuitsVide();
    b.Dessiner(18, {".......a"});
    b.PlacerPiece(2, 18, SensHorizontal, 11, 23);
    b.jeu.FormKeyDown(VK_DOWN, 0);
    EXPECT_EQ(b.g(2, 18), 11); // stays as it is
    EXPECT_EQ(b.g(3, 18), 23);
    EXPECT_EQ(b.Sons(Son::Pose), 1);
    EXPECT_EQ(b.jeu.NombrePassages(), 1u);
    EXPECT_EQ(b.e().PieceY, 0);
    EXPECT_EQ(b.e().PieceCase1, 21);
}

TEST(Pieces, FallTimerWaitsWhilePausedClearingOrFalling) {
    struct Cas {
        const char* nom;
        bool pause;
        Minuterie occupee;
        bool bouge;
    } const cas[] = {
        {"playing", false, Minuterie::Anim, true},
        {"paused", true, Minuterie::Anim, false},
        {"clearing", false, Minuterie::Effacement, false},
        {"falling", false, Minuterie::Descente, false},
    };
    for (const Cas& c : cas) {
        Banc b;
        b.PuitsVide();
        b.e().EnPause = c.pause;
        b.jeu.Minuteries().Activer(c.occupee);
        b.jeu.Minuteries().DefinirIntervalle(Minuterie::Jeu, 60);
        b.Tick(Minuterie::Jeu);
        EXPECT_EQ(b.e().PieceY, c.bouge ? 1 : 0) << c.nom;
        // A waiting piece always gets the level's interval back.
        EXPECT_EQ(b.jeu.Minuteries().Intervalle(Minuterie::Jeu), 650) << c.nom;
    }
}

} // namespace
} // namespace joyfall::test
