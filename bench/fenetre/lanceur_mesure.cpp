// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Starts a program, times exec to its window's mapping and first painted picture, then its idle
// CPU and peak memory.
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace {

long long maintenantNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

// utime + stime of a process, in clock ticks; -1 when it cannot be read.
long long tempsCpu(pid_t pid) {
    char chemin[64];
    std::snprintf(chemin, sizeof chemin, "/proc/%d/stat", static_cast<int>(pid));
    FILE* f = std::fopen(chemin, "r");
    if (!f) return -1;
    char ligne[4096];
    const bool lu = std::fgets(ligne, sizeof ligne, f) != nullptr;
    std::fclose(f);
    if (!lu) return -1;
    const char* p = std::strrchr(ligne, ')'); // the command name may hold spaces
    if (!p) return -1;
    unsigned long long utime = 0, stime = 0;
    // Fields after the name: state(3) ... utime(14) stime(15).
    if (std::sscanf(p + 2, "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %llu %llu", &utime,
                    &stime) != 2)
        return -1;
    return static_cast<long long>(utime + stime);
}

// CPU time of every thread of a process, in nanoseconds (the scheduler's own count, exact
// where utime/stime come in 10 ms steps); -1 when it cannot be read. A thread that ends
// between two readings takes its time with it, so measure once start-up threads are gone.
long long tempsCpuNs(pid_t pid) {
    char chemin[64];
    std::snprintf(chemin, sizeof chemin, "/proc/%d/task", static_cast<int>(pid));
    DIR* dossier = opendir(chemin);
    if (!dossier) return -1;
    long long total = 0;
    while (const dirent* e = readdir(dossier)) {
        if (e->d_name[0] == '.') continue;
        char fichier[512];
        std::snprintf(fichier, sizeof fichier, "%s/%s/schedstat", chemin, e->d_name);
        if (FILE* f = std::fopen(fichier, "r")) {
            long long ns = 0;
            if (std::fscanf(f, "%lld", &ns) == 1) total += ns;
            std::fclose(f);
        }
    }
    closedir(dossier);
    return total;
}

// Times the scheduler ran the threads of a process (the third field of each thread's schedstat:
// every wake-up costs one): the main thread's, and all the others' together.
struct Reveils {
    long long principal = -1;
    long long autres = 0;
};

Reveils compterReveils(pid_t pid) {
    Reveils r;
    char chemin[64];
    std::snprintf(chemin, sizeof chemin, "/proc/%d/task", static_cast<int>(pid));
    DIR* dossier = opendir(chemin);
    if (!dossier) return r;
    while (const dirent* e = readdir(dossier)) {
        if (e->d_name[0] == '.') continue;
        char fichier[512];
        std::snprintf(fichier, sizeof fichier, "%s/%s/schedstat", chemin, e->d_name);
        if (FILE* f = std::fopen(fichier, "r")) {
            long long ns = 0, attente = 0, tranches = 0;
            if (std::fscanf(f, "%lld %lld %lld", &ns, &attente, &tranches) == 3) {
                if (std::atoi(e->d_name) == static_cast<int>(pid))
                    r.principal = tranches;
                else
                    r.autres += tranches;
            }
            std::fclose(f);
        }
    }
    closedir(dossier);
    return r;
}

// Reads the child's output until the trace line; its timestamp, or -1 after `attenteMs`.
long long attendreTrace(int fd, int attenteMs) {
    std::string tampon;
    const long long limite = maintenantNs() + attenteMs * 1000000LL;
    while (maintenantNs() < limite) {
        pollfd p{fd, POLLIN, 0};
        const int restant = static_cast<int>((limite - maintenantNs()) / 1000000) + 1;
        if (poll(&p, 1, restant) <= 0) continue;
        char bloc[512];
        const ssize_t n = read(fd, bloc, sizeof bloc);
        if (n <= 0) return -1;
        tampon.append(bloc, static_cast<std::size_t>(n));
        const auto debut = tampon.find("premiere-image ");
        if (debut != std::string::npos && tampon.find('\n', debut) != std::string::npos)
            return std::atoll(tampon.c_str() + debut + 15);
    }
    return -1;
}

// Watches the root window of the display for the first top-level window mapped: the moment the
// player sees the window, told by the X server itself rather than by polling.
class GuetteurCarte {
public:
    GuetteurCarte() {
        connexion_ = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(connexion_)) return;
        const xcb_screen_t* ecran = xcb_setup_roots_iterator(xcb_get_setup(connexion_)).data;
        if (!ecran) return;
        const uint32_t masque = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_void_cookie_t c = xcb_change_window_attributes_checked(connexion_, ecran->root,
                                                                   XCB_CW_EVENT_MASK, &masque);
        if (xcb_generic_error_t* e = xcb_request_check(connexion_, c)) {
            std::free(e);
            return;
        }
        pret_ = true;
    }
    ~GuetteurCarte() { xcb_disconnect(connexion_); }
    GuetteurCarte(const GuetteurCarte&) = delete;
    GuetteurCarte& operator=(const GuetteurCarte&) = delete;

    bool pret() const { return pret_; }

    // Monotonic time of the first MapNotify, or -1 after `attenteMs`.
    long long attendre(int attenteMs) {
        if (!pret_) return -1;
        const long long limite = maintenantNs() + attenteMs * 1000000LL;
        while (maintenantNs() < limite) {
            while (xcb_generic_event_t* e = xcb_poll_for_event(connexion_)) {
                const bool carte = (e->response_type & 0x7f) == XCB_MAP_NOTIFY;
                std::free(e);
                if (carte) return maintenantNs();
            }
            if (xcb_connection_has_error(connexion_)) return -1;
            pollfd p{xcb_get_file_descriptor(connexion_), POLLIN, 0};
            poll(&p, 1, static_cast<int>((limite - maintenantNs()) / 1000000) + 1);
        }
        return -1;
    }

private:
    xcb_connection_t* connexion_ = nullptr;
    bool pret_ = false;
};

} // namespace

