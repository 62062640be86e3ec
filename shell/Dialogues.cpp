// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's dialogs and outside programs behind the shell's dialog port.
#include "shell/Dialogues.h"

#include "shell/panneaux/DialogueMail.h"
#include "shell/panneaux/DialogueNouveauJeu.h"
#include "shell/panneaux/DialogueSkin.h"
#include "shell/panneaux/PanneauMenu.h"

#include <QMessageBox>

namespace joyfall {

// Forwards the shell's questions and outside requests to the system's dialogs and programs, except
// errors, which it shows in a message box of its own that blocks until answered.
std::optional<ArgumentsInitJeu>
DialoguesSysteme::DemanderNouveauJeu(const ContexteNouveauJeu& contexte) {
    return DialogueNouveauJeu::Demander(contexte);
}

std::optional<QString> DialoguesSysteme::DemanderFichierSkin(QWidget* parent,
                                                             const QString& dossier) {
    // The qualifier picks the free function; without it the name would find this method, which
    // would call itself endlessly.
    return joyfall::DemanderFichierSkin(parent, dossier);
}

void DialoguesSysteme::OuvrirAdresse(const QUrl& adresse) {
    ouvrirAdresseSysteme(adresse);
}

void DialoguesSysteme::EnvoyerMail(QWidget* parent, const QUrl& mail, int langue) {
    envoyerMailSysteme(parent, mail, langue);
}

void DialoguesSysteme::MontrerErreur(QWidget* parent, const QString& message) {
    QMessageBox boite(QMessageBox::NoIcon, QStringLiteral("Joyfall2"), message, QMessageBox::Ok,
                      parent);
    // The box lives on the stack: the QPointer exposes it while exec waits and becomes null by
    // itself when the box is destroyed.
    boiteErreur_ = &boite;
    garderSurEcran(&boite);
    boite.exec();
}

} // namespace joyfall
