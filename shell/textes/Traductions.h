// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogues of the game's texts, one per language, and the translations the application
// speaks (the game's and Qt's own).
#pragma once

#include <memory>
#include <QString>

class QTranslator;

namespace joyfall {

// The game's catalogue of a language 1..N (traductions/joyfall2_<code>.ts, compiled into the
// program's resources): loaded the first time it is asked for and kept for the whole run. Any
// other number gets an empty catalogue.
QTranslator& catalogue(int langue);

// Reads the texts of one language from its catalogue, whatever the application speaks.
class Traducteur {
public:
    explicit Traducteur(int langue) : catalogue_(catalogue(langue)) {}

    // The catalogue's text for a source text of a context; the (English) source text itself
    // when the catalogue has none. Named as Qt names it, so that lupdate finds the texts: each
    // call takes a context and a source text written out as literals, and a "//:" comment just
    // above it is the translators' note.
    QString translate(const char* contexte, const char* source) const;

private:
    const QTranslator& catalogue_;
};

// The language the application speaks: installs the game's catalogue and Qt's own translation
// (the buttons and titles of Qt's dialogs) of a language 1..N in place of the previous ones.
// Qt then sends every widget a QEvent::LanguageChange, on which a widget holding tr() texts sets
// them again; the game's own panels are given their texts by the language's application.
class Traductions {
public:
    Traductions();
    ~Traductions();
    Traductions(const Traductions&) = delete;
    Traductions& operator=(const Traductions&) = delete;

    // True when Qt's texts now speak that language too (English needs no translation of Qt's).
    bool appliquer(int langue);

    // The folder Qt's translations are read from (Debian: qt6-translations-l10n).
    static QString dossier();

private:
    std::unique_ptr<QTranslator> traducteurQt_;
    QTranslator* catalogueInstalle_ = nullptr;
    int langue_ = 0;
    bool appliquee_ = false;
};

} // namespace joyfall
