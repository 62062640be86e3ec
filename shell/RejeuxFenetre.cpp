// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Games of the hall of fame played back in the window: the rows chosen, the panels making way.
#include "shell/FenetrePrincipale.h"
#include "shell/panneaux/PanneauHallOfFame.h"
#include "shell/panneaux/PanneauMenu.h"
#include "shell/panneaux/PanneauSaisieRecord.h"
#include "shell/rejeux/VerificationRejeu.h"
#include "shell/textes/TextesProfil.h"

#include <QFileInfo>
#include <QKeyEvent>

namespace joyfall {

bool FenetrePrincipale::ToucheAvantJeu(const QKeyEvent& event) {
    // Over the hall of fame the arrows and Enter choose a row; the paused game beneath would
    // take Enter to resume.
    const bool sansModificateur = (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (!HallOfFameVisible() || SaisieRecordVisible() || !sansModificateur) return false;
    return hallOfFame_->Touche(event.key());
}

void FenetrePrincipale::RejouerEntree(int rang) {
    const QList<EntreeHallOfFame>& entrees = profil().hallOfFame.entrees();
    if (rang < 0 || rang >= entrees.size() || !hallOfFame_) return;
    const TextesProfil& t = textesProfil(LangueCourante());
    const QString chemin = profil_.rejeux().Chemin(entrees[rang]);
    // Entries older than replays have none: the row says so, nothing else happens.
    if (!profil_.rejeux().Actif() || !QFileInfo::exists(chemin)) {
        hallOfFame_->MontrerAvis(rang, t.sansRejeu);
        return;
    }
    QString erreur;
    std::optional<Enregistrement> e = lireFichierRejeu(chemin, &erreur);
    if (!e) {
        hallOfFame_->MontrerAvis(rang, t.rejeuIllisible);
        return;
    }
    RejouerPartie(std::move(*e));
}

void FenetrePrincipale::RejouerPartie(Enregistrement enregistrement) {
    if (arrete_) return;
    // As F5: a game under way pauses with its menu first (not a level being set up: it runs
    // below this call, and stands still as it is).
    const EtatJeu& etat = jeu().Etat();
    if (!fenetre_->EnRelecture() && !etat.EnPause && !etat.NiveauEnPreparation)
        jeu().PauseActiver(true);
    if (!fenetre_->EnRelecture()) {
        panneauxSousRejeu_ = {!menu_->isHidden(), HallOfFameVisible(), SaisieRecordVisible()};
        menu_->hide();
        if (hallOfFame_) hallOfFame_->hide();
        if (saisieRecord_) saisieRecord_->hide();
    }
    RappelsRelecture rappels;
    rappels.texte = [this](const EtatRelecture& e) {
        const TextesProfil& t = textesProfil(LangueCourante());
        if (e.finie) return t.rejeuFini;
        if (e.enPause) return t.rejeuPause;
        return t.rejeuVitesse.arg(e.vitesse);
    };
    rappels.terminee = [this] {
        // The panels as they were, in their order.
        const PanneauxMontres p = panneauxSousRejeu_;
        if (p.menu) {
            menu_->show();
            menu_->raise();
        }
        if (p.hallOfFame && hallOfFame_) {
            hallOfFame_->show();
            hallOfFame_->raise();
        }
        if (p.saisieRecord && saisieRecord_) {
            saisieRecord_->show();
            saisieRecord_->raise();
        }
    };
    fenetre_->LancerRelecture(std::move(enregistrement), std::move(rappels));
}

} // namespace joyfall
