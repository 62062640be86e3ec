// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Gamepads read through the run-time loaded SDL2 on a background thread that sleeps while none
// is attached.
#include "display/manette/Manette.h"

#include "display/manette/CommandesManette.h"
#include "display/son/ChargeurSdl.h"

#include <algorithm>
#include <condition_variable>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <poll.h>
#include <pthread.h>
#include <SDL.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <unistd.h>
#include <vector>

namespace joyfall {

namespace {

// Where the kernel makes the nodes of input devices: a new one may be a controller.
constexpr const char* DossierPeripheriques = "/dev/input";

// SDL2's game controller functions, from the copy the sound loads.
struct FonctionsSdl {
    int (*PollEvent)(SDL_Event*) = nullptr;
    void (*AddEventWatch)(SDL_EventFilter, void*) = nullptr;
    void (*DelEventWatch)(SDL_EventFilter, void*) = nullptr;
    SDL_bool (*IsGameController)(int) = nullptr;
    SDL_JoystickID (*JoystickGetDeviceInstanceID)(int) = nullptr;
    SDL_GameController* (*GameControllerOpen)(int) = nullptr;
    void (*GameControllerClose)(SDL_GameController*) = nullptr;
    // SDL 2.24 and later: where the device is, so its node can be watched.
    const char* (*GameControllerPath)(SDL_GameController*) = nullptr;

    bool charger() {
        void* sdl = ModuleSdl();
        return sdl && LierSdl(sdl, "SDL_PollEvent", PollEvent) &&
               LierSdl(sdl, "SDL_AddEventWatch", AddEventWatch) &&
               LierSdl(sdl, "SDL_DelEventWatch", DelEventWatch) &&
               LierSdl(sdl, "SDL_IsGameController", IsGameController) &&
               LierSdl(sdl, "SDL_JoystickGetDeviceInstanceID", JoystickGetDeviceInstanceID) &&
               LierSdl(sdl, "SDL_GameControllerOpen", GameControllerOpen) &&
               LierSdl(sdl, "SDL_GameControllerClose", GameControllerClose) &&
               (LierSdl(sdl, "SDL_GameControllerPath", GameControllerPath), true);
    }
};

// What one pad holds.
struct EtatPad {
    SDL_GameController* controleur = nullptr;
    // The device's own node, opened beside SDL's: it becomes readable when the pad has news, so
    // a pad at rest costs no wake-up. -1 for a pad without one (a virtual pad): read by time.
    int noeud = -1;
    TouchesManette boutons = 0;
    int stickX = 0, stickY = 0;
    DirectionStick direction = DirectionStick::Aucune;

    TouchesManette touches() const { return boutons | ToucheDuStick(direction); }
};

TouchesManette ToucheDuBouton(int bouton) {
    switch (bouton) {
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
        return ManetteGauche;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
        return ManetteDroite;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
    case SDL_CONTROLLER_BUTTON_A:
        return ManetteRotation;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
        return ManetteDescente;
    case SDL_CONTROLLER_BUTTON_START:
        return ManetteEntree;
    case SDL_CONTROLLER_BUTTON_BACK:
        return ManetteAide;
    default:
        return 0;
    }
}

// Called by SDL on whichever thread adds a controller (a virtual one is added by its caller's
// thread): wakes the reading thread, which otherwise sleeps until a device node appears.
int SDLCALL SurveillerBranchement(void* reveil, SDL_Event* evenement) {
    if (evenement->type == SDL_JOYDEVICEADDED || evenement->type == SDL_CONTROLLERDEVICEADDED) {
        const std::uint64_t un = 1;
        [[maybe_unused]] const ssize_t n = write(*static_cast<int*>(reveil), &un, sizeof un);
    }
    return 0;
}

} // namespace

struct Manette::Partage {
    enum class Etat { Attente, Pret, SansManettes };

    std::atomic<Etat> etat{Etat::Attente};
    std::atomic<bool> fin{false};
    std::atomic<int> ouvertes{0};
    std::atomic<std::uint64_t> tours{0};
    std::atomic<unsigned> tenues{0};
    std::mutex verrou;
    std::condition_variable pret;

    int reveil = -1; // eventfd: the end of the thread, a controller SDL announced
    int inotify = -1;

    FonctionsSdl sdl;
    std::map<SDL_JoystickID, EtatPad> pads;
    RepetitionManette repetition;
    std::chrono::steady_clock::time_point finAttenteBranchement{};
    std::chrono::steady_clock::time_point derniereActivite{}; // of a pad

