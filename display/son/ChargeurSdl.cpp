// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Loading SDL2 once for the sound cues and the gamepads, and starting their subsystems.
#include "display/son/ChargeurSdl.h"

#include <mutex>
#include <SDL.h>

namespace joyfall {

namespace {

// What starting and stopping a subsystem needs of SDL.
struct CycleSdl {
    SDL_bool (*SetHint)(const char*, const char*) = nullptr;
    int (*InitSubSystem)(Uint32) = nullptr;
    void (*QuitSubSystem)(Uint32) = nullptr;
    Uint32 (*WasInit)(Uint32) = nullptr;
    void (*Quit)() = nullptr;

    bool charger() {
        void* sdl = ModuleSdl();
        return sdl && LierSdl(sdl, "SDL_SetHint", SetHint) &&
               LierSdl(sdl, "SDL_InitSubSystem", InitSubSystem) &&
               LierSdl(sdl, "SDL_QuitSubSystem", QuitSubSystem) &&
               LierSdl(sdl, "SDL_WasInit", WasInit) && LierSdl(sdl, "SDL_Quit", Quit);
    }
};

std::mutex verrouSousSystemes;

// Null when SDL is missing or incomplete. Called with the lock held.
CycleSdl* cycleSdl() {
    static CycleSdl cycle;
    static const bool pret = cycle.charger();
    return pret ? &cycle : nullptr;
}

} // namespace

void* ModuleSdl() {
    // A missing library is not looked for again: the answer cannot change during a run.
    static void* const module = dlopen(BibliothequeSdl, RTLD_LAZY | RTLD_LOCAL);
    return module;
}

bool DemarrerSousSystemeSdl(
    std::uint32_t sousSysteme,
    std::initializer_list<std::pair<const char*, const char*>> indications) {
    std::lock_guard garde(verrouSousSystemes); // the hints too
    CycleSdl* sdl = cycleSdl();
    if (!sdl) return false;
    sdl->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    for (const auto& [nom, valeur] : indications) sdl->SetHint(nom, valeur);
    if (sdl->InitSubSystem(sousSysteme) == 0) return true;
    if (sdl->WasInit(0) == 0) sdl->Quit();
    return false;
}

void ArreterSousSystemeSdl(std::uint32_t sousSysteme) {
    std::lock_guard garde(verrouSousSystemes);
    CycleSdl* sdl = cycleSdl();
    if (!sdl) return;
    sdl->QuitSubSystem(sousSysteme);
    if (sdl->WasInit(0) == 0) sdl->Quit();
}

void TerminerFilSdl() {
    void* sdl = ModuleSdl();
    void (*liberer)() = nullptr;
    if (sdl && LierSdl(sdl, "SDL_TLSCleanup", liberer)) liberer();
}

} // namespace joyfall
