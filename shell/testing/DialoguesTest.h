// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A dialog port for tests: records the messages and addresses, answers the questions.
#pragma once

#include "shell/Dialogues.h"

#include <QList>
#include <QStringList>

namespace joyfall {

class DialoguesTest : public Dialogues {
public:
    // The answer to the new-game questions (nothing: cancelled), and the contexts they were
    // asked in.
    std::optional<ArgumentsInitJeu> nouveauJeu;
    QList<ContexteNouveauJeu> questionsNouveauJeu;
    QStringList erreurs;
    QList<QUrl> adresses; // web addresses and mails, in the order they were handed out
    // The answer to the skin question (nothing: cancelled), and how often it was asked.
    std::optional<QString> fichierSkin;
    int questionsSkin = 0;

    std::optional<ArgumentsInitJeu> DemanderNouveauJeu(const ContexteNouveauJeu& c) override {
        questionsNouveauJeu << c;
        return nouveauJeu;
    }
    std::optional<QString> DemanderFichierSkin(QWidget*, const QString&) override {
        ++questionsSkin;
        return fichierSkin;
    }
    void OuvrirAdresse(const QUrl& adresse) override { adresses << adresse; }
    void EnvoyerMail(QWidget*, const QUrl& mail, int) override { adresses << mail; }
    void MontrerErreur(QWidget*, const QString& message) override { erreurs << message; }
};

} // namespace joyfall
