// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The panels and the store of a game shown on its own: none of either.
#pragma once

#include "rules/Hote.h"

#include <cstdint>
#include <functional>
#include <string>

namespace joyfall {

// What a game without panels or settings store is given (a bare window, a test's mute host):
// no menu or record panel is ever shown, no saved game is read or kept. The command keys
// (Escape, F1 to F6) go to `commande` when one is set, else nowhere.
class SansPanneaux : public Panneaux, public StockagePartie {
public:
    std::function<void(int touche)> commande;

    bool MenuVisible() const override { return false; }
    void AfficherMenu() override {}
    void MasquerMenu() override {}
    bool SaisieRecordVisible() const override { return false; }
    void OuvrirSaisieRecord() override {}
    std::int64_t ScoreRecordAffiche() const override { return 0; }
    void Commande(int touche) override {
        if (commande) commande(touche);
    }

    std::string LireSauvegarde() override { return {}; }
    void EcrireSauvegarde(const std::string&) override {}
    void EffacerSauvegarde() override {}
    void SauvegardeEndommagee() override {}
};

} // namespace joyfall
