// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The player's movement keys: defaults, the keys refused, lookup and their stored form.
#include "shell/profil/TouchesJeu.h"

#include "rules/Touches.h"

#include <QKeySequence>

namespace joyfall {

namespace {

// Decides which keys the player may give to the moves and turns pressed keys into the rules'
// codes. Definir passes a choice through Verifier, which looks for a reserved key, then a key with
// a fixed move, then a key another move holds; an accepted key lands in touches_. Traduire
// searches that table and answers with the code at the same index here, so this array must keep
// the order of ActionTouche. Texte and Lire convert a key to its stored form and back.
constexpr std::array<int, NombreActionsTouches> CodesActions = {VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN};

// The move an arrow or a keypad key always does, whatever the player chose.
std::optional<ActionTouche> ActionFixe(ToucheJeu t) {
    // Arrows are matched before the keypad flag is looked at, so an arrow reported from the keypad
    // is fixed too. The digits below need the flag: the main row's 4 stays free to choose.
    switch (t.cle) {
    case Qt::Key_Left:
        return ActionTouche::Gauche;
    case Qt::Key_Right:
        return ActionTouche::Droite;
    case Qt::Key_Up:
        return ActionTouche::Rotation;
    case Qt::Key_Down:
        return ActionTouche::Descente;
    default:
        break;
    }
    if (!t.pave) return std::nullopt;
    switch (t.cle) {
    case Qt::Key_4:
        return ActionTouche::Gauche;
    case Qt::Key_6:
        return ActionTouche::Droite;
    case Qt::Key_8:
    case Qt::Key_5:
        return ActionTouche::Rotation;
    case Qt::Key_2:
        return ActionTouche::Descente;
    default:
        return std::nullopt;
    }
}

// Keys the game keeps for its commands, and keys the rules never let through alone.
bool Reservee(ToucheJeu t) {
    if (t.cle >= Qt::Key_F1 && t.cle <= Qt::Key_F7) return true;
    switch (t.cle) {
    // The code of a default-constructed ToucheJeu, so an unset key is refused.
    case 0:
    case Qt::Key_unknown:
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_Mode_switch:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock:
        return true;
    default:
        return false;
    }
}

} // namespace

ToucheJeu ToucheDepuisQt(int cle, Qt::KeyboardModifiers modificateurs) {
    // Only the keypad flag is kept. Other modifiers are dropped, so A pressed with Shift still
    // equals a stored A.
    return {cle, modificateurs.testFlag(Qt::KeypadModifier)};
}

TouchesJeu::TouchesJeu() {
    for (int i = 0; i < NombreActionsTouches; ++i)
        touches_[i] = Defaut(static_cast<ActionTouche>(i));
}

ToucheJeu TouchesJeu::Defaut(ActionTouche action) {
    switch (action) {
    case ActionTouche::Gauche:
        return {Qt::Key_Left, false};
    case ActionTouche::Droite:
        return {Qt::Key_Right, false};
    case ActionTouche::Rotation:
        return {Qt::Key_Up, false};
    case ActionTouche::Descente:
        break;
    }
    return {Qt::Key_Down, false};
}

// `occupee` is left untouched for a reserved or free key. It is also filled when a fixed key is
// accepted for its own move, so it names a conflict only with Fixe or Prise.
RefusTouche TouchesJeu::Verifier(ActionTouche action, ToucheJeu touche,
                                 ActionTouche* occupee) const {
    if (Reservee(touche)) return RefusTouche::Reservee;
    if (const auto fixe = ActionFixe(touche)) {
        if (occupee) *occupee = *fixe;
        return *fixe == action ? RefusTouche::Aucun : RefusTouche::Fixe;
    }
    // The move's own key is skipped, so choosing it again is accepted. With A held by Gauche,
    // asking A for Droite gives Prise and sets `occupee` to Gauche.
    for (int i = 0; i < NombreActionsTouches; ++i)
        if (i != index(action) && touches_[i] == touche) {
            if (occupee) *occupee = static_cast<ActionTouche>(i);
            return RefusTouche::Prise;
        }
    return RefusTouche::Aucun;
}

RefusTouche TouchesJeu::Definir(ActionTouche action, ToucheJeu touche) {
    // A refusal leaves the table as it was. Keypad 4 offered for Gauche is accepted and stored as
    // the plain left arrow.
    const RefusTouche refus = Verifier(action, touche);
    if (refus != RefusTouche::Aucun) return refus;
    // A keypad key of the move's own is the move's default: keep one form of it.
    touches_[index(action)] = ActionFixe(touche) ? Defaut(action) : touche;
    return refus;
}

std::optional<int> TouchesJeu::Traduire(ToucheJeu pressee) const {
    // Definir keeps the keys distinct, so at most one move matches. The keypad flag is compared
    // too: with the defaults, keypad 4 finds nothing here.
    for (int i = 0; i < NombreActionsTouches; ++i)
        if (touches_[i] == pressee) return CodesActions[i];
    return std::nullopt;
}

QString TouchesJeu::Texte(ToucheJeu touche) {
    const Qt::KeyboardModifiers mods = touche.pave ? Qt::KeypadModifier : Qt::NoModifier;
    return QKeySequence(QKeyCombination(mods, static_cast<Qt::Key>(touche.cle)))
        .toString(QKeySequence::PortableText);
}

std::optional<ToucheJeu> TouchesJeu::Lire(const QString& texte) {
    // A stored value is short; anything longer was not written by the game.
    if (texte.isEmpty() || texte.size() > 64) return std::nullopt;
    const QKeySequence sequence = QKeySequence::fromString(texte, QKeySequence::PortableText);
    // Refuses sequences of several keys, such as "A, B".
    if (sequence.count() != 1) return std::nullopt;
    const QKeyCombination c = sequence[0];
    const Qt::KeyboardModifiers mods = c.keyboardModifiers();
    // Exact comparison: the keypad flag combined with another modifier is refused as well.
    if (mods != Qt::NoModifier && mods != Qt::KeypadModifier) return std::nullopt;
    const int cle = c.key();
    if (cle == 0 || cle == Qt::Key_unknown) return std::nullopt;
    // Only the form is checked in this method. "Esc" reads back as a key, and it is Verifier that
    // refuses it for a move.
    const ToucheJeu t{cle, mods == Qt::KeypadModifier};
    // Only a text that reads back the same: no lenient spellings of a key.
    if (Texte(t) != texte) return std::nullopt;
    return t;
}

QString TouchesJeu::Nom(ToucheJeu touche) {
    // An arrow carrying the keypad flag skips the symbols and gets Qt's text, so that the two stay
    // distinguishable.
    if (!touche.pave) switch (touche.cle) {
        case Qt::Key_Left:
            return QStringLiteral("←");
        case Qt::Key_Right:
            return QStringLiteral("→");
        case Qt::Key_Up:
            return QStringLiteral("↑");
        case Qt::Key_Down:
            return QStringLiteral("↓");
        default:
            break;
        }
    const Qt::KeyboardModifiers mods = touche.pave ? Qt::KeypadModifier : Qt::NoModifier;
    return QKeySequence(QKeyCombination(mods, static_cast<Qt::Key>(touche.cle)))
        .toString(QKeySequence::NativeText);
}

} // namespace joyfall
