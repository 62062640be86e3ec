// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The "show yourself" request of a second start: QLocalServer in the game, QLocalSocket outside.
#include "shell/instance/ActivationDistante.h"

#include "shell/instance/InstanceUnique.h"
#include "shell/instance/NotificationDemarrage.h"

#include <cstdio>
#include <QApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <utility>

namespace joyfall {

namespace {

constexpr char Commande[] = "montrer";
constexpr int TailleJetonMax = 400;
constexpr char ChampX11[] = "x11=";
constexpr char ChampWayland[] = "xdg=";

JetonsActivation lireLigne(const QByteArray& ligne, bool* valide) {
    JetonsActivation jetons;
    const QList<QByteArray> mots = ligne.split(' ');
    *valide = mots.first() == Commande;
    for (qsizetype i = 1; i < mots.size(); ++i) {
        if (mots[i].startsWith(ChampX11)) jetons.x11 = jetonValide(mots[i].mid(4));
        if (mots[i].startsWith(ChampWayland)) jetons.wayland = jetonValide(mots[i].mid(4));
    }
    return jetons;
}

} // namespace

QByteArray jetonValide(const QByteArray& jeton) {
    if (jeton.isEmpty() || jeton.size() > TailleJetonMax) return {};
    for (const char c : jeton)
        if (c < 0x21 || c > 0x7e) return {};
    return jeton;
}

JetonsActivation JetonsActivation::duLanceur() {
    return {jetonValide(qgetenv("DESKTOP_STARTUP_ID")),
            jetonValide(qgetenv("XDG_ACTIVATION_TOKEN"))};
}

QByteArray ligneDemande(const JetonsActivation& jetons) {
    QByteArray ligne = Commande;
    if (const QByteArray x11 = jetonValide(jetons.x11); !x11.isEmpty())
        ligne += ' ' + QByteArray(ChampX11) + x11;
    if (const QByteArray wayland = jetonValide(jetons.wayland); !wayland.isEmpty())
        ligne += ' ' + QByteArray(ChampWayland) + wayland;
    return ligne + '\n';
}

// ---------------------------------------------------------------------------------------------
// The running copy

ServeurActivation::ServeurActivation(QObject* parent) : QObject(parent) {}

ServeurActivation::~ServeurActivation() {
    arreter();
}

bool ServeurActivation::ecouter(const QString& chemin) {
    if (chemin.isEmpty()) return false;
    auto* serveur = new QLocalServer(this);
    // Only this user may connect; the folder around it is closed to others as well.
    serveur->setSocketOptions(QLocalServer::UserAccessOption);
    // Still ours: only the lock's holder listens here, so a file in the way was left by a copy
    // that died.
    QLocalServer::removeServer(chemin);
    if (!serveur->listen(chemin)) {
        delete serveur;
        return false;
    }
    connect(serveur, &QLocalServer::newConnection, this, [this, serveur] { accueillir(serveur); });
    serveurs_.push_back(serveur);
    return true;
}

void ServeurActivation::servir() {
    servir_ = true;
    if (std::exchange(enAttente_, false)) emit montrerDemande(jetonsEnAttente_);
}

void ServeurActivation::arreter() {
    while (!connexions_.empty()) fermer(connexions_.front());
    for (QLocalServer* serveur : serveurs_) {
        serveur->close(); // removes the socket file
        serveur->deleteLater();
    }
    serveurs_.clear();
}

void ServeurActivation::accueillir(QLocalServer* serveur) {
    while (QLocalSocket* connexion = serveur->nextPendingConnection()) {
        // The room goes to the newcomer: the peer that has waited longest has had its chance.
        if (int(connexions_.size()) >= ConnexionsMax) fermer(connexions_.front());
        connexions_.push_back(connexion);
        connexion->setReadBufferSize(TailleMax + 1);
        auto* delai = new QTimer(connexion);
        delai->setSingleShot(true);
        connect(delai, &QTimer::timeout, this, [this, connexion] { fermer(connexion); });
        delai->start(DelaiMs);
        connect(connexion, &QLocalSocket::readyRead, this, [this, connexion] { lire(connexion); });
        connect(connexion, &QLocalSocket::disconnected, this,
                [this, connexion] { fermer(connexion); });
        lire(connexion); // a second start writes its line at once: it is often there already
    }
}

void ServeurActivation::lire(QLocalSocket* connexion) {
    if (std::find(connexions_.begin(), connexions_.end(), connexion) == connexions_.end()) return;
    if (!connexion->canReadLine()) {
        if (connexion->bytesAvailable() > TailleMax) fermer(connexion); // no line of ours
        return;
    }
    const QByteArray ligne = connexion->readLine(TailleMax + 1);
    fermer(connexion); // the peer waits for the close to know it was heard
    if (!ligne.endsWith('\n')) return;
    bool valide = false;
    const JetonsActivation jetons = lireLigne(ligne.chopped(1), &valide);
    if (valide) demande(jetons);
}

void ServeurActivation::demande(const JetonsActivation& jetons) {
    if (servir_) {
        emit montrerDemande(jetons);
    } else {
        enAttente_ = true;
        jetonsEnAttente_ = jetons;
    }
}

void ServeurActivation::fermer(QLocalSocket* connexion) {
    const auto it = std::find(connexions_.begin(), connexions_.end(), connexion);
    if (it == connexions_.end()) return;
    connexions_.erase(it);
    // Signals of a closed connection may still be queued: it goes at the next turn of the loop,
    // disconnected from us now.
    connexion->disconnect(this);
    connexion->abort();
    connexion->deleteLater();
}

// ---------------------------------------------------------------------------------------------
// The second start

bool demanderMontrer(const QString& chemin, const JetonsActivation& jetons, int delaiMs) {
    if (chemin.isEmpty()) return false;
    const QDeadlineTimer fin(delaiMs);
    QLocalSocket socket;
    socket.connectToServer(chemin);
    if (!socket.waitForConnected(int(fin.remainingTime()))) return false;
    const QByteArray ligne = ligneDemande(jetons);
    if (socket.write(ligne) != ligne.size()) return false;
    while (socket.bytesToWrite() > 0)
        if (!socket.waitForBytesWritten(int(fin.remainingTime()))) return false;
    // Heard once the other side closes.
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(int(fin.remainingTime()));
    return socket.state() == QLocalSocket::UnconnectedState &&
           socket.error() != QLocalSocket::SocketTimeoutError;
}

QString messageSecondDemarrage(Occupant occupant, bool entendu, const QString& profil) {
    if (!entendu)
        return QStringLiteral("joyfall2: already running, but the running game did not answer");
    const QString nomme = QStringLiteral("the profile \"%1\"").arg(profil);
    if (occupant == Occupant::Executable)
        return profil.isEmpty()
                   ? QStringLiteral("joyfall2: already running with another profile; the running "
                                    "game was brought forward")
                   : QStringLiteral("joyfall2: already running with another profile; %1 is "
                                    "ignored, the running game was brought forward")
                         .arg(nomme);
    if (profil.isEmpty()) return {};
    return QStringLiteral("joyfall2: the game is already running with %1; it was brought forward")
        .arg(nomme);
}

namespace {

int dire(Occupant occupant, bool entendu, const QString& profil) {
    const QString ligne = messageSecondDemarrage(occupant, entendu, profil);
    if (!ligne.isEmpty()) std::fprintf(stderr, "%s\n", ligne.toLocal8Bit().constData());
    return 0; // the player asked for the game and the game is there
}

} // namespace

std::optional<int> confierAuJeuLance(const QString& dossierVerrous, const QString& nomExecutable,
                                     const QString& cheminMagasin, const JetonsActivation& jetons,
                                     const QString& profil) {
    if (dossierVerrous.isEmpty()) return std::nullopt;
    const QString nom = nomExecutable.mid(nomExecutable.lastIndexOf(u'/') + 1);
    const std::pair<Occupant, QString> sockets[] = {
        {Occupant::Magasin,
         InstanceUnique::nomFichierSocket(InstanceUnique::nomFichierVerrouMagasin(cheminMagasin))},
        {Occupant::Executable,
         InstanceUnique::nomFichierSocket(InstanceUnique::nomFichierVerrou(nom))},
    };
    for (const auto& [occupant, socket] : sockets) {
        const QString chemin = dossierVerrous + u'/' + socket;
        if (QFileInfo::exists(chemin) && demanderMontrer(chemin, jetons))
            return dire(occupant, true, profil);
    }
    return std::nullopt;
}

std::optional<int> prendreLaPlace(InstanceUnique& instance, const QString& nomExecutable,
                                  const QString& cheminMagasin, const JetonsActivation& jetons,
                                  const QString& profil) {
    // Past this, a lock whose holder never answers is either abandoned (and taken) or held by
    // a copy that is stuck: this start then ends, saying so.
    const QDeadlineTimer limite(InstanceUnique::AgeVerrouAbandonneMs + 2000);
    for (;;) {
        std::optional<Occupant> occupant;
        if (!instance.acquerirMagasin(cheminMagasin)) {
            occupant = Occupant::Magasin;
        } else if (!instance.acquerir(nomExecutable)) {
            occupant = Occupant::Executable;
            instance.liberer(); // this store stays free for the copy that may want it
        }
        if (!occupant) return std::nullopt;
        const QString socket = *occupant == Occupant::Magasin ? instance.cheminSocketMagasin()
                                                              : instance.cheminSocket();
        const bool entendu = demanderMontrer(socket, jetons, 1000);
        if (entendu || limite.hasExpired()) return dire(*occupant, entendu, profil);
        QThread::msleep(100);
    }
}

void amenerAuPremierPlan(QWidget* fenetre, const JetonsActivation& jetons,
                         const std::function<void()>& avant) {
    const QByteArray wayland = jetonValide(jetons.wayland);
    const bool avaitJeton = qEnvironmentVariableIsSet("XDG_ACTIVATION_TOKEN");
    const QByteArray ancien = qgetenv("XDG_ACTIVATION_TOKEN");
    if (!wayland.isEmpty()) qputenv("XDG_ACTIVATION_TOKEN", wayland);

    const QPointer<QWidget> vivante(fenetre);
    NotificationDemarrage notification(jetonValide(jetons.x11));
    notification.marquer(fenetre);
    if (avant) avant();
    if (vivante) {
        if (fenetre->isMinimized())
            fenetre->setWindowState(fenetre->windowState() & ~Qt::WindowMinimized);
        fenetre->show();
        fenetre->raise();
        // An open modal dialog takes the focus rather than the window it blocks.
        QWidget* cible = QApplication::activeModalWidget();
        if (!cible) cible = fenetre;
        cible->raise();
        notification.activer(cible);
        cible->activateWindow();
    }
    notification.terminer();

    if (!wayland.isEmpty()) {
        if (avaitJeton)
            qputenv("XDG_ACTIVATION_TOKEN", ancien);
        else
            qunsetenv("XDG_ACTIVATION_TOKEN");
    }
}

} // namespace joyfall
