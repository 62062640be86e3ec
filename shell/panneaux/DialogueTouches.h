// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The keys dialog (F6): the four moves and their keys, a new key taken by pressing it.
#pragma once

#include "shell/profil/TouchesJeu.h"

#include <array>
#include <QDialog>

class QLabel;
class QPushButton;

namespace joyfall {

// Click a move's button, then press the key. Escape, Enter, F1 to F7, modifier and lock keys are
// refused, so are an arrow or keypad key of another move and a key another move already has:
// the dialog says why, and the move keeps its key. "Defaults" puts the arrows back. OK hands the
// keys over (touches()); Cancel, Escape or closing keeps the old ones.
class DialogueTouches : public QDialog {
    Q_OBJECT

public:
    DialogueTouches(const TouchesJeu& touches, int langue, QWidget* parent = nullptr);

    const TouchesJeu& touches() const { return touches_; }

    // The move whose key is awaited, or -1.
    int Attente() const { return attente_; }
    void Attendre(ActionTouche action);
    // A key pressed while a move waits for one; returns whether it was taken.
    bool ToucheSaisie(ToucheJeu touche);
    void Reinitialiser();

    QPushButton* bouton(ActionTouche action) const { return boutons_[static_cast<int>(action)]; }
    QPushButton* boutonDefaut() const { return defaut_; }
    QLabel* message() const { return message_; }

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    bool Intercepter(QEvent* e);
    void Rafraichir();

    TouchesJeu touches_;
    int langue_;
    int attente_ = -1;
    std::array<QPushButton*, NombreActionsTouches> boutons_{};
    QPushButton* defaut_ = nullptr;
    QLabel* message_ = nullptr;
};

} // namespace joyfall
