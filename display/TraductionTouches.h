// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's keys and buttons in the rules' terms, and which events are the player's own.
#pragma once

#include "rules/Touches.h"

#include <QEvent>
#include <Qt>

namespace joyfall {

// The rules' virtual-key code of a Qt key (0xFF for a key the game has no use for).
int CodeToucheVirtuelle(int cleQt, Qt::KeyboardModifiers mods);
// The rules' modifiers for the keyboard modifiers and mouse buttons held.
Modificateurs ModificateursDepuisQt(Qt::KeyboardModifiers mods, Qt::MouseButtons boutons);
// Shift, Ctrl, Alt, AltGr, Meta and the like: keys that only change other keys.
bool EstToucheModificatrice(int cleQt);
// Keys, clicks, the wheel, touches: what blocked input keeps from the game and its controls.
bool EstEntreeJoueur(QEvent::Type type);

} // namespace joyfall
