// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Watching Qt's messages for a broken display connection.
#include "shell/SurveillanceAffichage.h"

#include "shell/FenetrePrincipale.h"

#include <atomic>
#include <QThread>

namespace joyfall {

namespace {

// The window whose game a broken display connection must not lose, and the message handler
// that was there before ours.
std::atomic<FenetrePrincipale*> fenetreSurveillee{nullptr};
QtMessageHandler messagesAvant = nullptr;

// Qt's platform plugins say so just before they end the process (xcb: exit(1)).
bool AnnoncePerteAffichage(const QString& message) {
    return message.startsWith(QLatin1String("The X11 connection broke")) ||
           message.startsWith(QLatin1String("The Wayland connection broke"));
}

void SurMessageQt(QtMsgType type, const QMessageLogContext& contexte, const QString& message) {
    if (messagesAvant) messagesAvant(type, contexte, message);
    FenetrePrincipale* fenetre = fenetreSurveillee.load();
    // Only on the window's own thread: the game is not touched from anywhere else.
    if (fenetre && type != QtDebugMsg && type != QtInfoMsg && AnnoncePerteAffichage(message) &&
        QThread::currentThread() == fenetre->thread())
        fenetre->EnregistrerSansAttendre();
}

} // namespace

void surveillerPerteAffichage(FenetrePrincipale* fenetre) {
    if (fenetreSurveillee.exchange(fenetre) == nullptr)
        messagesAvant = qInstallMessageHandler(SurMessageQt);
}

void oublierPerteAffichage(FenetrePrincipale* fenetre) {
    FenetrePrincipale* attendue = fenetre;
    if (fenetreSurveillee.compare_exchange_strong(attendue, nullptr))
        qInstallMessageHandler(messagesAvant);
}

} // namespace joyfall
