// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Writing the game in progress at shut-down and reading it back at start-up.
#include "rules/Jeu.h"
#include "rules/Sauvegarde.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace joyfall {

namespace {

constexpr std::string_view TexteVrai = "True";
constexpr std::string_view TexteFaux = "False";

// Writes `valeur` in `largeur` characters. A value too wide for its field is saved at the
// field's limit: written in full it would shift every following field and the next start
// would take the whole saved game for damaged.
void AjouterChamp(std::string& s, std::int64_t valeur, int largeur) {
    s += CompleterZeros(std::clamp(valeur, MinimumChamp(largeur), MaximumChamp(largeur)), largeur);
}

class Lecteur {
public:
    explicit Lecteur(std::string_view texte) : texte_(texte) {}

    std::string_view Prendre(std::size_t n) {
        const std::size_t debut = std::min(pos_, texte_.size());
        pos_ += n;
        return texte_.substr(debut, n);
    }
    std::string_view Regarder(std::size_t n) const {
        return texte_.substr(std::min(pos_, texte_.size()), n);
    }
    // One field through VerifierNombre; false once any field failed.
    bool Nombre(std::size_t largeur, std::int32_t& valeur) {
        const auto v = VerifierNombre(Prendre(largeur));
        if (v) valeur = *v;
        ok_ = ok_ && v.has_value();
        return ok_;
    }
    bool Ok() const { return ok_; }

private:
    std::string_view texte_;
    std::size_t pos_ = 0;
    bool ok_ = true;
};

// The two codes of a piece as dealing and turning make them: capsule halves of the direction's
// shapes, or a smiley pair (faces 1 and 3, in either order once turned).
bool CodesPiece(CodeCase a, CodeCase b, bool vertical) {
    if (a < 0 && b < 0) {
        const auto smileyPaire = [](CodeCase c) {
            const int couleur = -c / 10, face = -c % 10;
            return couleur >= 1 && couleur <= 3 && (face == FormeGauche || face == FormeDroite);
        };
        return smileyPaire(a) && smileyPaire(b);
    }
    return EstDemi(a) && EstDemi(b) && a % 10 == (vertical ? FormeHaut : FormeGauche) &&
           b % 10 == (vertical ? FormeBas : FormeDroite);
}

// What play always leaves behind: walls all round (open above the entry once a piece went
// down), no wall in the well, every bound half beside its partner, and the current piece either
// waiting above the well or standing on the cells that hold it.
bool PartieJouable(const Grille& g, const EtatJeu& e) {
    for (int y = 0; y < Grille::Lignes; ++y)
        if (g(0, y) != CaseMur || g(LargeurGrille + 1, y) != CaseMur) return false;
    for (int x = 1; x <= LargeurGrille; ++x) {
        const bool entree = x == EntreeX1 || x == EntreeX2;
        if (g(x, HauteurGrille + 1) != CaseMur || (!entree && g(x, 0) != CaseMur)) return false;
        for (int y = entree ? 0 : 1; y <= HauteurGrille; ++y) {
            const CodeCase c = g(x, y);
            if (c == CaseMur && y > 0) return false;
            if (!EstDemiLie(c)) continue;
            int px = 0, py = 0;
            PositionPartenaire(c % 10, x, y, px, py);
            const CodeCase p = g(px, py);
            if (!EstDemiLie(p) || p % 10 != (c % 10 + 1) % 4 + 1) return false;
        }
    }

    if (!CodesPiece(e.SuivanteCase1, e.SuivanteCase2, false)) return false;
    if (e.PieceSens != SensHorizontal && e.PieceSens != SensVertical) return false;
    const bool h = e.PieceSens == SensHorizontal;
    if (!CodesPiece(e.PieceCase1, e.PieceCase2, !h)) return false;
    if (e.PieceY == 0 && h) return true;
    // The smiley animation changes the faces of a falling smiley pair on the board too; only
    // its colours must match.
    const auto porte = [&g](int x, int y, CodeCase code) {
        const CodeCase c = g(x, y);
        return c == code || (c < 0 && code < 0 && -c / 10 == -code / 10);
    };
    return porte(e.PieceX, e.PieceY, e.PieceCase1) &&
           porte(h ? e.PieceX + 1 : e.PieceX, h ? e.PieceY : e.PieceY + 1, e.PieceCase2);
}

// The smileys the level still counts: those on the board, less a smiley pair still falling
// (counted once it has landed).
int SmileysPoses(const Grille& g, const EtatJeu& e) {
    int n = 0;
    for (int x = 1; x <= LargeurGrille; ++x)
        for (int y = 1; y <= HauteurGrille; ++y) n += EstSmiley(g(x, y));
    if (e.PieceY == 0 && e.PieceSens == SensHorizontal) return n; // waiting above the well
    const bool h = e.PieceSens == SensHorizontal;
    const int cases[2][2] = {{e.PieceX, e.PieceY},
                             {h ? e.PieceX + 1 : e.PieceX, h ? e.PieceY : e.PieceY + 1}};
    for (const auto& c : cases)
        if (c[1] >= 1 && c[1] <= HauteurGrille && EstSmiley(g(c[0], c[1]))) --n;
    return n;
}

} // namespace

