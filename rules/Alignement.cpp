// Landing: the matching pass over the four directions, scoring, lone halves, level end and loss.
#include "rules/Jeu.h"

namespace joyfall {

// Marks the run that starts at (x, y) in direction (dx, dy) when it holds at least four cells
// of one colour. Returns the run's length when it was marked, else 0.
int Jeu::MarquerAlignement(int x, int y, int dx, int dy) {
    EtatJeu& e = etat_;
    const Grille& g = e.Grille;
    const CodeCase depart = g(x, y);
    if (depart == CaseVide || depart == CaseMur) return 0;
    int n = 1;
    for (;;) {
        const CodeCase c = g(x + n * dx, y + n * dy);
        if (c == CaseVide || c == CaseMur || !MemeCouleur(c, depart)) break;
        ++n;
    }
    if (n < LongueurAlignement) return 0;

    int couleur = Couleur(depart);
    if (couleur >= 6 && couleur <= 8) couleur -= 5;
    const CodeCase marque = (couleur + 5) * 10 + 1;

    // A marked cell no longer counts as a smiley, so a run found again scores nothing twice.
    for (int i = 0; i < n; ++i) {
        const int cx = x + i * dx, cy = y + i * dy;
        if (EstSmiley(g(cx, cy))) {
            ++e.SmileysEffaces;
            e.Score += e.SmileysEffaces;
            hote_.AfficherScore();
        }
        InitImg(cx, cy, marque);
    }

    // Halves outside the run whose partner is in it become lone halves. Halves inside the run
    // are marked by now, so only outside ones can still look like bound halves.
    static constexpr int Voisins[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    for (int i = 0; i < n; ++i) {
        const int cx = x + i * dx, cy = y + i * dy;
        for (const auto& v : Voisins) {
            const int nx = cx + v[0], ny = cy + v[1];
            const CodeCase q = g(nx, ny);
            if (!EstDemiLie(q)) continue;
            int px = 0, py = 0;
            PositionPartenaire(q % 10, nx, ny, px, py);
            if (px == cx && py == cy) InitImg(nx, ny, q - q % 10);
        }
    }
    return n;
}

void Jeu::FinPiece() {
    EtatJeu& e = etat_;
    ++passages_;
    e.SmileysEffaces = 0;
    hote_.JouerSon(Son::Pose);

    // Every start from which a run of four fits is tried, including starts inside runs already
    // found: the marked cells and the score do not depend on the order of the scans.
    bool trouve = false;
    for (int x = 1; x <= LargeurGrille; ++x)
        for (int y = 0; y <= HauteurGrille - 3; ++y) trouve |= MarquerAlignement(x, y, 0, 1) > 0;
    for (int y = 0; y <= HauteurGrille; ++y)
        for (int x = 1; x <= LargeurGrille - 3; ++x) trouve |= MarquerAlignement(x, y, 1, 0) > 0;
    for (int x = 1; x <= LargeurGrille - 3; ++x)
        for (int y = 0; y <= HauteurGrille - 3; ++y) trouve |= MarquerAlignement(x, y, 1, 1) > 0;
    for (int x = 1; x <= LargeurGrille - 3; ++x)
        for (int y = 0; y <= HauteurGrille; ++y) trouve |= MarquerAlignement(x, y, 1, -1) > 0;

    int smileys = 0;
    for (int x = 1; x <= LargeurGrille; ++x)
        for (int y = 1; y <= HauteurGrille; ++y) smileys += EstSmiley(e.Grille(x, y));
    e.SmileysRestants = smileys;
    hote_.AfficherSmileys();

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
    e.PartiePerdue = true;
    e.NiveauDemarre = false;
    PauseActiver(false);
    hote_.JouerSon(Son::OhNo); // cuts the pause cue short
    e.EtatMessage = EtatMessage::Perdu;
    hote_.AfficherMessage();
    if (e.Score > e.MeilleurScore) e.MeilleurScore = e.Score;
    if (hote_.ScoreRecordAffiche() < e.Score) hote_.OuvrirSaisieRecord();
}

} // namespace joyfall
