// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The real program on a full file system and on read-only folders.
// It runs and ends normally, the old store stays as it was, and the player is told once on
// stderr.
#include "tests/hardening/Processus.h"

#include <gtest/gtest.h>
#include <sys/mount.h>

namespace joyfall {
namespace {

using namespace test;

constexpr std::string_view MessageEchec = "Joyfall2: cannot save the settings";

// A small tmpfs mounted for the test and removed after it.
class Montage {
public:
    Montage(const fs::path& ou, const std::string& taille) : ou_(ou), options_("size=" + taille) {
        fs::create_directories(ou_);
        if (::mount("tmpfs", ou_.c_str(), "tmpfs", 0, (options_ + ",mode=0755").c_str()) == 0)
            monte_ = true;
        else
            erreur_ = std::strerror(errno);
    }
    ~Montage() {
        if (monte_) ::umount2(ou_.c_str(), MNT_DETACH);
    }
    bool monte() const { return monte_; }
    const std::string& erreur() const { return erreur_; }
    bool lectureSeule() {
        return ::mount(nullptr, ou_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, options_.c_str()) ==
               0;
    }

private:
    fs::path ou_;
    std::string options_;
    bool monte_ = false;
    std::string erreur_;
};

int Occurrences(const std::string& texte, std::string_view motif) {
    int n = 0;
    for (auto p = texte.find(motif); p != std::string::npos; p = texte.find(motif, p + 1)) ++n;
    return n;
}

// One run of the game: start, settle, SIGTERM, end. Returns what it wrote on stderr.
std::string Jouer(const Environnement& env, const fs::path& erreurs) {
    Processus p(JOYFALL2, {}, env.variables(), erreurs);
    EXPECT_TRUE(p.attendreRepos(60s)) << "the game did not settle\n" << LireFichier(erreurs);
    p.signal(SIGTERM);
    EXPECT_TRUE(p.attendrePendant(60s)) << "the game did not end on SIGTERM";
    EXPECT_TRUE(p.sortiNormalement()) << Processus::Decrire(p.statut()) << "\n"
                                      << LireFichier(erreurs);
    return LireFichier(erreurs);
}

// Language 8 is written back as 1 at shut-down, so the store always has something to save.
void DemanderUneEcriture(const fs::path& magasin) {
    std::string texte = LireFichier(magasin);
    const auto p = texte.find("Language=1");
    ASSERT_NE(p, std::string::npos) << texte;
    texte.replace(p, 10, "Language=8");
    EcrireFichier(magasin, texte);
}

TEST(Disk, FullFileSystemKeepsTheOldStoreAndSaysSoOnce) {
    DossierTemporaire tmp;
    const Environnement env(tmp.racine());
    Montage montage(env.config, "64k");
    if (!montage.monte()) GTEST_SKIP() << "cannot mount a tmpfs here: " << montage.erreur();
    const fs::path erreurs = tmp.racine() / "stderr";

    // A normal run makes the store; then the disk fills up.
    Jouer(env, erreurs);
    DemanderUneEcriture(env.magasin());
    const std::string avant = LireFichier(env.magasin());
    {
        std::ofstream plein(env.config / "plein", std::ios::binary);
        const std::string bloc(4096, 'x');
        while (plein.write(bloc.data(), bloc.size()) && plein.flush()) {
        }
    }
    for (int run = 0; run < 2; ++run) {
        const std::string sortie = Jouer(env, erreurs);
        EXPECT_EQ(Occurrences(sortie, MessageEchec), 1) << sortie;
        EXPECT_EQ(LireFichier(env.magasin()), avant);
    }
    // Nothing half-written is left to take the last bytes.
    int fichiers = 0;
    for (const auto& e : fs::directory_iterator(env.magasin().parent_path())) {
        ++fichiers;
        EXPECT_EQ(e.path(), env.magasin());
    }
    EXPECT_EQ(fichiers, 1);
}

TEST(Disk, ReadOnlyFoldersNeverStopTheGame) {
    DossierTemporaire tmp;
    const fs::path lectureSeule = tmp.racine() / "ro";
    Montage montage(lectureSeule, "2m"); // room for the default skin
    if (!montage.monte()) GTEST_SKIP() << "cannot mount a tmpfs here: " << montage.erreur();
    const fs::path erreurs = tmp.racine() / "stderr";

    // One player whose store and skin were made before the folder became read-only, and one
    // who starts there for the first time with nothing at all.
    const Environnement ancien(lectureSeule / "ancien");
    Jouer(ancien, erreurs);
    DemanderUneEcriture(ancien.magasin());
    const std::string avant = LireFichier(ancien.magasin());
    const Environnement nouveau(lectureSeule / "nouveau");
    fs::remove(nouveau.config);
    fs::remove(nouveau.donnees);
    ASSERT_TRUE(montage.lectureSeule()) << std::strerror(errno);

    for (const Environnement* env : {&ancien, &nouveau}) {
        Environnement executable = *env;
        // The lock needs a writable runtime folder; the game's files do not.
        executable.execution = tmp.racine() / "run";
        fs::create_directories(executable.execution);
        fs::permissions(executable.execution, fs::perms::owner_all, fs::perm_options::replace);
        const std::string sortie = Jouer(executable, erreurs);
        EXPECT_EQ(Occurrences(sortie, MessageEchec), 1) << sortie;
    }
    EXPECT_EQ(LireFichier(ancien.magasin()), avant);
    EXPECT_FALSE(fs::exists(nouveau.config));
}

} // namespace
} // namespace joyfall
