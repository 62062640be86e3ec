// Loading SDL2 once for the sound cues and the gamepads.
#include "display/son/ChargeurSdl.h"

namespace joyfall {

void* ModuleSdl() {
    // A missing library is not looked for again: the answer cannot change during a run.
    static void* const module = dlopen(BibliothequeSdl, RTLD_LAZY | RTLD_LOCAL);
    return module;
}

std::mutex& VerrouSousSystemesSdl() {
    static std::mutex verrou;
    return verrou;
}

} // namespace joyfall
