// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The matching pass: runs in four directions, scoring, lone halves, level end and loss.
#include "tests/rules/Outils.h"

#include <array>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace joyfall::test {
namespace {

// The cues, the record panel and the clock.
using Banc = BancDe<SortieSonTest, PanneauxTest, HorlogeTest>;

int Marquees(const Banc& b) {
    int n = 0;
    for (int x = 1; x <= 8; ++x)
        for (int y = 0; y <= 18; ++y) n += EstEnEffacement(b.g(x, y));
    return n;
}

TEST(Alignement, RunsOfFourInEveryDirection) {
    struct Cas {
        const char* nom;
        std::vector<std::string_view> lignes; // rows 15..18
        int marquees, score;
    };
    const Cas cas[] = {
        {"vertical", {"a.......", "a.......", "a.......", "a......."}, 4, 10},
        {"vertical of three", {"........", "a.......", "a.......", "a......."}, 0, 0},
        {"horizontal", {"........", "........", "........", "...aaaa."}, 4, 10},
        {"horizontal of three", {"........", "........", "........", "aaa.a..."}, 0, 0},
        {"diagonal down", {"a.......", ".a......", "..a.....", "...a...."}, 4, 10},
        {"diagonal up", {"....a...", "...a....", "..a.....", ".a......"}, 4, 10},
        {"up to the right wall", {"........", "........", "........", "....aaaa"}, 4, 10},
        {"halves and smileys", {"........", "........", "........", "a1a1...."}, 4, 3},
        {"another colour breaks it", {"........", "........", "........", "a1b1a1.."}, 0, 0},
        {"lone halves only", {"........", "........", "........", "2222...."}, 4, 0},
        {"run of five scores once", {"........", "........", "........", "aaaaa..."}, 5, 15},
        {"an L shares one smiley", {"a.......", "a.......", "a.......", "aaaa...."}, 7, 28},
        {"a cross of two colours", {"..b.....", "..b.....", "aaba....", "..b....."}, 4, 10},
    };
    for (const Cas& c : cas) {
        Banc b;
        b.PuitsVide();
        b.Dessiner(15, {c.lignes[0], c.lignes[1], c.lignes[2], c.lignes[3]});
        b.jeu.InitImg(8, 1, -31); // keeps a smiley on the board
        b.jeu.FinPiece();
        EXPECT_EQ(Marquees(b), c.marquees) << c.nom;
        EXPECT_EQ(b.e().Score, c.score) << c.nom;
        EXPECT_EQ(b.jeu.Minuteries().Actif(Minuterie::Effacement), c.marquees > 0) << c.nom;
    }
}

// Every start of every scan tried in turn, straight from the rules of the pass, on a copy of
// the board: marked cells, lone halves and score.
struct Reference {
    std::array<std::array<CodeCase, 20>, 10> c{};
    int score = 0, effaces = 0;

