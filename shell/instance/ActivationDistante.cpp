// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The "show yourself" request of a second start: a Unix socket served from the event loop.
#include "shell/instance/ActivationDistante.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <poll.h>
#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <utility>

namespace joyfall {

namespace {

constexpr char Commande[] = "montrer";
constexpr int TailleJetonMax = 400;

bool adresse(const QByteArray& chemin, sockaddr_un& a) {
    a = {};
    a.sun_family = AF_UNIX;
    if (chemin.isEmpty() || chemin.size() >= int(sizeof a.sun_path)) return false;
    std::copy(chemin.begin(), chemin.end(), a.sun_path);
    return true;
}

bool memeUtilisateur(int fd) {
    struct ucred cred {};
    socklen_t taille = sizeof cred;
    return getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &taille) == 0 && taille == sizeof cred &&
           cred.uid == geteuid();
}

// Milliseconds left before `fin` on the monotonic clock, never negative.
int resteMs(std::chrono::steady_clock::time_point fin) {
    const auto reste = std::chrono::duration_cast<std::chrono::milliseconds>(
        fin - std::chrono::steady_clock::now());
    return reste.count() > 0 ? int(reste.count()) : 0;
}

bool attendre(int fd, short evenement, std::chrono::steady_clock::time_point fin) {
    for (;;) {
        pollfd p{fd, evenement, 0};
        const int r = poll(&p, 1, resteMs(fin));
        if (r > 0) return true;
        if (r == 0 || errno != EINTR) return false;
    }
}

} // namespace

QByteArray jetonValide(const QByteArray& jeton) {
    if (jeton.isEmpty() || jeton.size() > TailleJetonMax) return {};
    for (const char c : jeton)
        if (c < 0x21 || c > 0x7e) return {};
    return jeton;
}

// ---------------------------------------------------------------------------------------------
// The running copy

struct ServeurActivation::Connexion {
    int fd = -1;
    QSocketNotifier* notificateur = nullptr;
    QTimer* delai = nullptr;
    QByteArray recu;
};

ServeurActivation::ServeurActivation(QObject* parent) : QObject(parent) {}

ServeurActivation::~ServeurActivation() {
    arreter();
}

void ServeurActivation::arreter() {
    while (!connexions_.empty()) fermer(connexions_.back().get());
    if (fd_ < 0) return;
    delete std::exchange(notificateur_, nullptr);
    close(std::exchange(fd_, -1));
    // Still ours: the lock is held until the process ends, after this.
    unlink(chemin_.constData());
}

bool ServeurActivation::ecouter(const QString& chemin) {
    if (fd_ >= 0) return true;
    const QByteArray octets = QFile::encodeName(chemin);
    sockaddr_un a;
    if (!adresse(octets, a)) return false;
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    struct stat st {};
    if (lstat(octets.constData(), &st) == 0 && !S_ISDIR(st.st_mode)) unlink(octets.constData());
    if (bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
        listen(fd, ConnexionsMax) != 0) {
        close(fd);
        return false;
    }
    fd_ = fd;
    chemin_ = octets;
    notificateur_ = new QSocketNotifier(fd_, QSocketNotifier::Read, this);
    connect(notificateur_, &QSocketNotifier::activated, this, &ServeurActivation::accepter);
    return true;
}

void ServeurActivation::accepter() {
    for (;;) {
        const int fd = accept4(fd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            if (errno == EINTR || errno == ECONNABORTED) continue;
            return; // drained (or out of descriptors: the next event retries)
        }
        if (!memeUtilisateur(fd) || int(connexions_.size()) >= ConnexionsMax) {
            close(fd);
            continue;
        }
        auto c = std::make_unique<Connexion>();
        Connexion* brut = c.get();
        c->fd = fd;
        c->notificateur = new QSocketNotifier(fd, QSocketNotifier::Read, this);
        connect(c->notificateur, &QSocketNotifier::activated, this, [this, brut] { lire(brut); });
        c->delai = new QTimer(this);
        c->delai->setSingleShot(true);
        connect(c->delai, &QTimer::timeout, this, [this, brut] { fermer(brut); });
        c->delai->start(DelaiMs);
        connexions_.push_back(std::move(c));
    }
}

