// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Test helpers: the real program in fresh folders, started, watched until idle, stopped or killed.
#pragma once

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace joyfall::test {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

inline std::string LireFichier(const fs::path& f) {
    std::ifstream in(f, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

inline void EcrireFichier(const fs::path& f, const std::string& octets) {
    std::ofstream out(f, std::ios::binary | std::ios::trunc);
    out << octets;
}

// A private tree removed at the end: config, data and runtime folders of one player.
class DossierTemporaire {
public:
    DossierTemporaire() {
        std::string modele = (fs::temp_directory_path() / "joyfall-dur-XXXXXX").string();
        racine_ = mkdtemp(modele.data());
    }
    ~DossierTemporaire() {
        std::error_code ec;
        fs::remove_all(racine_, ec);
    }
    const fs::path& racine() const { return racine_; }

private:
    fs::path racine_;
};

// The environment of one run of the game: its folders, no sound device, no display.
struct Environnement {
    fs::path config, donnees, execution;

    explicit Environnement(const fs::path& racine)
        : config(racine / "config"), donnees(racine / "data"), execution(racine / "run") {
        fs::create_directories(config);
        fs::create_directories(donnees);
        fs::create_directories(execution);
        fs::permissions(execution, fs::perms::owner_all, fs::perm_options::replace);
    }
    fs::path magasin() const { return config / "Joyfall2" / "Joyfall2.ini"; }

    std::vector<std::string> variables() const {
        std::map<std::string, std::string> v;
        for (char** e = environ; *e; ++e) {
            const std::string s = *e;
            const auto egal = s.find('=');
            if (egal != std::string::npos) v[s.substr(0, egal)] = s.substr(egal + 1);
        }
        v["HOME"] = config.parent_path().string();
        v["XDG_CONFIG_HOME"] = config.string();
        v["XDG_DATA_HOME"] = donnees.string();
        v["XDG_RUNTIME_DIR"] = execution.string();
        // The single-instance lock of this run, never the player's session folder.
        v["JOYFALL2_INSTANCE_DIR"] = (execution / "instance").string();
        v["QT_QPA_PLATFORM"] = "offscreen";
        v["SDL_AUDIODRIVER"] = "dummy";
        // A first start speaks the desktop's language: these runs have a French desktop.
        v["LC_ALL"] = "C.UTF-8";
        v["LANGUAGE"] = "fr";
        std::vector<std::string> liste;
        for (const auto& [cle, valeur] : v) liste.push_back(cle + "=" + valeur);
        return liste;
    }
};

// One process of the program (or of a helper), with its stderr kept in a file.
class Processus {
public:
    Processus(const std::string& programme, const std::vector<std::string>& arguments,
              const std::vector<std::string>& variables, const fs::path& sortieErreur) {
        // Everything is prepared before fork: the child only redirects and executes.
        std::vector<char*> argv{const_cast<char*>(programme.c_str())};
        for (const auto& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        std::vector<char*> envp;
        for (const auto& v : variables) envp.push_back(const_cast<char*>(v.c_str()));
        envp.push_back(nullptr);
        const std::string erreur = sortieErreur.string();
        pid_ = fork();
        if (pid_ == 0) {
            const int nul = open("/dev/null", O_RDWR);
            const int err = open(erreur.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            dup2(nul, 0);
            dup2(nul, 1);
            dup2(err >= 0 ? err : nul, 2);
            execve(programme.c_str(), argv.data(), envp.data());
            _exit(127);
        }
    }
    ~Processus() {
        if (!fini_ && pid_ > 0) {
            kill(pid_, SIGKILL);
            attendre();
        }
    }
    Processus(const Processus&) = delete;
    Processus& operator=(const Processus&) = delete;

    pid_t pid() const { return pid_; }

    // The program has started and now sleeps in its event loop: asleep, and no CPU time used
    // over several samples. False if it ended or did not settle within the delay.
    bool attendreRepos(std::chrono::milliseconds delai) {
        const auto limite = std::chrono::steady_clock::now() + delai;
        long precedent = -1;
        int calmes = 0;
        while (std::chrono::steady_clock::now() < limite) {
            std::this_thread::sleep_for(40ms);
            if (termine()) return false;
            char etat = '?';
            long cpu = 0;
            if (!Stat(etat, cpu)) return false;
            calmes = (etat == 'S' && cpu == precedent) ? calmes + 1 : 0;
            precedent = cpu;
            if (calmes >= 4) return true;
        }
        return false;
    }

    // True once the process has ended; its status is then in statut().
    bool termine() {
        if (fini_) return true;
        int s = 0;
        if (waitpid(pid_, &s, WNOHANG) == pid_) {
            fini_ = true;
            statut_ = s;
        }
        return fini_;
    }

    int attendre() {
        if (!fini_) {
            int s = 0;
            while (waitpid(pid_, &s, 0) < 0 && errno == EINTR) {
            }
            fini_ = true;
            statut_ = s;
        }
        return statut_;
    }

    // Waits at most `delai` for the end; false if the process still runs.
    bool attendrePendant(std::chrono::milliseconds delai) {
        const auto limite = std::chrono::steady_clock::now() + delai;
        while (!termine()) {
            if (std::chrono::steady_clock::now() >= limite) return false;
            std::this_thread::sleep_for(5ms);
        }
        return true;
    }

    void signal(int s) {
        if (!fini_) kill(pid_, s);
    }

    int statut() const { return statut_; }
    bool sortiNormalement() const {
        return fini_ && WIFEXITED(statut_) && WEXITSTATUS(statut_) == 0;
    }

    static std::string Decrire(int statut) {
        std::ostringstream s;
        if (WIFEXITED(statut))
            s << "exit " << WEXITSTATUS(statut);
        else if (WIFSIGNALED(statut))
            s << "signal " << WTERMSIG(statut);
        else
            s << "status " << statut;
        return s.str();
    }

private:
    bool Stat(char& etat, long& cpu) const {
        std::ifstream in("/proc/" + std::to_string(pid_) + "/stat");
        std::string ligne;
        if (!std::getline(in, ligne)) return false;
        // After the command name in parentheses: state, then 10 fields, then utime and stime.
        std::istringstream champs(ligne.substr(ligne.rfind(')') + 2));
        std::string ignore;
        long utime = 0, stime = 0;
        champs >> etat;
        for (int i = 0; i < 10; ++i) champs >> ignore;
        champs >> utime >> stime;
        cpu = utime + stime;
        return true;
    }

    pid_t pid_ = -1;
    bool fini_ = false;
    int statut_ = 0;
};

} // namespace joyfall::test
