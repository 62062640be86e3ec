// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The launcher's start-up notification carried to a window already on screen (X11).
#pragma once

#include <cstdint>
#include <QByteArray>

class QWidget;

namespace joyfall {

// A launcher gives each start an id (DESKTOP_STARTUP_ID) and shows a busy cursor until the
// program says the start is over. Qt's X11 plugin does it all for the first window it shows.
// When a second start hands its id to the running game, the game does the same for its window,
// already shown: the id goes on the window (_NET_STARTUP_ID), the window asks to be activated
// with the time of that launch (so the window manager's focus-stealing prevention lets it
// come forward), and the launcher is told "remove". Outside X11, or with no id, nothing happens.
class NotificationDemarrage {
public:
    explicit NotificationDemarrage(QByteArray id);

    void marquer(QWidget* fenetre) const;
    void activer(QWidget* fenetre) const;
    void terminer() const;

    // The message that ends the start, as the start-up notification protocol writes it.
    static QByteArray messageFin(const QByteArray& id);
    // The launch time an id carries in its "_TIME<n>" suffix; 0 (the current time) without one.
    static std::uint32_t tempsLancement(const QByteArray& id);

private:
    QByteArray id_;
};

} // namespace joyfall