void ServeurActivation::lire(Connexion* c) {
    char tampon[TailleMax + 1];
    for (;;) {
        const ssize_t n = read(c->fd, tampon, sizeof tampon);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return; // the rest comes later
        if (n <= 0) break;                                              // closed before its line
        c->recu.append(tampon, n);
        const qsizetype fin = c->recu.indexOf('\n');
        if (fin < 0) {
            if (c->recu.size() > TailleMax) break;
            continue;
        }
        if (fin > TailleMax) break;
        const QByteArray ligne = c->recu.left(fin);
        fermer(c); // the peer waits for the close to know it was heard
        QByteArray jeton;
        if (ligne == Commande) {
        } else if (ligne.startsWith(QByteArray(Commande) + ' ')) {
            jeton = jetonValide(ligne.mid(int(sizeof Commande)));
        } else {
            return; // not a request of ours
        }
        emit montrerDemande(jeton);
        return;
    }
    fermer(c);
}

void ServeurActivation::fermer(Connexion* c) {
    for (auto it = connexions_.begin(); it != connexions_.end(); ++it) {
        if (it->get() != c) continue;
        // Notifiers and timers of a closed connection may still have an event queued: they go
        // at the next turn of the loop, disconnected now.
        c->notificateur->setEnabled(false);
        c->notificateur->disconnect(this);
        c->notificateur->deleteLater();
        c->delai->stop();
        c->delai->disconnect(this);
        c->delai->deleteLater();
        close(c->fd);
        connexions_.erase(it);
        return;
    }
}

// ---------------------------------------------------------------------------------------------
// The second start

bool demanderMontrer(const QString& chemin, const QByteArray& jeton, int delaiMs) {
    const auto fin = std::chrono::steady_clock::now() + std::chrono::milliseconds(delaiMs);
    sockaddr_un a;
    if (!adresse(QFile::encodeName(chemin), a)) return false;
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    bool livre = false;
    // A full backlog answers EAGAIN at once on a local socket: try again until the deadline.
    int r;
    while ((r = connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a)) != 0 &&
           (errno == EINTR || errno == EAGAIN) && resteMs(fin) > 0)
        usleep(10000);
    // The listener's credentials: only a copy of this same user is told anything.
    if (r == 0 && memeUtilisateur(fd)) {
        const QByteArray valide = jetonValide(jeton);
        const QByteArray message =
            QByteArray(Commande) + (valide.isEmpty() ? QByteArray() : ' ' + valide) + '\n';
        qsizetype ecrit = 0;
        while (ecrit < message.size() && attendre(fd, POLLOUT, fin)) {
            const ssize_t n =
                send(fd, message.constData() + ecrit, message.size() - ecrit, MSG_NOSIGNAL);
            if (n > 0)
                ecrit += n;
            else if (n < 0 && errno != EINTR && errno != EAGAIN)
                break;
        }
        // Heard once the other side closes.
        if (ecrit == message.size()) {
            char c;
            while (attendre(fd, POLLIN, fin)) {
                const ssize_t n = read(fd, &c, 1);
                if (n == 0 || (n < 0 && errno == ECONNRESET)) {
                    livre = true;
                    break;
                }
                if (n < 0 && errno != EINTR && errno != EAGAIN) break;
            }
        }
    }
    close(fd);
    return livre;
}

int secondDemarrage(const QString& cheminSocket, const QString& profil) {
    if (!profil.isEmpty())
        std::fprintf(stderr,
                     "joyfall2: already running; the profile \"%s\" is ignored, the running game "
                     "is shown\n",
                     profil.toLocal8Bit().constData());
    if (!cheminSocket.isEmpty()) demanderMontrer(cheminSocket, qgetenv("XDG_ACTIVATION_TOKEN"));
    return 0;
}

void amenerAuPremierPlan(QWidget* fenetre, const QByteArray& jeton,
                         const std::function<void()>& avant) {
    const bool avecJeton = !jetonValide(jeton).isEmpty();
    const bool avaitJeton = qEnvironmentVariableIsSet("XDG_ACTIVATION_TOKEN");
    const QByteArray ancien = qgetenv("XDG_ACTIVATION_TOKEN");
    if (avecJeton) qputenv("XDG_ACTIVATION_TOKEN", jeton);

    const QPointer<QWidget> vivante(fenetre);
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
        cible->activateWindow();
    }

    if (avecJeton) {
        if (avaitJeton)
            qputenv("XDG_ACTIVATION_TOKEN", ancien);
        else
            qunsetenv("XDG_ACTIVATION_TOKEN");
    }
}

} // namespace joyfall
