// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The record panel inside the program's real window: whatever the player clicks on the panel,
// the letters typed next still go into the name box.
#include "assets/Ressources.h"
#include "shell/FenetrePrincipale.h"
#include "shell/store/MagasinReglages.h"
#include "shell/testing/DialoguesTest.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

namespace joyfall {
namespace {

QApplication& application() {
    // Never destroyed: Qt's devices must not outlive their platform at static tear-down.
    static int argc = 1;
    static char nom[] = "test_saisie_record_fenetre";
    static char* argv[] = {nom, nullptr};
    static QApplication* app = [] {
        auto* a = new QApplication(argc, argv);
        initialiserRessources();
        return a;
    }();
    return *app;
}

QByteArray lireRessourceTest(const char* chemin) {
    QFile f(QString::fromLatin1(chemin));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A click as the window system delivers it: to the window, at a point of the given control.
void cliquer(QWidget* fenetre, QWidget* controle, QPoint point) {
    QTest::mouseClick(fenetre->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      controle->mapTo(fenetre, point));
}

// A key as the window system delivers it: to the window, which hands it to its focused control.
void taper(QWidget* fenetre, Qt::Key touche, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::keyClick(fenetre->windowHandle(), touche, mods);
}

TEST(SaisieRecordFenetre, ClicksAnywhereOnThePanelLeaveTheKeysToTheNameBox) {
    application();
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    EmplacementsProgramme emplacements;
    emplacements.nomConfiguration = QStringLiteral("Joyfall2.ini");
    emplacements.dossierReglages = dossier.filePath("config");
    emplacements.dossierSkinDefaut = dossier.filePath("data");
    emplacements.bitmapSkinDefaut = lireRessourceTest(ressources::SkinDefaut);
    {
        MagasinReglages m =
            MagasinReglages::ouvrir(emplacements.nomConfiguration, emplacements.dossierReglages);
        m.ecrireTexte(Reglages::SectionRecord, Reglages::CleRecordScore, QStringLiteral("10"));
        ASSERT_TRUE(m.fermer());
    }

    FenetrePrincipale f(1234, nullptr, emplacements);
    DialoguesTest dialogues;
    QList<QUrl>& mails = dialogues.adresses;
    f.DefinirDialogues(&dialogues);
    ASSERT_TRUE(f.Demarrer());
    f.fenetre().show();
    f.fenetre().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f.fenetre()));
    f.fenetre().jeu().EtatModifiable().Score = 25;
    f.fenetre().jeu().EtatModifiable().PartiePerdue = true;
    f.panneaux().OuvrirSaisieRecord();
    PanneauSaisieRecord* panneau = f.panneauSaisieRecord();
    ASSERT_TRUE(f.panneaux().SaisieRecordVisible());
    QLineEdit* nom = panneau->EditRecordNom();
    ASSERT_EQ(f.fenetre().focusWidget(), nom);

    // The prompt is wiped from the keyboard too: every key but Escape belongs to the name box.
    taper(&f.fenetre(), Qt::Key_A, Qt::ControlModifier);
    taper(&f.fenetre(), Qt::Key_Backspace);
    ASSERT_EQ(nom->text(), QString());

    // Every control of the panel from the top, the bare panel between the texts and the box,
    // then the send link, which leaves the panel open; one letter typed after each click.
    struct Clic {
        const char* controle; // nullptr: the panel itself
        QPoint point;         // in the control; a null point means its centre
        Qt::Key touche;
    };
    const Clic clics[] = {
        {"MargeHaut", {}, Qt::Key_B},
        {"MargeSurTitre", {}, Qt::Key_C},
        {"LabelSaisieRecord1", {}, Qt::Key_D},
        {"LabelSaisieRecord2", {}, Qt::Key_E},
        {nullptr, {76, 150}, Qt::Key_F},
        {"EditRecordNom", {}, Qt::Key_G},
        {"LienSaisieRecordEnvoyerTxt", {}, Qt::Key_H},
        {"MargeSurOK", {}, Qt::Key_I},
        {"MargeSousOK", {}, Qt::Key_J},
        {"MargeBas", {}, Qt::Key_K},
        {"LienSaisieRecordEnvoyer", {}, Qt::Key_L},
    };
    QString attendu;
    for (const Clic& c : clics) {
        SCOPED_TRACE(c.controle ? c.controle : "the panel");
        QWidget* controle =
            c.controle ? panneau->findChild<QWidget*>(QString::fromLatin1(c.controle)) : panneau;
        ASSERT_NE(controle, nullptr);
        ASSERT_TRUE(controle->isVisible());
        const QPoint point = c.point.isNull() ? controle->rect().center() : c.point;
        // The click lands on that control and not on one laid over it.
        ASSERT_EQ(f.fenetre().childAt(controle->mapTo(&f.fenetre(), point)), controle);
        cliquer(&f.fenetre(), controle, point);
        EXPECT_EQ(f.fenetre().focusWidget(), nom);
        taper(&f.fenetre(), c.touche);
        attendu += QChar(QLatin1Char(static_cast<char>('a' + (c.touche - Qt::Key_A)))); // a letter
        EXPECT_EQ(nom->text(), attendu);
    }
    ASSERT_EQ(mails.size(), 1);
    EXPECT_TRUE(f.panneaux().SaisieRecordVisible());

    cliquer(&f.fenetre(), panneau->lien("LienSaisieRecordOK"),
            panneau->lien("LienSaisieRecordOK")->rect().center());
    EXPECT_FALSE(f.panneaux().SaisieRecordVisible());
    const MagasinReglages m =
        MagasinReglages::ouvrir(emplacements.nomConfiguration, emplacements.dossierReglages);
    EXPECT_EQ(m.lireTexte(Reglages::SectionRecord, Reglages::CleRecordNom), attendu);
    EXPECT_EQ(m.lireTexte(Reglages::SectionRecord, Reglages::CleRecordScore), "25");
    f.Arreter();
}

} // namespace
} // namespace joyfall
