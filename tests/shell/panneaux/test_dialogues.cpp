// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The dialogs under a window manager: plain modal dialogs of the game window that never stay
// minimised, and Qt's own texts and the game's catalogue in the game's language.
#include "shell/panneaux/DialogueNouveauJeu.h"
#include "shell/panneaux/DialogueSkin.h"
#include "shell/panneaux/PanneauMenu.h"
#include "shell/textes/Textes.h"
#include "shell/textes/Traductions.h"
#include "skin/InstallerSkin.h"
#include "tests/shell/panneaux/FixtureFenetrePrincipale.h"

#include <gtest/gtest.h>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace joyfall {
namespace {

using namespace Qt::StringLiterals;
using DialoguesTest = test::AvecFenetrePrincipale;

TEST_F(DialoguesTest, NewGameDialogIsAPlainModalDialogOfTheGameWindow) {
    auto f = creer();
    ASSERT_TRUE(f->Demarrer());
    f->fenetre().show();
    ContexteNouveauJeu c;
    c.meilleurScore = 5000;
    c.titre = QStringLiteral("Nouvelle partie • F2");
    c.fenetre = &f->fenetre();
    for (bool niveau : {false, true}) {
        SCOPED_TRACE(niveau);
        const std::unique_ptr<DialogueNouveauJeu> d =
            niveau ? DialogueNouveauJeu::QuestionNiveau(c) : DialogueNouveauJeu::Confirmation(c);
        const Qt::WindowFlags drapeaux = d->windowFlags();
        EXPECT_EQ(d->windowType(), Qt::Dialog);
        EXPECT_TRUE(drapeaux & Qt::CustomizeWindowHint);
        EXPECT_TRUE(drapeaux & Qt::WindowTitleHint);
        EXPECT_FALSE(drapeaux & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                                 Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint));
        EXPECT_EQ(d->windowModality(), Qt::ApplicationModal);
        d->show();
        ASSERT_NE(d->windowHandle(), nullptr);
        EXPECT_EQ(d->windowHandle()->transientParent(), f->fenetre().windowHandle());

        // Minimised with its owner, as a window manager does: both come back.
        f->fenetre().setWindowState(Qt::WindowMinimized);
        d->setWindowState(Qt::WindowMinimized);
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return !d->isMinimized() && !f->fenetre().isMinimized(); }, 2000))
            << "dialog minimised: " << d->isMinimized() << ", game: " << f->fenetre().isMinimized();
        EXPECT_TRUE(d->isVisible());
        EXPECT_TRUE(f->fenetre().isVisible());
        d->hide();
    }
}

TEST_F(DialoguesTest, TheSkinChooserSaysWhatItIsAndOpensOnTheBuiltInSkins) {
    QFile accessible(QString::fromLatin1(ressources::SkinAccessible));
    ASSERT_TRUE(accessible.open(QIODevice::ReadOnly));
    emplacements_.bitmapSkinAccessible = accessible.readAll(); // both built-in skins written
    {
        // The first start writes both built-in skins into the skins folder.
        auto premier = creer();
        ASSERT_TRUE(premier->Demarrer());
        premier->Arreter();
    }
    // The player's skin lies in a folder of its own: the chooser still opens on the skins folder.
    ASSERT_TRUE(QDir().mkpath(dossier_.filePath(u"mes-skins"_s)));
    const QString peau = dossier_.filePath(u"mes-skins/Peau.bmp"_s);
    ASSERT_TRUE(QFile::copy(QString::fromLatin1(ressources::SkinDefaut), peau));
    ecrire(u"Skin", u"FileName", peau);
    auto f = creer();
    f->DefinirDialogues(nullptr); // the desktop's own dialog
    ASSERT_TRUE(f->Demarrer());
    f->fenetre().show();
    // A first start on a German desktop speaks German.
    ASSERT_EQ(f->reglages().langue, 3);
    QString titre, dossier;
    QStringList filtres, listes;
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!d) return;
        titre = d->windowTitle();
        filtres = d->nameFilters();
        dossier = d->directory().absolutePath();
        // The two built-in skins, listed as soon as the folder is read.
        auto* modele = d->findChild<QFileSystemModel*>();
        if (modele) {
            const auto lister = [&] {
                listes.clear();
                const QModelIndex racine = modele->index(dossier);
                for (int i = 0; i < modele->rowCount(racine); ++i)
                    listes << modele->index(i, 0, racine).data().toString();
                return listes.contains(QLatin1String(NomFichierSkinDefaut)) &&
                       listes.contains(QLatin1String(NomFichierSkinAccessible));
            };
            // The checks below say what was missing, if anything.
            static_cast<void>(QTest::qWaitFor(lister, 5000));
        }
        d->reject();
    });
    QTest::keyClick(&f->fenetre(), Qt::Key_F4);
    EXPECT_EQ(titre, u"Skin auswählen");
    EXPECT_EQ(filtres, QStringList{u"Skins (*.bmp)"_s});
    EXPECT_EQ(dossier, QDir(emplacements_.dossierSkinDefaut).absolutePath());
    EXPECT_TRUE(listes.contains(QLatin1String(NomFichierSkinDefaut)))
        << listes.join(u' ').toStdString();
    EXPECT_TRUE(listes.contains(QLatin1String(NomFichierSkinAccessible)));
    EXPECT_TRUE(erreurs_.isEmpty());
}

