// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Loading SDL2 once for the sound cues and the gamepads, and starting their subsystems.
#include "display/son/ChargeurSdl.h"

#include "display/son/FonctionsSdl.h"

#include <mutex>

namespace joyfall {

namespace {

FonctionsSdl chargerFonctions(void* sdl) {
    FonctionsSdl f;
// Each field of the table is named after its function, less the prefix.
#define LIER(nom) LierSdl(sdl, "SDL_" #nom, f.nom)
    f.sousSystemes =
        LIER(SetHint) && LIER(InitSubSystem) && LIER(QuitSubSystem) && LIER(WasInit) && LIER(Quit);
    f.son = LIER(RWFromConstMem) && LIER(LoadWAV_RW) && LIER(FreeWAV) && LIER(NewAudioStream) &&
            LIER(AudioStreamPut) && LIER(AudioStreamGet) && LIER(AudioStreamFlush) &&
            LIER(FreeAudioStream) && LIER(OpenAudioDevice) && LIER(PauseAudioDevice) &&
            LIER(QueueAudio) && LIER(GetQueuedAudioSize) && LIER(ClearQueuedAudio) &&
            LIER(CloseAudioDevice);
    f.manettes = LIER(PollEvent) && LIER(AddEventWatch) && LIER(DelEventWatch) &&
                 LIER(IsGameController) && LIER(JoystickGetDeviceInstanceID) &&
                 LIER(GameControllerOpen) && LIER(GameControllerClose);
    LIER(GameControllerPath);
    LIER(TLSCleanup);
#undef LIER
    return f;
}

std::mutex verrouSousSystemes;

// Null when SDL is missing or cannot start a subsystem.
const FonctionsSdl* sousSystemes() {
    const FonctionsSdl* sdl = Sdl();
    return sdl && sdl->sousSystemes ? sdl : nullptr;
}

} // namespace

void* ModuleSdl() {
    // A missing library is not looked for again: the answer cannot change during a run.
    static void* const module = dlopen(BibliothequeSdl, RTLD_LAZY | RTLD_LOCAL);
    return module;
}

const FonctionsSdl* Sdl() {
    static const FonctionsSdl table = ModuleSdl() ? chargerFonctions(ModuleSdl()) : FonctionsSdl{};
    return ModuleSdl() ? &table : nullptr;
}

bool DemarrerSousSystemeSdl(
    std::uint32_t sousSysteme,
    std::initializer_list<std::pair<const char*, const char*>> indications) {
    std::lock_guard garde(verrouSousSystemes); // the hints too
    const FonctionsSdl* sdl = sousSystemes();
    if (!sdl) return false;
    sdl->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    for (const auto& [nom, valeur] : indications) sdl->SetHint(nom, valeur);
    if (sdl->InitSubSystem(sousSysteme) == 0) return true;
    if (sdl->WasInit(0) == 0) sdl->Quit();
    return false;
}

void ArreterSousSystemeSdl(std::uint32_t sousSysteme) {
    std::lock_guard garde(verrouSousSystemes);
    const FonctionsSdl* sdl = sousSystemes();
    if (!sdl) return;
    sdl->QuitSubSystem(sousSysteme);
    if (sdl->WasInit(0) == 0) sdl->Quit();
}

void TerminerFilSdl() {
    const FonctionsSdl* sdl = Sdl();
    if (sdl && sdl->TLSCleanup) sdl->TLSCleanup();
}

} // namespace joyfall
