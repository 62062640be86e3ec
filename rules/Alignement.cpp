// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Landing: the matching pass over the four directions, scoring, lone halves, level end and loss.
#include "rules/Jeu.h"

namespace joyfall {

namespace {

constexpr int HauteurClasses = Grille::HauteurClasses;
constexpr int IndexClasse(int x, int y) {
    return Grille::IndexClasse(x, y);
}

} // namespace

// Measures the run of one colour that starts at (x, y) in direction (dx, dy) and marks it when
// it holds at least four cells. Returns its length (1 for an empty or wall start).
int Jeu::MarquerAlignement(const std::int8_t* classes, int x, int y, int dx, int dy, bool& trouve) {
    EtatJeu& e = etat_;
    const Grille& g = e.Grille;
    const int debut = IndexClasse(x, y);
    const int pas = dx * HauteurClasses + dy;
    const std::int8_t couleur = classes[debut];
    if (couleur == 0) return 1;
    int n = 1;
    while (classes[debut + n * pas] == couleur) ++n;
    if (n < LongueurAlignement) return n;
    trouve = true;

    const CodeCase marque = (couleur + 5) * 10 + 1;

    // A marked cell no longer counts as a smiley, so a run found again scores nothing twice.
    // The margin of the classes matches nothing, so every cell of a run is on the board.
    for (int i = 0; i < n; ++i) {
        const int cx = x + i * dx, cy = y + i * dy;
        const CodeCase code = g.Brut(cx, cy);
        if (EstSmiley(code)) {
            ++e.SmileysEffaces;
            e.Score += e.SmileysEffaces;
            hote_.compteurs.AfficherScore();
        }
        if (code != marque) InitImg(cx, cy, marque);
    }

    // Halves outside the run whose partner is in it become lone halves. Halves inside the run
    // are marked by now, so only outside ones can still look like bound halves.
    static constexpr int Voisins[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    for (int i = 0; i < n; ++i) {
        const int cx = x + i * dx, cy = y + i * dy;
        for (const auto& v : Voisins) {
            const int nx = cx + v[0], ny = cy + v[1];
            if (classes[IndexClasse(nx, ny)] == 0) continue; // nothing there, or off the board
            const CodeCase q = g.Brut(nx, ny);
            if (!EstDemiLie(q)) continue;
            int px = 0, py = 0;
            PositionPartenaire(q % 10, nx, ny, px, py);
            if (px == cx && py == cy) InitImg(nx, ny, q - q % 10);
        }
    }
    return n;
}

void Jeu::FinPiece() {
    DansRegles regles(*this);
    EtatJeu& e = etat_;
    ++passages_;
    e.SmileysEffaces = 0;
    hote_.son.JouerSon(Son::Pose);

    // Every start from which a run of four fits is tried: columns 1..8 from rows 0..15
    // downwards, rows 0..18 from columns 1..5 rightwards, and the diagonals from columns 1..5
    // (rows 0..15 down-right, rows 0..18 up-right). A start inside a run met before on the same
    // line only finds that run's tail, of the same colour and already marked or too short, so
    // each line is scanned on from the end of the run: the result is the same, as it is
    // whatever the order of the scans.
    // Matching changes no colour class (a marked cell keeps its colour, so does a lone half):
    // the classes read here stay right for the whole pass.
    const std::int8_t* classes = e.Grille.Classes();
    bool trouve = false;
    constexpr int DernierDepartX = LargeurGrille - LongueurAlignement + 1;
    constexpr int DernierDepartY = HauteurGrille - LongueurAlignement + 1;
    const auto ligne = [&](int x, int y, int dx, int dy) {
        const int xMax = dx != 0 ? DernierDepartX : LargeurGrille;
        const int yMax = dy > 0 ? DernierDepartY : HauteurGrille;
        while (x <= xMax && y >= 0 && y <= yMax) {
            const int n = MarquerAlignement(classes, x, y, dx, dy, trouve);
            x += n * dx;
            y += n * dy;
        }
    };
    for (int x = 1; x <= LargeurGrille; ++x) ligne(x, 0, 0, 1);
    for (int y = 0; y <= HauteurGrille; ++y) ligne(1, y, 1, 0);
    for (int y = 0; y <= DernierDepartY; ++y) ligne(1, y, 1, 1);
    for (int x = 2; x <= DernierDepartX; ++x) ligne(x, 0, 1, 1);
    for (int y = 0; y <= HauteurGrille; ++y) ligne(1, y, 1, -1);
    for (int x = 2; x <= DernierDepartX; ++x) ligne(x, HauteurGrille, 1, -1);

    int smileys = 0;
    for (int x = 1; x <= LargeurGrille; ++x)
        for (int y = 1; y <= HauteurGrille; ++y) smileys += EstSmiley(e.Grille.Brut(x, y));
    e.SmileysRestants = smileys;
    hote_.compteurs.AfficherSmileys();

    if (trouve) {
        e.EtapeEffacement = 0;
        ordo_.Activer(Minuterie::Effacement);
        return;
    }
    const bool entreeOccupee =
        e.Grille(EntreeX1, 1) != CaseVide || e.Grille(EntreeX2, 1) != CaseVide;
    if (e.SmileysRestants > 0) {
        if (entreeOccupee) PerdrePartie();
        return;
    }
    // Level complete: 5 points for every smiley pair the level could have dealt and did not.
    if (e.PairesSmileysPermises > e.PairesSmileysSorties)
        e.Score += 5 * (e.PairesSmileysPermises - e.PairesSmileysSorties);
    InitNiveau(false);
}

void Jeu::PerdrePartie() {
    EtatJeu& e = etat_;
    const bool dejaPerdue = e.PartiePerdue;
    e.PartiePerdue = true;
    e.NiveauDemarre = false;
    PauseActiver(false);
    hote_.son.JouerSon(Son::OhNo); // cuts the pause cue short
    e.EtatMessage = EtatMessage::Perdu;
    hote_.compteurs.AfficherMessage();
    if (e.Score > e.MeilleurScore) e.MeilleurScore = e.Score;
    if (ScoreRecordAffiche() < e.Score) hote_.panneaux.OuvrirSaisieRecord();
    if (!dejaPerdue) {
        // The recording ends here, before the host hears of it, so that it can keep it.
        if (enreg_) enreg_->Terminer(FinPartie::Maniere::Perdue, *this);
        hote_.panneaux.PartieTerminee();
    }
}

} // namespace joyfall
