// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzing the saved game with any stored value.
// The start either restores a legal game or takes the damaged path, and a restored game plays
// on and saves a text that restores again.
#include "rules/Sauvegarde.h"
#include "rules/testing/Invariants.h"
#include "rules/testing/JoueurAleatoire.h"
#include "rules/testing/PartieSilencieuse.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

using namespace joyfall;

namespace {

[[noreturn]] void Echec(const std::string& quoi, const std::string& texte) {
    std::fprintf(stderr, "fuzz_sauvegarde: %s\nplain text: %s\n", quoi.c_str(), texte.c_str());
    std::abort();
}

// A piece in the well stands on cells that hold its two halves; one waiting above it is not drawn.
std::string VerifierPiece(const Jeu& jeu) {
    const EtatJeu& e = jeu.Etat();
    if (e.PieceSens != SensHorizontal && e.PieceSens != SensVertical) return "piece direction";
    if (e.PieceY == 0 && e.PieceSens == SensHorizontal) return {};
    const bool h = e.PieceSens == SensHorizontal;
    if (e.Grille(e.PieceX, e.PieceY) != e.PieceCase1 ||
        e.Grille(h ? e.PieceX + 1 : e.PieceX, h ? e.PieceY : e.PieceY + 1) != e.PieceCase2)
        return "the current piece is not on the board where it says";
    return {};
}

std::uint64_t Empreinte(const std::uint8_t* data, std::size_t size) {
    std::uint64_t h = 1469598103934665603ull;
    for (std::size_t i = 0; i < size; ++i) h = (h ^ data[i]) * 1099511628211ull;
    return h;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // Low bit of the first byte: 0, the rest is the scrambled value as stored; 1, the rest is the
    // plain text, scrambled here, so that the field checks meet these very bytes.
    const std::string reste(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::string stocke = (data[0] & 1) ? Coder_v16(reste) : reste;
    const std::string clair = Decoder_v16(stocke);
    const std::uint64_t graine = Empreinte(data, size);

    PartieSilencieuse partie(graine);
    HoteTest& hote = partie.hote;
    Jeu& jeu = partie.jeu;
    partie.Restaurer(stocke);

    if (jeu.Termine()) {
        if (hote.endommagee != 1 || !hote.sauvegarde.empty() || hote.ecrituresSauvegarde != 0)
            Echec("the damaged path did not erase the saved game exactly once", clair);
        return 0;
    }
    if (!stocke.empty() && !jeu.Etat().PartieRestauree)
        Echec("a stored game was neither restored nor reported damaged", clair);
    if (const std::string err = VerifierInvariants(jeu) + VerifierPiece(jeu); !err.empty())
        Echec("restored an illegal game:\n" + err, clair);

    // Play on for a while, checking after every event.
    JoueurAleatoire joueur(graine ^ 0x9E3779B97F4A7C15ull);
    hote.DefinirAgent(&joueur);
    std::string erreur;
    hote.ApresEvenement = [&] {
        if (erreur.empty()) erreur = VerifierInvariants(jeu);
    };
    hote.CourirPendant(20000);
    hote.DefinirAgent(nullptr);
    hote.ApresEvenement = nullptr;
    if (!erreur.empty()) Echec("play after the restore broke the rules:\n" + erreur, clair);

    // Shut-down: the text saved now must restore in the next start.
    jeu.SauvegarderPartie();
    PartieSilencieuse suivante(graine + 1);
    suivante.Restaurer(hote.sauvegarde);
    const Jeu& relance = suivante.jeu;
    if (relance.Termine())
        Echec("the game saved after play reads as damaged:\n" + jeu.TexteSauvegarde(), clair);
    if (!(relance.Etat().Grille == jeu.Etat().Grille))
        Echec("the board saved after play came back different", clair);
    return 0;
}
