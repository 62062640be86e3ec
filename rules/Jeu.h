// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game engine: the state, the board and every rule of play, headless.
#pragma once

#include "rules/Aleatoire.h"
#include "rules/Enregistrement.h"
#include "rules/EtatJeu.h"
#include "rules/Hote.h"
#include "rules/Ordonnanceur.h"
#include "rules/Touches.h"

#include <cstdint>
#include <string>

namespace joyfall {

// Level constants, the same for every skin.
inline constexpr int SmileysDepart = 5;
inline constexpr int SmileysParNiveau = 5;
inline constexpr int HauteurSmileysDepart = 7;
inline constexpr int HauteurSmileysParNiveau = 1;
inline constexpr int HauteurSmileysMax = 14;
inline constexpr int IntervalleDepart = 650;
inline constexpr int IntervalleParNiveau = 15;

// Timer intervals, in milliseconds.
inline constexpr int IntervalleChuteRapide = 60;
inline constexpr int IntervalleEffacement = 75;
inline constexpr int IntervalleDescente = 100;
inline constexpr int IntervalleChrono = 1000;
inline constexpr int IntervalleAnimDefaut = 100;
inline constexpr int IntervalleClgt = 450;
// Saves made while playing: at most one a second; a save that finds the board busy (a level
// being set up, cells clearing or falling) tries again this much later.
inline constexpr int IntervalleSauvegardes = 1000;
inline constexpr int IntervalleReessaiSauvegarde = 100;

// Largest best score the saved game can hold (it is saved multiplied by five, in a six-digit
// field); a larger one is saved at this value. The score and the clock are saved at most at
// 999999, the most their fields hold.
inline constexpr std::int32_t MeilleurScoreMaxSauvegarde = 199999;

// Smileys and rows of smileys on a level, and its fall interval.
int NombreSmileysNiveau(int niveau);
int HauteurSmileysNiveau(int niveau);
int IntervalleChuteNiveau(int niveau);

// One game. The host is the outside world; the random source is seeded once by the caller.
// The scheduler's timers call back into the handlers below; the window drives the scheduler.
class Jeu : private Ordonnanceur::Recepteur {
public:
    Jeu(Hote hote, Aleatoire& aleatoire);
    Jeu(const Jeu&) = delete;
    Jeu& operator=(const Jeu&) = delete;

    // Read-only views: the state, whether a damaged saved game ended the game (every call is
    // refused from then on), and the number of matching passes run so far (diagnostics, tests).
    const EtatJeu& Etat() const { return etat_; }
    std::uint64_t EtatAleatoire() const { return alea_.Etat(); }
    bool Termine() const { return termine_; }
    std::uint64_t NombrePassages() const { return passages_; }
    // Direct access for tests and tools that set up a position; the rules' invariants are then
    // the caller's business.
    EtatJeu& EtatModifiable() { return etat_; }

    // The timers. Their ticks run the handlers (TimerJeuTimer, TimerEffacementTimer,
    // TimerDescenteTimer, TimerChronoTimer, the display's ticks, the saves while playing): the
    // host drives the scheduler, nobody calls a handler directly.
    Ordonnanceur& Minuteries() { return ordo_; }
    const Ordonnanceur& Minuteries() const { return ordo_; }

    // Board: the only way to change a cell. Stores, then has the host draw that cell.
    void InitImg(int x, int y, CodeCase code);
    // The next piece becomes current, waiting above the well, and a new next piece is dealt.
    void InitPiece();
    // The current piece has landed: the matching pass, then clearing, the level's end or loss.
    void FinPiece();

    // New game and levels.
    void InitJeu(bool restaurer, int niveauAtteint, int scoreDepart);
    void InitNiveau(bool restaurer);

    // The player's entry points. FormKeyDown returns false when the filters left the key alone
    // (it goes on to the focused control or the system), true when the game took it; the
    // arrows move the piece through Mouvement. BasculerMenu is the menu icon, F1 and the menu's
    // resume links: resume when the menu shows, else pause with the menu.
    bool FormKeyDown(int touche, Modificateurs modificateurs);
    void PauseActiver(bool avecMenu);
    void PauseDesactiver();
    void BasculerMenu();

    // The record accepted in the record panel.
    void DefinirMeilleurScore(std::int32_t score);

