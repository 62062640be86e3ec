// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the program around the game window gives it: its panels, its store and a few hooks.
#pragma once

#include "rules/EtatJeu.h"
#include "rules/Hote.h"

#include <optional>
#include <QString>

class QKeyEvent;

namespace joyfall {

// The window's few questions and news for the program around it. A bare window has none and
// does without: French messages, the default keys, nothing blinks.
class CrochetsFenetre {
public:
    virtual ~CrochetsFenetre() = default;
    // The message text for the current state, in the player's language.
    virtual QString TexteMessage(EtatMessage etat) const = 0;
    // The rules' code of a pressed key when the player's own keys give one; nothing leaves the
    // window's default translation.
    virtual std::optional<int> CodeTouche(const QKeyEvent& event) const = 0;
    // A zoom key chose `choix`; the window already shows it.
    virtual void ZoomChoisi(int choix) = 0;
    // The mouse moved over a surface that drags the window.
    virtual void SurvolSurface() = 0;
    // A tick of the blinking timer.
    virtual void TickClignotement() = 0;
    // A key for a panel of the program before the game sees it (the hall of fame's rows);
    // true when it was taken.
    virtual bool ToucheAvantJeu(const QKeyEvent&) { return false; }
};

// What the window is given at construction; each one left null is the window's own default.
struct ServicesFenetre {
    Panneaux* panneaux = nullptr;
    StockagePartie* stockage = nullptr;
    CrochetsFenetre* crochets = nullptr;
};

} // namespace joyfall
