// Single-instance lock: flock() on a file of a private per-user folder, held for the run.
#include "shell/instance/InstanceUnique.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <QCryptographicHash>
#include <QFile>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace joyfall {

namespace {

// Opens a folder that must be ours and closed to others; the checks are made on the open
// descriptor, so the folder cannot be swapped between the check and its use. A folder of our
// own making is made private; one given by the session is only checked.
int ouvrirDossierPrive(const QByteArray& chemin, bool leNotre) {
    if (chemin.isEmpty() || chemin[0] != '/') return -1;
    if (leNotre && mkdir(chemin.constData(), 0700) != 0 && errno != EEXIST) return -1;
    const int fd = open(chemin.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat st {};
    bool sur = fstat(fd, &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == geteuid();
    if (sur && leNotre && (st.st_mode & 077) != 0) sur = fchmod(fd, 0700) == 0;
    if (sur && !leNotre) sur = (st.st_mode & 022) == 0; // others could remove our lock file
    if (!sur) {
        close(fd);
        return -1;
    }
    return fd;
}

QByteArray dossierRepli() {
    return "/tmp/joyfall2-" + QByteArray::number(geteuid());
}

} // namespace

InstanceUnique::InstanceUnique(QString dossierVerrous) : dossier_(std::move(dossierVerrous)) {}

InstanceUnique::~InstanceUnique() {
    if (fd_ >= 0) close(fd_);
}

bool InstanceUnique::acquerir(const QString& nomExecutable) {
    if (fd_ >= 0) return true;
    const QString dossier = dossier_.isEmpty() ? dossierVerrousParDefaut() : dossier_;
    const int dfd = ouvrirDossierPrive(QFile::encodeName(dossier), !dossier_.isEmpty());
    if (dfd < 0) return true; // no safe place for a lock: play unguarded rather than not at all

    const QString nom = nomExecutable.mid(nomExecutable.lastIndexOf(QLatin1Char('/')) + 1);
    const int fd = openat(dfd, QFile::encodeName(nomFichierVerrou(nom)).constData(),
                          O_RDWR | O_CREAT | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0600);
    close(dfd);
    if (fd < 0) return true;
    int r;
    while ((r = flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    if (r != 0) {
        const bool prise = errno == EWOULDBLOCK;
        close(fd);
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

QString InstanceUnique::dossierVerrousParDefaut() {
    const QByteArray xdg = qgetenv("XDG_RUNTIME_DIR");
    for (const QByteArray& candidat : {xdg, dossierRepli()}) {
        const int fd = ouvrirDossierPrive(candidat, candidat != xdg);
        if (fd >= 0) {
            close(fd);
            return QFile::decodeName(candidat);
        }
    }
    return {};
}

bool InstanceUnique::preparerDossierPrive(const QString& chemin) {
    const int fd = ouvrirDossierPrive(QFile::encodeName(chemin), true);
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

} // namespace joyfall
