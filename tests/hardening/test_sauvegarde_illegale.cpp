// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Saved games that play cannot leave behind take the damaged path; games that play leaves restore.
#include "rules/Sauvegarde.h"
#include "rules/testing/Invariants.h"
#include "rules/testing/PartieSilencieuse.h"

#include <gtest/gtest.h>
#include <string>

namespace joyfall {
namespace {

// Offsets of the fields in the plain text.
constexpr std::size_t ChampPieceX = 621, ChampPieceY = 624, ChampPieceSens = 627,
                      ChampPieceCase1 = 630, ChampSuivante1 = 636;

// Cells are stored column by column, 20 rows of three characters: (0, 5) starts at 15, (9, 12) at
// 576, and the last cell ends at 599.
std::size_t Cellule(int x, int y) {
    return std::size_t(x * 20 + y) * 3;
}

// Three characters replace three, so the offsets of the later fields stay right; 7 goes in as 007.
void Remplacer(std::string& texte, std::size_t position, int valeur) {
    texte.replace(position, 3, CompleterZeros(valeur, 3));
}

// The altered text is coded again, so its contents, not a broken coding, decide the result.
Restauration Restaurer(const std::string& clair) {
    return RestaurerSauvegarde(Coder_v16(clair), 5);
}

// A level just set up (its piece waits above the well), or under way with the piece `rangees`
// rows down into the well.
std::string NiveauSauve(int rangees) {
    PartieSilencieuse partie(11);
    HoteTest& hote = partie.hote;
    Jeu& jeu = partie.jeu;
    hote.visible = false;
    jeu.InitJeu(false, 0, 0);
    // Looks at the piece after each 50 ms of play and stops once it is at least `rangees` down, a
    // depth the piece must be able to reach.
    if (rangees > 0) {
        hote.Appuyer(VK_LEFT); // the opening pause ends
        while (jeu.Etat().PieceY < rangees) hote.CourirPendant(50);
    }
    return jeu.TexteSauvegarde();
}

std::string NiveauNeuf() {
    return NiveauSauve(0);
}

std::string PieceDansLePuits() {
    return NiveauSauve(3);
}

// Also the control for the next test: the same two texts restore unaltered, so damage found there
// comes from the alteration.
TEST(IllegalSauvegarde, GamesThatPlayLeavesRestore) {
    for (const std::string& texte : {NiveauNeuf(), PieceDansLePuits()}) {
        const Restauration r = Restaurer(texte);
        EXPECT_FALSE(r.endommagee) << texte;
        EXPECT_EQ(r.invariants, "");
    }
}

TEST(IllegalSauvegarde, BoardsThatPlayCannotLeaveAreDamaged) {
    const std::string neuf = NiveauNeuf();
    const std::string enJeu = PieceDansLePuits();
    // The cases built on this text need the piece in the well, and a wrong offset would show here
    // first.
    ASSERT_EQ(enJeu.substr(ChampPieceY, 3), "003");
    const int x = std::stoi(enJeu.substr(ChampPieceX, 3));

    struct Cas {
        const char* quoi;
        std::string texte;
    };
    std::vector<Cas> cas;
    const auto variante = [&](const char* quoi, const std::string& base, std::size_t position,
                              int valeur) {
        // Works on a copy, so each case differs from its base in one field.
        std::string t = base;
        Remplacer(t, position, valeur);
        cas.push_back({quoi, t});
    };
    variante("gap in the left wall", neuf, Cellule(0, 5), CaseVide);
    variante("gap in the right wall", neuf, Cellule(9, 12), CaseVide);
    variante("gap in the floor", neuf, Cellule(3, 19), CaseVide);
    variante("gap in the top wall outside the entry", neuf, Cellule(2, 0), CaseVide);
    variante("wall inside the well", neuf, Cellule(3, 7), CaseMur);
    variante("left half without its right half", neuf, Cellule(2, 1), 11);
    variante("top half without its bottom half", neuf, Cellule(7, 1), 22);
    variante("next piece made of walls", neuf, ChampSuivante1, CaseMur);
    variante("next piece is a bottom half", neuf, ChampSuivante1, 14);
    variante("piece direction out of range", neuf, ChampPieceSens, 7);
    variante("waiting piece made of a cell being cleared", neuf, ChampPieceCase1, 61);
    // Only the field moves; the board has no piece at that row.
    variante("piece said to be in the well where it is not", neuf, ChampPieceY, 9);
    // Claims the column to the left, 3 for a piece at 4; from column 1 it claims 2, because 0 is
    // the wall.
    variante("piece in the well beside where it stands", enJeu, ChampPieceX, x == 1 ? 2 : x - 1);

    // EXPECT lets the remaining cases run after a failure, and `quoi` names the one that failed.
    for (const Cas& c : cas) EXPECT_TRUE(Restaurer(c.texte).endommagee) << c.quoi;
}

} // namespace
} // namespace joyfall
