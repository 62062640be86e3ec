// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The test doubles that look at the game.
#include "rules/testing/PortsTest.h"

#include "rules/Jeu.h"

namespace joyfall {

void DessinPlateauTest::DessinerCase(int x, int y) {
    ++nombreDessins;
    if (journal) dessins.push_back({x, y, jeu_->Etat().Grille(x, y)});
}

void PanneauxTest::Commande(int touche) {
    if (journal) commandes.push_back(touche);
    if (touche == VK_F1) jeu_->BasculerMenu();
}

} // namespace joyfall
