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
    f.sousSystemes = LierSdl(sdl, "SDL_SetHint", f.SetHint) &&
                     LierSdl(sdl, "SDL_InitSubSystem", f.InitSubSystem) &&
                     LierSdl(sdl, "SDL_QuitSubSystem", f.QuitSubSystem) &&
                     LierSdl(sdl, "SDL_WasInit", f.WasInit) && LierSdl(sdl, "SDL_Quit", f.Quit);
    f.son = LierSdl(sdl, "SDL_RWFromConstMem", f.RWFromConstMem) &&
            LierSdl(sdl, "SDL_LoadWAV_RW", f.LoadWAV_RW) &&
            LierSdl(sdl, "SDL_FreeWAV", f.FreeWAV) &&
            LierSdl(sdl, "SDL_NewAudioStream", f.NewAudioStream) &&
            LierSdl(sdl, "SDL_AudioStreamPut", f.AudioStreamPut) &&
            LierSdl(sdl, "SDL_AudioStreamGet", f.AudioStreamGet) &&
            LierSdl(sdl, "SDL_AudioStreamFlush", f.AudioStreamFlush) &&
            LierSdl(sdl, "SDL_FreeAudioStream", f.FreeAudioStream) &&
            LierSdl(sdl, "SDL_OpenAudioDevice", f.OpenAudioDevice) &&
            LierSdl(sdl, "SDL_PauseAudioDevice", f.PauseAudioDevice) &&
            LierSdl(sdl, "SDL_QueueAudio", f.QueueAudio) &&
            LierSdl(sdl, "SDL_GetQueuedAudioSize", f.GetQueuedAudioSize) &&
            LierSdl(sdl, "SDL_ClearQueuedAudio", f.ClearQueuedAudio) &&
            LierSdl(sdl, "SDL_CloseAudioDevice", f.CloseAudioDevice);
    f.manettes = LierSdl(sdl, "SDL_PollEvent", f.PollEvent) &&
                 LierSdl(sdl, "SDL_AddEventWatch", f.AddEventWatch) &&
                 LierSdl(sdl, "SDL_DelEventWatch", f.DelEventWatch) &&
                 LierSdl(sdl, "SDL_IsGameController", f.IsGameController) &&
                 LierSdl(sdl, "SDL_JoystickGetDeviceInstanceID", f.JoystickGetDeviceInstanceID) &&
                 LierSdl(sdl, "SDL_GameControllerOpen", f.GameControllerOpen) &&
                 LierSdl(sdl, "SDL_GameControllerClose", f.GameControllerClose);
    LierSdl(sdl, "SDL_GameControllerPath", f.GameControllerPath);
    LierSdl(sdl, "SDL_TLSCleanup", f.TLSCleanup);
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
