// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Playing a recorded game again: a game of its own fed the recorded inputs at their times
// through its scheduler, headless or shown through the ports it is given; and the check of a
// recording's claims.
#pragma once

#include "rules/Aleatoire.h"
#include "rules/Enregistrement.h"
#include "rules/Hote.h"
#include "rules/Jeu.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace joyfall {

// Where the replayed game shows itself; null ports show nothing. The panels port only
// shows (menu, record panel): what the rules learn from the panels comes from the recording.
// With `animations`, the display's timers tick as they did (the smileys' faces, the
// blinking); a check leaves them still.
struct SortiesRelecture {
    DessinPlateau* plateau = nullptr;
    AffichageCompteurs* compteurs = nullptr;
    SortieSon* son = nullptr;
    Panneaux* panneaux = nullptr;
    bool animations = false;
};

// The replayed game runs on its own virtual clock, from 0 at the recording's start. Whoever
// drives it says how far it may go (AvancerJusqua): a check runs it to the end at once, a window
// a little further at each of its frames, at any speed. Ticks fire at their exact due times and
// each input at its recorded time, after the ticks due by then; the rules' questions get the
// recorded answers; the saved game is the one recorded. Nothing is written anywhere.
class Relecture {
public:
    using Sorties = SortiesRelecture;

    explicit Relecture(Enregistrement enregistrement, Sorties sorties = {});
    Relecture(const Relecture&) = delete;
    Relecture& operator=(const Relecture&) = delete;

    const Enregistrement& enregistrement() const { return enreg_; }
    const Jeu& jeu() const { return jeu_; }
    // A window animates the smileys' faces of the game it shows: play never looks at them.
    Jeu& jeu() { return jeu_; }
    // The replay's time, in ms from the start; the recording lasts Duree().
    std::int64_t Maintenant() const { return jeu_.Minuteries().Maintenant(); }
    std::int64_t Duree() const { return enreg_.fin.instant; }
    // When something next happens in the replay (a tick, an input, the end of a wait of the
    // rules, the recording's end), in ms from the start: a window sleeps until then.
    std::int64_t ProchainEvenement() const;

    // Plays on up to `instant` (ms from the start) or the recording's end, whichever comes
    // first. Inside a wait of the rules (a level's smileys placed one by one), play goes no
    // further than the instant given last while `attendre` is set: it is called until a later
    // instant is given (from inside it: AvancerJusqua then only moves the limit) or the replay is
    // abandoned. Without it, a wait runs to its end at once.
    void AvancerJusqua(std::int64_t instant);
    void CourirJusquaLaFin() { AvancerJusqua(Duree()); }
    std::function<void()> attendre;
    // Stops everything: nothing more is played (the window closed the replay).
    void Abandonner() { abandon_ = true; }
    // Records the replayed game too (tests: a replay records what it replays).
    void DefinirEnregistreur(Enregistreur* enregistreur) { jeu_.DefinirEnregistreur(enregistreur); }

