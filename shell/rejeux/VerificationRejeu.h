// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// "joyfall2 --verify FILE": a replay file checked without a display, settings or any write.
#pragma once

#include "rules/Enregistrement.h"

#include <optional>
#include <QString>

namespace joyfall {

// Reads a replay file for the game to play or check: a regular file of replay size (links
// followed, opened without blocking), whole, in the format, and of these rules. Nothing when it
// is not, with the reason in `erreur` ("no such file", "damaged: ...", "recorded with other
// rules ...").
std::optional<Enregistrement> lireFichierRejeu(const QString& chemin, QString* erreur);

// What the check prints and the program's exit status.
struct RapportVerification {
    int statut = 1; // 0 when the replay reaches what the file claims from a start the game offers
    QString sortie; // the report, for stdout
    QString erreur; // why the file could not be checked, for stderr
};

// Reads the file (a regular file of replay size, opened without blocking), replays the game
// headless to its end, and reports the start, the score, level, time and end the file claims
// beside those the replay reaches, and whether they all match (the whole final state too).
RapportVerification verifierFichierRejeu(const QString& chemin);

// The same, printed; returns the exit status.
int verifierRejeuEnLigne(const QString& chemin);

} // namespace joyfall
