// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Skin and settings files opened once, checked on the open descriptor, then read from it.
#pragma once

#include <optional>
#include <QByteArray>
#include <QString>

namespace joyfall {

// Whether a symbolic link as the last part of a path is followed. Folders on the way are always
// followed: a player's skins may well sit in a linked folder.
enum class Liens { Suivis, Refuses };

// A file opened without blocking (a FIFO or a device swapped in for a file must not hang the
// game), then checked on the descriptor itself: a regular file no larger than the limit. What is
// read afterwards is what was checked, never a file swapped in after the check.
class FichierOuvert {
public:
    enum class Etat {
        Ouvert,
        Absent, // nothing by that name (or a folder on the way is missing)
        Refuse, // something is there but is not a regular file within the limit, or a refused
                // link, or it cannot be opened
    };

    static FichierOuvert ouvrir(const QString& chemin, qint64 tailleMax, Liens liens);

    FichierOuvert(FichierOuvert&& autre) noexcept;
    FichierOuvert& operator=(FichierOuvert&& autre) noexcept;
    FichierOuvert(const FichierOuvert&) = delete;
    FichierOuvert& operator=(const FichierOuvert&) = delete;
    ~FichierOuvert();

    Etat etat() const { return etat_; }
    int descripteur() const { return fd_; } // -1 unless Ouvert
    qint64 taille() const { return taille_; }

    // The whole file from the descriptor; nothing when reading fails or the file has grown past
    // the limit since it was opened.
    std::optional<QByteArray> lireTout();

private:
    FichierOuvert(Etat etat, int fd, qint64 taille, qint64 tailleMax)
        : etat_(etat), fd_(fd), taille_(taille), tailleMax_(tailleMax) {}

    Etat etat_;
    int fd_;
    qint64 taille_;
    qint64 tailleMax_;
};

// Writes a file that must be a plain file of our own, never through a symbolic link: the bytes
// go to a new file created beside it (exclusively, under a temporary name), which is then renamed
// into place. Nothing there yet: the file is created (and nothing that appears meanwhile is
// replaced). A regular file there: it is replaced. Anything else there (a link, even a dangling
// one, a folder, a FIFO): left alone, and false is returned. On any failure the old file is
// untouched and no temporary file is left; the reason goes to erreur when asked.
bool ecrireFichierRegulier(const QString& chemin, const QByteArray& octets,
                           QString* erreur = nullptr);

} // namespace joyfall
