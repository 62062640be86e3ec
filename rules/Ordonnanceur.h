// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The rules' own timers: a small scheduler driven by time passed in, never read.
#pragma once

#include <array>
#include <cstdint>
#include <limits>

namespace joyfall {

enum class Minuterie : int {
    Jeu,        // the piece falls one row per tick
    Effacement, // clearing animation, 75 ms
    Descente,   // gravity after a clearing
    Chrono,     // the game clock, 1000 ms
    Anim,       // the display's smiley animation
    Clgt,       // the display's blinking menu entry during pauses
    Sauvegarde, // a save asked for while playing, written once the event is over
};
inline constexpr int NombreMinuteries = 7;

// Timer semantics the game relies on (unlike QTimer::start or setInterval, which always
// restart a running timer):
// - enabling an enabled timer changes nothing; enabling a stopped one starts a full countdown;
// - setting the interval a timer already has changes nothing; a different interval restarts
//   the countdown of a running timer;
// - an interval of 0 or less never fires;
// - the ticks of one timer never overlap: while its handler runs (and waits with Delay, which
//   drives the scheduler again), that timer is not fired a second time.
//
// The host calls Avancer(t), which fires every tick due by t at its exact due time, in time
// order (ties by timer order), so that a game replays exactly, whether t comes from a virtual
// clock or from a real event loop; the loop then arms one system timer for
// ProchaineEcheance(). Before any other handler (a key press), the loop calls
// DefinirMaintenant(t) so that timers started by that handler count from the right time.
class Ordonnanceur {
public:
    class Recepteur {
    public:
        virtual void Tick(Minuterie m) = 0;

    protected:
        ~Recepteur() = default;
    };

    static constexpr std::int64_t Jamais = std::numeric_limits<std::int64_t>::max();

    explicit Ordonnanceur(Recepteur& recepteur) : recepteur_(recepteur) {}
    Ordonnanceur(const Ordonnanceur&) = delete;
    Ordonnanceur& operator=(const Ordonnanceur&) = delete;

    void Activer(Minuterie m);
    void Arreter(Minuterie m);
    bool Actif(Minuterie m) const { return t(m).actif; }

    void DefinirIntervalle(Minuterie m, int ms);
    int Intervalle(Minuterie m) const { return t(m).intervalle; }

    void ArreterTout();

    // A frozen timer keeps its state but does not count: it never fires and has no due time.
    // Thawed, it goes on with the time it had left when frozen (a timer started or given a new
    // interval meanwhile, with a full countdown). The window freezes the timers whose ticks
    // nobody could see while it is hidden, so that the program does not wake for them.
    void Geler(Minuterie m);
    void Degeler(Minuterie m);
    void DefinirGel(Minuterie m, bool gele) { gele ? Geler(m) : Degeler(m); }
    bool Gelee(Minuterie m) const { return t(m).gele; }
    // Thaws a timer whose ticks while it was frozen would have changed nothing (the game's clock
    // while the game is paused): it ticks on where it would have ticked had it never been
    // frozen, so that freezing it leaves no trace on play.
    void DegelerEnPhase(Minuterie m);

    // A timer whose ticks only show something fires once when the loop was late, not once for
    // each interval it missed: the ticks due by `t` before its last one are dropped.
    void OublierRetard(Minuterie m, std::int64_t t);

    // Where a timer stands, for a replay to start from: running or not, its interval and the due
    // time of its next tick (Jamais when stopped). A frozen timer is given where it would tick
    // had it never been frozen; Restituer sets a timer so, thawed and not firing.
    struct Releve {
        bool actif = false;
        int intervalle = 0;
        std::int64_t echeance = Jamais;
        bool operator==(const Releve&) const = default;
    };
    Releve Relever(Minuterie m) const;
    void Restituer(Minuterie m, const Releve& releve);

    // Time only moves forward; an earlier time is ignored.
    void DefinirMaintenant(std::int64_t ms);
    std::int64_t Maintenant() const { return maintenant_; }

    // Due time of the next tick of any running timer, or Jamais.
    std::int64_t ProchaineEcheance() const;
    // Due time of the next tick of one timer, or Jamais when it is stopped.
    std::int64_t Echeance(Minuterie m) const;

    // Fires the single earliest tick due by `limite`, if any; returns whether one fired.
    bool AvancerUn(std::int64_t limite);
    void Avancer(std::int64_t ms);

private:
    struct Etat {
        bool actif = false;
        bool enCours = false;
        bool gele = false;
        int intervalle = 0;
        std::int64_t echeance = Jamais;
        std::int64_t restant = 0; // while frozen: what is left of the countdown
    };

    Etat& t(Minuterie m) { return timers_[static_cast<int>(m)]; }
    const Etat& t(Minuterie m) const { return timers_[static_cast<int>(m)]; }
    static bool Peut(const Etat& e) { return e.actif && e.intervalle > 0 && !e.enCours && !e.gele; }
    // The first due time of the timer's own cadence after now.
    std::int64_t EnPhase(const Etat& e) const;
    void Declencher(int i, std::int64_t instant);

    Recepteur& recepteur_;
    std::array<Etat, NombreMinuteries> timers_{};
    std::int64_t maintenant_ = 0;
};

} // namespace joyfall
