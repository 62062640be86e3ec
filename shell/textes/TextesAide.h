// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the help panel (F7) and of the hint a new player sees on the first level.
#pragma once

#include <QString>

namespace joyfall {

struct TextesAide {
    // The hint under the opening pause, in two lines.
    QString indiceDemarrer; // any key starts the level
    QString indiceTouches;  // F1 and F7

    // The help panel.
    QString titre;
    QString but; // the goal, in two sentences on two lines
    // What each key does, beside the key.
    QString deplacer;
    QString tourner;
    QString descendre;
    QString pauseMenu;
    QString nouvellePartie;
    QString son;
    QString skin;
    QString hallOfFame;
    QString touches;
    QString aide;
    QString panique;
    QString zoom;
    // Key names the keyboards of the language print.
    QString toucheEntree;
    QString toucheEchap;
    QString touchesZoom;
    QString manette; // the gamepad, in one sentence
    QString lienFermer;
};

// Texts of a language 1..N, read from its catalogue once; any other value gets the first
// language's (French).
const TextesAide& textesAide(int langue);

} // namespace joyfall
