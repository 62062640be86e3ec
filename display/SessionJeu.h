// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One game on the desktop, without any widget: the random sources, the rules, their clock and the
// single system timer that drives the rules' scheduler, waiting, the smiley animation, and the
// recording of every game.
#pragma once

#include "rules/Aleatoire.h"
#include "rules/Enregistrement.h"
#include "rules/Hote.h"
#include "rules/Jeu.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <vector>

namespace joyfall {

// The view is given as ports (the rules' and the two hooks below); the session never draws.
// No signals of its own: a plain QObject, so its timer connections end with it.
class SessionJeu : public QObject {
public:
    SessionJeu(Hote ports, std::uint64_t graine, QObject* parent = nullptr);

    Jeu& jeu() { return jeu_; }
    const Jeu& jeu() const { return jeu_; }

    // Whether nobody can see the game (hidden by panic, minimised): the display timers sleep.
    std::function<bool()> fenetreCachee;
    // Paints the areas gathered while the rules' timers fired.
    std::function<void()> publierZones;

    // The rules' clock: milliseconds since the session was created, less the time the game lost
    // (waits that overran, a loop stalled for long). Play depends on it alone, never on the wall
    // clock: every tick fires at its own due time of this clock, every input at the time it was
    // taken, so that a recording of the game replays it exactly.
    std::int64_t Maintenant() const { return (gelee_ ? debutGel_ : horloge_.elapsed()) - perdu_; }
    // Brings the rules up to now: every tick due meanwhile fires at its own time, in order.
    // Inside a wait, no further than just before its end.
    void Rattraper();
    // Fires due rules' timers and arms the system timer for the next one.
    void PiloterMinuteries();
    // Arms the system timer for the rules' next due tick (after freezing or thawing the timers
    // nobody sees while the window is hidden or minimised).
    void ArmerPilote();
    bool PiloteArme() const { return pilote_.isActive(); }
    // Whether the rules' timers are firing now: what they change is painted when they are done.
    bool EnDistribution() const { return distribution_ > 0; }

    // Wait `ms` milliseconds of the rules' time (at least 1) while handling pending events (timer
    // ticks included); a wait that took longer lasts `ms` for the rules all the same, and what
    // is pressed meanwhile is taken before its end.
    void Delay(int ms);
    // A key for the rules, at the present time.
    bool FormKeyDown(int code, Modificateurs mods);

    // The skin's animation: its interval and whether it changes a few random smileys per tick
    // (else every smiley steps to its next face).
    void DefinirAnimation(int intervalle, bool aleatoire);
    // One tick of the smiley animation (TimerAnim): the faces are the rules' cells.
    void TimerAnimTimer();
    // Panic stops the animation and the blinking; they start again when the window is back.
    void SuspendreAnimations(bool suspendre);

    // While a replay shows in the window, the game in progress stands still: its clock stops
    // (the time frozen is time the game lost), no timer of it fires, the system timer sleeps.
    // Thawed, it goes on exactly where it stood.
    void Geler(bool geler);
    bool Gelee() const { return gelee_; }

    // Every game is recorded from its start (a new game, or the saved game restored); the last
    // one to end, lost or cut short by a new game, is kept here.
    const std::optional<Enregistrement>& DernierePartie() const { return derniere_; }
    Enregistreur& enregistreur() { return enregistreur_; }

private:
    void MettreEnVeille();
    // Every tick due by `instant`, each at its own time.
    void RattraperJusqua(std::int64_t instant);

    Panneaux& panneaux_;
    Aleatoire alea_;
    Jeu jeu_;
    Aleatoire animAlea_;        // the animation's own draws, so a game replays whatever it shows
    bool animAleatoire_ = true; // as a skin that says nothing
    QElapsedTimer horloge_;
    std::int64_t perdu_ = 0;
    std::vector<std::int64_t> finsAttentes_; // the waits under way, innermost last
    QTimer pilote_;
    int distribution_ = 0;
    bool gelee_ = false;
    std::int64_t debutGel_ = 0; // the session's time when it froze
    Enregistreur enregistreur_;
    std::optional<Enregistrement> derniere_;
};

// One tick of the smiley animation on a game's board: a few random smileys, or every one, show
// their next face. The faces are cosmetic: play never looks at them.
void AnimerSmileys(Jeu& jeu, Aleatoire& alea, bool aleatoire);

} // namespace joyfall
