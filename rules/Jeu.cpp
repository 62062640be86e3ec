// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's frame: construction, timer dispatch, the cell store and the pause.
#include "rules/Jeu.h"

#include <algorithm>

namespace joyfall {

int HauteurSmileysNiveau(int niveau) {
    const int n = std::max(niveau, 1);
    return std::min(HauteurSmileysDepart + (n - 1) * HauteurSmileysParNiveau, HauteurSmileysMax);
}

int NombreSmileysNiveau(int niveau) {
    const int n = std::max(niveau, 1);
    return std::min(SmileysDepart + (n - 1) * SmileysParNiveau,
                    HauteurSmileysNiveau(niveau) * LargeurGrille);
}

int IntervalleChuteNiveau(int niveau) {
    return std::max(IntervalleDepart - (niveau - 1) * IntervalleParNiveau, 1);
}

Jeu::Jeu(Hote hote, Aleatoire& aleatoire) : hote_(hote), alea_(aleatoire), ordo_(*this) {
    ordo_.DefinirIntervalle(Minuterie::Jeu, etat_.IntervalleChute);
    ordo_.DefinirIntervalle(Minuterie::Effacement, IntervalleEffacement);
    ordo_.DefinirIntervalle(Minuterie::Descente, IntervalleDescente);
    ordo_.DefinirIntervalle(Minuterie::Chrono, IntervalleChrono);
    ordo_.DefinirIntervalle(Minuterie::Anim, IntervalleAnimDefaut);
    ordo_.DefinirIntervalle(Minuterie::Clgt, IntervalleClgt);
    // The clock, the animation and the blinking run from start-up; the rest wait for play.
    ordo_.Activer(Minuterie::Chrono);
    ordo_.Activer(Minuterie::Anim);
    ordo_.Activer(Minuterie::Clgt);
}

void Jeu::Tick(Minuterie m) {
    if (termine_) return;
    DansRegles regles(*this);
    switch (m) {
    case Minuterie::Jeu:
        TimerJeuTimer();
        break;
    case Minuterie::Effacement:
        TimerEffacementTimer();
        break;
    case Minuterie::Descente:
        TimerDescenteTimer();
        break;
    case Minuterie::Chrono:
        TimerChronoTimer();
        break;
    case Minuterie::Anim:
        hote_.plateau.TickAnimation();
        break;
    case Minuterie::Clgt:
        hote_.plateau.TickClignotement();
        break;
    case Minuterie::Sauvegarde:
        TimerSauvegardeTimer();
        break;
    }
}

void Jeu::InitImg(int x, int y, CodeCase code) {
    if (etat_.Grille.Placer(x, y, code)) hote_.plateau.DessinerCase(x, y);
}

void Jeu::Delay(int ms) {
    // What the player does meanwhile is handled inside the wait: those are inputs.
    if (!termine_) RappelHote([&] { hote_.environnement.Delay(ms); });
}

bool Jeu::EntreeHote(EntreePartie::Type type, std::int32_t a, std::int32_t b) {
    if (profondeur_ > 0) return false;
    hote_.environnement.AvantEntree();
    if (Enregistre()) enreg_->Noter(type, ordo_.Maintenant(), a, b);
    return true;
}

bool Jeu::MenuVisible() const {
    return Reponse(Question::MenuVisible, hote_.panneaux.MenuVisible()) != 0;
}

bool Jeu::SaisieRecordVisible() const {
    return Reponse(Question::SaisieRecordVisible, hote_.panneaux.SaisieRecordVisible()) != 0;
}

std::int64_t Jeu::ScoreRecordAffiche() const {
    return Reponse(Question::ScoreRecordAffiche, hote_.panneaux.ScoreRecordAffiche());
}

bool Jeu::SupprRandom() const {
    return Reponse(Question::SupprRandom, hote_.plateau.SupprRandom()) != 0;
}

bool Jeu::FenetreVisible() const {
    return Reponse(Question::FenetreVisible, hote_.environnement.FenetreVisible()) != 0;
}

bool Jeu::FenetreActive() const {
    return Reponse(Question::FenetreActive, hote_.environnement.FenetreActive()) != 0;
}

void Jeu::DefinirMeilleurScore(std::int32_t score) {
    EntreeHote(EntreePartie::Type::MeilleurScore, score);
    etat_.MeilleurScore = score;
}

void Jeu::PauseActiver(bool avecMenu) {
    if (termine_) return;
    EntreeHote(EntreePartie::Type::PauseActiver, avecMenu);
    DansRegles regles(*this);
    // No check for an existing pause: a second call plays the cue again and may add the menu.
    ordo_.Arreter(Minuterie::Jeu);
    ordo_.Activer(Minuterie::Clgt);
    hote_.son.JouerSon(Son::Pause);
    etat_.EnPause = true;
    if (avecMenu) hote_.panneaux.AfficherMenu();
    etat_.EtatMessage = etat_.PartiePerdue ? EtatMessage::Perdu : EtatMessage::Pause;
    hote_.compteurs.AfficherMessage();
    // Play stops here: a good moment to keep the game, should the process end unexpectedly.
    DemanderSauvegarde();
}

void Jeu::PauseDesactiver() {
    if (termine_) return;
    EntreeHote(EntreePartie::Type::PauseDesactiver);
    // A level being set up must not be resumed half-built.
    if (etat_.NiveauEnPreparation) return;
    DansRegles regles(*this);
    const bool commence = !etat_.NiveauDemarre;
    etat_.NiveauDemarre = true;
    // Resuming ends any fast drop that was under way.
    ordo_.DefinirIntervalle(Minuterie::Jeu, etat_.IntervalleChute);
    ordo_.Activer(Minuterie::Jeu);
    ordo_.Arreter(Minuterie::Clgt);
    hote_.son.JouerSon(Son::LetsGo);
    etat_.EnPause = false;
    if (MenuVisible()) hote_.panneaux.MasquerMenu();
    etat_.EtatMessage = EtatMessage::Aucun;
    hote_.compteurs.AfficherMessage();
    hote_.compteurs.AfficherScore();
    if (commence) hote_.panneaux.NiveauCommence();
}

void Jeu::BasculerMenu() {
    if (termine_) return;
    EntreeHote(EntreePartie::Type::BasculerMenu);
    DansRegles regles(*this);
    if (MenuVisible())
        PauseDesactiver();
    else
        PauseActiver(true);
}

} // namespace joyfall
