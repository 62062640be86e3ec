// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How to play, in the window: the hint of a new profile's first level and the help panel (F7).
#include "shell/FenetrePrincipale.h"
#include "shell/panneaux/PanneauAide.h"
#include "shell/panneaux/PanneauHallOfFame.h"
#include "shell/panneaux/PanneauMenu.h"
#include "shell/textes/TextesAide.h"

namespace joyfall {

namespace {

// The hint's two lines over the top of the board, as designed (×1).
constexpr int HautIndice = 14;
constexpr int HauteurLigneIndice = 15;
constexpr int RetraitIndice = 4;

} // namespace

// ---------------------------------------------------------------------------------------------
// Panels over the board

void FenetrePrincipale::OuvrirSurPlateau(QWidget* panneau) {
    if (!PanneauSurPlateau()) retourPlateau_ = !MenuVisible();
    // The panel covers the board: the game pauses, the menu beneath for when it closes.
    if (!jeu().Etat().EnPause)
        jeu().PauseActiver(true);
    else if (!MenuVisible())
        AfficherMenu();
    for (QWidget* autre : {static_cast<QWidget*>(hallOfFame_), static_cast<QWidget*>(aide_)})
        if (autre && autre != panneau) autre->hide();
    panneau->show();
    panneau->raise();
    if (SaisieRecordVisible()) saisieRecord_->raise();
}

void FenetrePrincipale::FermerSurPlateau(QWidget* panneau) {
    if (panneau->isHidden()) return;
    panneau->hide();
    if (PanneauSurPlateau() || !retourPlateau_) return;
    // Back to the board as the player left it: still paused, any key resumes.
    retourPlateau_ = false;
    menu_->hide();
}

// ---------------------------------------------------------------------------------------------
// Help

PanneauAide* FenetrePrincipale::panneauAide() {
    if (!aide_) {
        RappelsAide r;
        r.jouerSon = [this](Son s) { JouerSon(s); };
        r.fermer = [this] { FermerAide(); };
        aide_ = new PanneauAide(fenetre_.get(), std::move(r));
        aide_->hide();
        aide_->AppliquerSkin(fenetre_->vue().skin());
        aide_->AppliquerLangue(LangueCourante());
        aide_->AfficherTouches(profil().touches);
    }
    return aide_;
}

bool FenetrePrincipale::AideVisible() const {
    return aide_ && aide_->AideVisible();
}

void FenetrePrincipale::LienAideClick() {
    if (AideVisible())
        FermerAide();
    else
        OuvrirSurPlateau(panneauAide());
}

void FenetrePrincipale::FermerAide() {
    if (aide_) FermerSurPlateau(aide_);
}

// ---------------------------------------------------------------------------------------------
// The hint of a new profile

void FenetrePrincipale::CreerIndice() {
    indiceDemarrer_ = new Etiquette(QStringLiteral("LabelIndiceDemarrer"), fenetre_.get());
    indiceDemarrer_->setFont(policeVerdana(11, true));
    indiceTouches_ = new Etiquette(QStringLiteral("LabelIndiceTouches"), fenetre_.get());
    indiceTouches_->setFont(policeVerdana(11));
    for (Etiquette* e : {indiceDemarrer_, indiceTouches_}) {
        e->hide();
        e->lower(); // beneath every panel over the board
    }
}

QLabel* FenetrePrincipale::indiceDemarrer() const {
    return indiceDemarrer_;
}

QLabel* FenetrePrincipale::indiceTouches() const {
    return indiceTouches_;
}

void FenetrePrincipale::MontrerIndice() {
    const EtatJeu& e = jeu().Etat();
    const bool visible = profil().indice && e.EnPause && !e.NiveauDemarre && !e.PartiePerdue;
    indiceDemarrer_->setVisible(visible);
    indiceTouches_->setVisible(visible);
}

void FenetrePrincipale::NiveauCommence() {
    // The player knows how to start: the hint goes, for good in this profile.
    profil_.IndiceVu();
    MontrerIndice();
}

void FenetrePrincipale::AppliquerSkinIndice() {
    const SkinInstalle& skin = fenetre_->vue().skin();
    const int z = std::max(skin.zoom, 1);
    const QRect plateau = skin.panneaux;
    int haut = plateau.top() + HautIndice * z;
    for (Etiquette* e : {indiceDemarrer_, indiceTouches_}) {
        e->setGeometry(plateau.left() + RetraitIndice * z, haut,
                       plateau.width() - 2 * RetraitIndice * z, HauteurLigneIndice * z);
        haut += HauteurLigneIndice * z;
    }
    definirCouleurTexte(indiceDemarrer_, skin.couleursTexte[0]);
    definirCouleurTexte(indiceTouches_, skin.couleursTexte[7]);
}

void FenetrePrincipale::AppliquerLangueIndice(int langue) {
    const TextesAide& t = textesAide(langue);
    indiceDemarrer_->setText(t.indiceDemarrer);
    indiceTouches_->setText(t.indiceTouches);
}

} // namespace joyfall
