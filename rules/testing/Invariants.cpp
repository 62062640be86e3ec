// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Checks of what must hold between events, and of a save-and-restore round trip.
#include "rules/testing/Invariants.h"

#include "rules/Sauvegarde.h"
#include "rules/testing/PartieSilencieuse.h"

#include <sstream>

namespace joyfall {

// Counts the playing field only: the borders, row 0 and any row past HauteurGrille are left out.
int CompterSmileys(const Grille& g) {
    int n = 0;
    for (int x = 1; x <= LargeurGrille; ++x)
        for (int y = 1; y <= HauteurGrille; ++y) n += EstSmiley(g(x, y));
    return n;
}

// Checks the frame first, then the cells, and returns one line for each breach, so an empty string
// means that everything checked holds.
std::string VerifierInvariants(const Jeu& jeu) {
    const Grille& g = jeu.Etat().Grille;
    std::ostringstream err;
    const auto cellule = [&](int x, int y) {
        err << " at (" << x << "," << y << ") code " << g(x, y) << "\n";
    };

    for (int y = 0; y <= HauteurGrille + 1; ++y) {
        // The comma keeps both writes under the same if: the coordinates and code follow only a
        // border that is reported.
        if (g(0, y) != CaseMur) err << "left border", cellule(0, y);
        if (g(LargeurGrille + 1, y) != CaseMur) err << "right border", cellule(9, y);
    }
    for (int x = 0; x <= LargeurGrille + 1; ++x) {
        if (g(x, HauteurGrille + 1) != CaseMur) err << "bottom border", cellule(x, 19);
        // Row 0 is open at these two columns; the cell pass below checks what they hold.
        const bool entree = x == EntreeX1 || x == EntreeX2;
        if (!entree && g(x, 0) != CaseMur) err << "top border", cellule(x, 0);
    }

    for (int x = 1; x <= LargeurGrille; ++x) {
        for (int y = 0; y <= HauteurGrille; ++y) {
            const CodeCase c = g(x, y);
            if (y == 0 && x != EntreeX1 && x != EntreeX2) continue;
            // A wall code inside the field is a breach even where EstCodeLegal accepts it. Moving
            // on to the next cell keeps the partner lookup from working on a bad code.
            if (!EstCodeLegal(c) || (y > 0 && c == CaseMur)) {
                err << "illegal code", cellule(x, y);
                continue;
            }
            if (!EstDemiLie(c)) continue;
            const int forme = c % 10;
            int px = 0, py = 0;
            PositionPartenaire(forme, x, y, px, py);
            const CodeCase p = g(px, py);
            // Form 4 gives 5 % 4 + 1 = 2, and form 2 gives 3 % 4 + 1 = 4. Only the last digits are
            // matched: the rest of the two codes may differ.
            const int attendue = (forme + 1) % 4 + 1; // 1<->3, 2<->4
            if (!EstDemiLie(p) || p % 10 != attendue)
                err << "half without its partner", cellule(x, y);
        }
    }
    return err.str();
}

// Sends the game's text through the scrambler into a fresh silent game and compares the two; an
// empty string means no difference was found. Unlike DifferencesEtats, it compares neither the
// random source nor the timers.
std::string VerifierAllerRetour(const Jeu& jeu) {
    const std::string texte = jeu.TexteSauvegarde();
    PartieSilencieuse relance(12345);
    relance.Restaurer(Coder_v16(texte));
    const Jeu& copie = relance.jeu;
    // A refused save ends the check here, with the text shown as it was before scrambling so that
    // it can be read.
    if (copie.Termine()) return "the saved game was read as damaged:\n" + texte;

    const EtatJeu& a = jeu.Etat();
    const EtatJeu& b = copie.Etat();
    std::ostringstream err;
    for (int x = 0; x <= LargeurGrille + 1; ++x)
        for (int y = 0; y <= HauteurGrille + 1; ++y)
            if (a.Grille(x, y) != b.Grille(x, y))
                err << "cell (" << x << "," << y << ") " << a.Grille(x, y) << " came back as "
                    << b.Grille(x, y) << "\n";
    const auto champ = [&err](const char* nom, std::int64_t va, std::int64_t vb) {
        if (va != vb) err << nom << " " << va << " came back as " << vb << "\n";
    };
    champ("Niveau", a.Niveau, b.Niveau);
    champ("SmileysRestants", a.SmileysRestants, b.SmileysRestants);
    champ("PairesSmileysSorties", a.PairesSmileysSorties, b.PairesSmileysSorties);
    champ("Chrono", a.Chrono, b.Chrono);
    champ("Score", a.Score, b.Score);
    champ("PieceX", a.PieceX, b.PieceX);
    champ("PieceY", a.PieceY, b.PieceY);
    champ("PieceSens", a.PieceSens, b.PieceSens);
    champ("PieceCase1", a.PieceCase1, b.PieceCase1);
    champ("PieceCase2", a.PieceCase2, b.PieceCase2);
    champ("SuivanteCase1", a.SuivanteCase1, b.SuivanteCase1);
    champ("SuivanteCase2", a.SuivanteCase2, b.SuivanteCase2);
    champ("NiveauDemarre", a.NiveauDemarre, b.NiveauDemarre);
    champ("MeilleurScore", a.MeilleurScore, b.MeilleurScore);
    champ("PartiePerdue", a.PartiePerdue, b.PartiePerdue);
    // Catches a value that is written to the text but absent from the list above.
    if (copie.TexteSauvegarde() != texte) err << "the restored game saves a different text\n";
    return err.str();
}

// Each line shows the value from ca, then the one from cb; the result is empty when all that is
// compared matches.
std::string DifferencesEtats(const EtatComplet& ca, const EtatComplet& cb) {
    const EtatJeu& a = ca.etat;
    const EtatJeu& b = cb.etat;
    std::ostringstream err;
    const auto champ = [&err](const char* nom, std::int64_t va, std::int64_t vb) {
        if (va != vb) err << nom << " " << va << " / " << vb << "\n";
    };
    for (int x = 0; x < Grille::Colonnes; ++x)
        for (int y = 0; y < Grille::Lignes; ++y)
            if (a.Grille(x, y) != b.Grille(x, y))
                err << "cell (" << x << "," << y << ") " << a.Grille(x, y) << " / "
                    << b.Grille(x, y) << "\n";
    for (int x = 1; x <= 2; ++x)
        champ("preview", a.Grille(x, LigneApercu), b.Grille(x, LigneApercu));
    // The table holds pointers to members, so a field added to ChampsEtatJeu is compared here with
    // no other change.
    for (const ChampEtat& c : ChampsEtatJeu) champ(c.nom, a.*c.champ, b.*c.champ);
    champ("flags", Drapeaux(a), Drapeaux(b));
    champ("EtatMessage", static_cast<int>(a.EtatMessage), static_cast<int>(b.EtatMessage));
    if (ca.alea != cb.alea) err << "random source differs\n";
    // Timers left out of MinuteriesDeJeu may differ without being reported.
    for (Minuterie m : MinuteriesDeJeu) {
        const auto& ta = ca.minuteries[static_cast<std::size_t>(m)];
        const auto& tb = cb.minuteries[static_cast<std::size_t>(m)];
        if (!(ta == tb))
            err << "timer " << static_cast<int>(m) << ": " << ta.actif << " " << ta.intervalle
                << " " << ta.echeance << " / " << tb.actif << " " << tb.intervalle << " "
                << tb.echeance << "\n";
    }
    return err.str();
}

// Loads a scrambled save into a fresh silent game seeded with graine. A refused save gives true
// and an empty report, a loaded one false and the report of VerifierInvariants, so an empty report
// alone does not show that the save was read.
Restauration RestaurerSauvegarde(const std::string& code, std::uint64_t graine) {
    PartieSilencieuse p(graine);
    p.Restaurer(code);
    if (p.jeu.Termine()) return {true, {}};
    return {false, VerifierInvariants(p.jeu)};
}

} // namespace joyfall
