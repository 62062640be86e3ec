// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The one game-state record that every rule reads and changes.
#pragma once

#include "rules/Grille.h"

#include <cstdint>

namespace joyfall {

// What the message box shows.
enum class EtatMessage { Aucun, Pause, Perdu };

struct EtatJeu {
    joyfall::Grille Grille;

    std::int32_t Niveau = 0;
    std::int32_t Score = 0;
    std::int32_t MeilleurScore = 0; // kept from run to run in the saved game
    std::int32_t SmileysRestants = 0;
    std::int32_t Chrono = 0; // seconds of play

    // Current piece: first half (left or top) at (PieceX, PieceY); PieceY 0 means it waits
    // above the well.
    std::int32_t PieceX = 0;
    std::int32_t PieceY = 0;
    std::int32_t PieceSens = SensHorizontal;
    CodeCase PieceCase1 = 0;
    CodeCase PieceCase2 = 0;
    CodeCase SuivanteCase1 = 0;
    CodeCase SuivanteCase2 = 0;

    std::int32_t PairesSmileysPermises = 0;
    std::int32_t PairesSmileysSorties = 0;
    std::int32_t IntervalleChute = 650;
    std::int32_t EtapeEffacement = 0;
    std::int32_t SmileysEffaces = 0;

    bool EnPause = false;
    bool PartiePerdue = false;
    bool NiveauDemarre = false;
    bool PartieRestauree = false;
    bool NiveauEnPreparation = false;

    joyfall::EtatMessage EtatMessage = EtatMessage::Aucun;
};

} // namespace joyfall
