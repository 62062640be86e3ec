// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Everything the rules need from outside, as six narrow ports: the board's picture, the
// counters, sound, the panels, the saved game, and waiting/visibility.
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

namespace joyfall {

// The eight sound cues.
enum class Son { Pose, Pause, LetsGo, OhNo, Suppr1, Suppr2, Suppr3, Yippee };

// Every call of every port is made on the game's single thread.

// The board's picture and the two display timers that live in the rules' scheduler.
class DessinPlateau {
public:
    virtual ~DessinPlateau() = default;
    // The rules have just stored a code into cell (x, y) (row 50 for the preview): draw that one
    // cell now. Border cells are stored too and show nothing.
    virtual void DessinerCase(int x, int y) = 0;
    // The skin's option: puffs of a cleared cell take a random colour.
    virtual bool SupprRandom() const = 0;
    // Ticks of the smiley animation and of the blinking.
    virtual void TickAnimation() = 0;
    virtual void TickClignotement() = 0;
};

// Redraw one counter, or the message box, from the current state.
class AffichageCompteurs {
public:
    virtual ~AffichageCompteurs() = default;
    virtual void AfficherNiveau() = 0;
    virtual void AfficherSmileys() = 0;
    virtual void AfficherScore() = 0;
    virtual void AfficherChrono() = 0;
    virtual void AfficherMessage() = 0;
};

class SortieSon {
public:
    virtual ~SortieSon() = default;
    // Play a cue; the host applies the sound switch. Returns at once.
    virtual void JouerSon(Son son) = 0;
};

// The panels over the board and the menu's commands.
class Panneaux {
public:
    virtual ~Panneaux() = default;
    // The menu panel over the board.
    virtual bool MenuVisible() const = 0;
    virtual void AfficherMenu() = 0;
    virtual void MasquerMenu() = 0;
    // The record panel: whether it is shown, and opening it at the end of a game that beats
    // the record (the host fills the name box, shows the panel and focuses the box).
    virtual bool SaisieRecordVisible() const = 0;
    virtual void OuvrirSaisieRecord() = 0;
    // The record score shown in the menu, as an integer.
    virtual std::int64_t ScoreRecordAffiche() const = 0;
    // Escape and F1 to F7: the host runs the menu command of that key.
    virtual void Commande(int touche) = 0;
    // The player has just started a level: its opening pause ended for the first time.
    virtual void NiveauCommence() {}
    // A game has just been lost (once per game: a lost game reported again, or restored
    // already lost, does not call it), after the record panel was opened if it was beaten.
    virtual void PartieTerminee() {}
};

// The scrambled saved game in the settings store.
class StockagePartie {
public:
    virtual ~StockagePartie() = default;
    // Empty when there is none.
    virtual std::string LireSauvegarde() = 0;
    virtual void EcrireSauvegarde(const std::string& texte) = 0;
    virtual void EffacerSauvegarde() = 0;
    // The saved game is damaged; it has already been erased. Show the message in the current
    // language and end the program without writing anything more to the settings store. The
    // host may end the process right here; if it returns instead, the rules have stopped every
    // timer and refuse every further call (Jeu::Termine()).
    virtual void SauvegardeEndommagee() = 0;
};

// Waiting with events handled, and whether the player can see the game.
class EnvironnementFenetre {
public:
    virtual ~EnvironnementFenetre() = default;
    // Wait at least `ms` milliseconds while handling pending events (timer ticks included).
    virtual void Delay(int ms) = 0;
    virtual bool FenetreVisible() const = 0;
    virtual bool FenetreActive() const = 0;
    // An input of the host (a key, a click's command, a new game) is about to reach the rules:
    // the host brings their clock up to date first, firing what fell due before it, so that the
    // input takes its place among the ticks as a replay of the game will give it.
    virtual void AvantEntree() {}
};

// The ports one game is given. Any object that implements all six converts to it, so a single
// host (a test's, a bare window) can stand for all of them.
struct Hote {
    DessinPlateau& plateau;
    AffichageCompteurs& compteurs;
    SortieSon& son;
    Panneaux& panneaux;
    StockagePartie& stockage;
    EnvironnementFenetre& environnement;

    template <
        class T,
        std::enable_if_t<
            std::is_base_of_v<DessinPlateau, T> && std::is_base_of_v<AffichageCompteurs, T> &&
                std::is_base_of_v<SortieSon, T> && std::is_base_of_v<Panneaux, T> &&
                std::is_base_of_v<StockagePartie, T> && std::is_base_of_v<EnvironnementFenetre, T>,
            int> = 0>
    Hote(T& tout) // NOLINT(google-explicit-constructor): a full host is a set of ports
        : plateau(tout), compteurs(tout), son(tout), panneaux(tout), stockage(tout),
          environnement(tout) {}

    Hote(DessinPlateau& p, AffichageCompteurs& c, SortieSon& s, Panneaux& pa, StockagePartie& st,
         EnvironnementFenetre& e)
        : plateau(p), compteurs(c), son(s), panneaux(pa), stockage(st), environnement(e) {}
};

} // namespace joyfall
