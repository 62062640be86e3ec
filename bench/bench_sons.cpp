// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How long a cue waits before it sounds: with the device still open, and after it was closed
// for silence (reopened for the cue). SDL's dummy driver stands for the machine's device.
#include "assets/Ressources.h"
#include "display/son/LecteurSons.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <QCoreApplication>
#include <thread>

using namespace joyfall;
using namespace std::chrono_literals;

namespace {

LecteurSons::DonneesSons sons() {
    static int argc = 1;
    static char nom[] = "bench_sons";
    static char* argv[] = {nom, nullptr};
    static QCoreApplication app(argc, argv);
    initialiserRessources();
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    return lireSonsIntegres();
}

// From the request to the cue playing on an open device: the hand-over to the sound thread, the
// decoding and the conversion to the device's format.
void cueSortieOuverte(benchmark::State& etat, Son cue) {
    LecteurSons lecteur(sons(), 3600s);
    lecteur.demarrer();
    lecteur.jouer(Son::Pose);
    lecteur.attendreTraitement();
    for (auto _ : etat) {
        lecteur.jouer(cue);
        lecteur.attendreTraitement();
    }
    etat.counters["ouvertures"] = lecteur.ouverturesSortie();
}

void CueSortieOuverte(benchmark::State& etat) {
    cueSortieOuverte(etat, Son::Suppr2);
}
BENCHMARK(CueSortieOuverte)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The opening cue: resampled by the most awkward ratio of the built-in ones (7092 Hz 8-bit mono).
// Its CPU time is the whole process's, the sound thread's work included.
void CueOuvertureSortieOuverte(benchmark::State& etat) {
    cueSortieOuverte(etat, Son::LetsGo);
}
BENCHMARK(CueOuvertureSortieOuverte)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

// From the request to the cue playing when the device had been closed: open, decode, play.
void CueSortieFermee(benchmark::State& etat) {
    LecteurSons lecteur(sons(), 0ms);
    lecteur.demarrer();
    for (auto _ : etat) {
        etat.PauseTiming();
        while (lecteur.etat() == LecteurSons::Etat::Ouvert) std::this_thread::sleep_for(5ms);
        etat.ResumeTiming();
        lecteur.jouer(Son::Pose);
        lecteur.attendreTraitement();
    }
    etat.counters["ouvertures"] = lecteur.ouverturesSortie();
}
BENCHMARK(CueSortieFermee)->Unit(benchmark::kMicrosecond)->UseRealTime()->Iterations(50);

} // namespace

BENCHMARK_MAIN();
