// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Turns SIGTERM, SIGINT and SIGHUP into a Qt signal, so they close the game normally.
#pragma once

#include <QObject>
#include <signal.h>

class QSocketNotifier;

namespace joyfall {

// The handler only writes the signal number into a pipe; the event loop reads it and emits
// arretDemande on the main thread, where closing the window is safe. A signal that was
// ignored when the program started (nohup) stays ignored. Only one object may be active at a
// time; it restores the previous handlers when destroyed.
class SignauxArret : public QObject {
    Q_OBJECT
public:
    explicit SignauxArret(QObject* parent = nullptr);
    ~SignauxArret() override;

    // False when the handlers could not be installed (another object is active, no pipe).
    bool actif() const { return notificateur_ != nullptr; }

signals:
    void arretDemande(int signum);

private:
    void lireSignaux();

    int tube_[2] = {-1, -1};
    QSocketNotifier* notificateur_ = nullptr;
    struct sigaction anciens_[3]{};
};

} // namespace joyfall
