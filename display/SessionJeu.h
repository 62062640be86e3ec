// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One game on the desktop, without any widget: the random sources, the rules, their clock and the
// single system timer that drives the rules' scheduler, waiting, and the smiley animation.
#pragma once

#include "rules/Aleatoire.h"
#include "rules/Hote.h"
#include "rules/Jeu.h"

#include <cstdint>
#include <functional>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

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

    // Milliseconds since the session was created: the rules' clock.
    std::int64_t Maintenant() const { return horloge_.elapsed(); }
    // Fires due rules' timers and arms the system timer for the next one.
    void PiloterMinuteries();
    // Arms the system timer for the rules' next due tick (after freezing or thawing the timers
    // nobody sees while the window is hidden or minimised).
    void ArmerPilote();
    bool PiloteArme() const { return pilote_.isActive(); }
    // Whether the rules' timers are firing now: what they change is painted when they are done.
    bool EnDistribution() const { return distribution_ > 0; }

    // Wait at least `ms` milliseconds while handling pending events (timer ticks included).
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

private:
    void MettreEnVeille();

    Panneaux& panneaux_;
    Aleatoire alea_;
    Jeu jeu_;
    Aleatoire animAlea_;        // the animation's own draws, so a game replays whatever it shows
    bool animAleatoire_ = true; // as a skin that says nothing
    QElapsedTimer horloge_;
    QTimer pilote_;
    int distribution_ = 0;
};

} // namespace joyfall
