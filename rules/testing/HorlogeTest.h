// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The waiting port on a virtual clock: time moves only when the test or the game waits.
#pragma once

#include "rules/Jeu.h"
#include "rules/testing/PortsTest.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

namespace joyfall {

// Delay and the Courir… calls move the time forward and fire the timers and the key presses
// that fall due, one event at a time and in time order. The clock is the game's scheduler
// clock, so Attacher must be called before anything runs.
class HorlogeTest : public EnvironnementFenetre, public virtual BaseDoubleTest {
public:
    std::int64_t Maintenant() const { return jeu_->Minuteries().Maintenant(); }
    void CourirJusqua(std::int64_t t);
    void CourirPendant(std::int64_t ms) { CourirJusqua(Maintenant() + ms); }
    // A key press now, as the window would deliver it.
    bool Appuyer(int touche, Modificateurs m = 0) { return jeu_->FormKeyDown(touche, m); }
    // A key press at a later virtual time, delivered in order with the timers (even inside a
    // Delay, as the real event loop would).
    void ProgrammerTouche(std::int64_t t, int touche, Modificateurs m = 0);
    // Called after every event handled outside a Delay.
    std::function<void()> ApresEvenement;

    std::vector<int> delais;
    // The window as the game sees it; tests set these.
    bool visible = true;
    bool active = true;

    void Delay(int ms) override;
    bool FenetreVisible() const override { return visible; }
    bool FenetreActive() const override { return active; }

protected:
    // Something else that acts between events (never from inside a Delay): the time of its
    // next action, and that action. At equal times timers come first, then keys, then this.
    virtual std::int64_t ProchaineAction() const { return Ordonnanceur::Jamais; }
    virtual void Agir() {}

private:
    struct Touche {
        std::int64_t t;
        int touche;
        Modificateurs m;
    };

    // Timers due by t, keys due by tTouches.
    void Courir(std::int64_t t, std::int64_t tTouches);

    std::deque<Touche> touches_;
    int profondeur_ = 0;
};

} // namespace joyfall
