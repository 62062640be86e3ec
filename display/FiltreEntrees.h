// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every event of the application seen before its target: the window's keys go to the game
// first, and nothing the player does reaches the window while its input is blocked.
#pragma once

#include <functional>
#include <QObject>
#include <QPointer>

class QKeyEvent;
class QWidget;

namespace joyfall {

class FiltreEntrees : public QObject {
public:
    // `traiterTouche` gives a key pressed in `fenetre` to the game and says whether it took
    // it; `etatChange` runs when the window's state (minimised, normal) changed.
    FiltreEntrees(QWidget* fenetre, std::function<bool(QKeyEvent*)> traiterTouche,
                  std::function<void()> etatChange);
    // Starts filtering the application's events.
    void Installer();

    // While blocked, keys, clicks and the wheel reach neither the game nor any of the window's
    // controls or dialogs.
    void Bloquer(bool bloquer) { bloquees_ = bloquer; }
    bool Bloquees() const { return bloquees_; }

protected:
    bool eventFilter(QObject* objet, QEvent* event) override;

private:
    QWidget* fenetre_;
    std::function<bool(QKeyEvent*)> traiterTouche_;
    std::function<void()> etatChange_;
    bool bloquees_ = false;

    struct DerniereTouche {
        const void* evenement = nullptr;
        quint64 instant = 0;
        int cle = 0;
        bool operator==(const DerniereTouche&) const = default;
    };
    DerniereTouche derniereTouche_;
    QPointer<QWidget> premierDestinataire_; // the control that got derniereTouche_ first
};

} // namespace joyfall
