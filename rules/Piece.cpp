// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Dealing pieces, moving and rotating the current one, and the fall timer.
#include "rules/Jeu.h"

namespace joyfall {

namespace {

// Rotation changes the shape digit of capsule halves only; smiley-pair codes keep their value.
CodeCase ChangerForme(CodeCase code, int delta) {
    return code >= 1 && code <= 59 && code % 10 != 0 ? code + delta : code;
}

} // namespace

void Jeu::NouvelleSuivante(bool pairePossible) {
    const int c1 = 1 + alea_.Tirer(3);
    const int c2 = 1 + alea_.Tirer(3);
    etat_.SuivanteCase1 = c1 * 10 + FormeGauche;
    etat_.SuivanteCase2 = c2 * 10 + FormeDroite;
    if (!pairePossible) return;
    // The draw is made even when the level's allowance is used up.
    const bool paire = alea_.Tirer(15) == 0;
    if (paire && etat_.PairesSmileysSorties < etat_.PairesSmileysPermises) {
        etat_.SuivanteCase1 = -etat_.SuivanteCase1;
        etat_.SuivanteCase2 = -etat_.SuivanteCase2;
        ++etat_.PairesSmileysSorties;
    }
}

// The current piece waits above the well, not drawn. A vertical piece whose top half was
// rotated into row 0 also has PieceY 0, but it is in the well.
bool Jeu::PieceEnAttente() const {
    return etat_.PieceY == 0 && etat_.PieceSens == SensHorizontal;
}

void Jeu::InitPiece() {
    EtatJeu& e = etat_;
    ordo_.DefinirIntervalle(Minuterie::Jeu, e.IntervalleChute); // ends a fast drop
    e.PieceSens = SensHorizontal;
    e.PieceX = LargeurGrille / 2;
    e.PieceY = 0;
    e.PieceCase1 = e.SuivanteCase1;
    e.PieceCase2 = e.SuivanteCase2;
    // The preview keeps the piece just made current until it enters row 1.
    NouvelleSuivante(true);
}

// Whether the cells the move needs are empty. A vertical piece turns to the right of its
// bottom half when it can, else to the left (`rotationADroite` tells which).
bool Jeu::MouvementLibre(char commande, bool& rotationADroite) const {
    const EtatJeu& e = etat_;
    const Grille& g = e.Grille;
    const int x = e.PieceX, y = e.PieceY;
    const bool horizontal = e.PieceSens == SensHorizontal;
    const auto vide = [&g](int cx, int cy) { return g(cx, cy) == CaseVide; };
    rotationADroite = true;
    switch (commande) {
    case 'G':
        return horizontal ? vide(x - 1, y) : vide(x - 1, y) && vide(x - 1, y + 1);
    case 'D':
        return horizontal ? vide(x + 2, y) : vide(x + 1, y) && vide(x + 1, y + 1);
    case 'B':
        return horizontal ? vide(x, y + 1) && vide(x + 1, y + 1) : vide(x, y + 2);
    case 'H':
        if (horizontal) return vide(x, y - 1);
        rotationADroite = vide(x + 1, y + 1);
        return rotationADroite || vide(x - 1, y + 1);
    default:
        return true;
    }
}

// The piece's new place, direction and codes after a free move; the cells are not touched.
void Jeu::DeplacerPiece(char commande, bool rotationADroite) {
    EtatJeu& e = etat_;
    switch (commande) {
    case 'G':
        --e.PieceX;
        break;
    case 'D':
        ++e.PieceX;
        break;
    case 'B':
        ++e.PieceY;
        break;
    case 'H':
        // A quarter turn counter-clockwise as seen on screen.
        if (e.PieceSens == SensHorizontal) {
            e.PieceSens = SensVertical;
            --e.PieceY;
            const CodeCase gauche = e.PieceCase1;
            e.PieceCase1 = ChangerForme(e.PieceCase2, FormeHaut - FormeDroite);
            e.PieceCase2 = ChangerForme(gauche, FormeBas - FormeGauche);
        } else {
            e.PieceSens = SensHorizontal;
            ++e.PieceY;
            if (!rotationADroite) --e.PieceX;
            e.PieceCase1 = ChangerForme(e.PieceCase1, FormeGauche - FormeHaut);
            e.PieceCase2 = ChangerForme(e.PieceCase2, FormeDroite - FormeBas);
        }
        break;
    default:
        break;
    }
}

void Jeu::Mouvement(char commande) {
    EtatJeu& e = etat_;
    bool rotationADroite = true;
    if (!MouvementLibre(commande, rotationADroite)) {
        if (commande == 'B') { // the piece lands where it is
            FinPiece();
            InitPiece();
        }
        return;
    }
    // Erase, row 0 included: the first move down leaves the border cells above the entry empty.
    const int x = e.PieceX, y = e.PieceY;
    const bool horizontal = e.PieceSens == SensHorizontal;
    InitImg(x, y, CaseVide);
    InitImg(horizontal ? x + 1 : x, horizontal ? y : y + 1, CaseVide);
    DeplacerPiece(commande, rotationADroite);
    const bool h = e.PieceSens == SensHorizontal;
    InitImg(e.PieceX, e.PieceY, e.PieceCase1);
    InitImg(h ? e.PieceX + 1 : e.PieceX, h ? e.PieceY : e.PieceY + 1, e.PieceCase2);
    if (e.PieceY == 1) {
        InitImg(1, LigneApercu, e.SuivanteCase1);
        InitImg(2, LigneApercu, e.SuivanteCase2);
    }
}

void Jeu::TimerJeuTimer() {
    EtatJeu& e = etat_;
    if (e.PieceY < 1) ordo_.DefinirIntervalle(Minuterie::Jeu, e.IntervalleChute);
    // A new piece waits in row 0 until clearing and falling are over.
    if (e.EnPause || ordo_.Actif(Minuterie::Effacement) || ordo_.Actif(Minuterie::Descente)) return;
    Mouvement('B');
}

} // namespace joyfall
