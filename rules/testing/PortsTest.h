// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Small test doubles, one per port of the rules: each records what the game asked of it.
#pragma once

#include "rules/Grille.h"
#include "rules/Hote.h"
#include "rules/SansPanneaux.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace joyfall {

class Jeu;

// What the doubles share when one host combines them: the game they look at (to read a drawn
// cell, to run F1's command) and whether the lists are kept.
struct BaseDoubleTest {
    void Attacher(Jeu& jeu) { jeu_ = &jeu; }
    Jeu& LeJeu() { return *jeu_; }
    // With `journal` off only the counters move (no allocation).
    bool journal = true;

protected:
    Jeu* jeu_ = nullptr;
};

// Records each drawn cell with the code the board held when it was drawn.
class DessinPlateauTest : public DessinPlateau, public virtual BaseDoubleTest {
public:
    struct Dessin {
        int x, y;
        CodeCase code;
    };
    std::vector<Dessin> dessins;
    std::uint64_t nombreDessins = 0;
    bool supprRandom = true;
    int ticksAnimation = 0, ticksClignotement = 0;

    void DessinerCase(int x, int y) override;
    bool SupprRandom() const override { return supprRandom; }
    void TickAnimation() override { ++ticksAnimation; }
    void TickClignotement() override { ++ticksClignotement; }
};

class AffichageCompteursTest : public AffichageCompteurs {
public:
    int affichagesNiveau = 0, affichagesSmileys = 0, affichagesScore = 0, affichagesChrono = 0,
        affichagesMessage = 0;

    void AfficherNiveau() override { ++affichagesNiveau; }
    void AfficherSmileys() override { ++affichagesSmileys; }
    void AfficherScore() override { ++affichagesScore; }
    void AfficherChrono() override { ++affichagesChrono; }
    void AfficherMessage() override { ++affichagesMessage; }
};

class SortieSonTest : public SortieSon, public virtual BaseDoubleTest {
public:
    std::vector<Son> sons;
    std::uint64_t nombreSons = 0;

    void JouerSon(Son son) override {
        ++nombreSons;
        if (journal) sons.push_back(son);
    }
};

// Panels that show when told to; the test sets the record score shown.
class PanneauxTest : public Panneaux, public virtual BaseDoubleTest {
public:
    bool menu = false;
    bool saisieRecord = false;
    std::int64_t scoreRecord = 0;
    std::vector<int> commandes;
    int partiesTerminees = 0;
    int niveauxCommences = 0;

    bool MenuVisible() const override { return menu; }
    void AfficherMenu() override { menu = true; }
    void MasquerMenu() override { menu = false; }
    bool SaisieRecordVisible() const override { return saisieRecord; }
    void OuvrirSaisieRecord() override { saisieRecord = true; }
    std::int64_t ScoreRecordAffiche() const override { return scoreRecord; }
    // F1 runs the menu icon's command as the window does; the others are only recorded.
    void Commande(int touche) override;
    void PartieTerminee() override { ++partiesTerminees; }
    void NiveauCommence() override { ++niveauxCommences; }
};

// A store holding one saved game in memory.
class StockagePartieTest : public StockagePartie {
public:
    std::string sauvegarde;
    int ecrituresSauvegarde = 0, effacementsSauvegarde = 0, endommagee = 0;
    // At a damaged saved game: called after the rules have been told (e.g. to check that they
    // stopped); the real window ends the program there.
    std::function<void()> SurEndommagee;

    std::string LireSauvegarde() override { return sauvegarde; }
    void EcrireSauvegarde(const std::string& texte) override {
        ++ecrituresSauvegarde;
        sauvegarde = texte;
    }
    void EffacerSauvegarde() override {
        ++effacementsSauvegarde;
        sauvegarde.clear();
    }
    void SauvegardeEndommagee() override {
        ++endommagee;
        if (SurEndommagee) SurEndommagee();
    }
};

// The ports a test does not look at: they record nothing and show nothing, and the window is
// active but hidden. Delay lets no time pass: a test that waits takes HorlogeTest. Puffs take
// random colours as with DessinPlateauTest, so a game draws the same numbers whichever doubles
// a test takes.
class PortsMuets : public DessinPlateau,
                   public AffichageCompteurs,
                   public SortieSon,
                   public SansPanneaux,
                   public EnvironnementFenetre {
public:
    void DessinerCase(int, int) override {}
    bool SupprRandom() const override { return true; }
    void TickAnimation() override {}
    void TickClignotement() override {}
    void AfficherNiveau() override {}
    void AfficherSmileys() override {}
    void AfficherScore() override {}
    void AfficherChrono() override {}
    void AfficherMessage() override {}
    void JouerSon(Son) override {}
    void Delay(int) override {}
    bool FenetreVisible() const override { return false; }
    bool FenetreActive() const override { return true; }
};

} // namespace joyfall
