// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Skin and settings files: read once from a checked descriptor, written by one atomic writer.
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

// What became of a write.
enum class Ecriture {
    Ecrite,
    Laissee, // something the game did not make stands at the name (a link, a FIFO, a folder):
             // left alone
    Echouee, // the old file, if any, is as it was
};

// The one writer of every file the game writes. The bytes go to a new file created beside the
// target (exclusively, under a temporary name, never through a link), are synced to the disk,
// and that file is then renamed over the name: a reader, a kill or a power cut finds the old file
// or the new one, never a part of either. Nothing is written once the destructor runs before
// terminer(), and no temporary file is left.
//
// Liens::Refuses, for the files the game generates (the built-in skins, description files): a
// link at the name was not made by the game (a skin pack may ship one pointing at any file of the
// player), so it is left alone, like anything else there that is not a regular file: Laissee.
// A name free when the write starts is taken only if it is still free at the rename.
// Liens::Suivis, for the settings store: a link at the name is the player's own (a dotfile
// manager's), and the file it leads to is replaced, in its own folder (cheminReel); the link
// stays a link.
class EcritureAtomique {
public:
    EcritureAtomique(const QString& chemin, Liens liens);
    ~EcritureAtomique();
    EcritureAtomique(const EcritureAtomique&) = delete;
    EcritureAtomique& operator=(const EcritureAtomique&) = delete;

    // Appends to the new file; false once anything failed (the rest is then ignored).
    bool ecrire(QByteArrayView octets);
    // Syncs and renames into place; the reason of a failure goes to `erreur` when asked.
    Ecriture terminer(QString* erreur = nullptr);

private:
    void abandonner();

    QByteArray cible_;      // the name replaced
    QByteArray temporaire_; // the new file beside it, until the rename
    int fd_ = -1;
    bool remplacer_ = false; // a regular file was there: it is replaced
    Ecriture etat_ = Ecriture::Ecrite;
    QString erreur_;
};

// The whole file in one atomic write (see EcritureAtomique).
Ecriture ecrireFichierAtomique(const QString& chemin, QByteArrayView octets, Liens liens,
                               QString* erreur = nullptr);

// Where a file really is: the links at its name followed (at most 40 of them), its folder made
// canonical; the same answer for every path that leads to it, also when it does not exist yet.
QString cheminReel(const QString& chemin);

} // namespace joyfall