    explicit Partage(std::chrono::milliseconds premierDelai) : repetition(premierDelai) {
        reveil = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    }
    ~Partage() {
        if (reveil >= 0) close(reveil);
        if (inotify >= 0) close(inotify);
    }

    void annoncer(Etat e) {
        {
            std::lock_guard garde(verrou);
            etat = e;
        }
        pret.notify_all();
    }

    bool initialiser() {
        if (reveil < 0 || !sdl.charger()) return false;
        // The game has no SDL window: every controller event counts.
        if (!DemarrerSousSystemeSdl(SDL_INIT_GAMECONTROLLER,
                                    {{SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1"}}))
            return false;
        sdl.AddEventWatch(&SurveillerBranchement, &reveil);
        // Without the folder (a container) only controllers SDL announces itself are seen.
        inotify = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (inotify >= 0 &&
            inotify_add_watch(inotify, DossierPeripheriques, IN_CREATE | IN_ATTRIB) < 0) {
            close(inotify);
            inotify = -1;
        }
        return true;
    }

    void terminer() {
        for (auto& [id, pad] : pads) {
            sdl.GameControllerClose(pad.controleur);
            if (pad.noeud >= 0) close(pad.noeud);
        }
        pads.clear();
        ouvertes = 0;
        sdl.DelEventWatch(&SurveillerBranchement, &reveil);
        // SDL itself ends only when the sound no longer uses it either.
        ArreterSousSystemeSdl(SDL_INIT_GAMECONTROLLER);
    }

    void ouvrir(int indice) {
        if (!sdl.IsGameController(indice)) return;
        const SDL_JoystickID id = sdl.JoystickGetDeviceInstanceID(indice);
        if (id < 0 || pads.count(id)) return;
        SDL_GameController* c = sdl.GameControllerOpen(indice);
        if (!c) return;
        EtatPad& pad = pads[id];
        pad.controleur = c;
        const char* chemin = sdl.GameControllerPath ? sdl.GameControllerPath(c) : nullptr;
        if (chemin && *chemin == '/') pad.noeud = open(chemin, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        ouvertes = int(pads.size());
    }

    void fermer(SDL_JoystickID id) {
        const auto it = pads.find(id);
        if (it == pads.end()) return;
        sdl.GameControllerClose(it->second.controleur);
        if (it->second.noeud >= 0) close(it->second.noeud);
        pads.erase(it);
        ouvertes = int(pads.size());
    }

    // One event of SDL's queue; false when it changes nothing the keys depend on.
    bool traiter(const SDL_Event& e) {
        switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED:
            ouvrir(e.cdevice.which);
            return false;
        case SDL_CONTROLLERDEVICEREMOVED:
            fermer(e.cdevice.which);
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const auto it = pads.find(e.cbutton.which);
            const TouchesManette t = ToucheDuBouton(e.cbutton.button);
            if (it == pads.end() || !t) return false;
            auto& b = it->second.boutons;
            b = e.cbutton.state == SDL_PRESSED ? TouchesManette(b | t) : TouchesManette(b & ~t);
            return true;
        }
        case SDL_CONTROLLERAXISMOTION: {
            const auto it = pads.find(e.caxis.which);
            if (it == pads.end()) return false;
            EtatPad& p = it->second;
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX)
                p.stickX = e.caxis.value;
            else if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY)
                p.stickY = e.caxis.value;
            else
                return false;
            p.direction = DirectionDuStick(p.stickX, p.stickY, p.direction);
            return true;
        }
        default:
            return false;
        }
    }

    // Empties SDL's queue (reading the devices) and sends the keys pressed and repeated.
    void lire(Manette& manette) {
        std::vector<int> presses, repetitions;
        SDL_Event e;
        while (sdl.PollEvent(&e)) {
            if (!traiter(e)) continue;
            derniereActivite = std::chrono::steady_clock::now();
            // Each event on its own, so a press and release between two reads still counts.
            TouchesManette touches = 0;
            for (const auto& [id, pad] : pads) touches |= pad.touches();
            repetition.DefinirTenues(touches, std::chrono::steady_clock::now(), presses);
        }
        repetition.Avancer(std::chrono::steady_clock::now(), repetitions);
        tenues = repetition.Tenues();
        for (int cle : presses) emit manette.touche(cle, false);
        for (int cle : repetitions) emit manette.touche(cle, true);
    }

    // Sleeps until the next read is needed: forever while nothing is attached.
    void attendre() {
        using namespace std::chrono;
        const auto maintenant = steady_clock::now();
        std::vector<pollfd> fds{{reveil, POLLIN, 0}, {inotify, POLLIN, 0}};
        std::vector<EtatPad*> surveilles;
        bool sansNoeud = false;
        for (auto& [id, pad] : pads) {
            if (pad.noeud >= 0) {
                fds.push_back({pad.noeud, POLLIN, 0});
                surveilles.push_back(&pad);
            } else {
                sansNoeud = true;
            }
        }
        int delai = -1;
        if (maintenant < finAttenteBranchement) delai = PeriodeLectureMs;
        if (sansNoeud) {
            // A pad left alone is read less often; one in use at the full pace.
            const bool actif = repetition.Tenues() != 0 ||
                               maintenant - derniereActivite < milliseconds(DureeActiviteMs);
            const int pas = actif ? PeriodeLectureMs : PeriodeReposMs;
            delai = delai < 0 ? pas : std::min(delai, pas);
        }
        if (const auto prochaine = repetition.ProchaineRepetition()) {
            const auto reste = duration_cast<milliseconds>(*prochaine - maintenant).count() + 1;
            delai = delai < 0 ? int(std::max<long long>(reste, 0))
                              : int(std::clamp<long long>(reste, 0, delai));
        }
        const int n = poll(fds.data(), nfds_t(fds.size()), delai); // inotify -1: skipped
        if (n <= 0) return;
        // What the pads' nodes hold is SDL's to read from its own; here it only woke the thread.
        char poubelle[1024];
        for (std::size_t i = 2; i < fds.size(); ++i) {
            EtatPad& pad = *surveilles[i - 2];
            if (fds[i].revents & POLLIN)
                while (read(pad.noeud, poubelle, sizeof poubelle) > 0) {
                }
            if (fds[i].revents & (POLLERR | POLLHUP | POLLNVAL)) {
                // Unplugged: read by time until SDL has seen it go.
                close(pad.noeud);
                pad.noeud = -1;
            }
        }
        if (fds[0].revents & POLLIN) {
            std::uint64_t valeur = 0;
            [[maybe_unused]] const ssize_t lu = read(reveil, &valeur, sizeof valeur);
        }
        if (inotify >= 0 && (fds[1].revents & POLLIN)) {
            alignas(inotify_event) char tampon[4096];
            while (read(inotify, tampon, sizeof tampon) > 0) {
            }
            // The node is there before the system has told SDL about it: read SDL for a while.
            finAttenteBranchement = steady_clock::now() + milliseconds(AttenteBranchementMs);
        }
    }

    void boucle(Manette& manette) {
        if (!initialiser()) {
            annoncer(Etat::SansManettes);
            return;
        }
        annoncer(Etat::Pret);
        while (!fin) {
            lire(manette);
            if (fin) break;
            attendre();
            ++tours;
        }
        terminer();
    }
};

Manette::Manette(std::chrono::milliseconds premierDelaiRepetition, QObject* parent)
    : QObject(parent), partage_(std::make_shared<Partage>(premierDelaiRepetition)) {}

Manette::~Manette() {
    if (!fil_.joinable()) return;
    partage_->fin = true;
    const std::uint64_t un = 1;
    [[maybe_unused]] const ssize_t n = write(partage_->reveil, &un, sizeof un);
    fil_.join();
}

void Manette::demarrer() {
    if (fil_.joinable()) return;
    fil_ = std::thread([this, p = partage_] {
        pthread_setname_np(pthread_self(), "manettes"); // for top -H and the wake-up counts
        p->boucle(*this);
        TerminerFilSdl();
    });
}

bool Manette::attendrePret() {
    Partage& p = *partage_;
    if (!fil_.joinable()) return false;
    std::unique_lock v(p.verrou);
    p.pret.wait(v, [&] { return p.etat != Partage::Etat::Attente; });
    return p.etat == Partage::Etat::Pret;
}

int Manette::manettesOuvertes() const {
    return partage_->ouvertes.load();
}

unsigned Manette::tenues() const {
    return partage_->tenues.load();
}

std::uint64_t Manette::tours() const {
    return partage_->tours.load();
}

} // namespace joyfall