    void Depuis(int x, int y, int dx, int dy) {
        const CodeCase d = c[x][y];
        if (d == CaseVide || d == CaseMur) return;
        int n = 1;
        while (true) {
            const int cx = x + n * dx, cy = y + n * dy;
            if (cy < 0 || cy > 19 || cx > 9) break;
            const CodeCase v = c[cx][cy];
            if (v == CaseVide || v == CaseMur || !MemeCouleur(v, d)) break;
            ++n;
        }
        if (n < 4) return;
        const int coul = Couleur(d) > 5 ? Couleur(d) - 5 : Couleur(d);
        for (int i = 0; i < n; ++i) {
            CodeCase& v = c[x + i * dx][y + i * dy];
            if (v < 0) score += ++effaces;
            v = (coul + 5) * 10 + 1;
        }
        for (int i = 0; i < n; ++i) {
            const int cx = x + i * dx, cy = y + i * dy;
            for (auto [nx, ny] :
                 {std::pair{cx - 1, cy}, {cx + 1, cy}, {cx, cy - 1}, {cx, cy + 1}}) {
                if (ny < 0 || ny > 19) continue;
                CodeCase& q = c[nx][ny];
                if (!EstDemiLie(q)) continue;
                int px = 0, py = 0;
                PositionPartenaire(q % 10, nx, ny, px, py);
                if (px == cx && py == cy) q -= q % 10;
            }
        }
    }
    void Passage() {
        for (int x = 1; x <= 8; ++x)
            for (int y = 0; y <= 15; ++y) Depuis(x, y, 0, 1);
        for (int y = 0; y <= 18; ++y)
            for (int x = 1; x <= 5; ++x) Depuis(x, y, 1, 0);
        for (int x = 1; x <= 5; ++x)
            for (int y = 0; y <= 15; ++y) Depuis(x, y, 1, 1);
        for (int x = 1; x <= 5; ++x)
            for (int y = 0; y <= 18; ++y) Depuis(x, y, 1, -1);
    }
};

TEST(Alignement, SameResultAsTryingEveryStart) {
    Aleatoire a(11);
    for (int essai = 0; essai < 300; ++essai) {
        Banc b;
        b.PuitsVide();
        // Dense boards of two colours, with capsules, smileys and cells marked earlier.
        for (int x = 1; x <= 8; ++x) {
            for (int y = 1 + a.Tirer(6); y <= 18; ++y) {
                const int c = 1 + a.Tirer(2);
                switch (a.Tirer(6)) {
                case 0:
                    b.jeu.InitImg(x, y, -(c * 10 + 1 + a.Tirer(9)));
                    break;
                case 1:
                    b.jeu.InitImg(x, y, (c + 5) * 10 + 1);
                    break;
                case 2:
                    if (x < 8 && b.g(x + 1, y) == CaseVide) {
                        b.jeu.InitImg(x, y, c * 10 + 1);
                        b.jeu.InitImg(x + 1, y, (1 + a.Tirer(2)) * 10 + 3);
                        break;
                    }
                    [[fallthrough]];
                default:
                    if (b.g(x, y) == CaseVide) b.jeu.InitImg(x, y, c * 10);
                }
            }
        }
        Reference r;
        for (int x = 0; x <= 9; ++x)
            for (int y = 0; y <= 19; ++y) r.c[x][y] = b.g(x, y);
        r.Passage();
        b.jeu.FinPiece();
        for (int x = 0; x <= 9; ++x)
            for (int y = 0; y <= 19; ++y) ASSERT_EQ(b.g(x, y), r.c[x][y]) << x << "," << y;
        ASSERT_EQ(b.e().Score, r.score);
    }
}

TEST(Alignement, MarkedCellsTakeTheirColoursFirstFrame) {
    Banc b;
    b.PuitsVide();
    b.Dessiner(18, {"b2b2c3c3"});
    b.Dessiner(14, {"3.......", "3.......", "c.......", "3......."}); // 3 over c over 3
    b.jeu.FinPiece();
    EXPECT_EQ(b.g(1, 18), 71);
    EXPECT_EQ(b.g(4, 18), 71);
    EXPECT_EQ(b.g(5, 18), 81);
    EXPECT_EQ(b.g(8, 18), 81);
    EXPECT_EQ(b.g(1, 14), 81);
    EXPECT_EQ(b.e().SmileysRestants, 0); // counted at once, marked cells are not smileys
    EXPECT_EQ(b.e().Niveau, 1);          // the level ends only after the last pass
}

TEST(Alignement, HalvesWhosePartnerIsMarkedBecomeLone) {
    Banc b;
    b.PuitsVide();
    b.Dessiner(18, {"aaa....."});
    b.jeu.InitImg(4, 17, 32); // vertical capsule, bottom half in the run
    b.jeu.InitImg(4, 18, 14);
    b.Dessiner(14, {".......a", ".......a", ".......a"});
    b.jeu.InitImg(7, 17, 21); // horizontal capsule, right half in the vertical run
    b.jeu.InitImg(8, 17, 13);
    b.jeu.InitImg(5, 10, 11); // a capsule far from any run keeps its shapes
    b.jeu.InitImg(6, 10, 23);
    b.jeu.FinPiece();
    EXPECT_EQ(b.g(4, 18), 61);
    EXPECT_EQ(b.g(4, 17), 30);
    EXPECT_EQ(b.g(8, 17), 61);
    EXPECT_EQ(b.g(7, 17), 20);
    EXPECT_EQ(b.g(5, 10), 11);
    EXPECT_EQ(b.g(6, 10), 23);

    // Both halves in the run: nothing is left of the capsule.
    Banc c;
    c.PuitsVide();
    c.Dessiner(18, {"a..a...."});
    c.jeu.InitImg(2, 18, 11);
    c.jeu.InitImg(3, 18, 13);
    c.jeu.FinPiece();
    for (int x = 1; x <= 4; ++x) EXPECT_EQ(c.g(x, 18), 61);
}

TEST(Alignement, EveryPassOfAChainCountsFromOne) {
    Banc b;
    b.PuitsVide();
    b.hote.visible = false;
    // Pass 1: three smileys and a half in row 18 (6 points). A half of colour 2 then falls
    // from row 13 onto column 5, where it makes four with two smileys (3 points).
    b.Dessiner(13, {"....2...", "........", "........", "....2...", "....b...", "aaa1b..c"});
    b.jeu.FinPiece();
    EXPECT_EQ(b.e().Score, 6);
    b.hote.CourirPendant(4000);
    EXPECT_EQ(b.e().Score, 9);
    EXPECT_EQ(b.jeu.NombrePassages(), 3u); // the chain ends with a pass that finds nothing
    EXPECT_EQ(b.e().SmileysRestants, 1);
    EXPECT_FALSE(b.jeu.Minuteries().Actif(Minuterie::Descente));
    EXPECT_TRUE(b.jeu.Minuteries().Actif(Minuterie::Jeu));
}

TEST(Alignement, LossAndTheRecordCheck) {
    struct Cas {
        std::int64_t record;
        int meilleur;
        bool panneau;
        int meilleurApres;
    } const cas[] = {
        {100, 120, true, 150},
        {150, 120, false, 150}, // equal to the record: no panel
        {200, 180, false, 180},
    };
    for (const Cas& c : cas) {
        Banc b;
        b.PuitsVide();
        b.hote.scoreRecord = c.record;
        b.e().Score = 150;
        b.e().MeilleurScore = c.meilleur;
        b.Dessiner(1, {"...1...."}); // the entry cell (4,1) is taken
        b.Dessiner(18, {"a......."});
        b.jeu.FinPiece();
        const EtatJeu& e = b.jeu.Etat();
        EXPECT_TRUE(e.PartiePerdue);
        EXPECT_FALSE(e.NiveauDemarre);
        EXPECT_TRUE(e.EnPause);
        EXPECT_FALSE(b.hote.menu);
        EXPECT_FALSE(b.jeu.Minuteries().Actif(Minuterie::Jeu));
        EXPECT_EQ(e.EtatMessage, EtatMessage::Perdu);
        EXPECT_EQ(b.hote.sons, (std::vector<Son>{Son::Pose, Son::Pause, Son::OhNo}));
        EXPECT_EQ(e.MeilleurScore, c.meilleurApres);
        EXPECT_EQ(b.hote.saisieRecord, c.panneau) << c.record;
        EXPECT_EQ(b.hote.partiesTerminees, 1);
    }
}

TEST(Alignement, ALossReportedAgainEndsTheGameOnlyOnce) {
    Banc b;
    b.PuitsVide();
    b.e().Score = 150;
    b.Dessiner(1, {"...1...."});
    b.Dessiner(18, {"a......."});
    b.jeu.FinPiece();
    ASSERT_EQ(b.hote.partiesTerminees, 1);
    // A key resumes the lost game; the blocked entry reports the loss again.
    b.hote.Appuyer('A');
    b.jeu.FinPiece();
    EXPECT_TRUE(b.e().PartiePerdue);
    EXPECT_EQ(b.hote.partiesTerminees, 1);
    // A new game can end again.
    b.jeu.InitJeu(false, 0, 0);
    b.PuitsVide();
    b.Dessiner(1, {"...1...."});
    b.Dessiner(18, {"a......."});
    b.jeu.FinPiece();
    EXPECT_EQ(b.hote.partiesTerminees, 2);
}

TEST(Alignement, EntryIsTestedOnlyAfterAPassThatClearsNothing) {
    Banc b;
    b.PuitsVide();
    b.hote.visible = false;
    b.Dessiner(1, {"...cc..."});
    b.Dessiner(18, {"aaaa...b"});
    b.jeu.FinPiece();
    EXPECT_FALSE(b.e().PartiePerdue);
    // The entry is still taken when the chain ends: now the game is lost.
    b.hote.CourirPendant(3000);
    EXPECT_TRUE(b.e().PartiePerdue);
}

TEST(Alignement, LevelCompleteWithBonusForPairsNotDealt) {
    Banc b;
    b.PuitsVide();
    b.hote.visible = false;
    b.e().Score = 40;
    b.e().PairesSmileysPermises = 3;
    b.e().PairesSmileysSorties = 1;
    b.Dessiner(18, {"aaaa...."});
    b.jeu.FinPiece();
    b.hote.CourirPendant(1000);
    EXPECT_EQ(b.e().Niveau, 1); // still clearing
    b.hote.CourirPendant(400);
    EXPECT_EQ(b.e().Niveau, 2);
    EXPECT_EQ(b.e().Score, 40 + 10 + 10);
    EXPECT_EQ(b.e().PairesSmileysPermises, 4);
    EXPECT_EQ(b.e().SmileysRestants, 10);
    EXPECT_TRUE(b.e().EnPause);
    EXPECT_FALSE(b.hote.menu);
}

} // namespace
} // namespace joyfall::test
