// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Recording a game: its start, its inputs, the answers that steered it and its end.
#include "rules/Enregistrement.h"

#include "rules/Jeu.h"

namespace joyfall {

// Captures a game as a starting state, the inputs and changed answers logged on the way, and a
// fingerprint of the state reached. Commencer closes a recording still running, takes the start
// through Relever and resets the answers to ReponseInitiale; Terminer takes the end the same way
// and passes the result to partieFinie. Since Repondre logs only changes from those first answers,
// a replay must begin with the same ones.
std::int64_t ReponseInitiale(Question q) {
    switch (q) {
    case Question::SupprRandom: // the default skin's
    case Question::FenetreVisible:
    case Question::FenetreActive:
        return 1;
    default:
        return 0;
    }
}

EtatComplet Relever(const Jeu& jeu, std::int64_t origine) {
    EtatComplet r;
    r.etat = jeu.Etat();
    r.alea = jeu.EtatAleatoire();
    const Ordonnanceur& o = jeu.Minuteries();
    for (int i = 0; i < NombreMinuteries; ++i) {
        Ordonnanceur::Releve m = o.Relever(static_cast<Minuterie>(i));
        // A timer due at 5100 in a recording begun at 5000 is kept as 100; Jamais is a marker, not
        // a time, and stays as it is.
        if (m.echeance != Ordonnanceur::Jamais) m.echeance -= origine;
        r.minuteries[static_cast<std::size_t>(i)] = m;
    }
    return r;
}

namespace {

// FNV-1a over the little-endian bytes of each value.
class Hachage {
public:
    void operator()(std::int64_t v) {
        auto u = static_cast<std::uint64_t>(v);
        for (int i = 0; i < 8; ++i, u >>= 8) h_ = (h_ ^ (u & 0xFF)) * 1099511628211ull;
    }
    std::uint64_t Valeur() const { return h_; }

private:
    std::uint64_t h_ = 1469598103934665603ull;
};

} // namespace

std::uint64_t Empreinte(const EtatComplet& r) {
    Hachage h;
    const EtatJeu& e = r.etat;
    for (int x = 0; x < Grille::Colonnes; ++x)
        for (int y = 0; y < Grille::Lignes; ++y) {
            const CodeCase c = e.Grille(x, y);
            h(EstSmiley(c) ? -(Couleur(c) * 10) : c);
        }
    h(e.Grille(1, LigneApercu));
    h(e.Grille(2, LigneApercu));
    for (const ChampEtat& c : ChampsEtatJeu) h(e.*c.champ);
    h(Drapeaux(e));
    h(static_cast<int>(e.EtatMessage));
    h(static_cast<std::int64_t>(r.alea));
    for (Minuterie m : MinuteriesDeJeu) {
        const Ordonnanceur::Releve& t = r.minuteries[static_cast<std::size_t>(m)];
        h(t.actif);
        h(t.intervalle);
        // A stopped timer's leftover due time is masked, so that it cannot make equal games
        // differ.
        h(t.actif ? t.echeance : -1);
    }
    return h.Valeur();
}

void Enregistreur::Commencer(const Jeu& jeu) {
    // Must come first: the old recording's end is measured from origine_ and stored in courant_,
    // both replaced below.
    Interrompre(jeu);
    origine_ = jeu.Minuteries().Maintenant();
    courant_ = Enregistrement{};
    courant_.depart = Relever(jeu, origine_);
    // A long game keeps a few thousand inputs: grown rarely, never while the first minutes play.
    courant_.entrees.reserve(4096);
    rangs_.fill(0);
    for (int q = 0; q < NombreQuestions; ++q)
        dernieres_[static_cast<std::size_t>(q)] = ReponseInitiale(static_cast<Question>(q));
    enCours_ = true;
}

void Enregistreur::Interrompre(const Jeu& jeu) {
    if (enCours_) Terminer(FinPartie::Maniere::Interrompue, jeu);
}

void Enregistreur::Terminer(FinPartie::Maniere maniere, const Jeu& jeu) {
    if (!enCours_) return;
    // Cleared before the callback, so that an Interrompre made from it returns at once instead of
    // ending the game twice.
    enCours_ = false;
    const EtatComplet fin = Relever(jeu, origine_);
    FinPartie& f = courant_.fin;
    f.maniere = maniere;
    f.instant = jeu.Minuteries().Maintenant() - origine_;
    f.score = fin.etat.Score;
    f.niveau = fin.etat.Niveau;
    f.chrono = fin.etat.Chrono;
    f.empreinte = Empreinte(fin);
    // The callback gets references: courant_ is overwritten by the next Commencer and fin lasts
    // only for this call, so it must copy what it keeps.
    if (partieFinie) partieFinie(courant_, fin);
}

} // namespace joyfall
