// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game's languages: the one list every language-dependent part of the program follows.
#pragma once

#include <array>
#include <string_view>

namespace joyfall {

// The languages by their ISO 639 codes, in the order of their numbers 1..N (the stored
// "Configuration"/"Language" setting and the flags of the menu, left to right). A language's
// catalogue is shell/textes/traductions/joyfall2_<code>.ts; README's "Translating" says what
// else a new one needs.
inline constexpr std::array<std::string_view, 7> CodesLangues = {"fr", "en", "de", "nl",
                                                                 "es", "pt", "it"};

inline constexpr int NombreLangues = static_cast<int>(CodesLangues.size());
inline constexpr int PremiereLangue = 1;
inline constexpr int DerniereLangue = NombreLangues;

constexpr bool langueValide(int langue) {
    return langue >= PremiereLangue && langue <= DerniereLangue;
}

// The code of a language 1..N; empty outside.
constexpr std::string_view codeLangue(int langue) {
    return langueValide(langue) ? CodesLangues[static_cast<std::size_t>(langue - 1)]
                                : std::string_view();
}

// The number of the language with that code; 0 when it is not one of the game's.
constexpr int numeroLangue(std::string_view code) {
    for (int l = PremiereLangue; l <= DerniereLangue; ++l)
        if (codeLangue(l) == code) return l;
    return 0;
}

} // namespace joyfall
