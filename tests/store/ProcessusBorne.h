// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a check in a child process with a memory ceiling and a time limit: a check that would
// exhaust memory or block forever fails its test instead of stalling or starving the run.
#pragma once

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <exception>
#include <fstream>
#include <functional>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#define JOYFALL_SOUS_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define JOYFALL_SOUS_ASAN 1
#endif
#endif

namespace joyfall::test {

// The address space the process uses now, in bytes.
inline long long espaceAdresses() {
    std::ifstream statut("/proc/self/status");
    std::string ligne;
    while (std::getline(statut, ligne))
        if (ligne.rfind("VmSize:", 0) == 0) return std::stoll(ligne.substr(7)) * 1024;
    return 0;
}

// Runs `verification` in a child whose address space may grow by at most `memoireEnPlus` bytes
// (when positive; not under AddressSanitizer, which needs terabytes of it) and which is killed
// after `secondes`. Returns an empty text when the check returned true, else what went wrong.
inline std::string executerBorne(const std::function<bool()>& verification, long long memoireEnPlus,
                                 int secondes) {
    std::fflush(nullptr);
    const pid_t enfant = ::fork();
    if (enfant < 0) return "fork failed";
    if (enfant == 0) {
#ifndef JOYFALL_SOUS_ASAN
        if (memoireEnPlus > 0) {
            const long long plafond = espaceAdresses() + memoireEnPlus;
            const rlimit limite{rlim_t(plafond), rlim_t(plafond)};
            ::setrlimit(RLIMIT_AS, &limite);
        }
#else
        (void)memoireEnPlus;
#endif
        bool reussi = false;
        try {
            reussi = verification();
        } catch (const std::exception&) {
            ::_exit(3); // std::bad_alloc: the ceiling was reached
        }
        ::_exit(reussi ? 0 : 1);
    }
    int statut = 0;
    for (int attente = 0; attente < secondes * 100; ++attente) {
        if (::waitpid(enfant, &statut, WNOHANG) == enfant) {
            if (WIFEXITED(statut) && WEXITSTATUS(statut) == 0) return {};
            if (WIFEXITED(statut) && WEXITSTATUS(statut) == 1) return "the check failed";
            if (WIFEXITED(statut) && WEXITSTATUS(statut) == 3) return "out of memory";
            if (WIFSIGNALED(statut))
                return "killed by signal " + std::to_string(WTERMSIG(statut)) + " (out of memory?)";
            return "exit status " + std::to_string(WEXITSTATUS(statut));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ::kill(enfant, SIGKILL);
    ::waitpid(enfant, &statut, 0);
    return "still running after " + std::to_string(secondes) + " s: blocked";
}

} // namespace joyfall::test

namespace joyfall::test {

// Calls `charger` `fois` times while another thread swaps `cible` between a regular file holding
// `contenu` and a FIFO, as fast as it can (each swap is one atomic rename, so the name is never
// missing). A reader that checks the name and then opens it again by name sooner or later opens
// the FIFO and waits for a writer that never comes. Runs in a child process with a time limit;
// returns an empty text when every call returned.
inline std::string chargerPendantEchanges(const std::string& cible, const std::string& contenu,
                                          const std::function<void()>& charger, int fois) {
    return executerBorne(
        [&] {
            const std::string regulier = cible + ".regular", tube = cible + ".fifo",
                              temporaire = cible + ".swap";
            if (FILE* f = std::fopen(regulier.c_str(), "wb")) {
                std::fwrite(contenu.data(), 1, contenu.size(), f);
                std::fclose(f);
            }
            if (::mkfifo(tube.c_str(), 0600) != 0 || ::link(regulier.c_str(), cible.c_str()) != 0)
                return false;
            std::atomic<bool> fin{false};
            std::thread echangeur([&] {
                while (!fin) {
                    for (const std::string* source : {&tube, &regulier}) {
                        ::link(source->c_str(), temporaire.c_str());
                        ::rename(temporaire.c_str(), cible.c_str());
                    }
                }
            });
            for (int i = 0; i < fois; ++i) charger();
            fin = true;
            echangeur.join();
            for (const std::string* nom : {&regulier, &tube, &temporaire, &cible})
                ::unlink(nom->c_str());
            return true;
        },
        0, 60);
}

} // namespace joyfall::test
