// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own translations for the game's languages.
#include "shell/textes/TraductionsQt.h"

#include "shell/textes/Textes.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QStringList>
#include <QTranslator>

namespace joyfall {

namespace {

// Qt's file names for each language, the closest first (Qt ships Brazilian Portuguese only).
QStringList nomsLangue(int langue) {
    switch (langue) {
    case 1:
        return {QStringLiteral("fr")};
    case 3:
        return {QStringLiteral("de")};
    case 4:
        return {QStringLiteral("nl")};
    case 5:
        return {QStringLiteral("es")};
    case 6:
        return {QStringLiteral("pt_PT"), QStringLiteral("pt"), QStringLiteral("pt_BR")};
    case 7:
        return {QStringLiteral("it")};
    default:
        // Language 2 and numbers outside the range both get an empty list; appliquer() tells them
        // apart by the range.
        return {};
    }
}

} // namespace

TraductionsQt::TraductionsQt() = default;

TraductionsQt::~TraductionsQt() {
    // Qt does not own an installed translator, so it is taken out while the object is still alive.
    if (traducteur_) QCoreApplication::removeTranslator(traducteur_.get());
}

QString TraductionsQt::dossier() {
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

bool TraductionsQt::appliquer(int langue) {
    // A repeated number returns the remembered result, a failure included, without trying the
    // files again.
    if (langue == langue_) return appliquee_;
    langue_ = langue;
    if (traducteur_) {
        QCoreApplication::removeTranslator(traducteur_.get());
        traducteur_.reset();
    }
    const QStringList noms = nomsLangue(langue);
    // An empty list counts as success only within the range: 2 gives true at once, while 6 stays
    // false until one of its three files loads.
    appliquee_ = noms.isEmpty() && langue >= PremiereLangue && langue <= DerniereLangue;
    for (const QString& nom : noms) {
        auto traducteur = std::make_unique<QTranslator>();
        if (!traducteur->load(QStringLiteral("qtbase_") + nom, dossier())) continue;
        QCoreApplication::installTranslator(traducteur.get());
        // The move hands over ownership but keeps the object's address, so the pointer just
        // installed stays valid.
        traducteur_ = std::move(traducteur);
        appliquee_ = true;
        break;
    }
    return appliquee_;
}

} // namespace joyfall
