// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The random player at a window that comes and goes: focus lost and back, hidden and shown, the
// skin's puff option switched, as a player's desktop does between two keys.
#pragma once

#include "rules/testing/JoueurAleatoire.h"

#include <cstdint>

namespace joyfall {

// Every answer the rules ask the window for changes now and then, so that a recording holds
// them all; the play itself is JoueurAleatoire's.
class JoueurDistrait : public Agent {
public:
    explicit JoueurDistrait(std::uint64_t graine, OptionsJoueur options = {})
        : joueur(graine, options), alea_(graine ^ 0x5DEECE66Dull) {}

    std::int64_t ProchainInstant() const override { return joueur.ProchainInstant(); }
    void Agir(HoteTest& hote, Jeu& jeu) override {
        // Another window takes the focus for a little while: the clock pauses the game.
        if (hote.active ? alea_.Tirer(150) == 0 : alea_.Tirer(8) == 0) hote.active = !hote.active;
        // Hidden (panic): a level set-up then places its smileys without waiting.
        if (hote.visible ? alea_.Tirer(400) == 0 : alea_.Tirer(20) == 0)
            hote.visible = !hote.visible;
        // Another skin.
        if (alea_.Tirer(600) == 0) hote.supprRandom = !hote.supprRandom;
        joueur.Agir(hote, jeu);
    }

    JoueurAleatoire joueur;

private:
    Aleatoire alea_;
};

} // namespace joyfall
