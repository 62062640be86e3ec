// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Clearing the marked cells over 15 ticks, then letting unsupported halves fall.
#include "rules/Jeu.h"

namespace joyfall {

namespace {

// Plays a clearing as two timers in turn: one advances the marked cells through alarm and puff
// frames until they are empty, the next lowers what has lost its support. Both work on the shared
// etat_ and write cells through InitImg. EtapeEffacement counts the clearing's ticks and is back
// at 0 when the descent starts. The first descent tick that moves nothing calls FinPiece and,
// unless the game is paused, restarts the Jeu timer.
constexpr int DernierTickEffacement = 15;
constexpr int DernierTickAlarme = 10;

// Alarm frames go 2, 3, 4, 3, 2, 3, 4, 3, 2, 3 on ticks 1 to 10, then hold.
int PasAlarme(int tick) {
    if (tick > DernierTickAlarme) return 0;
    return tick == 4 || tick == 5 || tick == 8 || tick == 9 ? -1 : 1;
}

} // namespace

void Jeu::TimerEffacementTimer() {
    EtatJeu& e = etat_;
    const int tick = ++e.EtapeEffacement;

    if (tick == 1) {
        Son son = Son::Suppr1;
        if (e.SmileysEffaces > 0) {
            if (ScoreRecordAffiche() >= e.Score)
                son = e.SmileysEffaces == 1 ? Son::Suppr2 : Son::Suppr3;
            else
                son = Son::Yippee;
        }
        hote_.son.JouerSon(son);
    }

    const bool puffHasard = SupprRandom();
    for (int x = 1; x <= LargeurGrille; ++x) {
        for (int y = 0; y <= HauteurGrille; ++y) {
            const CodeCase code = e.Grille(x, y);
            if (!EstEnEffacement(code)) continue;
            const int frame = code % 10;
            // With the random option a draw is made for each clearing cell on every tick, even
            // when its frame does not use it; skipping unused draws would shift the random
            // sequence and so change later results. Otherwise the tens digit keeps the variant:
            // code 73 gives puff 1, which starts at 75.
            const int puff = puffHasard ? alea_.Tirer(3) : code / 10 - 6;
            if (frame <= 4) {
                CodeCase nouveau = code + PasAlarme(tick);
                const bool alarme = nouveau % 10 <= 4;
                const bool demarre = alarme && ((tick >= 6 && tick <= 9 && alea_.Tirer(5) == 0) ||
                                                tick == DernierTickAlarme);
                if (demarre) nouveau = (puff + 6) * 10 + 5;
                if (nouveau != code) InitImg(x, y, nouveau);
            } else {
                // A puff begun on tick 10 shows frames 5 to 9 on ticks 10 to 14 and leaves the
                // cell empty on tick 15, the value of DernierTickEffacement.
                InitImg(x, y, frame == 9 ? CaseVide : code + 1);
            }
        }
    }

    if (tick >= DernierTickEffacement) {
        for (int x = 1; x <= LargeurGrille; ++x)
            for (int y = 0; y <= HauteurGrille; ++y)
                if (EstEnEffacement(e.Grille(x, y))) InitImg(x, y, CaseVide);
        e.EtapeEffacement = 0;
        ordo_.Arreter(Minuterie::Effacement);
        ordo_.Activer(Minuterie::Descente);
    }
}

void Jeu::TimerDescenteTimer() {
    EtatJeu& e = etat_;
    // A live reference: a row sees the space that the row below it freed in this same tick.
    const Grille& g = e.Grille;
    int bouge = 0;
    // Bottom to top, so each half or capsule moves at most one row per tick and a stack comes
    // down together. Smileys, walls and clearing cells never fall; a capsule falls only whole.
    for (int y = HauteurGrille - 1; y >= 0; --y) {
        for (int x = LargeurGrille; x >= 1; --x) {
            const CodeCase c = g(x, y);
            if ((c == 10 || c == 20 || c == 30) && g(x, y + 1) == CaseVide) {
                InitImg(x, y + 1, c);
                InitImg(x, y, CaseVide);
                bouge += 1;
            } else if (EstDemi(c) && c % 10 == FormeHaut && EstDemi(g(x, y + 1)) &&
                       g(x, y + 1) % 10 == FormeBas && g(x, y + 2) == CaseVide) {
                // The lower half moves first, because the next line overwrites the cell it is read
                // from.
                InitImg(x, y + 2, g(x, y + 1));
                InitImg(x, y + 1, c);
                InitImg(x, y, CaseVide);
                bouge += 2;
            } else if (EstDemi(c) && c % 10 == FormeGauche && EstDemi(g(x + 1, y)) &&
                       g(x + 1, y) % 10 == FormeDroite && g(x, y + 1) == CaseVide &&
                       g(x + 1, y + 1) == CaseVide) {
                const CodeCase droite = g(x + 1, y);
                InitImg(x, y + 1, c);
                InitImg(x + 1, y + 1, droite);
                InitImg(x, y, CaseVide);
                InitImg(x + 1, y, CaseVide);
                bouge += 2;
            }
        }
    }

    // The gaps between ticks shrink: 100, 80, 60, 40, 20, then 1 ms.
    const int intervalle = ordo_.Intervalle(Minuterie::Descente);
    ordo_.DefinirIntervalle(Minuterie::Descente, intervalle >= 21 ? intervalle - 20 : 1);

    if (bouge == 0) {
        ordo_.Arreter(Minuterie::Descente);
        // Undoes the shrinking, so that the next descent starts slow again.
        ordo_.DefinirIntervalle(Minuterie::Descente, IntervalleDescente);
        FinPiece();
        if (!e.EnPause) ordo_.Activer(Minuterie::Jeu);
    }
}

} // namespace joyfall
