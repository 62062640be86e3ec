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
    if (!termine_) hote_.environnement.Delay(ms);
}

void Jeu::PauseActiver(bool avecMenu) {
    if (termine_) return;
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
    // A level being set up must not be resumed half-built.
    if (termine_ || etat_.NiveauEnPreparation) return;
    const bool commence = !etat_.NiveauDemarre;
    etat_.NiveauDemarre = true;
    // Resuming ends any fast drop that was under way.
    ordo_.DefinirIntervalle(Minuterie::Jeu, etat_.IntervalleChute);
    ordo_.Activer(Minuterie::Jeu);
    ordo_.Arreter(Minuterie::Clgt);
    hote_.son.JouerSon(Son::LetsGo);
    etat_.EnPause = false;
    if (hote_.panneaux.MenuVisible()) hote_.panneaux.MasquerMenu();
    etat_.EtatMessage = EtatMessage::Aucun;
    hote_.compteurs.AfficherMessage();
    hote_.compteurs.AfficherScore();
    if (commence) hote_.panneaux.NiveauCommence();
}

void Jeu::BasculerMenu() {
    if (hote_.panneaux.MenuVisible())
        PauseDesactiver();
    else
        PauseActiver(true);
}

} // namespace joyfall
