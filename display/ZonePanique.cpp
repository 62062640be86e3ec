// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Panic: the notification-area icon and its menu, made the first time they are needed.
#include "display/ZonePanique.h"

#include <QAction>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QWidget>
#include <utility>

namespace joyfall {

// Hides the game window behind a notification-area icon and brings it back through callbacks
// supplied by the owner. Activer builds the icon and menu on first use and keeps them for later,
// while texts and image may be set beforehand. Coming back takes two separate calls: Quitter
// clears the state and Retirer hides the icon.
ZonePanique::ZonePanique(QWidget* fenetre, std::function<void()> restaurer,
                         std::function<void()> quitter)
    : fenetre_(fenetre), restaurer_(std::move(restaurer)), quitter_(std::move(quitter)) {}

void ZonePanique::DefinirTextesMenu(const QString& restaurer, const QString& quitter) {
    texteRestaurer_ = restaurer;
    texteQuitter_ = quitter;
    // The actions may not exist yet; CreerIcone then picks up the stored texts.
    if (actionRestaurer_) actionRestaurer_->setText(restaurer);
    if (actionQuitter_) actionQuitter_->setText(quitter);
}

bool ZonePanique::ZoneDisponible() const {
    return zoneDisponible_ && QSystemTrayIcon::isSystemTrayAvailable();
}

void ZonePanique::CreerIcone() {
    // The window is the parent of both and deletes them; setContextMenu takes no ownership of the
    // menu.
    icone_ = new QSystemTrayIcon(fenetre_);
    menu_ = new QMenu(fenetre_);
    actionRestaurer_ = menu_->addAction(texteRestaurer_);
    QFont gras = actionRestaurer_->font();
    gras.setBold(true);
    actionRestaurer_->setFont(gras);
    menu_->setDefaultAction(actionRestaurer_);
    menu_->addSeparator();
    actionQuitter_ = menu_->addAction(texteQuitter_);
    connect(actionRestaurer_, &QAction::triggered, fenetre_, [this] { restaurer_(); });
    connect(actionQuitter_, &QAction::triggered, fenetre_, [this] { quitter_(); });
    icone_->setContextMenu(menu_);
    connect(icone_, &QSystemTrayIcon::activated, fenetre_,
            [this](QSystemTrayIcon::ActivationReason raison) {
                // Only a plain click restores; the other activation reasons are ignored here.
                if (raison == QSystemTrayIcon::Trigger) restaurer_();
            });
}

void ZonePanique::Activer(const QString& bulle) {
    // Set before the choice below, so a window that is merely minimised counts as in panic too.
    enPanique_ = true;
    if (!ZoneDisponible()) {
        // No notification area: hiding would leave the game unreachable, so it goes to the
        // taskbar instead.
        fenetre_->showMinimized();
        return;
    }
    if (!icone_) CreerIcone();
    icone_->setIcon(image_);
    icone_->setToolTip(bulle.isEmpty() ? QStringLiteral("Joyfall2") : bulle);
    // The icon comes first, so the player has a way back once the window is gone.
    icone_->show();
    fenetre_->hide();
}

void ZonePanique::Retirer() {
    if (icone_) icone_->hide();
}

} // namespace joyfall
