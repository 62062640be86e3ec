// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The player's profile in the window: hall of fame, keys dialog, the player's keys, zoom.
#include "rules/FichierEnregistrement.h"
#include "shell/FenetrePrincipale.h"
#include "shell/panneaux/DialogueTouches.h"
#include "shell/panneaux/PanneauAide.h"
#include "shell/panneaux/PanneauHallOfFame.h"
#include "shell/panneaux/PanneauMenu.h"

#include <QKeyEvent>

namespace joyfall {

// ---------------------------------------------------------------------------------------------
// Hall of fame and keys

PanneauHallOfFame* FenetrePrincipale::panneauHallOfFame() {
    if (!hallOfFame_) {
        RappelsHallOfFame r;
        r.jouerSon = [this](Son s) { JouerSon(s); };
        r.ouvrirAdresse = [this](const QUrl& adresse) { dialogues_->OuvrirAdresse(adresse); };
        r.fermer = [this] { FermerHallOfFame(); };
        r.rejouer = [this](int rang) { RejouerEntree(rang); };
        hallOfFame_ = new PanneauHallOfFame(fenetre_.get(), std::move(r));
        hallOfFame_->hide();
        hallOfFame_->AppliquerSkin(fenetre_->vue().skin());
        hallOfFame_->AppliquerLangue(LangueCourante());
    }
    return hallOfFame_;
}

bool FenetrePrincipale::HallOfFameVisible() const {
    return hallOfFame_ && hallOfFame_->HallOfFameVisible();
}

void FenetrePrincipale::RafraichirHallOfFame() {
    if (hallOfFame_) hallOfFame_->Afficher(profil().hallOfFame, profil().liens.hallOfFame);
}

void FenetrePrincipale::LienHallOfFameClick() {
    if (HallOfFameVisible()) {
        FermerHallOfFame();
        return;
    }
    PanneauHallOfFame* panneau = panneauHallOfFame();
    RafraichirHallOfFame();
    OuvrirSurPlateau(panneau);
}

void FenetrePrincipale::FermerHallOfFame() {
    if (hallOfFame_) FermerSurPlateau(hallOfFame_);
}

void FenetrePrincipale::LienTouchesClick() {
    // Modal: the window is no longer the active one, so a running game pauses with its menu
    // within a second, as with the other dialogs.
    DialogueTouches dialogue(profil().touches, LangueCourante(), fenetre_.get());
    if (dialogue.exec() != QDialog::Accepted) return;
    profil_.DefinirTouches(dialogue.touches());
    if (aide_) aide_->AfficherTouches(profil().touches);
}

std::optional<int> FenetrePrincipale::CodeTouche(const QKeyEvent& event) const {
    // The player's keys become the moves' codes before the rules see them, so every filter of
    // the rules applies to them as to the arrows.
    return profil().touches.Traduire(ToucheDepuisQt(event.key(), event.modifiers()));
}

void FenetrePrincipale::PartieTerminee() {
    const EtatJeu& e = jeu().Etat();
    // The game's recording ended with it, just now: it is kept with the game's entry.
    QByteArray rejeu;
    const std::optional<Enregistrement>& partie = fenetre_->session().DernierePartie();
    if (profil().hallOfFame.Entre(e.Score) && partie &&
        partie->fin.maniere == FinPartie::Maniere::Perdue && partie->fin.score == e.Score &&
        partie->fin.niveau == e.Niveau && partie->fin.chrono == e.Chrono)
        if (const auto octets = EcrireEnregistrement(*partie))
            rejeu = QByteArray::fromStdString(*octets);
    // A game that beat the record waits for the record panel's name.
    if (profil_.PartieTerminee(e.Score, e.Niveau, SaisieRecordVisible(), rejeu))
        RafraichirHallOfFame();
}

// ---------------------------------------------------------------------------------------------
// Zoom: the panels take the skin as the window shows it; a zoom key's choice is kept

void FenetrePrincipale::AppliquerSkinAuxPanneaux() {
    const SkinInstalle& skin = fenetre_->vue().skin();
    menu_->AppliquerSkin(skin);
    if (saisieRecord_) saisieRecord_->AppliquerSkin(skin);
    if (hallOfFame_) hallOfFame_->AppliquerSkin(skin);
    if (aide_) aide_->AppliquerSkin(skin);
    AppliquerSkinIndice();
}

void FenetrePrincipale::DefinirChoixZoom(int choix) {
    fenetre_->DefinirChoixZoom(choix);
    if (!fenetre_->skin().tailleFenetre.isEmpty()) AppliquerSkinAuxPanneaux();
}

void FenetrePrincipale::ZoomChoisi(int choix) {
    // The window shows it already: the panels follow, and the choice is kept at once.
    if (!fenetre_->skin().tailleFenetre.isEmpty()) AppliquerSkinAuxPanneaux();
    profil_.DefinirZoom(choix);
}

} // namespace joyfall
