// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A seeded game on a silent test host: the set-up that tests, fuzzing and benchmarks play from.
#pragma once

#include "rules/testing/HoteTest.h"

#include <cstdint>
#include <string>

namespace joyfall {

// The host keeps counters only (no journal, so long play allocates nothing), the random source
// is seeded so that a run replays exactly, and the game runs on the host's virtual clock.
struct PartieSilencieuse {
    explicit PartieSilencieuse(std::uint64_t graine) : alea(graine), jeu(hote, alea) {
        hote.journal = false;
        hote.Attacher(jeu);
    }
    PartieSilencieuse(const PartieSilencieuse&) = delete;
    PartieSilencieuse& operator=(const PartieSilencieuse&) = delete;

    // Starts as the program does with `code` stored as the saved game: hidden, restoring it.
    void Restaurer(const std::string& code) {
        hote.visible = false;
        hote.sauvegarde = code;
        jeu.InitJeu(true, 0, 0);
    }

    HoteTest hote;
    Aleatoire alea;
    Jeu jeu;
};

} // namespace joyfall