// lanceur_mesure [--repos SECONDES] [--attente MS] [--commande CMD] PROGRAMME [ARGUMENTS...]
// Prints "carte_ms=… demarrage_ms=… cpu_repos_pct=… rss_max_ko=…": carte_ms from exec to the
// X server mapping the window (-1 without a display), demarrage_ms to the first painted picture,
// cpu_repos_pct only with --repos, with the wake-ups over that time (reveils_principal of the
// main thread, reveils_autres of the other threads that lived through it).
// --commande runs CMD with /bin/sh once the first picture is shown, before the idle time, with
// the program's pid in JOYFALL2_PID (to hide its window, for one).
// --attente keeps the program running that long after its first picture before ending it, so
// the peak memory includes what it loads once it is on screen.
int main(int argc, char** argv) {
    int repos = 0;
    int attente = 0;
    const char* commande = nullptr;
    int i = 1;
    for (; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--repos") == 0)
            repos = std::atoi(argv[i + 1]);
        else if (std::strcmp(argv[i], "--attente") == 0)
            attente = std::atoi(argv[i + 1]);
        else if (std::strcmp(argv[i], "--commande") == 0)
            commande = argv[i + 1];
        else
            break;
    }
    if (i >= argc) {
        std::fprintf(stderr,
                     "usage: %s [--repos SECONDS] [--attente MS] [--commande CMD] PROGRAM "
                     "[ARGS...]\n",
                     argv[0]);
        return 2;
    }
    int tube[2];
    if (pipe2(tube, O_CLOEXEC) != 0) return 1;
    setenv("JOYFALL2_TRACE_PREMIERE_IMAGE", "1", 1);
    GuetteurCarte guetteur;

    const long long depart = maintenantNs();
    const pid_t pid = fork();
    if (pid < 0) return 1;
    if (pid == 0) {
        dup2(tube[1], STDOUT_FILENO);
        execvp(argv[i], argv + i);
        _exit(127);
    }
    close(tube[1]);

    const long long carte = guetteur.attendre(60000);
    const long long image = attendreTrace(tube[0], 60000);
    double cpu = -1;
    Reveils r0, r1;
    bool commandeReussie = true;
    if (image >= 0 && commande) {
        // Not inherited by the program, already running: only the command sees it.
        setenv("JOYFALL2_PID", std::to_string(pid).c_str(), 1);
        commandeReussie = std::system(commande) == 0;
    }
    if (image >= 0 && repos > 0) {
        // Let start-up finish its tail (fonts, first timers, the opening cue and the sound
        // device closing after it), then measure the rest.
        usleep(2500000);
        const long long n0 = tempsCpuNs(pid);
        const long long t0 = tempsCpu(pid);
        r0 = compterReveils(pid);
        const long long m0 = maintenantNs();
        sleep(static_cast<unsigned>(repos));
        r1 = compterReveils(pid);
        const long long t1 = tempsCpu(pid);
        const long long n1 = tempsCpuNs(pid);
        const double secondes = static_cast<double>(maintenantNs() - m0) / 1e9;
        if (n0 >= 0 && n1 >= n0)
            cpu = 100.0 * double(n1 - n0) / 1e9 / secondes;
        else if (t0 >= 0 && t1 >= 0)
            cpu = 100.0 * double(t1 - t0) / double(sysconf(_SC_CLK_TCK)) / secondes;
    }
    if (image >= 0 && attente > 0) usleep(static_cast<useconds_t>(attente) * 1000);

    // Ended as a session would end it; a program that ignores that is killed after 20 s.
    kill(pid, SIGTERM);
    int statut = 0;
    rusage usage{};
    bool fini = false;
    for (int essai = 0; essai < 200 && !fini; ++essai) {
        fini = wait4(pid, &statut, WNOHANG, &usage) == pid;
        if (!fini) usleep(100000);
    }
    if (!fini) {
        kill(pid, SIGKILL);
        while (wait4(pid, &statut, 0, &usage) < 0 && errno == EINTR) {
        }
    }
    if (image < 0) {
        std::fprintf(stderr, "%s: no first picture\n", argv[i]);
        return 1;
    }
    if (!commandeReussie) {
        std::fprintf(stderr, "%s: the command failed: %s\n", argv[i], commande);
        return 1;
    }
    std::printf("carte_ms=%.2f demarrage_ms=%.2f",
                carte < 0 ? -1.0 : static_cast<double>(carte - depart) / 1e6,
                static_cast<double>(image - depart) / 1e6);
    if (repos > 0)
        std::printf(" cpu_repos_pct=%.3f reveils_principal=%lld reveils_autres=%lld", cpu,
                    r0.principal < 0 || r1.principal < 0 ? -1 : r1.principal - r0.principal,
                    r1.autres - r0.autres);
    std::printf(" rss_max_ko=%ld\n", usage.ru_maxrss);
    return 0;
}
