// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The player's movement keys: which key moves left, right, rotates and drops, and their rules.
#pragma once

#include <array>
#include <optional>
#include <qnamespace.h>
#include <QString>

namespace joyfall {

// The four moves a key can be given to, in the order the dialog and the store list them.
enum class ActionTouche { Gauche = 0, Droite = 1, Rotation = 2, Descente = 3 };
inline constexpr int NombreActionsTouches = 4;

// One key as Qt names it: its key code, and whether it is on the numeric keypad (the keypad's
// 7 is not the main row's 7).
struct ToucheJeu {
    int cle = 0;
    bool pave = false;
    bool operator==(const ToucheJeu&) const = default;
};

// Why a key cannot be given to a move.
enum class RefusTouche {
    Aucun,    // accepted
    Reservee, // Escape, Enter, F1 to F7, a modifier or lock key, or no key at all
    Fixe,     // an arrow or keypad key that always does another move
    Prise,    // already the key of another move
};

// The player's four keys. The arrows and the keypad keys (2, 4, 5, 6, 8) always keep their own
// moves besides: they are the defaults, and a key given to a move is looked up first.
class TouchesJeu {
public:
    TouchesJeu(); // the defaults: the four arrows

    static ToucheJeu Defaut(ActionTouche action);
    ToucheJeu touche(ActionTouche action) const { return touches_[index(action)]; }

    // Whether `touche` may become the key of `action`, and which move holds it when it is taken.
    RefusTouche Verifier(ActionTouche action, ToucheJeu touche,
                         ActionTouche* occupee = nullptr) const;
    // Gives the key to the move when Verifier accepts it; returns the verdict.
    RefusTouche Definir(ActionTouche action, ToucheJeu touche);
    void Reinitialiser() { *this = TouchesJeu(); }

    // The rules' key code (VK_LEFT, VK_RIGHT, VK_UP or VK_DOWN) of a pressed key given to a move.
    std::optional<int> Traduire(ToucheJeu pressee) const;

    // Stable text of a key in the store: Qt's portable key name ("A", "Space", "Num+7", "Left").
    static QString Texte(ToucheJeu touche);
    // Reads a stored key; nothing when the text is not exactly one key without modifiers.
    static std::optional<ToucheJeu> Lire(const QString& texte);
    // The key's name for the player: arrows as arrows, other keys by their usual name.
    static QString Nom(ToucheJeu touche);

    bool operator==(const TouchesJeu&) const = default;

private:
    static int index(ActionTouche a) { return static_cast<int>(a); }
    std::array<ToucheJeu, NombreActionsTouches> touches_;
};

// A key Qt reports, as the game reads it.
ToucheJeu ToucheDepuisQt(int cle, Qt::KeyboardModifiers modificateurs);

} // namespace joyfall
