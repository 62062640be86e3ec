// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every SDL2 function the game calls, looked up once in the library it opens at run time.
#pragma once

#include <SDL.h>

namespace joyfall {

// The functions the sound cues and the gamepads call, found by name in the one copy of SDL2 the
// game loads (ChargeurSdl.h). Each part checks that its own are all there, so an SDL too old for
// the gamepads still plays the cues.
struct FonctionsSdl {
    // Starting and stopping the subsystems (ChargeurSdl.cpp).
    SDL_bool (*SetHint)(const char*, const char*) = nullptr;
    int (*InitSubSystem)(Uint32) = nullptr;
    void (*QuitSubSystem)(Uint32) = nullptr;
    Uint32 (*WasInit)(Uint32) = nullptr;
    void (*Quit)() = nullptr;

    // The sound cues (LecteurSons.cpp).
    SDL_RWops* (*RWFromConstMem)(const void*, int) = nullptr;
    SDL_AudioSpec* (*LoadWAV_RW)(SDL_RWops*, int, SDL_AudioSpec*, Uint8**, Uint32*) = nullptr;
    void (*FreeWAV)(Uint8*) = nullptr;
    SDL_AudioStream* (*NewAudioStream)(SDL_AudioFormat, Uint8, int, SDL_AudioFormat, Uint8,
                                       int) = nullptr;
    int (*AudioStreamPut)(SDL_AudioStream*, const void*, int) = nullptr;
    int (*AudioStreamGet)(SDL_AudioStream*, void*, int) = nullptr;
    int (*AudioStreamFlush)(SDL_AudioStream*) = nullptr;
    void (*FreeAudioStream)(SDL_AudioStream*) = nullptr;
    SDL_AudioDeviceID (*OpenAudioDevice)(const char*, int, const SDL_AudioSpec*, SDL_AudioSpec*,
                                         int) = nullptr;
    void (*PauseAudioDevice)(SDL_AudioDeviceID, int) = nullptr;
    int (*QueueAudio)(SDL_AudioDeviceID, const void*, Uint32) = nullptr;
    Uint32 (*GetQueuedAudioSize)(SDL_AudioDeviceID) = nullptr;
    void (*ClearQueuedAudio)(SDL_AudioDeviceID) = nullptr;
    void (*CloseAudioDevice)(SDL_AudioDeviceID) = nullptr;

    // The gamepads (Manette.cpp).
    int (*PollEvent)(SDL_Event*) = nullptr;
    void (*AddEventWatch)(SDL_EventFilter, void*) = nullptr;
    void (*DelEventWatch)(SDL_EventFilter, void*) = nullptr;
    SDL_bool (*IsGameController)(int) = nullptr;
    SDL_JoystickID (*JoystickGetDeviceInstanceID)(int) = nullptr;
    SDL_GameController* (*GameControllerOpen)(int) = nullptr;
    void (*GameControllerClose)(SDL_GameController*) = nullptr;

    // Null in older versions: where a controller's device is (2.24), so that its node can be
    // watched; what SDL keeps for a thread it did not make (2.0.16).
    const char* (*GameControllerPath)(SDL_GameController*) = nullptr;
    void (*TLSCleanup)() = nullptr;

    // Every function of each part above was found.
    bool sousSystemes = false;
    bool son = false;
    bool manettes = false;
};

// The table, filled the first time any thread asks for it; null when SDL2 is missing.
const FonctionsSdl* Sdl();

} // namespace joyfall
