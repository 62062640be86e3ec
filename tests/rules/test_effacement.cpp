// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Clearing over 15 ticks with its alarm and puff frames, the first-tick cue, and gravity.
#include "tests/rules/Outils.h"

#include <gtest/gtest.h>
#include <map>
#include <set>
#include <vector>

namespace joyfall::test {
namespace {

// The puffs' colour option, the cues, the record shown (for the cue) and the clock.
using Banc = BancDe<DessinPlateauTest, SortieSonTest, PanneauxTest, HorlogeTest>;

TEST(Effacement, FramesTickByTickAndEverythingEmptyAfterTick15) {
    static constexpr int Alarme[] = {0, 2, 3, 4, 3, 2, 3, 4, 3, 2, 3}; // by tick 1..10
    for (const bool hasard : {false, true}) {
        Banc b(7);
        b.PuitsVide();
        b.hote.supprRandom = hasard;
        for (int x = 1; x <= 8; ++x)
            for (int y = 10; y <= 14; ++y) b.jeu.InitImg(x, y, 71); // colour 2, frame 1
        b.jeu.Minuteries().Activer(Minuterie::Effacement);

        std::map<std::pair<int, int>, int> debutPuff;
        std::set<int> couleursPuff;
        for (int tick = 1; tick <= 15; ++tick) {
            b.Tick(Minuterie::Effacement);
            for (int x = 1; x <= 8; ++x) {
                for (int y = 10; y <= 14; ++y) {
                    const CodeCase c = b.g(x, y);
                    const auto cle = std::make_pair(x, y);
                    if (c != CaseVide && c % 10 <= 4) {
                        ASSERT_LE(tick, 9) << "every cell puffs by tick 10";
                        EXPECT_EQ(c, 70 + Alarme[tick]) << "tick " << tick;
                        continue;
                    }
                    if (!debutPuff.count(cle)) debutPuff[cle] = tick;
                    const int debut = debutPuff[cle];
                    EXPECT_GE(debut, 6);
                    EXPECT_LE(debut, 10);
                    if (tick - debut >= 5) {
                        EXPECT_EQ(c, CaseVide) << "tick " << tick << " puff from " << debut;
                    } else {
                        EXPECT_EQ(c % 10, 5 + tick - debut);
                        couleursPuff.insert(c / 10);
                    }
                }
            }
        }
        EXPECT_EQ(b.e().EtapeEffacement, 0);
        EXPECT_FALSE(b.jeu.Minuteries().Actif(Minuterie::Effacement));
        EXPECT_TRUE(b.jeu.Minuteries().Actif(Minuterie::Descente));
        int debutsAvant10 = 0;
        for (const auto& [cle, debut] : debutPuff) debutsAvant10 += debut < 10;
        EXPECT_GT(debutsAvant10, 0); // one chance in five per tick from tick 6
        EXPECT_LT(debutsAvant10, 40);
        if (hasard)
            EXPECT_EQ(couleursPuff, (std::set<int>{6, 7, 8}));
        else
            EXPECT_EQ(couleursPuff, (std::set<int>{7}));
    }
}

TEST(Effacement, FirstTickCue) {
    struct Cas {
        int smileys;
        std::int64_t record;
        int score;
        Son son;
    } const cas[] = {
        {0, 0, 10, Son::Suppr1},  {1, 100, 50, Son::Suppr2}, {2, 100, 50, Son::Suppr3},
        {2, 50, 50, Son::Suppr3}, {2, 40, 50, Son::Yippee},  {1, 40, 50, Son::Yippee},
    };
    for (const Cas& c : cas) {
        Banc b;
        b.PuitsVide();
        b.hote.scoreRecord = c.record;
        b.e().Score = c.score;
        b.e().SmileysEffaces = c.smileys;
        b.jeu.InitImg(1, 18, 61);
        for (int i = 0; i < 3; ++i) b.Tick(Minuterie::Effacement);
        EXPECT_EQ(b.hote.sons, std::vector<Son>{c.son}) << c.smileys << " " << c.record;
    }
}

TEST(Descente, WhatFallsAndWhatStays) {
    Banc b;
    b.PuitsVide();
    b.Dessiner(14, {"1.......", "........", "........", "........", "ac.c..a."});
    b.jeu.InitImg(3, 17, 21); // horizontal capsule on one support: stays
    b.jeu.InitImg(4, 17, 33);
    b.jeu.InitImg(6, 15, 12); // vertical capsule over a gap: falls
    b.jeu.InitImg(6, 16, 24);
    b.jeu.InitImg(8, 13, 20); // a stack: lone half on a lone half, over a gap
    b.jeu.InitImg(8, 14, 30);
    b.jeu.InitImg(2, 10, -21); // smileys never fall
    b.jeu.InitImg(5, 10, 71);  // nor cells being cleared

    for (int i = 0; i < 3; ++i) b.Tick(Minuterie::Descente);
    EXPECT_EQ(b.g(1, 17), 10); // three empty cells, three ticks
    EXPECT_EQ(b.g(1, 14), CaseVide);
    EXPECT_EQ(b.g(3, 17), 21);
    EXPECT_EQ(b.g(4, 17), 33);
    EXPECT_EQ(b.g(6, 17), 12);
    EXPECT_EQ(b.g(6, 18), 24);
    EXPECT_EQ(b.g(8, 16), 20); // the stack came down together
    EXPECT_EQ(b.g(8, 17), 30);
    EXPECT_EQ(b.g(2, 10), -21);
    EXPECT_EQ(b.g(5, 10), 71);
    b.Tick(Minuterie::Descente);
    EXPECT_EQ(b.g(8, 18), 30); // the stack reaches the bottom
    EXPECT_EQ(b.jeu.NombrePassages(), 0u);
    b.Tick(Minuterie::Descente);
    EXPECT_EQ(b.jeu.NombrePassages(), 1u); // nothing moved: the next pass runs
}

TEST(Descente, TickGapsShrinkAndAnEmptyPhaseTakesOneTick) {
    Banc b;
    b.PuitsVide();
    b.hote.visible = false;
    b.Dessiner(18, {"a......."});
    b.jeu.InitImg(5, 12, 30); // falls 6 rows
    Ordonnanceur& o = b.jeu.Minuteries();
    o.Activer(Minuterie::Descente);
    const std::int64_t depart = b.hote.Maintenant();
    std::vector<std::int64_t> ecarts;
    std::int64_t precedent = depart;
    while (o.Actif(Minuterie::Descente)) {
        const std::int64_t t = o.Echeance(Minuterie::Descente);
        b.hote.CourirJusqua(t);
        ecarts.push_back(t - precedent);
        precedent = t;
    }
    EXPECT_EQ(ecarts, (std::vector<std::int64_t>{100, 80, 60, 40, 20, 1, 1}));
    EXPECT_EQ(b.g(5, 18), 30);
    EXPECT_EQ(o.Intervalle(Minuterie::Descente), 100);
    EXPECT_EQ(b.jeu.NombrePassages(), 1u);
    EXPECT_TRUE(o.Actif(Minuterie::Jeu));

    // Nothing to move: one tick, 100 ms, then the pass.
    o.Activer(Minuterie::Descente);
    b.hote.CourirPendant(99);
    EXPECT_EQ(b.jeu.NombrePassages(), 1u);
    b.hote.CourirPendant(1);
    EXPECT_EQ(b.jeu.NombrePassages(), 2u);
}

TEST(Descente, AClearingUnderWayWhenPausedRunsToItsEndAndTheGameStaysPaused) {
    Banc b;
    b.PuitsVide();
    b.Dessiner(15, {"....1...", "........", "........", "aaaa...b"});
    b.jeu.FinPiece();
    b.hote.CourirPendant(300);
    b.jeu.PauseActiver(true);
    b.hote.CourirPendant(3000);
    EXPECT_EQ(b.g(1, 18), CaseVide);
    EXPECT_EQ(b.g(5, 18), 10); // fell after the clearing
    EXPECT_EQ(b.jeu.NombrePassages(), 2u);
    EXPECT_TRUE(b.e().EnPause);
    EXPECT_FALSE(b.jeu.Minuteries().Actif(Minuterie::Jeu));
    EXPECT_FALSE(b.jeu.Minuteries().Actif(Minuterie::Descente));
}

} // namespace
} // namespace joyfall::test
