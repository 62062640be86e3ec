// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The application's event filter for the game window: blocked input, keys to the game first.
#include "display/FiltreEntrees.h"

#include "display/TraductionTouches.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <utility>

namespace joyfall {

FiltreEntrees::FiltreEntrees(QWidget* fenetre, std::function<bool(QKeyEvent*)> traiterTouche,
                             std::function<void()> etatChange)
    : fenetre_(fenetre), traiterTouche_(std::move(traiterTouche)),
      etatChange_(std::move(etatChange)) {}

void FiltreEntrees::Installer() {
    qApp->installEventFilter(this);
}

bool FiltreEntrees::eventFilter(QObject* objet, QEvent* event) {
    if (bloquees_ && EstEntreeJoueur(event->type())) {
        // This window, its controls and whatever it opened (dialogs, the notification menu).
        for (const QObject* o = objet; o; o = o->parent())
            if (o == fenetre_) return true;
    }
    // The window sees every key before the focused control does; keys the game leaves alone
    // go on to that control (the record name box).
    if (event->type() == QEvent::KeyPress && objet->isWidgetType()) {
        auto* w = static_cast<QWidget*>(objet);
        if (w->window() == fenetre_) {
            auto* e = static_cast<QKeyEvent*>(event);
            // A key the focused control ignores travels up to its parents: treat it once. Only
            // a parent of the control that first got it sees the same press again; a new press
            // may reuse the address and timestamp (synthetic keys carry none).
            const DerniereTouche celleCi{e, e->timestamp(), e->key()};
            if (celleCi == derniereTouche_ && premierDestinataire_ && w != premierDestinataire_ &&
                w->isAncestorOf(premierDestinataire_))
                return false;
            derniereTouche_ = celleCi;
            premierDestinataire_ = w;
            if (traiterTouche_(e)) return true;
        }
    }
    if (event->type() == QEvent::WindowStateChange && objet == fenetre_) etatChange_();
    return QObject::eventFilter(objet, event);
}

} // namespace joyfall
