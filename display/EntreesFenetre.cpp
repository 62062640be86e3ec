// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the player does to the game window: dragging it with the mouse, keys and gamepad buttons.
#include "display/FenetreJeu.h"
#include "display/manette/Manette.h"
#include "display/TraductionTouches.h"
#include "display/Zoom.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWindow>

namespace joyfall {

// ---------------------------------------------------------------------------------------------
// Dragging: a press, move and release on any surface that drags the window.

void FenetreJeu::mousePressEvent(QMouseEvent* event) {
    // Wayland lets no window place itself: there the compositor moves it, and it alone knows
    // when the button is up. On X11 the window follows the mouse by itself: the window
    // manager's move starts after the fact, and a click already over by then leaves the window
    // on the pointer with no button held (openbox), its grab taking the keys as well.
    if (deplacementParCompositeur_ && event->button() == Qt::LeftButton && windowHandle() &&
        windowHandle()->startSystemMove()) {
        deplacement_ = false;
        return;
    }
    deplacement_ = true;
    origineDeplacement_ = event->globalPosition().toPoint() - pos();
}

void FenetreJeu::mouseMoveEvent(QMouseEvent* event) {
    // A drag lasts while a button is held, whatever became of its release (delivered elsewhere,
    // or lost): a move with every button up ends it.
    if (event->buttons() == Qt::NoButton) deplacement_ = false;
    if (deplacement_) move(event->globalPosition().toPoint() - origineDeplacement_);
    icones_.Normaliser();
    if (crochets_) crochets_->SurvolSurface();
}

void FenetreJeu::mouseReleaseEvent(QMouseEvent*) {
    deplacement_ = false;
}

// ---------------------------------------------------------------------------------------------
// Keyboard

void FenetreJeu::DefinirManette(Manette* manette) {
    if (manette_) disconnect(manette_, nullptr, this, nullptr);
    manette_ = manette;
    // Emitted on the gamepads' thread: queued to this one.
    if (manette_) connect(manette_, &Manette::touche, this, &FenetreJeu::ToucheManette);
}

void FenetreJeu::ToucheManette(int cleQt, bool repetition) {
    if (!isActiveWindow() || !isVisible()) return;
    QWidget* cible = focusWidget() ? focusWidget() : this;
    // The modifiers held on the keyboard count as they would for a key.
    QKeyEvent press(QEvent::KeyPress, cleQt, QGuiApplication::keyboardModifiers(), QString(),
                    repetition);
    QCoreApplication::sendEvent(cible, &press);
}

int FenetreJeu::CodeTouche(const QKeyEvent& event) const {
    if (crochets_)
        if (const std::optional<int> code = crochets_->CodeTouche(event)) return *code;
    return CodeToucheVirtuelle(event.key(), event.modifiers());
}

bool FenetreJeu::TraiterTouche(QKeyEvent* event) {
    if (event->key() == 0 || event->key() == Qt::Key_unknown) return false;
    // A modifier pressed on its own begins a combination, never a key of the game: Ctrl then
    // Shift then = is Ctrl+Plus on a US layout, and the Shift with Ctrl held would otherwise
    // start a paused level before the zoom.
    if (EstToucheModificatrice(event->key())) return false;
    // The zoom keys are the window's: the rules never see them.
    if (const ToucheZoom zoom = ToucheZoomDepuisQt(event->key(), event->modifiers());
        zoom != ToucheZoom::Aucune) {
        // The new choice, from the factor shown; the shell keeps it. A factor too large for
        // the screen is skipped: nothing changes.
        if (const std::optional<int> choix = ChoixApresTouche(zoom, Zoom(), FacteurMaxEcran())) {
            DefinirChoixZoom(*choix);
            if (crochets_) crochets_->ZoomChoisi(*choix);
        }
        return true;
    }
    // A playback takes every other key: the game in progress stands still under it.
    if (relecture_) {
        ToucheRelecture(event->key());
        return true;
    }
    if (crochets_ && crochets_->ToucheAvantJeu(*event)) return true;
    const int code = CodeTouche(*event);
    const Modificateurs mods =
        ModificateursDepuisQt(event->modifiers(), QGuiApplication::mouseButtons());
    return session_.FormKeyDown(code, mods);
}

} // namespace joyfall
