// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Catches Qt's fatal "no platform" while the application object is made, and says it plainly.
#include "shell/instance/OuvertureAffichage.h"

#include <cstdio>
#include <mutex>
#include <QByteArray>
#include <QtGlobal>
#include <unistd.h>
#include <vector>

namespace joyfall {

namespace {

// A held message owns its text and category, because the context Qt passes holds bare pointers
// meant for the duration of the call.
struct MessageRetenu {
    QtMsgType type;
    QByteArray categorie;
    QString texte;
};

// Shared at file level because a Qt message handler is a plain function with no object attached.
// The mutex guards the list, as messages may come from several threads.
std::mutex verrouMessages;
QtMessageHandler gestionnairePrecedent = nullptr;
std::vector<MessageRetenu> messagesRetenus;

void retenir(QtMsgType type, const QMessageLogContext& contexte, const QString& texte) {
    if (type == QtFatalMsg && texte.contains(QLatin1String("platform"), Qt::CaseInsensitive)) {
        // Qt would abort right after this returns; the lines it printed before stay held.
        const QByteArray ligne = OuvertureAffichage::ligneSansAffichage().toLocal8Bit() + '\n';
        // Written straight to the descriptor: _exit() flushes no stdio buffer.
        const ssize_t ecrit = write(STDERR_FILENO, ligne.constData(), ligne.size());
        (void)ecrit;
        _exit(1);
    }
    if (type == QtFatalMsg) {
        // Passed on at once, since Qt ends the process after a fatal message and a held one would
        // never be shown.
        gestionnairePrecedent(type, contexte, texte);
        return;
    }
    const std::lock_guard<std::mutex> garde(verrouMessages);
    messagesRetenus.push_back({type, QByteArray(contexte.category), texte});
}

// Tells an unset variable from an empty one: "DISPLAY not set" against "DISPLAY=".
QString valeur(const char* nom) {
    return qEnvironmentVariableIsSet(nom)
               ? QStringLiteral("%1=%2").arg(QLatin1String(nom), qEnvironmentVariable(nom))
               : QStringLiteral("%1 not set").arg(QLatin1String(nom));
}

} // namespace

OuvertureAffichage::OuvertureAffichage() {
    gestionnairePrecedent = qInstallMessageHandler(retenir);
}

OuvertureAffichage::~OuvertureAffichage() {
    ouvert();
}

void OuvertureAffichage::ouvert() {
    // Makes a second call harmless: the destructor calls this again after an explicit ouvert().
    if (!actif_) return;
    actif_ = false;
    // Restored before the replay, so new messages no longer join the list.
    qInstallMessageHandler(gestionnairePrecedent);
    std::vector<MessageRetenu> retenus;
    {
        const std::lock_guard<std::mutex> garde(verrouMessages);
        // Swapped out under the lock and replayed after it, so the previous handler never runs
        // with the mutex held.
        retenus.swap(messagesRetenus);
    }
    for (const MessageRetenu& m : retenus) {
        const QMessageLogContext contexte(nullptr, 0, nullptr, m.categorie.constData());
        gestionnairePrecedent(m.type, contexte, m.texte);
    }
}

QString OuvertureAffichage::ligneSansAffichage() {
    QString ligne = QStringLiteral("joyfall2: cannot open a display (%1, %2")
                        .arg(valeur("DISPLAY"), valeur("WAYLAND_DISPLAY"));
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        ligne += QStringLiteral(", ") + valeur("QT_QPA_PLATFORM");
    return ligne + QStringLiteral("); the game needs an X11 or Wayland session");
}

} // namespace joyfall
