// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Checks of what must hold between events, and of a save-and-restore round trip.
#pragma once

#include "rules/Enregistrement.h"
#include "rules/Jeu.h"

#include <cstdint>
#include <string>

namespace joyfall {

// Smileys (negative codes) in columns 1..8, rows 1..18.
int CompterSmileys(const Grille& g);

// Only legal codes in the well; every half of shape 1..4 has its partner of the matching shape
// at the neighbour its shape names; columns 0 and 9 and row 19 are walls, and so is row 0
// outside the entry columns. Returns an empty text when all hold, else what broke.
std::string VerifierInvariants(const Jeu& jeu);

// The game is saved as text, restored into a fresh engine, and every saved field must come
// back equal. Only meaningful while no clearing or falling runs. Empty text when it does.
std::string VerifierAllerRetour(const Jeu& jeu);

// A coded saved game restored as the next start restores it, by a fresh engine on a silent,
// hidden test host: whether it read as damaged, else what VerifierInvariants says of it.
struct Restauration {
    bool endommagee = false;
    std::string invariants;
};
Restauration RestaurerSauvegarde(const std::string& code, std::uint64_t graine);

// What differs between two whole game states (every cell, every field of EtatJeu, the random
// source, the timers of play), one line each; empty when they are the same.
std::string DifferencesEtats(const EtatComplet& a, const EtatComplet& b);

} // namespace joyfall