    // Whether the game reached its end: lost, or the recording's end reached (then cut short).
    bool Finie() const { return finie_; }
    // Valid once Finie(): how and when it ended, what it scored, and the whole state then.
    const FinPartie& FinAtteinte() const { return finAtteinte_; }
    const EtatComplet& EtatFinal() const { return etatFinal_; }

private:
    // The host of the replayed game: answers from the recording, showing through the Sorties.
    class HoteRelecture : public DessinPlateau,
                          public AffichageCompteurs,
                          public SortieSon,
                          public Panneaux,
                          public StockagePartie,
                          public EnvironnementFenetre {
    public:
        HoteRelecture(Relecture& r, Sorties s);

        void DessinerCase(int x, int y) override {
            if (s_.plateau) s_.plateau->DessinerCase(x, y);
        }
        bool SupprRandom() const override { return Reponse(Question::SupprRandom) != 0; }
        void TickAnimation() override {
            if (s_.plateau) s_.plateau->TickAnimation();
        }
        void TickClignotement() override {
            if (s_.plateau) s_.plateau->TickClignotement();
        }
        void AfficherNiveau() override {
            if (s_.compteurs) s_.compteurs->AfficherNiveau();
        }
        void AfficherSmileys() override {
            if (s_.compteurs) s_.compteurs->AfficherSmileys();
        }
        void AfficherScore() override {
            if (s_.compteurs) s_.compteurs->AfficherScore();
        }
        void AfficherChrono() override {
            if (s_.compteurs) s_.compteurs->AfficherChrono();
        }
        void AfficherMessage() override {
            if (s_.compteurs) s_.compteurs->AfficherMessage();
        }
        void JouerSon(Son son) override {
            if (s_.son) s_.son->JouerSon(son);
        }
        bool MenuVisible() const override { return Reponse(Question::MenuVisible) != 0; }
        void AfficherMenu() override {
            if (s_.panneaux) s_.panneaux->AfficherMenu();
        }
        void MasquerMenu() override {
            if (s_.panneaux) s_.panneaux->MasquerMenu();
        }
        bool SaisieRecordVisible() const override {
            return Reponse(Question::SaisieRecordVisible) != 0;
        }
        void OuvrirSaisieRecord() override {
            if (s_.panneaux) s_.panneaux->OuvrirSaisieRecord();
        }
        std::int64_t ScoreRecordAffiche() const override {
            return Reponse(Question::ScoreRecordAffiche);
        }
        // The commands of the keys were recorded as the inputs they made.
        void Commande(int) override {}
        void PartieTerminee() override;
        std::string LireSauvegarde() override { return r_.enreg_.sauvegarde; }
        void EcrireSauvegarde(const std::string&) override {}
        void EffacerSauvegarde() override {}
        void SauvegardeEndommagee() override;
        void Delay(int ms) override { r_.Attendre(ms); }
        bool FenetreVisible() const override { return Reponse(Question::FenetreVisible) != 0; }
        bool FenetreActive() const override { return Reponse(Question::FenetreActive) != 0; }

    private:
        // The answer to the next asking of q: the last change recorded at or before its rank.
        std::int64_t Reponse(Question q) const;

        Relecture& r_;
        Sorties s_;
        struct Suivi {
            std::vector<ReponsePartie> changements;
            std::size_t suivant = 0;
            std::uint32_t rang = 0;
            std::int64_t valeur = 0;
        };
        mutable std::array<Suivi, NombreQuestions> questions_;
    };

    // One event: the earliest tick due by `limiteTicks` or the next input before
    // `limiteEntrees` (excluded), ticks first at equal times. False when there is none.
    bool Pas(std::int64_t limiteTicks, std::int64_t limiteEntrees);
    void Appliquer(const EntreePartie& e);
    // The rules' Delay: `ms` of the replay's time, with the inputs recorded inside it.
    void Attendre(int ms);
    void Conclure(FinPartie::Maniere maniere);
    bool Arret() const { return finie_ || abandon_; }

    Enregistrement enreg_;
    HoteRelecture hote_;
    Aleatoire alea_;
    Jeu jeu_;
    std::size_t prochaine_ = 0;   // next input
    std::int64_t cible_ = 0;      // how far play may go
    int attentes_ = 0;            // rules' waits under way
    std::int64_t finAttente_ = 0; // the end of the innermost one
    bool finie_ = false;
    bool abandon_ = false;
    FinPartie finAtteinte_;
    EtatComplet etatFinal_;
};

// Whether a recording reaches what it claims: replayed headless to its end, the end (lost or
// cut short, and when), score, level, clock and the fingerprint of the whole final state must
// all be those of the recording. A recording of other rules cannot be checked.
struct Verification {
    bool memesRegles = true;
    FinPartie revendiquee; // what the recording says
    FinPartie obtenue;     // what the replay reached
    bool Concorde() const { return memesRegles && revendiquee == obtenue; }
};
Verification VerifierEnregistrement(const Enregistrement& enregistrement);

} // namespace joyfall
