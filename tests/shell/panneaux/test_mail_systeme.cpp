// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The record mail handed to the desktop's opener from the real window: a failed or missing opener
// shows the mail to copy, in the game's language, and the window never waits for the opener.
#include "shell/panneaux/DialogueMail.h"
#include "shell/panneaux/PanneauSaisieRecord.h"
#include "shell/textes/Textes.h"
#include "tests/shell/panneaux/FixtureFenetrePrincipale.h"

#include <gtest/gtest.h>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace joyfall {
namespace {

class MailSysteme : public test::AvecFenetrePrincipale {
protected:
    void SetUp() override {
        AvecFenetrePrincipale::SetUp();
        ASSERT_TRUE(bin_.isValid());
        chemin_ = qgetenv("PATH");
        // Only this folder, where the fake opener is or is not: the real xdg-open is not reached.
        qputenv("PATH", bin_.path().toLocal8Bit());
        fenetre_ = creer();
        fenetre_->DefinirDialogues(nullptr); // the desktop's own: the opener on PATH
        ASSERT_TRUE(fenetre_->Demarrer());
        fenetre_->fenetre().show();
        fenetre_->panneauSaisieRecord()->Ouvrir({});
        fenetre_->panneauSaisieRecord()->findChild<QLineEdit*>()->setText(u"Zoé Lima"_qs);
    }
    void TearDown() override {
        if (DialogueMail* d = dialogueMailOuvert()) delete d;
        qputenv("PATH", chemin_);
    }

    // An xdg-open that writes its arguments, waits while the file "attendre" exists, then exits
    // with `code`.
    void ouvreur(int code) {
        QFile f(bin_.filePath(u"xdg-open"_qs));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" > '%1/arguments'\n"
                               "while [ -e '%1/attendre' ]; do sleep 0.05; done\nexit %2\n")
                    .arg(bin_.path())
                    .arg(code)
                    .toLocal8Bit());
        f.close();
        ASSERT_TRUE(f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
    void envoyer() {
        QTest::mouseClick(fenetre_->panneauSaisieRecord()->lien("LienSaisieRecordEnvoyer"),
                          Qt::LeftButton);
    }
    QByteArray arguments() const {
        QFile f(bin_.filePath(u"arguments"_qs));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir bin_;
    QByteArray chemin_;
    std::unique_ptr<FenetrePrincipale> fenetre_;
};

TEST_F(MailSysteme, AnOpenerThatTakesTheMailShowsNothing) {
    ouvreur(0);
    envoyer();
    ASSERT_TRUE(QTest::qWaitFor([] { return ouvreursMailEnCours() == 0; }, 5000));
    QTest::qWait(50);
    EXPECT_EQ(dialogueMailOuvert(), nullptr);
    // The opener got the mail, with the name typed.
    const QUrl mail(QString::fromLatin1(arguments().trimmed()));
    EXPECT_EQ(mail.scheme(), u"mailto");
    EXPECT_TRUE(mail.query(QUrl::FullyDecoded).contains(u"Zoé Lima")) << arguments().data();
}

TEST_F(MailSysteme, AFailedOrMissingOpenerShowsTheMailToCopyInTheGamesLanguage) {
    for (const bool manquant : {false, true}) {
        SCOPED_TRACE(manquant ? "no opener" : "the opener exits with 3");
        if (manquant)
            QFile::remove(bin_.filePath(u"xdg-open"_qs));
        else
            ouvreur(3); // xdg-open's "no program for this address"
        fenetre_->panneauSaisieRecord()->findChild<QLineEdit*>()->setText(u"Zoé Lima"_qs);
        envoyer();
        ASSERT_TRUE(QTest::qWaitFor([] { return dialogueMailOuvert() != nullptr; }, 5000))
            << "nothing shown";
        DialogueMail* d = dialogueMailOuvert();
        EXPECT_TRUE(d->isVisible());
        // The desktop's language on a first start: German.
        const int langue = fenetre_->reglages().langue;
        ASSERT_EQ(langue, 3);
        const TextesLangue& t = textesLangue(langue);
        EXPECT_NE(d->findChild<QLabel*>(), nullptr);
        QStringList textes;
        for (const QLabel* l : d->findChildren<QLabel*>()) textes << l->text();
        EXPECT_TRUE(textes.contains(t.mailImpossible)) << textes.join(u'|').toStdString();
        EXPECT_EQ(d->boutonCopier()->text(), t.copier);
        EXPECT_EQ(d->sujet()->text(), t.mailSujet.arg(u"Joyfall2"_qs));
        // The body as a mail program shows it: line breaks, letters unescaped, the name typed.
        const QString corps = d->texte()->toPlainText();
        EXPECT_TRUE(corps.contains(u"\nMy name : Zoé Lima \n")) << corps.toStdString();
        EXPECT_FALSE(corps.contains(u"%0D")) << corps.toStdString();
        EXPECT_TRUE(d->texte()->isReadOnly());
        EXPECT_TRUE(d->texte()->textInteractionFlags() & Qt::TextSelectableByMouse);
        QGuiApplication::clipboard()->clear();
        QTest::mouseClick(d->boutonCopier(), Qt::LeftButton);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), corps);

        // Sent again: the same message shows the new mail, never a second one.
        fenetre_->panneauSaisieRecord()->findChild<QLineEdit*>()->setText(u"Ana"_qs);
        envoyer();
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return d->texte()->toPlainText().contains(u"My name : Ana \n"); }, 5000));
        EXPECT_EQ(dialogueMailOuvert(), d);
        delete d;
    }
}

TEST_F(MailSysteme, TheWindowNeverWaitsForTheOpener) {
    ouvreur(3);
    QFile attendre(bin_.filePath(u"attendre"_qs));
    ASSERT_TRUE(attendre.open(QIODevice::WriteOnly));
    attendre.close();
    envoyer();
    // Back at once, the opener still running.
    EXPECT_EQ(ouvreursMailEnCours(), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !arguments().isEmpty(); }, 5000));
    QTest::qWait(200);
    EXPECT_EQ(dialogueMailOuvert(), nullptr) << "shown before the opener said anything";
    EXPECT_EQ(ouvreursMailEnCours(), 1);
    // The opener ends in failure: then the message comes.
    attendre.remove();
    ASSERT_TRUE(QTest::qWaitFor([] { return dialogueMailOuvert() != nullptr; }, 5000));
    EXPECT_EQ(ouvreursMailEnCours(), 0);
}

} // namespace
} // namespace joyfall
