// One running copy per executable file name and per user, through a kernel-held file lock.
#pragma once

#include <QString>

namespace joyfall {

// The lock is a file of the user's private runtime folder named after the executable,
// locked with flock(). The kernel drops the lock when the process ends, however it ends, so a
// crashed copy never blocks the next one. The lock is held while this object lives: keep it
// alive for the whole run (create it first thing in main()).
class InstanceUnique {
public:
    // dossierVerrous: where lock files go; empty for the usual per-user folder.
    explicit InstanceUnique(QString dossierVerrous = {});
    ~InstanceUnique();
    InstanceUnique(const InstanceUnique&) = delete;
    InstanceUnique& operator=(const InstanceUnique&) = delete;

    // Takes the lock of this executable name (only the file name counts, folders are ignored).
    // False only when another copy holds it. When no lock can be set up at all (no usable
    // folder, no file), the game runs anyway: true, and verrouTenu() stays false.
    [[nodiscard]] bool acquerir(const QString& nomExecutable);
    bool verrouTenu() const { return fd_ >= 0; }

    // File name of the running executable as it is on disk; empty if the system hides it.
    static QString nomExecutableCourant();

    // The per-user folder: $XDG_RUNTIME_DIR when it is a private folder of this user, else
    // /tmp/joyfall2-<uid>, created when missing. Empty when neither is safe to use.
    static QString dossierVerrousParDefaut();

    // Creates `chemin` (mode 0700) when missing, and accepts it only if it is a real folder
    // (not a symbolic link) owned by this user; removes any rights of group and others.
    static bool preparerDossierPrive(const QString& chemin);

    // Lock file name for an executable name: distinct names always give distinct files.
    static QString nomFichierVerrou(const QString& nomExecutable);

private:
    QString dossier_;
    int fd_ = -1;
};

} // namespace joyfall
