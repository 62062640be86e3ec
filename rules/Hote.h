// Everything the rules need from outside: drawing, sounds, panels, waiting, the saved game.
#pragma once

#include <cstdint>
#include <string>

namespace joyfall {

// The eight sound cues.
enum class Son { Pose, Pause, LetsGo, OhNo, Suppr1, Suppr2, Suppr3, Yippee };

// The one door between the rules and the platform. The window implements it with Qt; the tests
// implement it with a virtual clock. Every call is made on the game's single thread.
class Hote {
public:
    virtual ~Hote() = default;

    // The rules have just stored a code into cell (x, y) (row 50 for the preview): draw that one
    // cell now. Border cells are stored too and show nothing.
    virtual void DessinerCase(int x, int y) = 0;

    // Redraw one counter, or the message box, from the current state.
    virtual void AfficherNiveau() = 0;
    virtual void AfficherSmileys() = 0;
    virtual void AfficherScore() = 0;
    virtual void AfficherChrono() = 0;
    virtual void AfficherMessage() = 0;

    // Play a cue; the host applies the sound switch. Returns at once.
    virtual void JouerSon(Son son) = 0;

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

    // Wait at least `ms` milliseconds while handling pending events (timer ticks included).
    virtual void Delay(int ms) = 0;

    virtual bool FenetreVisible() const = 0;
    virtual bool FenetreActive() const = 0;

    // The scrambled saved game in the settings store; empty when there is none.
    virtual std::string LireSauvegarde() = 0;
    virtual void EcrireSauvegarde(const std::string& texte) = 0;
    virtual void EffacerSauvegarde() = 0;

    // The saved game is damaged; it has already been erased. Show the message in the current
    // language and end the program without writing anything more to the settings store. The
    // host may end the process right here; if it returns instead, the rules have stopped every
    // timer and refuse every further call (Jeu::Termine()).
    virtual void SauvegardeEndommagee() = 0;

    // Escape and F1 to F6: the host runs the menu command of that key.
    virtual void Commande(int touche) = 0;

    // A game has just been lost (once per game: a lost game reported again, or restored
    // already lost, does not call it), after the record panel was opened if it was beaten.
    virtual void PartieTerminee() {}

    // The skin's option: puffs of a cleared cell take a random colour.
    virtual bool SupprRandom() const = 0;

    // Ticks of the two display timers that live in the rules' scheduler.
    virtual void TickAnimation() = 0;
    virtual void TickClignotement() = 0;
};

} // namespace joyfall
