// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The modal questions and the outside programs the shell uses, as one small port tests replace.
#pragma once

#include "shell/panneaux/DialogueNouveauJeu.h"

#include <optional>
#include <QPointer>
#include <QString>
#include <QUrl>

class QMessageBox;
class QWidget;

namespace joyfall {

class Dialogues {
public:
    virtual ~Dialogues() = default;
    // The new-game questions (confirmation, then start level): the arguments of the new game,
    // or nothing when the player cancels.
    virtual std::optional<ArgumentsInitJeu>
    DemanderNouveauJeu(const ContexteNouveauJeu& contexte) = 0;
    // The skin bitmap chosen in the open dialog started in `dossier`; nothing when cancelled.
    virtual std::optional<QString> DemanderFichierSkin(QWidget* parent, const QString& dossier) = 0;
    // A web address handed to the browser; failures stay silent.
    virtual void OuvrirAdresse(const QUrl& adresse) = 0;
    // The record mail ("mailto:") handed to the mail program; when none takes it, the player
    // is shown the mail to copy, in the game's language.
    virtual void EnvoyerMail(QWidget* parent, const QUrl& mail, int langue) = 0;
    // An error message (damaged saved game, unusable skin) the player answers.
    virtual void MontrerErreur(QWidget* parent, const QString& message) = 0;
};

// The desktop's own: the file dialog, the browser or mail program, a message box.
class DialoguesSysteme : public Dialogues {
public:
    std::optional<ArgumentsInitJeu> DemanderNouveauJeu(const ContexteNouveauJeu& contexte) override;
    std::optional<QString> DemanderFichierSkin(QWidget* parent, const QString& dossier) override;
    void OuvrirAdresse(const QUrl& adresse) override;
    void EnvoyerMail(QWidget* parent, const QUrl& mail, int langue) override;
    void MontrerErreur(QWidget* parent, const QString& message) override;
    // The message box while it waits for its answer (a close request answers it).
    QMessageBox* BoiteErreur() const { return boiteErreur_; }

private:
    QPointer<QMessageBox> boiteErreur_;
};

} // namespace joyfall
