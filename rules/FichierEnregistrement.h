// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The replay file: a recorded game as bytes and back, versioned, read within fixed bounds.
#pragma once

#include "rules/Enregistrement.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace joyfall {

// The layout is described in docs/REPLAYS.md; a change of it gets a new version.
inline constexpr std::string_view EnteteRejeu = "Joyfall2 replay\n";
inline constexpr int VersionFormatRejeu = 1;

// What a replay file may hold. A reader keeps within them whatever the bytes say: its memory
// grows with the file's size only, and a file beyond them is refused.
inline constexpr std::size_t TailleMaxRejeu = 4 * 1024 * 1024;
inline constexpr std::int64_t DureeMaxRejeu = 24LL * 3600 * 1000; // ms of play
inline constexpr std::size_t TailleMaxSauvegardeRejeu = 8192;
inline constexpr std::size_t EntreesMaxRejeu = 1000000;
inline constexpr std::size_t ReponsesMaxRejeu = 1000000;

// The file of a recording; nothing when it holds more than a file may (a game of more than a
// day): such a file could not be read back.
std::optional<std::string> EcrireEnregistrement(const Enregistrement& enregistrement);

// Reads a replay file. Nothing when the bytes are not one, with the reason in `erreur` when
// asked: another format, a damaged or cut file, a value no game can hold, a bound passed.
std::optional<Enregistrement> LireEnregistrement(std::string_view octets,
                                                 std::string* erreur = nullptr);

} // namespace joyfall