// A widget holding a text of its own, as the Qt way has it: tr() in changeEvent.
class EtiquetteTraduite : public QWidget {
public:
    QString texte;
    int changements = 0;

protected:
    void changeEvent(QEvent* e) override {
        if (e->type() == QEvent::LanguageChange) {
            ++changements;
            texte = QCoreApplication::translate("Dialogues", "Cancel");
        }
        QWidget::changeEvent(e);
    }
};

TEST(Traductions, QtsOwnTextsAndTheGamesCatalogueFollowTheGamesLanguage) {
    test::application();
    const struct {
        int langue;
        const char* annulerQt;
    } cas[] = {{3, "Abbrechen"}, {1, "Annuler"}, {4, "Annuleren"}, {5, "Cancelar"},
               {6, "Cancelar"},  {7, "Annulla"}, {2, "Cancel"}};
    EtiquetteTraduite etiquette;
    Traductions traductions;
    for (const auto& c : cas) {
        SCOPED_TRACE(c.langue);
        etiquette.changements = 0;
        // No skipping: without Qt's translations (qt6-translations-l10n) this fails.
        ASSERT_TRUE(traductions.appliquer(c.langue))
            << "no Qt translation in " << Traductions::dossier().toStdString();
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"),
                  QString::fromUtf8(c.annulerQt));
        // The game's catalogue speaks the same language, for tr() anywhere in the program...
        EXPECT_EQ(QCoreApplication::translate("Dialogues", "Cancel"),
                  textesLangue(c.langue).annuler);
        // ... and a widget holding such a text hears of the change.
        ASSERT_TRUE(QTest::qWaitFor([&] { return etiquette.changements > 0; }, 2000));
        EXPECT_EQ(etiquette.texte, textesLangue(c.langue).annuler);
    }
}

TEST_F(DialoguesTest, SkinDialogSpeaksTheGamesLanguage) {
    auto f = creer();
    ASSERT_TRUE(f->Demarrer());
    for (const auto& [langue, annuler] : {std::pair{3, "Abbrechen"}, std::pair{1, "Annuler"}}) {
        f->panneauMenu()->LangueClick(langue);
        QFileDialog dialogue(&f->fenetre());
        preparerDialogueSkin(dialogue);
        auto* boutons = dialogue.findChild<QDialogButtonBox*>();
        ASSERT_NE(boutons, nullptr);
        ASSERT_NE(boutons->button(QDialogButtonBox::Cancel), nullptr);
        EXPECT_EQ(boutons->button(QDialogButtonBox::Cancel)->text(), QString::fromUtf8(annuler));
    }
}

} // namespace
} // namespace joyfall
