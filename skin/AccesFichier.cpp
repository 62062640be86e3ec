// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Skin and settings files opened once, checked on the open descriptor, then read from it.
#include "skin/AccesFichier.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace joyfall {

namespace {

QString raisonSysteme(int erreur) {
    return QString::fromLocal8Bit(std::strerror(erreur));
}

bool toutEcrire(int fd, const QByteArray& octets) {
    const char* p = octets.constData();
    qsizetype reste = octets.size();
    while (reste > 0) {
        const ssize_t n = ::write(fd, p, size_t(reste));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = ENOSPC;
            return false;
        }
        p += n;
        reste -= n;
    }
    return true;
}

} // namespace

FichierOuvert FichierOuvert::ouvrir(const QString& chemin, qint64 tailleMax, Liens liens) {
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer forever.
    int drapeaux = O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
    if (liens == Liens::Refuses) drapeaux |= O_NOFOLLOW;
    const QByteArray nom = QFile::encodeName(chemin);
    int fd;
    do {
        fd = ::open(nom.constData(), drapeaux);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        const bool absent = errno == ENOENT || errno == ENOTDIR;
        return FichierOuvert(absent ? Etat::Absent : Etat::Refuse, -1, 0, tailleMax);
    }
    struct stat s {};
    if (::fstat(fd, &s) != 0 || !S_ISREG(s.st_mode) || s.st_size > tailleMax) {
        ::close(fd);
        return FichierOuvert(Etat::Refuse, -1, 0, tailleMax);
    }
    // A regular file never blocks; plain reads from here on.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return FichierOuvert(Etat::Ouvert, fd, s.st_size, tailleMax);
}

FichierOuvert::FichierOuvert(FichierOuvert&& autre) noexcept
    : etat_(autre.etat_), fd_(std::exchange(autre.fd_, -1)), taille_(autre.taille_),
      tailleMax_(autre.tailleMax_) {}

FichierOuvert& FichierOuvert::operator=(FichierOuvert&& autre) noexcept {
    if (this != &autre) {
        if (fd_ >= 0) ::close(fd_);
        etat_ = autre.etat_;
        fd_ = std::exchange(autre.fd_, -1);
        taille_ = autre.taille_;
        tailleMax_ = autre.tailleMax_;
    }
    return *this;
}

FichierOuvert::~FichierOuvert() {
    if (fd_ >= 0) ::close(fd_);
}

std::optional<QByteArray> FichierOuvert::lireTout() {
    if (fd_ < 0) return std::nullopt;
    // Room for one byte more than the size seen at opening, to notice a file that has grown.
    QByteArray octets(qsizetype(std::min(taille_, tailleMax_)) + 1, Qt::Uninitialized);
    qsizetype lus = 0;
    for (;;) {
        if (lus == octets.size()) {
            if (lus > tailleMax_) return std::nullopt;
            octets.resize(std::min<qsizetype>(lus * 2, qsizetype(tailleMax_) + 1));
        }
        const ssize_t n = ::pread(fd_, octets.data() + lus, size_t(octets.size() - lus), lus);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::nullopt;
        if (n == 0) break;
        lus += n;
    }
    if (lus > tailleMax_) return std::nullopt;
    octets.resize(lus);
    octets.squeeze();
    return octets;
}

bool ecrireFichierRegulier(const QString& chemin, const QByteArray& octets, QString* erreur) {
    const auto echec = [erreur](const QString& raison) {
        if (erreur) *erreur = raison;
        return false;
    };
    const QByteArray cible = QFile::encodeName(chemin);
    struct stat s {};
    bool remplacer = false;
    if (::lstat(cible.constData(), &s) == 0) {
        if (!S_ISREG(s.st_mode))
            return echec(QStringLiteral("something that is not a regular file is in the way"));
        remplacer = true;
    } else if (errno != ENOENT) {
        return echec(raisonSysteme(errno));
    }

    // A name of our own beside the target, created exclusively: nothing that already lies there
    // (a planted link included) is ever opened.
    QByteArray temporaire;
    int fd = -1;
    for (int essai = 0; essai < 16 && fd < 0; ++essai) {
        temporaire =
            cible + '.' + QByteArray::number(QRandomGenerator::global()->generate64(), 36) + ".tmp";
        fd = ::open(temporaire.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                    0666);
        if (fd < 0 && errno != EEXIST) return echec(raisonSysteme(errno));
    }
    if (fd < 0) return echec(raisonSysteme(EEXIST));
    if (remplacer) ::fchmod(fd, s.st_mode & 07777); // the file keeps its permissions

    const bool ecrit = toutEcrire(fd, octets) && ::fsync(fd) == 0;
    const int erreurEcriture = errno;
    ::close(fd);
    if (!ecrit) {
        ::unlink(temporaire.constData());
        return echec(raisonSysteme(erreurEcriture));
    }

    int resultat;
    if (remplacer) {
        resultat = ::rename(temporaire.constData(), cible.constData());
    } else {
        // Only if the name is still free: a link planted meanwhile stays as it is.
        resultat = ::renameat2(AT_FDCWD, temporaire.constData(), AT_FDCWD, cible.constData(),
                               RENAME_NOREPLACE);
        if (resultat != 0 && (errno == EINVAL || errno == ENOSYS)) {
            // A file system without that flag: a hard link fails the same way on any name there.
            resultat = ::link(temporaire.constData(), cible.constData());
            if (resultat == 0) ::unlink(temporaire.constData());
        }
    }
    if (resultat != 0) {
        const int raison = errno;
        ::unlink(temporaire.constData());
        return echec(raisonSysteme(raison));
    }
    return true;
}

} // namespace joyfall
