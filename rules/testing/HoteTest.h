// A host for headless play: a virtual clock, timed key presses, and a record of what was shown.
#pragma once

#include "rules/Jeu.h"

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

// Time is virtual: Delay and the Courir… calls move it forward and fire the timers, the key
// presses and the agent's actions that fall due, one event at a time and in time order. The
// clock is the game's scheduler clock, so Attacher must be called before anything runs.
class HoteTest : public Hote {
public:
    struct Dessin {
        int x, y;
        CodeCase code;
    };

    void Attacher(Jeu& jeu) { jeu_ = &jeu; }
    Jeu& LeJeu() { return *jeu_; }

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

    // What the game did. With `journal` off only the counters move (no allocation).
    bool journal = true;
    std::vector<Dessin> dessins;
    std::vector<Son> sons;
    std::vector<int> commandes;
    std::vector<int> delais;
    std::uint64_t nombreDessins = 0;
    std::uint64_t nombreSons = 0;
    int affichagesNiveau = 0, affichagesSmileys = 0, affichagesScore = 0, affichagesChrono = 0,
        affichagesMessage = 0;
    int ticksAnimation = 0, ticksClignotement = 0;
    int ecrituresSauvegarde = 0, effacementsSauvegarde = 0, endommagee = 0;
    int partiesTerminees = 0;

    // The outside world as the game sees it; tests set these.
    bool menu = false;
    bool saisieRecord = false;
    std::int64_t scoreRecord = 0;
    bool visible = true;
    bool active = true;
    bool supprRandom = true;
    std::string sauvegarde;
    // At a damaged saved game: called after the rules have been told (e.g. to check that they
    // stopped); the real window ends the program there.
    std::function<void()> SurEndommagee;

    void EffacerJournal() {
        dessins.clear();
        sons.clear();
        commandes.clear();
        delais.clear();
    }

    // Hote
    void DessinerCase(int x, int y) override;
    void AfficherNiveau() override { ++affichagesNiveau; }
    void AfficherSmileys() override { ++affichagesSmileys; }
    void AfficherScore() override { ++affichagesScore; }
    void AfficherChrono() override { ++affichagesChrono; }
    void AfficherMessage() override { ++affichagesMessage; }
    void JouerSon(Son son) override;
    bool MenuVisible() const override { return menu; }
    void AfficherMenu() override { menu = true; }
    void MasquerMenu() override { menu = false; }
    bool SaisieRecordVisible() const override { return saisieRecord; }
    void OuvrirSaisieRecord() override { saisieRecord = true; }
    void PartieTerminee() override { ++partiesTerminees; }
    std::int64_t ScoreRecordAffiche() const override { return scoreRecord; }
    void Delay(int ms) override;
    bool FenetreVisible() const override { return visible; }
    bool FenetreActive() const override { return active; }
    std::string LireSauvegarde() override { return sauvegarde; }
    void EcrireSauvegarde(const std::string& texte) override;
    void EffacerSauvegarde() override;
    void SauvegardeEndommagee() override;
    // F1 runs the menu icon's command as the window does; the others are only recorded.
    void Commande(int touche) override;
    bool SupprRandom() const override { return supprRandom; }
    void TickAnimation() override { ++ticksAnimation; }
    void TickClignotement() override { ++ticksClignotement; }

private:
    struct Touche {
        std::int64_t t;
        int touche;
        Modificateurs m;
    };

    Jeu* jeu_ = nullptr;
    Agent* agent_ = nullptr;
    std::deque<Touche> touches_;
    int profondeur_ = 0;
};

} // namespace joyfall
