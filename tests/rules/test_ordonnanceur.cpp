// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The timer scheduler: restarts, intervals of 0, firing order and ticks that never overlap.
#include "rules/Ordonnanceur.h"

#include <functional>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace joyfall {
namespace {

struct Journal : Ordonnanceur::Recepteur {
    Ordonnanceur o{*this};
    std::vector<std::pair<Minuterie, std::int64_t>> ticks;
    std::function<void(Minuterie)> action;

    void Tick(Minuterie m) override {
        ticks.emplace_back(m, o.Maintenant());
        if (action) action(m);
    }
    std::vector<std::int64_t> Instants(Minuterie m) const {
        std::vector<std::int64_t> v;
        for (const auto& [mm, t] : ticks)
            if (mm == m) v.push_back(t);
        return v;
    }
};

using V = std::vector<std::int64_t>;

TEST(Ordonnanceur, RestartsOnlyWhenStartedOrGivenADifferentInterval) {
    struct Cas {
        const char* nom;
        std::function<void(Ordonnanceur&)> a50; // done at t = 50 on a 100 ms timer started at 0
        V attendu;
    };
    const Cas cas[] = {
        {"enable again", [](Ordonnanceur& o) { o.Activer(Minuterie::Jeu); }, {100, 200}},
        {"same interval",
         [](Ordonnanceur& o) { o.DefinirIntervalle(Minuterie::Jeu, 100); },
         {100, 200}},
        {"new interval",
         [](Ordonnanceur& o) { o.DefinirIntervalle(Minuterie::Jeu, 80); },
         {130, 210}},
        {"stop and start",
         [](Ordonnanceur& o) {
             o.Arreter(Minuterie::Jeu);
             o.Activer(Minuterie::Jeu);
         },
         {150}},
        {"interval 0", [](Ordonnanceur& o) { o.DefinirIntervalle(Minuterie::Jeu, 0); }, {}},
    };
    for (const Cas& c : cas) {
        Journal j;
        j.o.DefinirIntervalle(Minuterie::Jeu, 100);
        j.o.Activer(Minuterie::Jeu);
        j.o.Avancer(50);
        c.a50(j.o);
        j.o.Avancer(c.attendu.empty() ? 1000 : 219);
        EXPECT_EQ(j.Instants(Minuterie::Jeu), c.attendu) << c.nom;
    }
}

TEST(Ordonnanceur, IntervalSetWhileStoppedCountsFromTheStart) {
    Journal j;
    j.o.DefinirIntervalle(Minuterie::Anim, 0);
    j.o.Activer(Minuterie::Anim);
    j.o.Avancer(500);
    EXPECT_EQ(j.o.ProchaineEcheance(), Ordonnanceur::Jamais);
    j.o.DefinirIntervalle(Minuterie::Anim, 40); // running with 0: now counts from 500
    j.o.Avancer(620);
    EXPECT_EQ(j.Instants(Minuterie::Anim), (V{540, 580, 620}));
}

TEST(Ordonnanceur, FiresInTimeOrderWithTiesInTimerOrder) {
    Journal j;
    j.o.DefinirIntervalle(Minuterie::Chrono, 100);
    j.o.DefinirIntervalle(Minuterie::Jeu, 50);
    j.o.Activer(Minuterie::Chrono);
    j.o.Activer(Minuterie::Jeu);
    EXPECT_EQ(j.o.ProchaineEcheance(), 50);
    j.o.Avancer(100);
    ASSERT_EQ(j.ticks.size(), 3u);
    EXPECT_EQ(j.ticks[0], std::make_pair(Minuterie::Jeu, std::int64_t{50}));
    EXPECT_EQ(j.ticks[1], std::make_pair(Minuterie::Jeu, std::int64_t{100}));
    EXPECT_EQ(j.ticks[2], std::make_pair(Minuterie::Chrono, std::int64_t{100}));
    EXPECT_EQ(j.o.Maintenant(), 100);
}

TEST(Ordonnanceur, AHandlerThatWaitsIsNotReentered) {
    Journal j;
    j.o.DefinirIntervalle(Minuterie::Descente, 100);
    j.o.DefinirIntervalle(Minuterie::Chrono, 100);
    j.o.Activer(Minuterie::Descente);
    j.o.Activer(Minuterie::Chrono);
    bool attendu = false;
    j.action = [&](Minuterie m) {
        if (m != Minuterie::Descente || attendu) return;
        attendu = true;
        j.o.Avancer(j.o.Maintenant() + 450); // a Delay inside the first tick's handler
    };
    j.o.Avancer(600);
    // Descente fired at 100 and waited until 550; the clock ticked meanwhile; Descente's next
    // tick, due at 200, came once the handler was over.
    EXPECT_EQ(j.Instants(Minuterie::Descente), (V{100, 550}));
    EXPECT_EQ(j.Instants(Minuterie::Chrono), (V{100, 200, 300, 400, 500, 600}));
}

TEST(Ordonnanceur, HandlerChangingItsOwnIntervalRestartsFromTheTick) {
    Journal j;
    j.o.DefinirIntervalle(Minuterie::Descente, 100);
    j.o.Activer(Minuterie::Descente);
    j.action = [&](Minuterie) {
        const int i = j.o.Intervalle(Minuterie::Descente);
        j.o.DefinirIntervalle(Minuterie::Descente, i >= 21 ? i - 20 : 1);
    };
    j.o.Avancer(303);
    EXPECT_EQ(j.Instants(Minuterie::Descente), (V{100, 180, 240, 280, 300, 301, 302, 303}));
}

// A frozen timer neither fires nor has a due time, whatever the clock does; thawed, it goes on
// with what it had left, or with a full countdown when it was (re)started meanwhile. Frozen at
// 30 on a 100 ms timer started at 0, thawed at 1000.
TEST(Ordonnanceur, AFrozenTimerWaitsAndGoesOnWhereItWas) {
    struct Cas {
        const char* nom;
        std::function<void(Ordonnanceur&)> gele; // done at t = 500, while frozen
        V attendu;
    };
    const Cas cas[] = {
        {"left alone", [](Ordonnanceur&) {}, {1070, 1170}},
        {"enabled again", [](Ordonnanceur& o) { o.Activer(Minuterie::Clgt); }, {1070, 1170}},
        {"stopped and started",
         [](Ordonnanceur& o) {
             o.Arreter(Minuterie::Clgt);
             o.Activer(Minuterie::Clgt);
         },
         {1100}},
        {"new interval",
         [](Ordonnanceur& o) { o.DefinirIntervalle(Minuterie::Clgt, 150); },
         {1150}},
        {"stopped", [](Ordonnanceur& o) { o.Arreter(Minuterie::Clgt); }, {}},
    };
    for (const Cas& c : cas) {
        Journal j;
        j.o.DefinirIntervalle(Minuterie::Clgt, 100);
        j.o.DefinirIntervalle(Minuterie::Chrono, 1000);
        j.o.Activer(Minuterie::Clgt);
        j.o.Avancer(30);
        j.o.Geler(Minuterie::Clgt);
        j.o.Geler(Minuterie::Clgt); // freezing twice keeps the first remainder
        EXPECT_TRUE(j.o.Gelee(Minuterie::Clgt)) << c.nom;
        EXPECT_EQ(j.o.Echeance(Minuterie::Clgt), Ordonnanceur::Jamais) << c.nom;
        EXPECT_EQ(j.o.ProchaineEcheance(), Ordonnanceur::Jamais) << c.nom;
        j.o.Avancer(500);
        c.gele(j.o);
        j.o.Avancer(999);
        EXPECT_EQ(j.o.ProchaineEcheance(), Ordonnanceur::Jamais) << c.nom;
        j.o.Avancer(1000);
        EXPECT_TRUE(j.ticks.empty()) << c.nom;
        j.o.Degeler(Minuterie::Clgt);
        j.o.Degeler(Minuterie::Clgt);
        j.o.Avancer(1199);
        EXPECT_EQ(j.Instants(Minuterie::Clgt), c.attendu) << c.nom;
    }
    // The others go on meanwhile.
    Journal j;
    j.o.DefinirIntervalle(Minuterie::Chrono, 100);
    j.o.DefinirIntervalle(Minuterie::Anim, 100);
    j.o.Activer(Minuterie::Chrono);
    j.o.Activer(Minuterie::Anim);
    j.o.Geler(Minuterie::Anim);
    j.o.Avancer(200);
    EXPECT_EQ(j.Instants(Minuterie::Chrono), (V{100, 200}));
    EXPECT_TRUE(j.Instants(Minuterie::Anim).empty());
}

// The game's clock frozen while nobody sees a paused game: thawed in phase, it ticks where it
// would have ticked had it never been frozen, so that freezing leaves no trace on play; what a
// replay starts from is that place too. (Thawed the usual way it would go on with the 500 ms it
// had left, at 5800.)
TEST(Ordonnanceur, AClockThawedInPhaseTicksWhereItWouldHaveTicked) {
    Journal j;
    j.o.DefinirIntervalle(Minuterie::Chrono, 1000);
    j.o.Activer(Minuterie::Chrono);
    j.o.Avancer(2500);
    j.o.Geler(Minuterie::Chrono);
    j.o.Avancer(5300);
    EXPECT_EQ(j.o.Relever(Minuterie::Chrono), (Ordonnanceur::Releve{true, 1000, 6000}));
    j.o.DegelerEnPhase(Minuterie::Chrono);
    j.o.Avancer(7000);
    EXPECT_EQ(j.Instants(Minuterie::Chrono), (V{1000, 2000, 6000, 7000}));

    // Where a timer stands, set on another scheduler, gives the same ticks there.
    Journal copie;
    for (Minuterie m : {Minuterie::Chrono, Minuterie::Jeu}) copie.o.Restituer(m, j.o.Relever(m));
    EXPECT_EQ(copie.o.Relever(Minuterie::Jeu), (Ordonnanceur::Releve{}));
    copie.o.Avancer(9000);
    EXPECT_EQ(copie.Instants(Minuterie::Chrono), (V{8000, 9000}));
}

// After a late loop, a timer that only shows something fires once, at its last due time, and
// goes on from there; one that was due once only is left as it was.
TEST(Ordonnanceur, ALateDisplayTimerFiresOnce) {
    Journal j;
    j.o.DefinirIntervalle(Minuterie::Anim, 100);
    j.o.Activer(Minuterie::Anim);
    j.o.OublierRetard(Minuterie::Anim, 950);
    j.o.Avancer(950);
    j.o.OublierRetard(Minuterie::Anim, 1050);
    j.o.Avancer(1100);
    EXPECT_EQ(j.Instants(Minuterie::Anim), (V{900, 1000, 1100}));
}

} // namespace
} // namespace joyfall
