// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's keys and buttons in the rules' terms.
#include "display/TraductionTouches.h"

#include "rules/Touches.h"

namespace joyfall {

// Turns what Qt reports about keys, buttons and events into the codes and flags the rules read,
// keeping no state: a result depends on the arguments alone. A key goes through the number pad's
// table, then the general one, then ranges of codes, and ends in a catch-all, so every key gets a
// code. Keyboard modifiers and mouse buttons are merged into one set of flags, and two yes-or-no
// tests pick out modifier keys and player events.
Modificateurs ModificateursDepuisQt(Qt::KeyboardModifiers mods, Qt::MouseButtons b) {
    Modificateurs m = 0;
    if (mods & Qt::ShiftModifier) m |= ModShift;
    if (mods & Qt::AltModifier) m |= ModAlt;
    if (mods & Qt::ControlModifier) m |= ModCtrl;
    if (b & Qt::LeftButton) m |= ModBoutonGauche;
    if (b & Qt::RightButton) m |= ModBoutonDroit;
    if (b & Qt::MiddleButton) m |= ModBoutonMilieu;
    return m;
}

int CodeToucheVirtuelle(int cle, Qt::KeyboardModifiers mods) {
    const bool pave = mods & Qt::KeypadModifier;
    if (pave) {
        switch (cle) {
        case Qt::Key_2:
            return VK_NUMPAD2;
        case Qt::Key_4:
            return VK_NUMPAD4;
        case Qt::Key_5:
            return VK_NUMPAD5;
        case Qt::Key_6:
            return VK_NUMPAD6;
        case Qt::Key_8:
            return VK_NUMPAD8;
        case Qt::Key_Clear:
            return 12; // pad 5 without Num Lock
        // A pad key not listed goes on to the general table: pad 4 without Num Lock arrives as
        // Key_Left and gives VK_LEFT, and pad 7 with Num Lock gives the code of the main row's 7.
        default:
            break;
        }
    }
    switch (cle) {
    case Qt::Key_Left:
        return VK_LEFT;
    case Qt::Key_Right:
        return VK_RIGHT;
    case Qt::Key_Up:
        return VK_UP;
    case Qt::Key_Down:
        return VK_DOWN;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return VK_RETURN;
    case Qt::Key_Escape:
        return VK_ESCAPE;
    case Qt::Key_F1:
        return VK_F1;
    case Qt::Key_F2:
        return VK_F2;
    case Qt::Key_F3:
        return VK_F3;
    case Qt::Key_F4:
        return VK_F4;
    case Qt::Key_F5:
        return VK_F5;
    case Qt::Key_CapsLock:
        return VK_CAPITAL;
    case Qt::Key_NumLock:
        return VK_NUMLOCK;
    case Qt::Key_ScrollLock:
        return VK_SCROLL;
    case Qt::Key_Shift:
        return 16;
    case Qt::Key_Control:
        return 17;
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
        return 18;
    case Qt::Key_Space:
        return 32;
    case Qt::Key_Tab:
        return 9;
    case Qt::Key_Backspace:
        return 8;
    default:
        break;
    }
    if (cle >= Qt::Key_A && cle <= Qt::Key_Z) return cle; // same codes as ASCII capitals
    if (cle >= Qt::Key_0 && cle <= Qt::Key_9) return cle;
    // Consecutive codes: F6 gives 117, F7 gives 118, F24 gives 135.
    if (cle >= Qt::Key_F6 && cle <= Qt::Key_F24) return 117 + (cle - Qt::Key_F6);
    return 0xFF; // any other key: it still resumes a paused level
}

// Lock keys such as Caps Lock answer false here, although CodeToucheVirtuelle has codes for them.
bool EstToucheModificatrice(int cle) {
    switch (cle) {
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
        return true;
    default:
        return false;
    }
}

bool EstEntreeJoueur(QEvent::Type type) {
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    // Qt sends this one ahead of the key press to ask who wants the key, so testing presses alone
    // would let it through.
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        return true;
    // Mouse moves, painting and focus changes are not counted as input.
    default:
        return false;
    }
}

} // namespace joyfall
