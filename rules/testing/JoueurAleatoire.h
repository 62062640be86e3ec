// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A seeded player for headless play: mostly aims its pieces, sometimes presses anything.
#pragma once

#include "rules/testing/HoteTest.h"

#include <cstdint>

namespace joyfall {

struct OptionsJoueur {
    // How often an action follows the plan rather than pressing a random key (modifiers and
    // pauses included): drawn per game between these bounds, so that some games are lost.
    int planMin = 20;
    int planMax = 95;
    int delaiMin = 15; // ms between two actions
    int delaiMax = 220;
    int passagesAvantAbandon = 150; // a level that drags on this long: start a new game
};

// It plays through the keyboard like a person: it picks a landing place for each piece that
// enters (the one that lines up most cells of one colour, smileys first), turns and moves the
// piece there and drops it, and mixes in random keys. When the game is lost it accepts the
// record panel as the window would, and starts a new game at a random start level (or now and
// then resumes the lost game). It also gives up a level that drags on (a last smiley it cannot
// reach) and starts a new game, as a bored player would with F2. Everything it does depends only on
// its seed and the game.
class JoueurAleatoire : public Agent {
public:
    explicit JoueurAleatoire(std::uint64_t graine, OptionsJoueur options = {})
        : alea_(graine), options_(options) {
        NouvelleHabilete();
    }

    std::int64_t ProchainInstant() const override { return prochain_; }
    void Agir(HoteTest& hote, Jeu& jeu) override;

    int partiesCommencees = 0; // besides the first one
    int partiesPerdues = 0;
    int touches = 0;

private:
    struct Plan {
        int rotations = 0; // quarter turns from the entering position
        int colonne = 4;
    };

    Plan Choisir(const Jeu& jeu);
    int ToucheDuPlan(const Jeu& jeu) const;
    int ToucheAuHasard();
    void NouvellePartie(HoteTest& hote, Jeu& jeu);
    void NouvelleHabilete() {
        habilete_ = options_.planMin + alea_.Tirer(options_.planMax - options_.planMin + 1);
    }
    Modificateurs ModificateursAuHasard();

    Aleatoire alea_;
    OptionsJoueur options_;
    std::int64_t prochain_ = 0;
    Plan plan_;
    std::uint64_t planPourPassage_ = ~0ull;
    std::uint64_t debutNiveau_ = 0;
    int niveau_ = -1;
    int habilete_ = 80;
    bool perdueVue_ = false;
    CodeCase cible1_ = 0, cible2_ = 0;
    int cibleSens_ = SensHorizontal;
};

} // namespace joyfall
