// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Single-instance lock: flock() on a file of a private per-user folder, held for the run.
#include "shell/instance/InstanceUnique.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace joyfall {

namespace {

// Opens a folder that must be ours and closed to others, creating it when missing; the checks
// are made on the open descriptor, so the folder cannot be swapped between the check and its
// use.
int ouvrirDossierPrive(const QByteArray& chemin) {
    if (chemin.isEmpty() || chemin[0] != '/') return -1;
    if (mkdir(chemin.constData(), 0700) != 0 && errno != EEXIST) return -1;
    const int fd = open(chemin.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat st {};
    bool sur = fstat(fd, &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == geteuid();
    if (sur && (st.st_mode & 077) != 0) sur = fchmod(fd, 0700) == 0;
    if (!sur) {
        close(fd);
        return -1;
    }
    return fd;
}

// The session's runtime folder is made by the system at log-in; it is used only if it is a
// private folder of this user, as it should be.
bool dossierSessionPrive(const QByteArray& chemin) {
    if (chemin.isEmpty() || chemin[0] != '/') return false;
    const int fd = open(chemin.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    const bool prive = fstat(fd, &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == geteuid() &&
                       (st.st_mode & 077) == 0;
    close(fd);
    return prive;
}

} // namespace

InstanceUnique::InstanceUnique(QString dossierVerrous) : dossier_(std::move(dossierVerrous)) {}

InstanceUnique::~InstanceUnique() {
    if (fd_ >= 0) close(fd_);
}

bool InstanceUnique::acquerir(const QString& nomExecutable) {
    if (fd_ >= 0) return true;
    if (dossier_.isEmpty()) return true; // no safe place: play unguarded rather than not at all
    // The parents of a folder of the settings are the player's own; only the last is checked.
    const QString parent = QFileInfo(dossier_).path();
    if (!QFileInfo::exists(parent)) QDir().mkpath(parent);
    const int dfd = ouvrirDossierPrive(QFile::encodeName(dossier_));
    if (dfd < 0) return true;

    const QString nom = nomExecutable.mid(nomExecutable.lastIndexOf(QLatin1Char('/')) + 1);
    const QString nomVerrou = nomFichierVerrou(nom);
    socket_ = dossier_ + QLatin1Char('/') + nomFichierSocket(nomVerrou);
    const int fd = openat(dfd, QFile::encodeName(nomVerrou).constData(),
                          O_RDWR | O_CREAT | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0600);
    close(dfd);
    if (fd < 0) {
        socket_.clear(); // unguarded: the socket is not ours to serve
        return true;
    }
    int r;
    while ((r = flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    if (r != 0) {
        const bool prise = errno == EWOULDBLOCK;
        close(fd);
        if (!prise) socket_.clear();
        return !prise;
    }
    fd_ = fd; // stays open, close-on-exec so that programs we start never inherit the lock
    return true;
}

QString InstanceUnique::nomExecutableCourant() {
    char chemin[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", chemin, sizeof chemin - 1);
    if (n <= 0) return {};
    QString nom = QFile::decodeName(QByteArray(chemin, n));
    // The kernel marks an executable removed after start; the name on disk was the rest.
    if (nom.endsWith(QLatin1String(" (deleted)"))) nom.chop(10);
    return nom.mid(nom.lastIndexOf(QLatin1Char('/')) + 1);
}

QString InstanceUnique::dossierVerrousParDefaut(const QString& dossierReglages) {
    const QString force = qEnvironmentVariable("JOYFALL2_INSTANCE_DIR");
    if (QDir::isAbsolutePath(force)) return force;
    // Keyed by the user id, never by the environment: XDG_RUNTIME_DIR, HOME and the XDG
    // folders can differ between two starts of the same user (a terminal, a launcher script, a
    // test).
    return choisirDossierVerrous(QStringLiteral("/run/user/%1").arg(geteuid()), dossierReglages);
}

QString InstanceUnique::choisirDossierVerrous(const QString& dossierSession,
                                              const QString& dossierReglages) {
    if (dossierSessionPrive(QFile::encodeName(dossierSession)))
        return dossierSession + QStringLiteral("/Joyfall2");
    // Without a session folder (no log-in manager: a container, some remote shells) the lock
    // goes beside the store: copies started with different settings folders then run at
    // once, but they cannot share a store either. Never /tmp, where another user could
    // prepare the name first.
    if (!QDir::isAbsolutePath(dossierReglages)) return {};
    return QDir::cleanPath(dossierReglages) + QStringLiteral("/instance");
}

bool InstanceUnique::preparerDossierPrive(const QString& chemin) {
    const int fd = ouvrirDossierPrive(QFile::encodeName(chemin));
    if (fd < 0) return false;
    close(fd);
    return true;
}

QString InstanceUnique::nomFichierVerrou(const QString& nomExecutable) {
    // Bytes outside a plain set are escaped as %XX ('%' included), which keeps names apart.
    const QByteArray octets = QFile::encodeName(nomExecutable);
    QByteArray nom = "joyfall2-";
    for (const char c : octets) {
        const bool simple = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                            (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '-';
        if (simple) {
            nom += c;
        } else {
            nom += '%';
            nom += QByteArray::number(uchar(c), 16).rightJustified(2, '0').toUpper();
        }
    }
    // File names are limited to 255 bytes: a very long name keeps its start and a digest,
    // after a '+' that escaped names never contain.
    if (nom.size() > 200)
        nom = nom.left(120) + '+' +
              QCryptographicHash::hash(octets, QCryptographicHash::Sha256).toHex();
    return QString::fromLatin1(nom + ".lock");
}

QString InstanceUnique::nomFichierSocket(const QString& nomVerrou) {
    // A socket address holds at most 107 bytes with its folder: a long name becomes a digest.
    QString nom = nomVerrou;
    if (nom.endsWith(QLatin1String(".lock"))) nom.chop(5);
    if (nom.size() > 40)
        nom = QStringLiteral("joyfall2+") +
              QString::fromLatin1(
                  QCryptographicHash::hash(nomVerrou.toLatin1(), QCryptographicHash::Sha256)
                      .toHex()
                      .left(24));
    return nom + QStringLiteral(".sock");
}

} // namespace joyfall
