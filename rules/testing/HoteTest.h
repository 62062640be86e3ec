// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every port of the game at once on a virtual clock, for tests that play whole games.
#pragma once

#include "rules/Jeu.h"
#include "rules/testing/HorlogeTest.h"
#include "rules/testing/PortsTest.h"

#include <cstdint>

namespace joyfall {

class HoteTest;

// Something that acts on the game at times of its own choosing (a scripted or random player).
class Agent {
public:
    virtual ~Agent() = default;
    virtual std::int64_t ProchainInstant() const = 0;
    virtual void Agir(HoteTest& hote, Jeu& jeu) = 0;
};

// The six doubles in one host, so that a player can open the panels, read the store and
// press keys; the agent acts between events, in time order with the timers and keys.
class HoteTest : public DessinPlateauTest,
                 public AffichageCompteursTest,
                 public SortieSonTest,
                 public PanneauxTest,
                 public StockagePartieTest,
                 public HorlogeTest {
public:
    void DefinirAgent(Agent* agent) { agent_ = agent; }

    void EffacerJournal() {
        dessins.clear();
        sons.clear();
        commandes.clear();
        delais.clear();
    }

protected:
    std::int64_t ProchaineAction() const override {
        return agent_ ? agent_->ProchainInstant() : Ordonnanceur::Jamais;
    }
    void Agir() override { agent_->Agir(*this, *jeu_); }

private:
    Agent* agent_ = nullptr;
};

} // namespace joyfall
