// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Loading the game's catalogues from the resources, and installing a language's translations.
#include "shell/textes/Traductions.h"

#include "shell/textes/Langues.h"

#include <array>
#include <mutex>
#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QStringList>
#include <QtCore/qglobal.h>
#include <QTranslator>

// Q_INIT_RESOURCE must be expanded outside any namespace: the catalogues are resources of this
// static library, which nothing else would register.
static void enregistrerCatalogues() {
    Q_INIT_RESOURCE(joyfall_catalogues);
}

namespace joyfall {

namespace {

// Qt's file names for a language, the closest first: its own code, then any country's variant
// Qt ships (for Portuguese only Brazil's).
QStringList nomsQt(int langue) {
    const QString code = QString::fromLatin1(codeLangue(langue));
    QStringList noms{QStringLiteral("qtbase_") + code};
    const QStringList variantes =
        QDir(Traductions::dossier())
            .entryList({QStringLiteral("qtbase_%1_*.qm").arg(code)}, QDir::Files, QDir::Name);
    for (const QString& v : variantes) noms << v.chopped(3);
    return noms;
}

} // namespace

QTranslator& catalogue(int langue) {
    // One slot more for the empty catalogue of a number outside 1..N.
    static std::array<std::unique_ptr<QTranslator>, NombreLangues + 1> catalogues;
    static std::once_flag enregistres;
    std::call_once(enregistres, enregistrerCatalogues);
    const std::size_t i = langueValide(langue) ? static_cast<std::size_t>(langue) : 0;
    if (!catalogues[i]) {
        catalogues[i] = std::make_unique<QTranslator>();
        // Read in place from the resources: no file is opened.
        if (i != 0)
            (void)catalogues[i]->load(QStringLiteral(":/i18n/joyfall2_") +
                                      QString::fromLatin1(codeLangue(langue)));
    }
    return *catalogues[i];
}

QString Traducteur::translate(const char* contexte, const char* source) const {
    const QString texte = catalogue_.translate(contexte, source);
    return texte.isNull() ? QString::fromUtf8(source) : texte;
}

Traductions::Traductions() = default;

Traductions::~Traductions() {
    if (catalogueInstalle_) QCoreApplication::removeTranslator(catalogueInstalle_);
    if (traducteurQt_) QCoreApplication::removeTranslator(traducteurQt_.get());
}

QString Traductions::dossier() {
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

bool Traductions::appliquer(int langue) {
    if (langue == langue_) return appliquee_;
    langue_ = langue;
    if (catalogueInstalle_) QCoreApplication::removeTranslator(catalogueInstalle_);
    catalogueInstalle_ = nullptr;
    if (traducteurQt_) QCoreApplication::removeTranslator(traducteurQt_.get());
    traducteurQt_.reset();
    if (!langueValide(langue)) return appliquee_ = false;

    // The game's catalogue goes last, so that its texts win over Qt's.
    appliquee_ = codeLangue(langue) == "en";
    if (!appliquee_) {
        for (const QString& nom : nomsQt(langue)) {
            auto traducteur = std::make_unique<QTranslator>();
            if (!traducteur->load(nom, dossier())) continue;
            QCoreApplication::installTranslator(traducteur.get());
            traducteurQt_ = std::move(traducteur);
            appliquee_ = true;
            break;
        }
    }
    catalogueInstalle_ = &catalogue(langue);
    QCoreApplication::installTranslator(catalogueInstalle_);
    return appliquee_;
}

} // namespace joyfall
