// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The saved-game format: fixed-width numbers, their checked reading and the scrambler.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace joyfall {

// Field widths of the saved-game text, in characters.
inline constexpr int LargeurCase = 3;
inline constexpr int LargeurPetitChamp = 3; // level, counters, piece fields
inline constexpr int LargeurGrandChamp = 6; // Chrono, Score, five times MeilleurScore
inline constexpr std::string_view FinSauvegarde = "FINI!!!";

// Decimal digits of |valeur|, zeros in front up to `largeur`; a negative value then has its
// first character replaced by "-" (so -27 in width 3 reads "-27"). A longer number keeps all
// its digits.
std::string CompleterZeros(std::int64_t valeur, int largeur);

// The largest and smallest values CompleterZeros writes within `largeur` characters.
std::int64_t MaximumChamp(int largeur);
std::int64_t MinimumChamp(int largeur);

// Checked reading of one field: digits only, the first character may be "-". An empty field, a
// lone "-", any other character, or a value beyond 32 bits gives no number.
std::optional<std::int32_t> VerifierNombre(std::string_view champ);

// The scrambler of the saved game and of the mailed score line. Text whose length is a multiple
// of 5 comes back exactly; otherwise its last characters may not.
std::string Coder_v16(std::string_view texte);
// Characters outside the scrambler's alphabet are skipped; groups that cannot come from the
// coder decode to "?".
std::string Decoder_v16(std::string_view texte);

} // namespace joyfall
