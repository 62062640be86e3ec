// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A seeded player for headless play: mostly aims its pieces, sometimes presses anything.
#include "rules/testing/JoueurAleatoire.h"

#include <array>

namespace joyfall {

namespace {

// Plays a game through its keyboard, one call of Agir making at most one key press or restart.
// Agir looks at the state in a fixed order: lost game, level that drags on, pause, then the piece
// in play. Choisir simulates landing places on a copy of the board once per passage, and later
// actions turn the stored target into single keys. Every choice draws from the same random source,
// so adding, dropping or reordering a draw changes the rest of a seeded run.
constexpr int Couleurs(CodeCase c) {
    return Couleur(c) % 5;
}

// Length of the line of one colour through (x, y) in direction (dx, dy) on a scratch board,
// and how many smileys it holds.
int LongueurLigne(const std::array<std::array<CodeCase, 20>, 10>& b, int x, int y, int dx, int dy,
                  int& smileys) {
    const CodeCase c = b[x][y];
    int n = 1;
    smileys = EstSmiley(c);
    // The starting cell is counted once, before the loop; a wall, an empty cell, another colour or
    // the edge ends only the arm being walked.
    for (int sens : {1, -1}) {
        for (int i = 1;; ++i) {
            const int cx = x + sens * i * dx, cy = y + sens * i * dy;
            if (cx < 1 || cx > LargeurGrille || cy < 1 || cy > HauteurGrille) break;
            const CodeCase v = b[cx][cy];
            if (v == CaseVide || v == CaseMur || Couleurs(v) != Couleurs(c)) break;
            ++n;
            smileys += EstSmiley(v);
        }
    }
    return n;
}

} // namespace

// Tries the four turns in each column where the piece fits and keeps the best score, the earlier
// place winning a tie. If row 1 is blocked everywhere, the default plan stands: no turn, column 4.
JoueurAleatoire::Plan JoueurAleatoire::Choisir(const Jeu& jeu) {
    const EtatJeu& e = jeu.Etat();
    std::array<std::array<CodeCase, 20>, 10> b{};
    for (int x = 0; x <= 9; ++x)
        for (int y = 0; y <= 19; ++y) b[x][y] = e.Grille(x, y);
    // The piece itself is on the board: take it off before trying places.
    const bool h = e.PieceSens == SensHorizontal;
    // Left in place, its own halves would block the simulated drop and count as neighbours of the
    // same colour.
    b[e.PieceX][e.PieceY] = CaseVide;
    b[h ? e.PieceX + 1 : e.PieceX][h ? e.PieceY : e.PieceY + 1] = CaseVide;

    Plan meilleur;
    int meilleurScore = -1000000;
    const CodeCase a = e.PieceCase1, c = e.PieceCase2;
    for (int r = 0; r < 4; ++r) {
        const bool horiz = r % 2 == 0;
        // Colours of the first (left or top) and second half after r quarter turns.
        const CodeCase premier = r == 0 || r == 3 ? a : c;
        const CodeCase second = r == 0 || r == 3 ? c : a;
        for (int x = 1; x <= (horiz ? 7 : 8); ++x) {
            // Straight drop from row 1.
            int y = 0;
            // Ends with y as the row of the left or top half. A vertical piece also needs the row
            // below, so with 18 rows it rests at 17 at the lowest.
            for (;;) {
                const int ny = y + 1;
                const bool libre = horiz ? b[x][ny] == CaseVide && b[x + 1][ny] == CaseVide
                                         : ny + 1 <= HauteurGrille && b[x][ny] == CaseVide &&
                                               b[x][ny + 1] == CaseVide;
                if (!libre || ny > HauteurGrille) break;
                y = ny;
            }
            if (y == 0) continue;
            auto essai = b;
            const int x2 = horiz ? x + 1 : x, y2 = horiz ? y : y + 1;
            essai[x][y] = premier;
            essai[x2][y2] = second;
            int score = y * 3 + alea_.Tirer(4);
            // Each half is scored in four directions, so a line through both halves counts twice.
            // A completed line holding one smiley adds 320; a shorter one of two plain cells adds
            // 2 * 2 * 4 = 16. Depth weighs little: row 10 adds 30, plus a draw of 0 to 3 to vary
            // close choices.
            for (const auto& [cx, cy] : {std::pair{x, y}, std::pair{x2, y2}}) {
                for (const auto& [dx, dy] : {std::pair{0, 1}, {1, 0}, {1, 1}, {1, -1}}) {
                    int smileys = 0;
                    const int n = LongueurLigne(essai, cx, cy, dx, dy, smileys);
                    score +=
                        n >= LongueurAlignement ? 200 + 120 * smileys : n * n * 4 + smileys * 6;
                }
            }
            if (score > meilleurScore) {
                meilleurScore = score;
                meilleur = Plan{r, x};
            }
        }
    }
    return meilleur;
}

// Works from where the piece is now, not from a list of moves, so a random key in between is
// corrected by the next planned one. Turning comes before moving, and the drop only once both fit.
// Halves are compared by colour: when both have the same one, either order will do.
int JoueurAleatoire::ToucheDuPlan(const Jeu& jeu) const {
    const EtatJeu& e = jeu.Etat();
    if (e.PieceSens != cibleSens_ || Couleurs(e.PieceCase1) != Couleurs(cible1_) ||
        Couleurs(e.PieceCase2) != Couleurs(cible2_))
        return VK_UP;
    if (e.PieceX > plan_.colonne) return VK_LEFT;
    if (e.PieceX < plan_.colonne) return VK_RIGHT;
    return VK_DOWN;
}

int JoueurAleatoire::ToucheAuHasard() {
    // Left, right and down are listed twice among the 20 entries, so each comes up twice as often
    // as the others.
    static constexpr int Touches[] = {VK_LEFT,    VK_RIGHT,   VK_UP,      VK_DOWN,    VK_NUMPAD4,
                                      VK_NUMPAD6, VK_NUMPAD8, VK_NUMPAD5, VK_NUMPAD2, VK_LEFT,
                                      VK_RIGHT,   VK_DOWN,    VK_RETURN,  VK_F1,      VK_F3,
                                      'A',        'Z',        VK_CAPITAL, VK_NUMLOCK, VK_SCROLL};
    return Touches[alea_.Tirer(static_cast<int>(std::size(Touches)))];
}

Modificateurs JoueurAleatoire::ModificateursAuHasard() {
    switch (alea_.Tirer(20)) {
    case 0:
        return ModShift;
    case 1:
        return ModCtrl;
    case 2:
        return ModAlt;
    case 3:
        return ModShift | ModCtrl;
    case 4:
        return ModShift | ModBoutonGauche;
    default:
        return 0;
    }
}

// Setting niveau_ to -1 makes the next Agir restart the passage count, whatever the start level.
// The two tables go together by index: choice 2 gives level 9 and score 500.
void JoueurAleatoire::NouvellePartie(HoteTest& hote, Jeu& jeu) {
    // The new-game dialog's choices: start level 1, 5, 10, 15 or 20.
    static constexpr int Niveaux[] = {0, 4, 9, 14, 19};
    static constexpr int Scores[] = {0, 100, 500, 1000, 2500};
    const int choix = alea_.Tirer(5);
    hote.menu = false;
    ++partiesCommencees;
    niveau_ = -1;
    perdueVue_ = false;
    NouvelleHabilete();
    jeu.InitJeu(false, Niveaux[choix], Scores[choix]);
}

void JoueurAleatoire::Agir(HoteTest& hote, Jeu& jeu) {
    const EtatJeu& e = jeu.Etat();
    // Set before any return, so every path schedules the next action. The + 1 makes delaiMax
    // reachable: the defaults give 15 + (0 to 205), that is 15 to 220 ms.
    prochain_ = hote.Maintenant() + options_.delaiMin +
                alea_.Tirer(options_.delaiMax - options_.delaiMin + 1);
    ++touches;

    if (e.PartiePerdue) {
        // A loss is counted once, though it is seen over several actions; resuming the lost game
        // leaves the flag set, so it is not counted again.
        if (!perdueVue_) ++partiesPerdues;
        perdueVue_ = true;
        if (hote.saisieRecord) { // ":: OK ::" in the record panel
            jeu.DefinirMeilleurScore(e.Score);
            hote.scoreRecord = e.Score;
            hote.saisieRecord = false;
            return;
        }
        if (alea_.Tirer(5) == 0) { // resume the lost game: it is lost again at once
            hote.menu = false;
            hote.Appuyer('X');
            return;
        }
        NouvellePartie(hote, jeu);
        return;
    }
    // Must come before the limit below, so that the passages are counted from the start of the
    // current level.
    if (e.Niveau != niveau_) {
        niveau_ = e.Niveau;
        debutNiveau_ = jeu.NombrePassages();
    }
    if (jeu.NombrePassages() - debutNiveau_ >
        static_cast<unsigned>(options_.passagesAvantAbandon)) {
        NouvellePartie(hote, jeu);
        return;
    }

    if (e.EnPause) {
        hote.Appuyer(hote.menu ? (alea_.Tirer(2) ? VK_RETURN : VK_F1) : ToucheAuHasard());
        return;
    }

    // Plans once per passage; the initial all-ones value matches no real count, so the first piece
    // is planned too.
    if (e.PieceY >= 1 && planPourPassage_ != jeu.NombrePassages()) {
        planPourPassage_ = jeu.NombrePassages();
        plan_ = Choisir(jeu);
        const bool horiz = plan_.rotations % 2 == 0;
        cibleSens_ = horiz ? SensHorizontal : SensVertical;
        const bool ordre = plan_.rotations == 0 || plan_.rotations == 3;
        cible1_ = ordre ? e.PieceCase1 : e.PieceCase2;
        cible2_ = ordre ? e.PieceCase2 : e.PieceCase1;
    }

    // With habilete_ at 80, draws 0 to 79 follow the plan and 80 to 99 press a random key.
    if (e.PieceY >= 1 && alea_.Tirer(100) < habilete_) {
        hote.Appuyer(ToucheDuPlan(jeu));
        return;
    }
    const int touche = ToucheAuHasard();
    // Pausing too often would make the game crawl.
    if ((touche == VK_RETURN || touche == VK_F1) && alea_.Tirer(4) != 0) return;
    hote.Appuyer(touche, ModificateursAuHasard());
}

} // namespace joyfall
