// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own texts (the file dialog's title and buttons) in the game's language.
#pragma once

#include <memory>
#include <QString>

class QTranslator;

namespace joyfall {

// Loads the translation Qt ships for a language 1..7 (Debian: qt6-translations-l10n) and
// installs it in the application in place of the previous one. English needs none.
class TraductionsQt {
public:
    TraductionsQt();
    ~TraductionsQt();
    TraductionsQt(const TraductionsQt&) = delete;
    TraductionsQt& operator=(const TraductionsQt&) = delete;

    // True when Qt's texts now speak that language.
    bool appliquer(int langue);

    // The folder Qt's translations are read from.
    static QString dossier();

private:
    std::unique_ptr<QTranslator> traducteur_;
    int langue_ = 0;
    bool appliquee_ = false;
};

} // namespace joyfall
