// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of the headless rules: simulated play per wall-clock second, one matching pass, the
// recording of games and the check of a replay.
#include "rules/FichierEnregistrement.h"
#include "rules/Relecture.h"
#include "rules/testing/JoueurAleatoire.h"
#include "rules/testing/PartieSilencieuse.h"

#include <atomic>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <new>

// Every allocation of the process is counted, so that the benchmarks can show that play itself
// allocates nothing.
namespace {
std::atomic<long> allocations{0};
}
void* operator new(std::size_t n) {
    ++allocations;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace joyfall {
namespace {

// The random player on the virtual clock, ten simulated minutes per iteration, game after
// game. "x_temps_reel" is simulated seconds per second of measured time. With the argument 1
// every game is recorded, as the window records them: the ratio of the two is what recording
// costs the ticks and keys of play.
void BM_PartieAleatoire(benchmark::State& state) {
    PartieSilencieuse partie(2024);
    HoteTest& hote = partie.hote;
    Jeu& jeu = partie.jeu;
    JoueurAleatoire joueur(77);
    hote.DefinirAgent(&joueur);
    Enregistreur enregistreur;
    if (state.range(0)) jeu.DefinirEnregistreur(&enregistreur);
    jeu.InitJeu(false, 0, 0);
    constexpr std::int64_t Tranche = 10 * 60 * 1000;
    const long avant = allocations;
    for (auto _ : state) hote.CourirPendant(Tranche);
    state.counters["allocations"] = static_cast<double>(allocations - avant);
    const double secondes = static_cast<double>(state.iterations()) * Tranche / 1000.0;
    state.counters["x_temps_reel"] = benchmark::Counter(secondes, benchmark::Counter::kIsRate);
    state.counters["niveaux"] = hote.affichagesNiveau;
    state.counters["passages"] = static_cast<double>(jeu.NombrePassages());
}
BENCHMARK(BM_PartieAleatoire)->ArgName("enregistree")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// One key of play through the rules' entry: filters, the move, its four cells drawn. Left and
// right in turn keep the piece where it is; no time passes, so nothing else runs. With the
// argument 1 the key is recorded (the recording starts again, untimed, every 65536 keys so
// that its memory stays small).
void BM_ToucheEnJeu(benchmark::State& state) {
    PartieSilencieuse partie(3);
    Jeu& jeu = partie.jeu;
    Enregistreur enregistreur;
    if (state.range(0)) jeu.DefinirEnregistreur(&enregistreur);
    jeu.InitJeu(false, 0, 0);
    partie.hote.Appuyer(VK_RIGHT); // starts the level
    partie.hote.CourirPendant(IntervalleDepart); // the first piece enters
    std::uint32_t n = 0;
    for (auto _ : state) {
        jeu.FormKeyDown(++n % 2 ? VK_LEFT : VK_RIGHT, 0);
        if (state.range(0) && n % 65536 == 0) {
            state.PauseTiming();
            enregistreur.Commencer(jeu);
            state.ResumeTiming();
        }
    }
    state.counters["colonne"] = jeu.Etat().PieceX;
}
BENCHMARK(BM_ToucheEnJeu)->ArgName("enregistree")->Arg(0)->Arg(1);

// A game of half an hour played by a skilled random player (a person's pace, two or three keys
// a second), recorded: the replay file, and the recording.
struct Partie30Minutes {
    Enregistrement enregistrement;
    std::string fichier;
    Partie30Minutes() {
        OptionsJoueur options;
        options.planMin = 90;
        options.planMax = 100;
        options.delaiMin = 150;
        options.delaiMax = 400;
        options.passagesAvantAbandon = 100000;
        PartieSilencieuse partie(2);
        JoueurAleatoire joueur(26, options);
        partie.hote.DefinirAgent(&joueur);
        Enregistreur enregistreur;
        enregistreur.partieFinie = [this](const Enregistrement& e, const EtatComplet&) {
            if (e.fin.instant >= 30LL * 60 * 1000) enregistrement = e;
        };
        partie.jeu.DefinirEnregistreur(&enregistreur);
        partie.jeu.InitJeu(false, 0, 0);
        partie.hote.CourirPendant(30LL * 60 * 1000);
        enregistreur.Interrompre(partie.jeu);
        fichier = EcrireEnregistrement(enregistrement).value_or("");
    }
};

// "joyfall2 --verify" on a game of half an hour, headless: the file read, the game replayed to
// its end, its end and whole final state compared. Target: under 50 ms. The yardstick is the
// replay alone of the same game, from the recording in memory.
void BM_Verification30Minutes(benchmark::State& state) {
    static const Partie30Minutes p;
    bool concorde = true;
    for (auto _ : state) {
        const auto e = LireEnregistrement(p.fichier);
        concorde = concorde && e && VerifierEnregistrement(*e).Concorde();
    }
    state.counters["concorde"] = concorde;
    state.counters["octets"] = static_cast<double>(p.fichier.size());
    state.counters["entrees"] = static_cast<double>(p.enregistrement.entrees.size());
    state.counters["niveau"] = p.enregistrement.fin.niveau;
}
BENCHMARK(BM_Verification30Minutes)->Unit(benchmark::kMillisecond);

void BM_Relecture30Minutes(benchmark::State& state) {
    static const Partie30Minutes p;
    for (auto _ : state) {
        Relecture r(p.enregistrement);
        r.CourirJusquaLaFin();
        benchmark::DoNotOptimize(r.FinAtteinte().empreinte);
    }
}
BENCHMARK(BM_Relecture30Minutes)->Unit(benchmark::kMillisecond);

// A full well: columns of one colour at the bottom (vertical runs), rows of one colour above
// (horizontal runs), stairs at the top (diagonals), a third of the cells smileys.
Grille PuitsEncombre(bool avecAlignements) {
    Grille g;
    Aleatoire a(5);
    for (int x = 0; x <= 9; ++x)
        for (int y = 0; y <= 19; ++y)
            g.Placer(x, y, x == 0 || x == 9 || y == 0 || y == 19 ? CaseMur : CaseVide);
    for (int x = 1; x <= 8; ++x) {
        for (int y = 1; y <= 18; ++y) {
            int c;
            if (!avecAlignements)
                c = (x + 2 * (y % 3) + y / 3) % 3 + 1; // no four of one colour in any line
            else if (y >= 13)
                c = x % 3 + 1;
            else if (y >= 7)
                c = y % 3 + 1;
            else
                c = (x + y) % 3 + 1;
            g.Placer(x, y, a.Tirer(3) == 0 ? -(c * 10 + 1 + a.Tirer(9)) : c * 10);
        }
    }
    return g;
}

void FinPieceSur(benchmark::State& state, bool avecAlignements) {
    PartieSilencieuse partie(1);
    HoteTest& hote = partie.hote;
    Jeu& jeu = partie.jeu;
    const Grille modele = PuitsEncombre(avecAlignements);
    const long avant = allocations;
    for (auto _ : state) {
        jeu.EtatModifiable().Grille = modele;
        jeu.EtatModifiable().Score = 0;
        jeu.FinPiece();
        benchmark::DoNotOptimize(jeu.Etat().Score);
    }
    state.counters["allocations"] = static_cast<double>(allocations - avant);
    state.counters["marquees"] =
        static_cast<double>(hote.nombreDessins) / static_cast<double>(state.iterations());
    state.counters["score"] = jeu.Etat().Score;
}

void BM_FinPiece_PuitsPleinAvecAlignements(benchmark::State& state) {
    FinPieceSur(state, true);
}
BENCHMARK(BM_FinPiece_PuitsPleinAvecAlignements);

void BM_FinPiece_PuitsPleinSansAlignement(benchmark::State& state) {
    FinPieceSur(state, false);
}
BENCHMARK(BM_FinPiece_PuitsPleinSansAlignement);

// What the two above spend restoring the board before each pass.
void BM_CopieGrille(benchmark::State& state) {
    const Grille modele = PuitsEncombre(true);
    Grille g;
    for (auto _ : state) {
        g = modele;
        benchmark::DoNotOptimize(g);
    }
}
BENCHMARK(BM_CopieGrille);

} // namespace
} // namespace joyfall

BENCHMARK_MAIN();
