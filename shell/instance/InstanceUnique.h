// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One running copy per executable file name and per user, through a kernel-held file lock.
#pragma once

#include <QString>

namespace joyfall {

// The lock is a file of a private per-user folder named after the executable, locked with
// flock(). The kernel drops the lock when the process ends, however it ends, so a crashed copy
// never blocks the next one. The lock is held while this object lives: keep it alive for the
// whole run (create it first thing in main()). The socket a second start speaks to lives
// beside it (cheminSocket()).
class InstanceUnique {
public:
    // dossierVerrous: where lock files go, a folder of our own (created private when missing,
    // its parents too); empty when there is no safe place, and the game runs unguarded.
    explicit InstanceUnique(QString dossierVerrous);
    ~InstanceUnique();
    InstanceUnique(const InstanceUnique&) = delete;
    InstanceUnique& operator=(const InstanceUnique&) = delete;

    // Takes the lock of this executable name (only the file name counts, folders are ignored).
    // False only when another copy holds it. When no lock can be set up at all (no usable
    // folder, no file), the game runs anyway: true, and verrouTenu() stays false.
    [[nodiscard]] bool acquerir(const QString& nomExecutable);
    bool verrouTenu() const { return fd_ >= 0; }

    // The activation socket of the copy that holds (or would hold) the lock, beside the lock
    // file: served by the holder, spoken to by a refused copy. Empty before acquerir() and
    // when the copy runs unguarded.
    QString cheminSocket() const { return socket_; }

    // File name of the running executable as it is on disk; empty if the system hides it.
    static QString nomExecutableCourant();

    // The per-user folder, the same for every process of the user whatever its environment:
    // "Joyfall2" in the session's runtime folder /run/user/<uid> when that is a private folder
    // of this user; else "instance" in the settings folder `dossierReglages` (the folder of the
    // store itself, so two copies that share a store always share the lock). The variable
    // JOYFALL2_INSTANCE_DIR, when it holds an absolute path, replaces both: tests keep their
    // copies apart from the player's game with it. Nothing is created here.
    static QString dossierVerrousParDefaut(const QString& dossierReglages);
    // The same choice with the session folder given (tests).
    static QString choisirDossierVerrous(const QString& dossierSession,
                                         const QString& dossierReglages);

    // Creates `chemin` (mode 0700) when missing, and accepts it only if it is a real folder
    // (not a symbolic link) owned by this user; removes any rights of group and others.
    static bool preparerDossierPrive(const QString& chemin);

    // Lock file name for an executable name: distinct names always give distinct files.
    static QString nomFichierVerrou(const QString& nomExecutable);
    // Socket file name derived from a lock file name; short enough for a socket address.
    static QString nomFichierSocket(const QString& nomVerrou);

private:
    QString dossier_;
    QString socket_;
    int fd_ = -1;
};

} // namespace joyfall
