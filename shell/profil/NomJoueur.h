// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The player's own name from the system, for hall-of-fame games filed under no real name.
#pragma once

#include <QString>

namespace joyfall {

// Whether a name is no name at all: empty or blank, or the record panel's prompt ("Your name")
// in any language, as this version or an earlier one wrote it, whatever its letter case.
bool nomParDefaut(const QString& nom);

// The name of an account: the first field of its GECOS field ("&" standing for the login name
// with a capital), else the login name; only printable characters, blanks simplified.
QString nomDuCompte(const QString& login, const QString& gecos);

// nomDuCompte of this process's account in the password database; without an entry, $USER or
// $LOGNAME. Empty when the system gives none.
QString nomJoueurSysteme();

} // namespace joyfall
