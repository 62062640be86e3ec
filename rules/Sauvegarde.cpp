// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The saved-game format: fixed-width numbers, their checked reading and the scrambler.
#include "rules/Sauvegarde.h"

#include <array>

namespace joyfall {

namespace {

// Scrambler constants: a * 99999 + b stays within 6 digits.
constexpr std::int64_t CoderA = 7;
constexpr std::int64_t CoderB = 54321;
constexpr std::string_view TableCoder = "h4k0wq7zb2";

int IndexTable(char c) {
    const auto p = TableCoder.find(c);
    return p == std::string_view::npos ? -1 : static_cast<int>(p);
}

bool TousChiffres(std::string_view s) {
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return !s.empty();
}

// Does no checking: callers must pass digits only, and few enough to fit 64 bits (10 at most
// here). An empty view reads as 0.
std::int64_t LireChiffres(std::string_view s) {
    std::int64_t v = 0;
    for (char c : s) v = v * 10 + (c - '0');
    return v;
}

} // namespace

std::string CompleterZeros(std::int64_t valeur, int largeur) {
    // Negated as unsigned, so that the lowest 64-bit value, which has no signed opposite, still
    // gives its magnitude.
    std::uint64_t a = valeur < 0 ? 0 - static_cast<std::uint64_t>(valeur) : valeur;
    char chiffres[24];
    int n = 0;
    // Digits come out lowest first, hence the backward copy below. The loop runs once even for 0,
    // so s is not empty when the sign is written to s[0].
    do {
        chiffres[n++] = static_cast<char>('0' + a % 10);
        a /= 10;
    } while (a != 0);
    std::string s;
    s.reserve(largeur > n ? largeur : n);
    for (int i = n; i < largeur; ++i) s += '0';
    while (n > 0) s += chiffres[--n];
    if (valeur < 0) s[0] = '-';
    return s;
}

std::int64_t MaximumChamp(int largeur) {
    std::int64_t m = 1;
    for (int i = 0; i < largeur; ++i) m *= 10;
    return m - 1;
}

std::int64_t MinimumChamp(int largeur) {
    // The sign takes one of the characters: width 3 gives -99, and width 1 has no room for a
    // negative number.
    return largeur <= 1 ? 0 : -MaximumChamp(largeur - 1);
}

std::optional<std::int32_t> VerifierNombre(std::string_view champ) {
    const bool negatif = !champ.empty() && champ[0] == '-';
    const std::string_view chiffres = negatif ? champ.substr(1) : champ;
    // The length limit, which counts leading zeros, keeps the reading within 64 bits ahead of the
    // 32-bit range test. A lone "-" leaves an empty view, which TousChiffres refuses.
    if (!TousChiffres(chiffres) || chiffres.size() > 10) return std::nullopt;
    std::int64_t v = LireChiffres(chiffres);
    if (negatif) v = -v;
    if (v < INT32_MIN || v > INT32_MAX) return std::nullopt;
    return static_cast<std::int32_t>(v);
}

std::string Coder_v16(std::string_view texte) {
    std::string chiffres;
    chiffres.reserve(texte.size() * 3);
    // The unsigned cast keeps bytes above 127 positive, so each byte gives exactly three digits.
    for (char c : texte) chiffres += CompleterZeros(static_cast<unsigned char>(c), 3);

    std::string sortie;
    sortie.reserve((chiffres.size() + 4) / 5 * 6);
    // "AB" gives 065066, cut into 06506 and 6; the first group becomes 7 * 6506 + 54321 = 99863,
    // padded to 099863 before the table is applied.
    for (std::size_t i = 0; i < chiffres.size(); i += 5) {
        const std::int64_t v = LireChiffres(std::string_view(chiffres).substr(i, 5));
        for (char d : CompleterZeros(CoderA * v + CoderB, 6)) sortie += TableCoder[d - '0'];
    }
    return sortie;
}

std::string Decoder_v16(std::string_view texte) {
    std::string chiffres;
    chiffres.reserve(texte.size());
    for (char c : texte) {
        const int d = IndexTable(c);
        if (d >= 0) chiffres += static_cast<char>('0' + d);
    }

    std::string groupes;
    groupes.reserve(chiffres.size());
    for (std::size_t i = 0; i < chiffres.size(); i += 6) {
        const std::int64_t w = LireChiffres(std::string_view(chiffres).substr(i, 6));
        const std::int64_t d = w - CoderB;
        // Only values the coder can produce give digits back; anything else stays unreadable.
        if (d < 0 || d % CoderA != 0 || d / CoderA > 99999)
            groupes += "?????";
        else
            groupes += CompleterZeros(d / CoderA, 5);
    }

    std::string sortie;
    sortie.reserve(groupes.size() / 3 + 1);
    // Every group added exactly five characters, readable or not, so the cut into threes stays
    // aligned and a bad group spoils only the two or three bytes it touches.
    for (std::size_t i = 0; i < groupes.size(); i += 3) {
        const std::string_view g = std::string_view(groupes).substr(i, 3);
        const bool lisible = TousChiffres(g) && LireChiffres(g) <= 255;
        sortie += lisible ? static_cast<char>(LireChiffres(g)) : '?';
    }
    return sortie;
}

} // namespace joyfall
