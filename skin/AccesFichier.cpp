// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Skin and settings files: read once from a checked descriptor, written by one atomic writer.
#include "skin/AccesFichier.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <QDateTime>
#include <QDir>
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

bool toutEcrire(int fd, QByteArrayView octets) {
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

// The temporary name of a write to `cible`: its name, a random number in base 36, ".tmp".
QByteArray nomTemporaire(const QByteArray& cible) {
    return cible + '.' + QByteArray::number(QRandomGenerator::global()->generate64(), 36) + ".tmp";
}

// A write killed between its temporary file and the rename (SIGKILL, a power cut) leaves that file
// behind. Once a write of the same name succeeds, such files older than any write lasts are
// removed; only names of exactly that shape go, never a player's "Joyfall2.ini.backup".
void oublierRestes(const QByteArray& cible) {
    const QFileInfo info(QFile::decodeName(cible));
    const QString prefixe = info.fileName() + u'.';
    const QDir dossier = info.dir();
    const QDateTime limite = QDateTime::currentDateTimeUtc().addSecs(-60);
    for (const QFileInfo& reste : dossier.entryInfoList(
             {prefixe + QStringLiteral("*.tmp")}, QDir::Files | QDir::Hidden | QDir::System)) {
        const QString milieu = reste.fileName().mid(prefixe.size()).chopped(4);
        const bool forme = !milieu.isEmpty() && milieu.size() <= 13 &&
                           std::all_of(milieu.begin(), milieu.end(), [](QChar c) {
                               return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z');
                           });
        if (forme && !reste.isSymLink() && reste.lastModified().toUTC() < limite)
            ::unlink(QFile::encodeName(reste.filePath()).constData());
    }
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

QString cheminReel(const QString& chemin) {
    QString courant = QFileInfo(chemin).absoluteFilePath();
    for (int saut = 0; saut < 40; ++saut) {
        char cible[PATH_MAX];
        const ssize_t n = ::readlink(QFile::encodeName(courant).constData(), cible, sizeof cible);
        if (n <= 0 || n >= ssize_t(sizeof cible)) break; // not a link (or missing)
        // A relative target is relative to the link's own folder, links on the way included: no
        // lexical clean-up of "..", which would be wrong past a linked folder.
        const QString suite = QFile::decodeName(QByteArray(cible, n));
        courant = QDir::isAbsolutePath(suite) ? suite : QFileInfo(courant).path() + u'/' + suite;
    }
    const QFileInfo fichier(courant);
    const QString dossier = QFileInfo(fichier.path()).canonicalFilePath();
    return dossier.isEmpty() ? QDir::cleanPath(courant) : dossier + u'/' + fichier.fileName();
}

EcritureAtomique::EcritureAtomique(const QString& chemin, Liens liens)
    : cible_(QFile::encodeName(liens == Liens::Suivis ? cheminReel(chemin) : chemin)) {
    struct stat s {};
    if (::lstat(cible_.constData(), &s) == 0) {
        if (!S_ISREG(s.st_mode)) {
            etat_ = Ecriture::Laissee;
            erreur_ = S_ISLNK(s.st_mode)
                          ? QStringLiteral("a symbolic link the game did not make is in the way")
                          : QStringLiteral("something that is not a regular file is in the way");
            return;
        }
        remplacer_ = true;
    } else if (errno != ENOENT) {
        etat_ = Ecriture::Echouee;
        erreur_ = raisonSysteme(errno);
        return;
    }

    // A name of our own beside the target, created exclusively: nothing that already lies there
    // (a planted link included) is ever opened.
    for (int essai = 0; essai < 16 && fd_ < 0; ++essai) {
        temporaire_ = nomTemporaire(cible_);
        do {
            fd_ = ::open(temporaire_.constData(),
                         O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        } while (fd_ < 0 && errno == EINTR);
        if (fd_ < 0 && errno != EEXIST) break;
    }
    if (fd_ < 0) {
        etat_ = Ecriture::Echouee;
        erreur_ = raisonSysteme(errno);
        return;
    }
    if (remplacer_) ::fchmod(fd_, s.st_mode & 07777); // the file keeps its permissions
}

EcritureAtomique::~EcritureAtomique() {
    abandonner();
}

void EcritureAtomique::abandonner() {
    if (fd_ < 0) return;
    ::close(fd_);
    fd_ = -1;
    ::unlink(temporaire_.constData());
}

bool EcritureAtomique::ecrire(QByteArrayView octets) {
    if (fd_ < 0) return false;
    if (toutEcrire(fd_, octets)) return true;
    etat_ = Ecriture::Echouee;
    erreur_ = raisonSysteme(errno);
    abandonner();
    return false;
}

Ecriture EcritureAtomique::terminer(QString* erreur) {
    const auto fin = [&](Ecriture e) {
        if (e != Ecriture::Ecrite && erreur) *erreur = erreur_;
        return e;
    };
    if (fd_ < 0) return fin(etat_);
    // The data must be on disk before the rename makes it the file: after a power cut, a rename
    // that outran its data would leave an empty file in place of the old one.
    if (::fsync(fd_) != 0) {
        erreur_ = raisonSysteme(errno);
        abandonner();
        return fin(etat_ = Ecriture::Echouee);
    }
    ::close(fd_);
    fd_ = -1;

    int resultat;
    if (remplacer_) {
        resultat = ::rename(temporaire_.constData(), cible_.constData());
    } else {
        // Only if the name is still free: a link planted meanwhile stays as it is.
        resultat = ::renameat2(AT_FDCWD, temporaire_.constData(), AT_FDCWD, cible_.constData(),
                               RENAME_NOREPLACE);
        if (resultat != 0 && (errno == EINVAL || errno == ENOSYS)) {
            // A file system without that flag: a hard link fails the same way on any name there.
            resultat = ::link(temporaire_.constData(), cible_.constData());
            if (resultat == 0) ::unlink(temporaire_.constData());
        }
    }
    if (resultat != 0) {
        erreur_ = raisonSysteme(errno);
        ::unlink(temporaire_.constData());
        return fin(etat_ = Ecriture::Echouee);
    }
    oublierRestes(cible_);
    return fin(Ecriture::Ecrite);
}

Ecriture ecrireFichierAtomique(const QString& chemin, QByteArrayView octets, Liens liens,
                               QString* erreur) {
    EcritureAtomique ecriture(chemin, liens);
    ecriture.ecrire(octets);
    return ecriture.terminer(erreur);
}

} // namespace joyfall
