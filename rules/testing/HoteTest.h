// A host for headless play: a virtual clock, timed key presses, and a record of what was shown.
#pragma once

#include "rules/Jeu.h"
#include "rules/testing/PortsTest.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace joyfall {

class HoteTest;

// Something that acts on the game at times of its own choosing (a scripted or random player).
class Agent {
public:
    virtual ~Agent() = default;
    virtual std::int64_t ProchainInstant() const = 0;
    virtual void Agir(HoteTest& hote, Jeu& jeu) = 0;
};

// Every port of the game at once, for tests that play whole games. Time is virtual: Delay and the
// Courir… calls move it forward and fire the timers, the key presses and the agent's actions that
// fall due, one event at a time and in time order. The clock is the game's scheduler clock, so
// Attacher must be called before anything runs.
class HoteTest : public DessinPlateauTest,
                 public AffichageCompteursTest,
                 public SortieSonTest,
                 public PanneauxTest,
                 public StockagePartieTest,
                 public EnvironnementFenetre {
public:
    std::int64_t Maintenant() const { return jeu_->Minuteries().Maintenant(); }
    void CourirJusqua(std::int64_t t);
    void CourirPendant(std::int64_t ms) { CourirJusqua(Maintenant() + ms); }
    // A key press now, as the window would deliver it.
    bool Appuyer(int touche, Modificateurs m = 0) { return jeu_->FormKeyDown(touche, m); }
    // A key press at a later virtual time, delivered in order with the timers (even inside a
    // Delay, as the real event loop would).
    void ProgrammerTouche(std::int64_t t, int touche, Modificateurs m = 0);
    void DefinirAgent(Agent* agent) { agent_ = agent; }
    // Called after every event handled outside a Delay.
    std::function<void()> ApresEvenement;

    std::vector<int> delais;
    // The window as the game sees it; tests set these.
    bool visible = true;
    bool active = true;

    void EffacerJournal() {
        dessins.clear();
        sons.clear();
        commandes.clear();
        delais.clear();
    }

    void Delay(int ms) override;
    bool FenetreVisible() const override { return visible; }
    bool FenetreActive() const override { return active; }

private:
    struct Touche {
        std::int64_t t;
        int touche;
        Modificateurs m;
    };

    Agent* agent_ = nullptr;
    std::deque<Touche> touches_;
    int profondeur_ = 0;
};

} // namespace joyfall
