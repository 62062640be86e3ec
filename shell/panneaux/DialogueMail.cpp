// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Sending the record mail through the desktop, and the text to copy when that fails.
#include "shell/panneaux/DialogueMail.h"

#include "shell/panneaux/DialogueNouveauJeu.h"
#include "shell/textes/MailRecord.h"
#include "shell/textes/Textes.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QSet>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace joyfall {

namespace {

QPointer<DialogueMail>& dialogueOuvert() {
    static QPointer<DialogueMail> dialogue;
    return dialogue;
}

void montrerMail(QWidget* parent, const QUrl& mail, int langue) {
    QPointer<DialogueMail>& d = dialogueOuvert();
    if (d) {
        d->Afficher(mail);
    } else {
        d = new DialogueMail(parent, mail, langue);
        d->setAttribute(Qt::WA_DeleteOnClose);
        garderSurEcran(d);
        d->show();
    }
    d->raise();
    d->activateWindow();
}

// The openers still running. A mail program started in the foreground keeps its opener running
// until it is closed, and a QProcess destroyed kills its process: one still running when the
// game ends is left alone, so the player's mail program lives on.
QSet<QProcess*>& ouvreursEnCours() {
    static auto* ouvreurs = new QSet<QProcess*>;
    return *ouvreurs;
}

} // namespace

DialogueMail::DialogueMail(QWidget* parent, const QUrl& mail, int langue)
    : QDialog(parent), langue_(langue) {
    setObjectName(QStringLiteral("DialogueMail"));
    setWindowTitle(QStringLiteral("Joyfall2"));
    const TextesLangue& t = textesLangue(langue_);
    auto* colonne = new QVBoxLayout(this);
    auto* explication = new QLabel(t.mailImpossible, this);
    explication->setWordWrap(true);
    colonne->addWidget(explication);
    destinataire_ = new QLabel(this);
    sujet_ = new QLabel(this);
    for (QLabel* l : {destinataire_, sujet_}) {
        l->setTextFormat(Qt::PlainText);
        l->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        colonne->addWidget(l);
    }
    texte_ = new QPlainTextEdit(this);
    texte_->setObjectName(QStringLiteral("TexteMail"));
    texte_->setReadOnly(true);
    texte_->setMinimumSize(360, 200);
    colonne->addWidget(texte_);
    auto* boutons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    copier_ = boutons->addButton(t.copier, QDialogButtonBox::ActionRole);
    connect(copier_, &QPushButton::clicked, this, &DialogueMail::Copier);
    connect(boutons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    colonne->addWidget(boutons);
    Afficher(mail);
    copier_->setDefault(true);
    copier_->setFocus();
}

void DialogueMail::Afficher(const QUrl& mail) {
    const TextesLangue& t = textesLangue(langue_);
    const MailLu lu = lireMail(mail);
    destinataire_->setText(t.mailDestinataire.arg(lu.destinataire));
    destinataire_->setVisible(!lu.destinataire.isEmpty());
    sujet_->setText(t.mailSujet.arg(lu.sujet));
    texte_->setPlainText(lu.corps);
}

void DialogueMail::Copier() {
    QGuiApplication::clipboard()->setText(texte_->toPlainText());
}

DialogueMail* dialogueMailOuvert() {
    return dialogueOuvert();
}

int ouvreursMailEnCours() {
    return static_cast<int>(ouvreursEnCours().size());
}

void envoyerMailSysteme(QWidget* parent, const QUrl& mail, int langue) {
    QPointer<QWidget> fenetre(parent);
    const QString ouvreur = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (ouvreur.isEmpty()) {
        // No opener of the desktop's: Qt's own way, which says at once whether it found one.
        if (!QDesktopServices::openUrl(mail)) montrerMail(fenetre, mail, langue);
        return;
    }
    // Its exit status says whether a mail program took the mail; waited for, not blocked on.
    auto* processus = new QProcess;
    ouvreursEnCours().insert(processus);
    processus->setProgram(ouvreur);
    processus->setArguments({QString::fromLatin1(mail.toEncoded())});
    processus->setStandardInputFile(QProcess::nullDevice());
    processus->setStandardOutputFile(QProcess::nullDevice());
    processus->setStandardErrorFile(QProcess::nullDevice());
    const auto fin = [=](bool echec) {
        ouvreursEnCours().remove(processus);
        processus->deleteLater();
        if (echec) montrerMail(fenetre, mail, langue);
    };
    QObject::connect(processus, &QProcess::finished, processus,
                     [=](int code, QProcess::ExitStatus statut) {
                         fin(statut != QProcess::NormalExit || code != 0);
                     });
    QObject::connect(processus, &QProcess::errorOccurred, processus,
                     [=](QProcess::ProcessError erreur) {
                         // A process that started and failed reports through finished.
                         if (erreur == QProcess::FailedToStart) fin(true);
                     });
    processus->start();
}

} // namespace joyfall