std::string Jeu::TexteSauvegarde() const {
    const EtatJeu& e = etat_;
    std::string s;
    s.reserve(Grille::Colonnes * Grille::Lignes * LargeurCase + 64);
    // Column by column, border cells included, preview cells not.
    for (int x = 0; x < Grille::Colonnes; ++x)
        for (int y = 0; y < Grille::Lignes; ++y) AjouterChamp(s, e.Grille(x, y), LargeurCase);
    AjouterChamp(s, e.Niveau, LargeurPetitChamp);
    AjouterChamp(s, e.SmileysRestants, LargeurPetitChamp);
    AjouterChamp(s, e.PairesSmileysSorties, LargeurPetitChamp);
    AjouterChamp(s, e.Chrono, LargeurGrandChamp);
    AjouterChamp(s, e.Score, LargeurGrandChamp);
    AjouterChamp(s, e.PieceX, LargeurPetitChamp);
    AjouterChamp(s, e.PieceY, LargeurPetitChamp);
    AjouterChamp(s, e.PieceSens, LargeurPetitChamp);
    AjouterChamp(s, e.PieceCase1, LargeurPetitChamp);
    AjouterChamp(s, e.PieceCase2, LargeurPetitChamp);
    AjouterChamp(s, e.SuivanteCase1, LargeurPetitChamp);
    AjouterChamp(s, e.SuivanteCase2, LargeurPetitChamp);
    s += e.NiveauDemarre ? TexteVrai : TexteFaux;
    // Five times the best score; saturated so that the written value stays a multiple of 5.
    const std::int64_t meilleur = std::clamp<std::int64_t>(
        e.MeilleurScore, MinimumChamp(LargeurGrandChamp) / 5, MeilleurScoreMaxSauvegarde);
    AjouterChamp(s, 5 * meilleur, LargeurGrandChamp);
    s += FinSauvegarde;
    return s;
}

void Jeu::AttendreStabilite() {
    // Delay keeps the timers firing, chained passes included; a board being cleared is never
    // saved.
    while (!termine_ && (ordo_.Actif(Minuterie::Effacement) || ordo_.Actif(Minuterie::Descente)))
        Delay(100);
}

void Jeu::SauvegarderPartie() {
    AttendreStabilite();
    // After a damaged saved game nothing more is written; nor is a level whose smileys are
    // still being placed: the store keeps the last whole game.
    if (!Sauvegardable()) return;
    EcrirePartie();
}

bool Jeu::Sauvegardable() const {
    return !termine_ && !etat_.NiveauEnPreparation && !ordo_.Actif(Minuterie::Effacement) &&
           !ordo_.Actif(Minuterie::Descente);
}

void Jeu::EcrirePartie() {
    // This write stands for any save still asked for.
    ordo_.Arreter(Minuterie::Sauvegarde);
    hote_.stockage.EcrireSauvegarde(Coder_v16(TexteSauvegarde()));
    derniereSauvegarde_ = ordo_.Maintenant();
    dejaSauvee_ = true;
}

void Jeu::DefinirSauvegardeAuto(bool active) {
    sauvegardeAuto_ = active;
    if (!active) ordo_.Arreter(Minuterie::Sauvegarde);
}

void Jeu::DemanderSauvegarde() {
    if (!sauvegardeAuto_ || termine_) return;
    // A save already asked for writes the state of its own time, which includes this one.
    if (ordo_.Actif(Minuterie::Sauvegarde)) return;
    // Never from inside the handler that asks: it may be half-way through a move (a loss is
    // found before the next piece is dealt). A tick of its own runs once the event is over.
    std::int64_t attente = 1;
    if (dejaSauvee_)
        attente = std::max<std::int64_t>(attente, derniereSauvegarde_ + IntervalleSauvegardes -
                                                      ordo_.Maintenant());
    ordo_.DefinirIntervalle(Minuterie::Sauvegarde, static_cast<int>(attente));
    ordo_.Activer(Minuterie::Sauvegarde);
}