    // Recording (rules/Enregistrement.h): each game from its InitJeu on. The host's inputs are
    // the calls of FormKeyDown, BasculerMenu, PauseActiver, PauseDesactiver, InitJeu and
    // DefinirMeilleurScore made from outside the rules: at top level, or from inside the host's
    // Commande or Delay (the only ports that may call back into the game). The same calls made
    // by the rules themselves are not inputs. Null: nothing is recorded.
    void DefinirEnregistreur(Enregistreur* enregistreur) { enreg_ = enregistreur; }

    // Saved game. TexteSauvegarde is the plain text of the current state. At shut-down the
    // window first waits for the board to settle (AttendreStabilite: Delay(100) while clearing
    // or falling runs), stores the record, then calls SauvegarderPartie, which writes the
    // scrambled text (waiting first too, should the board not be settled yet). A level half set
    // up is never written: SauvegarderPartie then writes nothing (it cannot wait for a set-up
    // that runs below it, inside whose Delay it was called).
    std::string TexteSauvegarde() const;
    void AttendreStabilite();
    void SauvegarderPartie();
    // Whether the state is one play can resume from: no level set-up under way, nothing
    // clearing or falling, and the game not ended by a damaged saved game.
    bool Sauvegardable() const;

    // Saves while playing, so that a game outlives a process that is killed or loses its
    // display. Off until the host turns them on (after start-up). Then every pause, a level's
    // opening pause included (so also each completed level, once the next one is built), asks
    // for a save. A save asked for is written by its own timer tick once the current event is
    // over and the state is Sauvegardable, at most once every IntervalleSauvegardes: one asked
    // sooner is put off, never dropped, and writes the state of the moment it is written.
    void DefinirSauvegardeAuto(bool active);

private:
    void Tick(Minuterie m) override;

    // The timers' handlers.
    void TimerJeuTimer();
    void TimerEffacementTimer();
    void TimerDescenteTimer();
    void TimerChronoTimer();
    void TimerSauvegardeTimer();

    // Pieces and movement: 'G' left, 'D' right, 'B' down, 'H' rotate.
    void Mouvement(char commande);
    bool MouvementLibre(char commande, bool& rotationADroite) const;
    void DeplacerPiece(char commande, bool rotationADroite);
    void NouvelleSuivante(bool pairePossible);
    bool PieceEnAttente() const;

    int MarquerAlignement(const std::int8_t* classes, int x, int y, int dx, int dy, bool& trouve);
    void PerdrePartie();
    void PlacerSmileys();
    // Waits with events handled, unless the game has ended.
    void Delay(int ms);

    // Inputs and the answers of the host, recorded while a game is.
    bool Enregistre() const { return enreg_ && enreg_->EnCours(); }
    // Whether this call of an entry point is an input of the host (then recorded, the host's
    // clock brought up to date first) rather than the rules' own call.
    bool EntreeHote(EntreePartie::Type type, std::int32_t a = 0, std::int32_t b = 0);
    std::int64_t Reponse(Question q, std::int64_t valeur) const {
        return Enregistre() ? enreg_->Repondre(q, valeur) : valeur;
    }
    bool MenuVisible() const;
    bool SaisieRecordVisible() const;
    std::int64_t ScoreRecordAffiche() const;
    bool SupprRandom() const;
    bool FenetreVisible() const;
    bool FenetreActive() const;
    // Runs a port that may call back into the game (Commande, Delay): its calls are inputs.
    template <class F> void RappelHote(F&& f) {
        const int profondeur = profondeur_;
        profondeur_ = 0;
        f();
        profondeur_ = profondeur;
    }
    // Marks the rules' own work: the entry points it calls are not inputs.
    struct DansRegles {
        explicit DansRegles(Jeu& j) : jeu(j) { ++jeu.profondeur_; }
        ~DansRegles() { --jeu.profondeur_; }
        DansRegles(const DansRegles&) = delete;
        DansRegles& operator=(const DansRegles&) = delete;
        Jeu& jeu;
    };

    bool RestaurerPartie(const std::string& texteCode);
    void Endommagee();
    void DemanderSauvegarde();
    void EcrirePartie();

    Hote hote_;
    Aleatoire& alea_;
    EtatJeu etat_;
    Ordonnanceur ordo_;
    bool termine_ = false;
    std::uint64_t passages_ = 0;
    bool sauvegardeAuto_ = false;
    std::int64_t derniereSauvegarde_ = 0;
    bool dejaSauvee_ = false;
    Enregistreur* enreg_ = nullptr;
    int profondeur_ = 0; // > 0 while the rules' own code runs
};

} // namespace joyfall
