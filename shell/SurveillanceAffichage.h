// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A broken display connection: Qt says so, then ends the process at once; the window's game is
// written first.
#pragma once

namespace joyfall {

class FenetrePrincipale;

// From now on that announcement runs the window's EnregistrerSansAttendre (on its own thread).
// One window at a time: the last one watched is the one saved.
void surveillerPerteAffichage(FenetrePrincipale* fenetre);
// The window goes away: Qt's previous message handler is put back if it was watching.
void oublierPerteAffichage(FenetrePrincipale* fenetre);

} // namespace joyfall
