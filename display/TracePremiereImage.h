// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up benchmark's mark: with JOYFALL2_TRACE_PREMIERE_IMAGE set, the first painted
// picture prints "premiere-image <monotonic ns>" once. Shared by the game window and the bare
// window the benchmark compares it with, so both are timed the same way.
#pragma once

#include <cstdio>
#include <ctime>
#include <QtGlobal>

namespace joyfall {

inline void TracerPremiereImage() {
    static bool demande = qEnvironmentVariableIsSet("JOYFALL2_TRACE_PREMIERE_IMAGE");
    if (!demande) return;
    demande = false;
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    std::printf("premiere-image %lld\n",
                static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec);
    std::fflush(stdout);
}

} // namespace joyfall
