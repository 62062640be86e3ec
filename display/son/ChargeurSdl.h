// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The one SDL2 the game loads at run time, shared by the sound cues and the gamepads.
#pragma once

#include <cstdint>
#include <dlfcn.h>
#include <initializer_list>
#include <utility>

namespace joyfall {

// The library, opened by this name at run time.
inline constexpr const char* BibliothequeSdl = "libSDL2-2.0.so.0";

// Opens SDL2 once for the whole process, from whichever thread asks first; null when it is
// missing. Never closed: SDL keeps threads and handlers of its own until the process ends.
void* ModuleSdl();

// Starts one subsystem of SDL (SDL_INIT_AUDIO, SDL_INIT_GAMECONTROLLER) after setting these
// hints; SDL never takes SIGINT and SIGTERM over, the window owns them. False when SDL is missing
// or the subsystem cannot start. SDL counts its subsystems without a lock of its own, and the
// sound and the gamepads start and stop theirs from two threads: both go through here.
bool DemarrerSousSystemeSdl(std::uint32_t sousSysteme,
                            std::initializer_list<std::pair<const char*, const char*>> indications);

// Stops a subsystem started above; the last one stopped also ends SDL (SDL_Quit), which frees
// its hints and driver lists.
void ArreterSousSystemeSdl(std::uint32_t sousSysteme);

// The last call of a thread of ours that called into SDL (the sound's, the gamepads'): frees
// what SDL keeps for that thread (its error text among others), which SDL frees by itself only
// for the threads it made. Nothing when SDL is missing or older than 2.0.16.
void TerminerFilSdl();

// Looks a function of the library up by name; false when it is not there.
template <typename F> bool LierSdl(void* module, const char* nom, F& fonction) {
    fonction = reinterpret_cast<F>(dlsym(module, nom));
    return fonction != nullptr;
}

} // namespace joyfall
