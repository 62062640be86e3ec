// The one SDL2 the game loads at run time, shared by the sound cues and the gamepads.
#pragma once

#include <dlfcn.h>
#include <mutex>

namespace joyfall {

// The library, opened by this name at run time.
inline constexpr const char* BibliothequeSdl = "libSDL2-2.0.so.0";

// Opens SDL2 once for the whole process, from whichever thread asks first; null when it is
// missing. Never closed: SDL keeps threads and handlers of its own until the process ends.
void* ModuleSdl();

// Held around SDL's starting and stopping of subsystems (and the SDL_Quit that follows the last
// one): SDL counts its subsystems without a lock of its own, and the sound and the gamepads start
// and stop theirs from two threads.
std::mutex& VerrouSousSystemesSdl();

// Looks a function of the library up by name; false when it is not there.
template <typename F> bool LierSdl(void* module, const char* nom, F& fonction) {
    fonction = reinterpret_cast<F>(dlsym(module, nom));
    return fonction != nullptr;
}

} // namespace joyfall