void Jeu::TimerSauvegardeTimer() {
    ordo_.Arreter(Minuterie::Sauvegarde);
    if (!sauvegardeAuto_) return;
    if (!Sauvegardable()) {
        // The tick may come inside the Delay of a level set-up, or while cells clear: the
        // game is written once it is whole again.
        ordo_.DefinirIntervalle(Minuterie::Sauvegarde, IntervalleReessaiSauvegarde);
        ordo_.Activer(Minuterie::Sauvegarde);
        return;
    }
    EcrirePartie();
}

bool Jeu::RestaurerPartie(const std::string& texteCode) {
    const std::string texte = Decoder_v16(texteCode);
    Lecteur l(texte);

    // Read and check everything before touching the state.
    std::array<CodeCase, Grille::Colonnes * Grille::Lignes> cases{};
    for (CodeCase& c : cases)
        if (!l.Nombre(LargeurCase, c)) return false;
    EtatJeu lu = etat_;
    l.Nombre(LargeurPetitChamp, lu.Niveau);
    l.Nombre(LargeurPetitChamp, lu.SmileysRestants);
    l.Nombre(LargeurPetitChamp, lu.PairesSmileysSorties);
    l.Nombre(LargeurGrandChamp, lu.Chrono);
    l.Nombre(LargeurGrandChamp, lu.Score);
    l.Nombre(LargeurPetitChamp, lu.PieceX);
    l.Nombre(LargeurPetitChamp, lu.PieceY);
    l.Nombre(LargeurPetitChamp, lu.PieceSens);
    l.Nombre(LargeurPetitChamp, lu.PieceCase1);
    l.Nombre(LargeurPetitChamp, lu.PieceCase2);
    l.Nombre(LargeurPetitChamp, lu.SuivanteCase1);
    l.Nombre(LargeurPetitChamp, lu.SuivanteCase2);
    if (!l.Ok()) return false;

    if (l.Regarder(TexteFaux.size()) == TexteFaux) {
        lu.NiveauDemarre = false;
        l.Prendre(TexteFaux.size());
    } else {
        lu.NiveauDemarre = true;
        l.Prendre(TexteVrai.size());
    }
    // Saved games without the best-score field go straight on to the terminator.
    if (l.Regarder(3) != FinSauvegarde.substr(0, 3)) {
        std::int32_t cinqFois = 0;
        if (!l.Nombre(LargeurGrandChamp, cinqFois)) return false;
        lu.MeilleurScore = cinqFois / 5;
    }

    // Codes that play never stores would break the rules that read them (a run of an unknown
    // colour would be matched again and again): such a text did not come from the game.
    for (CodeCase c : cases)
        if (!EstCodeLegal(c)) return false;
    for (CodeCase c : {lu.PieceCase1, lu.PieceCase2, lu.SuivanteCase1, lu.SuivanteCase2})
        if (!EstCodeLegal(c)) return false;
    // Nor did a board that play cannot leave: a gap in the wall lets a piece out of the well, a
    // half without its partner or a piece that is not where it says breaks the next move.
    Grille lue;
    std::size_t n = 0;
    for (int x = 0; x < Grille::Colonnes; ++x)
        for (int y = 0; y < Grille::Lignes; ++y) lue.Placer(x, y, cases[n++]);
    if (!PartieJouable(lue, lu)) return false;
    // Nor did a level whose smiley count disagrees with its board (a level saved while its
    // smileys were still being placed): its end would never come, or come too soon.
    if (SmileysPoses(lue, lu) != lu.SmileysRestants) return false;

    std::size_t i = 0;
    for (int x = 0; x < Grille::Colonnes; ++x)
        for (int y = 0; y < Grille::Lignes; ++y) InitImg(x, y, cases[i++]);
    EtatJeu& e = etat_;
    e.Niveau = lu.Niveau;
    e.SmileysRestants = lu.SmileysRestants;
    e.PairesSmileysSorties = lu.PairesSmileysSorties;
    e.Chrono = lu.Chrono;
    e.Score = lu.Score;
    e.PieceX = lu.PieceX;
    e.PieceY = lu.PieceY;
    e.PieceSens = lu.PieceSens;
    e.PieceCase1 = lu.PieceCase1;
    e.PieceCase2 = lu.PieceCase2;
    e.SuivanteCase1 = lu.SuivanteCase1;
    e.SuivanteCase2 = lu.SuivanteCase2;
    e.NiveauDemarre = lu.NiveauDemarre;
    e.MeilleurScore = lu.MeilleurScore;
    return true;
}

void Jeu::Endommagee() {
    // Erase first: a host that ends the process inside its message must not leave the damaged
    // text behind. Everything stops before the host is told, so that no event it still handles
    // can run a rule or write the saved game again.
    ordo_.ArreterTout();
    termine_ = true;
    if (enreg_) enreg_->Abandonner();
    hote_.stockage.EffacerSauvegarde();
    hote_.stockage.SauvegardeEndommagee();
}

} // namespace joyfall
