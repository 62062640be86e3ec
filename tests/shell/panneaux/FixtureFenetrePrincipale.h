// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Shared set-up of the tests on the program's whole window: the application and a window on a
// fresh settings folder.
#pragma once

#include "assets/Ressources.h"
#include "shell/FenetrePrincipale.h"
#include "shell/store/MagasinReglages.h"
#include "shell/testing/DialoguesTest.h"

#include <gtest/gtest.h>
#include <memory>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

namespace joyfall::test {

// The first call makes the application, on a desktop in `langueBureau` (read when the
// application starts: a first start speaks it; null leaves the environment's own).
inline QApplication& application(const char* langueBureau = "de") {
    // Never destroyed: Qt's devices must not outlive their platform at static tear-down.
    static int argc = 1;
    static char nom[] = "test_fenetre_textes";
    static char* argv[] = {nom, nullptr};
    static QApplication* app = [langueBureau] {
        if (langueBureau) {
            qputenv("LC_ALL", "C.UTF-8");
            qputenv("LANGUAGE", langueBureau);
        }
        qputenv("SDL_AUDIODRIVER", "dummy");
        auto* a = new QApplication(argc, argv);
        initialiserRessources();
        return a;
    }();
    return *app;
}

// A fresh settings folder and data folder for each test; windows made on them report their
// error messages into erreurs_.
class AvecFenetrePrincipale : public ::testing::Test {
protected:
    void SetUp() override {
        application();
        ASSERT_TRUE(dossier_.isValid());
        emplacements_.nomConfiguration = QStringLiteral("Joyfall2.ini");
        emplacements_.dossierReglages = dossier_.filePath("config");
        emplacements_.dossierSkinDefaut = dossier_.filePath("data");
        emplacements_.dossierRejeux = dossier_.filePath("data/replays/Joyfall2");
        QFile skin(QString::fromLatin1(ressources::SkinDefaut));
        ASSERT_TRUE(skin.open(QIODevice::ReadOnly));
        emplacements_.bitmapSkinDefaut = skin.readAll();
    }

    std::unique_ptr<FenetrePrincipale> creer() {
        auto f = std::make_unique<FenetrePrincipale>(graine_, nullptr, emplacements_);
        f->DefinirDialogues(&dialogues_);
        return f;
    }

    MagasinReglages magasin() const {
        return MagasinReglages::ouvrir(emplacements_.nomConfiguration,
                                       emplacements_.dossierReglages);
    }
    void ecrire(QStringView section, QStringView cle, const QString& valeur) {
        MagasinReglages m = magasin();
        m.ecrireTexte(section, cle, valeur);
        ASSERT_TRUE(m.fermer());
    }
    QString lire(QStringView section, QStringView cle) const {
        return magasin().lireTexte(section, cle);
    }
    QByteArray contenuMagasin() const {
        QFile f(QDir(emplacements_.dossierReglages).filePath(emplacements_.nomConfiguration));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    std::uint64_t graine_ = 1;
    QTemporaryDir dossier_;
    EmplacementsProgramme emplacements_;
    DialoguesTest dialogues_;
    QStringList& erreurs_ = dialogues_.erreurs;
    QList<QUrl>& adresses_ = dialogues_.adresses;
};

} // namespace joyfall::test
