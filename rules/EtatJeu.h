// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The one game-state record that every rule reads and changes.
#pragma once

#include "rules/Grille.h"

#include <array>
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

// The number fields of EtatJeu with their names, in a fixed order: a replay file and the
// fingerprint of a state take them in this order, so it never changes.
struct ChampEtat {
    std::int32_t EtatJeu::*champ;
    const char* nom;
};
inline constexpr std::array<ChampEtat, 17> ChampsEtatJeu = {{
    {&EtatJeu::Niveau, "Niveau"},
    {&EtatJeu::Score, "Score"},
    {&EtatJeu::MeilleurScore, "MeilleurScore"},
    {&EtatJeu::SmileysRestants, "SmileysRestants"},
    {&EtatJeu::Chrono, "Chrono"},
    {&EtatJeu::PieceX, "PieceX"},
    {&EtatJeu::PieceY, "PieceY"},
    {&EtatJeu::PieceSens, "PieceSens"},
    {&EtatJeu::PieceCase1, "PieceCase1"},
    {&EtatJeu::PieceCase2, "PieceCase2"},
    {&EtatJeu::SuivanteCase1, "SuivanteCase1"},
    {&EtatJeu::SuivanteCase2, "SuivanteCase2"},
    {&EtatJeu::PairesSmileysPermises, "PairesSmileysPermises"},
    {&EtatJeu::PairesSmileysSorties, "PairesSmileysSorties"},
    {&EtatJeu::IntervalleChute, "IntervalleChute"},
    {&EtatJeu::EtapeEffacement, "EtapeEffacement"},
    {&EtatJeu::SmileysEffaces, "SmileysEffaces"},
}};

// The five flags as the bits of one number, in the same fixed order (EnPause first), and back.
constexpr int Drapeaux(const EtatJeu& e) {
    return e.EnPause | e.PartiePerdue << 1 | e.NiveauDemarre << 2 | e.PartieRestauree << 3 |
           e.NiveauEnPreparation << 4;
}
constexpr void DefinirDrapeaux(EtatJeu& e, int drapeaux) {
    e.EnPause = drapeaux & 1;
    e.PartiePerdue = drapeaux & 2;
    e.NiveauDemarre = drapeaux & 4;
    e.PartieRestauree = drapeaux & 8;
    e.NiveauEnPreparation = drapeaux & 16;
}

} // namespace joyfall
