// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The board: cell codes, the colour rule and the grid of the well with its preview cells.
#pragma once

#include <array>
#include <cstdint>

namespace joyfall {

// A cell code says what a cell holds and which picture shows it; the same numbers are stored in
// the saved game, so this table is a stored format.
using CodeCase = std::int32_t;

inline constexpr int LargeurGrille = 8;  // playable columns 1..8
inline constexpr int HauteurGrille = 18; // playable rows 1..18, growing downwards
inline constexpr int LigneApercu = 50;   // pseudo-row holding the preview of the next piece
inline constexpr int LongueurAlignement = 4;

// The entry cells: a new piece enters there, and the game is lost when one is occupied.
inline constexpr int EntreeX1 = LargeurGrille / 2;
inline constexpr int EntreeX2 = LargeurGrille / 2 + 1;

inline constexpr CodeCase CaseVide = 98;
inline constexpr CodeCase CaseMur = 99;

// Shape of a capsule half: the units digit of a positive half code.
inline constexpr int FormeSeule = 0;
inline constexpr int FormeGauche = 1;
inline constexpr int FormeHaut = 2;
inline constexpr int FormeDroite = 3;
inline constexpr int FormeBas = 4;

inline constexpr int SensVertical = 1;
inline constexpr int SensHorizontal = 2;

// Colour of a code: 1..3 for halves and smileys, 6..8 for cells being cleared, 9 for the empty
// and wall codes.
constexpr int Couleur(CodeCase code) {
    const std::int64_t a = code < 0 ? -static_cast<std::int64_t>(code) : code;
    return static_cast<int>(a / 10);
}

// A cell being cleared keeps matching the colour it had.
constexpr bool MemeCouleur(CodeCase a, CodeCase b) {
    const int d = Couleur(a) - Couleur(b);
    return d == 0 || d == 5 || d == -5;
}

constexpr bool EstSmiley(CodeCase code) {
    return code < 0;
}

// Halves of colour 1..3, any shape.
constexpr bool EstDemi(CodeCase code) {
    return code >= 10 && code <= 34 && code % 10 <= FormeBas;
}

// A half that still has a partner (shapes 1 to 4).
constexpr bool EstDemiLie(CodeCase code) {
    return EstDemi(code) && code % 10 != FormeSeule;
}

// Any code the clearing animation works on (alarm and puff frames).
constexpr bool EstEnEffacement(CodeCase code) {
    return code >= 51 && code <= 97;
}

constexpr bool EstCodeLegal(CodeCase code) {
    if (code == CaseVide || code == CaseMur || EstDemi(code)) return true;
    if (code < 0) {
        const int c = -code / 10, f = -code % 10;
        return c >= 1 && c <= 3 && f >= 1;
    }
    const int c = code / 10 - 5, k = code % 10;
    return c >= 1 && c <= 3 && k >= 1;
}

// Colour class for matching: 1..3, or 0 for what matches nothing (empty, wall, any code play
// never stores). Two cells match exactly when their classes are equal and not 0.
constexpr int ClasseCouleur(CodeCase code) {
    if (code == CaseVide || code == CaseMur || !EstCodeLegal(code)) return 0;
    const int c = Couleur(code);
    return c > 5 ? c - 5 : c;
}

// ClasseCouleur for the codes that can be on the board, looked up.
inline constexpr int CodeMinClasses = -64;
inline constexpr auto TableClasses = [] {
    std::array<std::int8_t, 192> t{};
    for (int i = 0; i < static_cast<int>(t.size()); ++i)
        t[i] = static_cast<std::int8_t>(ClasseCouleur(i + CodeMinClasses));
    return t;
}();
inline std::int8_t ClasseRapide(CodeCase code) {
    const auto i = static_cast<std::uint32_t>(code - CodeMinClasses);
    return i < TableClasses.size() ? TableClasses[i] : 0; // beyond: not a legal code
}

// Where the partner of a half of shape 1..4 at (x, y) lies.
constexpr void PositionPartenaire(int forme, int x, int y, int& px, int& py) {
    px = x + (forme == FormeGauche) - (forme == FormeDroite);
    py = y + (forme == FormeHaut) - (forme == FormeBas);
}

// The well with its border (columns 0..9, rows 0..19) and the two preview cells (1, 50) and
// (2, 50). Any other coordinate reads as a wall and ignores writes, so a piece or a restored
// field pointing outside the board can never reach memory it does not own.
class Grille {
public:
    static constexpr int Colonnes = LargeurGrille + 2;
    static constexpr int Lignes = HauteurGrille + 2;

    Grille() {
        cases_.fill(0);
        apercu_.fill(0);
        classes_.fill(0);
    }

    static constexpr bool DansPuits(int x, int y) {
        return static_cast<unsigned>(x) < Colonnes && static_cast<unsigned>(y) < Lignes;
    }
    static constexpr bool EstApercu(int x, int y) { return y == LigneApercu && (x == 1 || x == 2); }

    CodeCase operator()(int x, int y) const {
        if (DansPuits(x, y)) return cases_[x * Lignes + y];
        if (EstApercu(x, y)) return apercu_[x - 1];
        return CaseMur;
    }

    // The well and border only (0 <= x < Colonnes, 0 <= y < Lignes), unchecked.
    CodeCase Brut(int x, int y) const { return cases_[x * Lignes + y]; }

    // Returns false when the cell is not part of the board.
    bool Placer(int x, int y, CodeCase code) {
        if (DansPuits(x, y)) {
            cases_[x * Lignes + y] = code;
            classes_[IndexClasse(x, y)] = ClasseRapide(code);
            return true;
        }
        if (EstApercu(x, y)) {
            apercu_[x - 1] = code;
            return true;
        }
        return false;
    }

    // The colour class of every cell of the well and its border, kept with the codes for the
    // matching pass, with a margin of one cell all around that matches nothing: a run can be
    // followed without bounds checks.
    static constexpr int HauteurClasses = Lignes + 2;
    static constexpr int IndexClasse(int x, int y) { return (x + 1) * HauteurClasses + y + 1; }
    const std::int8_t* Classes() const { return classes_.data(); }

    bool operator==(const Grille&) const = default;

private:
    std::array<CodeCase, Colonnes * Lignes> cases_;
    std::array<CodeCase, 2> apercu_;
    std::array<std::int8_t, (Colonnes + 2) * HauteurClasses> classes_;
};

} // namespace joyfall
