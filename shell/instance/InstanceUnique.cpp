// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One running copy per executable name and per store: QLockFile in a private per-user folder.
#include "shell/instance/InstanceUnique.h"

#include "skin/AccesFichier.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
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
    liberer();
}

void InstanceUnique::liberer() {
    for (Verrou* v : {&magasin_, &executable_})
        if (v->fichier) v->fichier->unlock();
}

bool InstanceUnique::verrouTenu() const {
    return executable_.fichier && executable_.fichier->isLocked();
}

bool InstanceUnique::prendre(Verrou& verrou, const QString& nomVerrou) {
    if (verrou.fichier && verrou.fichier->isLocked()) return true;
    if (dossier_.isEmpty()) return true; // no safe place: play unguarded rather than not at all
    // The parents of a folder of the settings are the player's own; only the last is checked.
    const QString parent = QFileInfo(dossier_).path();
    if (!QFileInfo::exists(parent)) QDir().mkpath(parent);
    if (!preparerDossierPrive(dossier_)) return true;

    verrou.socket = dossier_ + u'/' + nomFichierSocket(nomVerrou);
    verrou.fichier = std::make_unique<QLockFile>(dossier_ + u'/' + nomVerrou);
    verrou.fichier->setStaleLockTime(AgeVerrouAbandonneMs);
    if (verrou.fichier->tryLock(0)) return true;
    const bool prise = verrou.fichier->error() == QLockFile::LockFailedError;
    verrou.fichier.reset();
    if (!prise) verrou.socket.clear(); // unguarded: the socket is not ours to serve
    return !prise;
}

bool InstanceUnique::acquerir(const QString& nomExecutable) {
    const QString nom = nomExecutable.mid(nomExecutable.lastIndexOf(u'/') + 1);
    return prendre(executable_, nomFichierVerrou(nom));
}

bool InstanceUnique::acquerirMagasin(const QString& cheminMagasin) {
    return prendre(magasin_, nomFichierVerrouMagasin(cheminMagasin));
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

QString InstanceUnique::nomFichierVerrouMagasin(const QString& cheminMagasin) {
    // An executable's lock always starts with "joyfall2-": no store can take its name.
    return QStringLiteral("magasin+") +
           QString::fromLatin1(
               QCryptographicHash::hash(QFile::encodeName(cheminReel(cheminMagasin)),
                                        QCryptographicHash::Sha256)
                   .toHex()
                   .left(32)) +
           QStringLiteral(".lock");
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
