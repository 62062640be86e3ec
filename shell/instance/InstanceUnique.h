// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One running copy per executable file name and per settings store, through Qt's lock files.
#pragma once

#include <memory>
#include <QString>

class QLockFile;

namespace joyfall {

// Two locks of a private per-user folder, taken with QLockFile: one named after the executable
// (the game's own rule: one copy per executable name) and one per settings store, keyed by the
// store's real place (two programs never share a store, whatever their names: each pause's save
// would overwrite the other's game). Each lock is held while this object lives; the activation
// socket of each lies beside it, served by the copy that holds the lock.
//
// The lock files hold the holder's process id, host and boot id, and the holder keeps a flock()
// on its open file. Qt removes a lock file as stale only once it can take that flock itself,
// which the kernel grants only when the holder has ended, however it ended (SIGKILL included): a
// copy whose lock looks stale (its process id reused, the host renamed, the file older than
// AgeVerrouAbandonneMs) still keeps every other copy out while it runs.
class InstanceUnique {
public:
    // Qt's age after which a lock file whose holder it cannot see (a process id reused by a
    // program of the same name, another host name) is taken for abandoned; a running holder is
    // never removed (see above). Only then does the age matter, so it is short.
    static constexpr int AgeVerrouAbandonneMs = 3000;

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
    // Takes the lock of the settings store at `cheminMagasin` (its real place counts: a link
    // to it, or a path through a linked folder, is the same store). Taken before the store is
    // read. False only when another program holds it; unguarded as above otherwise.
    [[nodiscard]] bool acquerirMagasin(const QString& cheminMagasin);
    bool verrouTenu() const;
    // Gives both locks up (their files go); the destructor does it too.
    void liberer();

    // The activation sockets of the copy that holds (or would hold) each lock: served by the
    // holder, spoken to by a refused copy. Empty before the matching acquerir() and when the
    // copy runs unguarded.
    QString cheminSocket() const { return executable_.socket; }
    QString cheminSocketMagasin() const { return magasin_.socket; }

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

    // Lock file names: distinct executable names, and distinct stores, always give distinct
    // files, and never the same file for a name and a store.
    static QString nomFichierVerrou(const QString& nomExecutable);
    static QString nomFichierVerrouMagasin(const QString& cheminMagasin);
    // Socket file name derived from a lock file name; short enough for a socket address.
    static QString nomFichierSocket(const QString& nomVerrou);

private:
    struct Verrou {
        std::unique_ptr<QLockFile> fichier;
        QString socket;
    };
    bool prendre(Verrou& verrou, const QString& nomVerrou);

    QString dossier_;
    Verrou executable_;
    Verrou magasin_;
};

} // namespace joyfall
