// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The panels the shell lays over the game window: the menu and the record panel, as the rules
// see them.
#include "shell/FenetrePrincipale.h"
#include "shell/panneaux/PanneauAide.h"
#include "shell/panneaux/PanneauHallOfFame.h"
#include "shell/panneaux/PanneauMenu.h"
#include "shell/panneaux/PanneauSaisieRecord.h"

namespace joyfall {

void FenetrePrincipale::CreerPanneauMenu() {
    RappelsMenu rm;
    rm.ouvrirAdresse = [this](const QUrl& adresse) { dialogues_->OuvrirAdresse(adresse); };
    rm.jouerSon = [this](Son s) { JouerSon(s); };
    rm.nouveauJeu = [this] { LienNouveauJeuClick(); };
    rm.choisirSkin = [this] { LienSkinClick(); };
    rm.hallOfFame = [this] { LienHallOfFameClick(); };
    rm.aide = [this] { LienAideClick(); };
    rm.pause = [this] { fenetre_->BasculerMenu(); };
    rm.panique = [this] { fenetre_->Reduire(); };
    rm.sonChange = [this](bool actif) {
        reglages_.DefinirSon(actif);
        if (auto* s = fenetre_->sons()) s->definirSonActif(actif);
    };
    rm.langueAppliquee = [this](int langue) {
        reglages_.DefinirLangue(langue);
        LangueAppliquee(langue);
    };
    rm.afficherMessage = [this] { fenetre_->vue().AfficherMessage(); };
    // The first picture shows the board, not the menu: its controls are made when it is.
    menu_ = new PanneauMenu(fenetre_.get(), std::move(rm), curseurMain(),
                            PanneauMenu::Controles::AuPremierBesoin);
    menu_->hide();
}

// ---------------------------------------------------------------------------------------------
// The rules' host: the panels

bool FenetrePrincipale::MenuVisible() const {
    return menu_->MenuVisible();
}

void FenetrePrincipale::AfficherMenu() {
    menu_->show();
    menu_->raise();
    if (HallOfFameVisible()) hallOfFame_->raise();
    if (AideVisible()) aide_->raise();
    if (SaisieRecordVisible()) saisieRecord_->raise();
}

void FenetrePrincipale::MasquerMenu() {
    // Play resumes or a new game starts: the hall of fame and the help go with the menu.
    FermerHallOfFame();
    FermerAide();
    menu_->hide();
    retourPlateau_ = false;
}

bool FenetrePrincipale::SaisieRecordVisible() const {
    return saisieRecord_ && saisieRecord_->SaisieRecordVisible();
}

void FenetrePrincipale::OuvrirSaisieRecord() {
    PanneauSaisieRecord* panneau = panneauSaisieRecord();
    panneau->Ouvrir(reglages().recordNom);
    panneau->raise();
}

PanneauSaisieRecord* FenetrePrincipale::panneauSaisieRecord() {
    if (!saisieRecord_) {
        saisieRecord_ = new PanneauSaisieRecord(fenetre_.get(), rappelsSaisieRecord_);
        saisieRecord_->hide();
        saisieRecord_->DefinirAdresses(profil().liens);
        saisieRecord_->AppliquerSkin(fenetre_->vue().skin());
        saisieRecord_->AppliquerLangue(LangueCourante());
    }
    return saisieRecord_;
}

std::int64_t FenetrePrincipale::ScoreRecordAffiche() const {
    return reglages().recordScore;
}

void FenetrePrincipale::TickClignotement() {
    menu_->TimerClgtTimer(jeu().Etat().PartiePerdue);
}

} // namespace joyfall
