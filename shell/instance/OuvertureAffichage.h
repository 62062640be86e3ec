// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Opening the display: without one the game ends with one clear line and status 1, not an abort.
#pragma once

#include <QString>

namespace joyfall {

// Held around the construction of the application object. Qt ends a program it cannot give a
// display with qFatal(), that is abort() and a core dump, after a few lines of its own about
// plugins. While this object lives, Qt's messages are held back; a fatal one about the
// platform prints ligneSansAffichage() alone and ends the process with status 1. When the
// display opened, ouvert() (or the destructor) gives the held messages to the previous handler.
// Platforms chosen on purpose (QT_QPA_PLATFORM=offscreen, -platform) work as before.
class OuvertureAffichage {
public:
    OuvertureAffichage();
    ~OuvertureAffichage();
    OuvertureAffichage(const OuvertureAffichage&) = delete;
    OuvertureAffichage& operator=(const OuvertureAffichage&) = delete;

    void ouvert();

    // The line printed, naming what the environment offered.
    static QString ligneSansAffichage();

private:
    bool actif_ = true;
};

} // namespace joyfall
