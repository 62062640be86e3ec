// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Starting a game, setting up each level, the game clock.
#include "rules/Jeu.h"

namespace joyfall {

void Jeu::InitJeu(bool restaurer, int niveauAtteint, int scoreDepart) {
    EtatJeu& e = etat_;
    if (termine_) return;
    const bool duHote = profondeur_ == 0;
    if (duHote) hote_.environnement.AvantEntree();
    if (e.NiveauEnPreparation) return;
    // A new game, so a new recording: it starts from the state just before this input.
    if (duHote && enreg_) {
        enreg_->Commencer(*this);
        enreg_->Noter(EntreePartie::Type::InitJeu, ordo_.Maintenant(), restaurer, niveauAtteint,
                      scoreDepart);
    }
    DansRegles regles(*this);
    e.Niveau = niveauAtteint;
    e.PairesSmileysPermises = 0;
    e.SmileysRestants = 0;
    e.Chrono = 0;
    e.Score = scoreDepart;
    e.PartiePerdue = false;
    InitNiveau(restaurer);
}

void Jeu::PlacerSmileys() {
    EtatJeu& e = etat_;
    const int h = HauteurSmileysNiveau(e.Niveau);
    const int n = NombreSmileysNiveau(e.Niveau);
    e.SmileysRestants = n;
    // One by one, 50 ms apart at first and 1 ms apart from the 50th on; without a visible
    // window there is nobody to watch, so no waiting. The well is empty and n never exceeds
    // the cells of the allowed rows, so this always ends.
    int attente = 50;
    int places = 0;
    while (places < n && !termine_) {
        const int x = 1 + alea_.Tirer(LargeurGrille);
        const int y = HauteurGrille - alea_.Tirer(h);
        if (e.Grille(x, y) != CaseVide) continue;
        const int c = 1 + alea_.Tirer(3);
        const int f = 1 + alea_.Tirer(9);
        InitImg(x, y, -(c * 10 + f));
        ++places;
        if (FenetreVisible()) {
            Delay(attente);
            if (attente > 1) --attente;
        }
    }
    e.PairesSmileysSorties = 0;
    e.PartieRestauree = false;
    e.NiveauDemarre = false;
}

void Jeu::InitNiveau(bool restaurer) {
    EtatJeu& e = etat_;
    // Delay lets other events run during the set-up; none of them may start a second one.
    if (termine_ || e.NiveauEnPreparation) return;
    DansRegles regles(*this);
    e.NiveauEnPreparation = true;
    e.NiveauDemarre = false;
    ordo_.Arreter(Minuterie::Jeu);
    ordo_.Arreter(Minuterie::Effacement);
    ordo_.Arreter(Minuterie::Descente);
    ++e.Niveau;
    ++e.PairesSmileysPermises; // the k-th level played in a game allows k smiley pairs

    for (int x = 1; x <= LargeurGrille; ++x)
        for (int y = 1; y <= HauteurGrille; ++y) InitImg(x, y, CaseVide);
    for (int x = 0; x <= LargeurGrille + 1; ++x) {
        InitImg(x, 0, CaseMur);
        InitImg(x, HauteurGrille + 1, CaseMur);
    }
    for (int y = 0; y <= HauteurGrille + 1; ++y) {
        InitImg(0, y, CaseMur);
        InitImg(LargeurGrille + 1, y, CaseMur);
    }

    std::string texte;
    if (restaurer) {
        texte = hote_.stockage.LireSauvegarde();
        if (Enregistre()) enreg_->NoterSauvegarde(texte);
    }
    if (!texte.empty()) {
        if (!RestaurerPartie(texte)) {
            Endommagee();
            return;
        }
        e.PairesSmileysPermises = e.Niveau;
        e.PartieRestauree = true;
        // A game saved after it was lost: its waiting piece cannot enter.
        if (PieceEnAttente() &&
            (e.Grille(EntreeX1, 1) != CaseVide || e.Grille(EntreeX2, 1) != CaseVide))
            e.PartiePerdue = true;
    } else {
        PlacerSmileys();
        if (termine_) return;
    }

    e.IntervalleChute = IntervalleChuteNiveau(e.Niveau);
    ordo_.DefinirIntervalle(Minuterie::Jeu, e.IntervalleChute);

    if (!e.PartieRestauree) {
        NouvelleSuivante(false); // the first piece of a level is never a smiley pair
        InitImg(1, LigneApercu, e.SuivanteCase1);
        InitImg(2, LigneApercu, e.SuivanteCase2);
        InitPiece();
    } else if (PieceEnAttente()) {
        InitImg(1, LigneApercu, e.PieceCase1);
        InitImg(2, LigneApercu, e.PieceCase2);
    } else {
        InitImg(1, LigneApercu, e.SuivanteCase1);
        InitImg(2, LigneApercu, e.SuivanteCase2);
    }

    hote_.compteurs.AfficherNiveau();
    hote_.compteurs.AfficherSmileys();
    hote_.compteurs.AfficherChrono();
    hote_.compteurs.AfficherScore();
    e.NiveauEnPreparation = false;
    // Every level opens paused; a level that was under way when saved reopens with the menu.
    PauseActiver(e.NiveauDemarre);
}

void Jeu::TimerChronoTimer() {
    EtatJeu& e = etat_;
    if (!e.EnPause && !FenetreActive()) PauseActiver(true);
    if (!e.EnPause) {
        ++e.Chrono;
        hote_.compteurs.AfficherChrono();
    }
}

} // namespace joyfall
