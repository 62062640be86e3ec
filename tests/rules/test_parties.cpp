// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Whole games: invariants under random play with save-and-restore round trips, and replays.
#include "rules/testing/Invariants.h"
#include "rules/testing/JoueurAleatoire.h"
#include "rules/testing/PartieSilencieuse.h"

#include <gtest/gtest.h>
#include <sstream>

namespace joyfall {
namespace {

// Tally of one random run. An empty erreur means that no check failed; niveaux counts level
// displays, so restarts after a lost game count too, while niveauxTermines counts only levels won.
struct Bilan {
    int niveaux = 0, niveauxTermines = 0, parties = 0, perdues = 0, allersRetours = 0, passages = 0;
    std::string erreur;
};

// Lets a random player loose on a silent game and checks the state after each event, through the
// ApresEvenement hook. Player and round-trip moments draw from separate generators, both derived
// from graine, so a failing seed can be run again.
Bilan JouerEnVerifiant(std::uint64_t graine, int niveauxVoulus) {
    PartieSilencieuse partie(graine);
    HoteTest& hote = partie.hote;
    Jeu& jeu = partie.jeu;
    JoueurAleatoire joueur(graine * 7919 + 1);
    hote.DefinirAgent(&joueur);
    Aleatoire moments(graine + 1000);

    Bilan bilan;
    std::uint64_t passagesVus = 0;
    int niveauVu = 0, partiesVues = 0;
    hote.ApresEvenement = [&] {
        if (!bilan.erreur.empty()) return;
        const EtatJeu& e = jeu.Etat();
        std::ostringstream err;
        err << VerifierInvariants(jeu);
        // The smiley counter is compared with the board only when the pass count has moved: a
        // falling pair is on the board before it is counted.
        if (jeu.NombrePassages() != passagesVus) {
            passagesVus = jeu.NombrePassages();
            if (e.SmileysRestants != CompterSmileys(e.Grille))
                err << "SmileysRestants " << e.SmileysRestants << " but "
                    << CompterSmileys(e.Grille) << " on the board\n";
        }
        // Going from level 3 to 4 is a win only if the player began no new game in between.
        if (e.Niveau == niveauVu + 1 && joueur.partiesCommencees == partiesVues)
            ++bilan.niveauxTermines;
        niveauVu = e.Niveau;
        partiesVues = joueur.partiesCommencees;
        const Ordonnanceur& o = jeu.Minuteries();
        // Round trips wait until neither clearing nor descent is running; the draw comes last, so
        // about one settled event in 400 is tried.
        if (!o.Actif(Minuterie::Effacement) && !o.Actif(Minuterie::Descente) &&
            moments.Tirer(400) == 0) {
            ++bilan.allersRetours;
            err << VerifierAllerRetour(jeu);
        }
        if (!err.str().empty())
            bilan.erreur = "at " + std::to_string(hote.Maintenant()) + " ms, level " +
                           std::to_string(e.Niveau) + ":\n" + err.str();
    };

    jeu.InitJeu(false, 0, 0);
    // Taken after InitJeu, so that the opening level is not itself counted as a win.
    niveauVu = jeu.Etat().Niveau;
    const std::int64_t limite = 40LL * 3600 * 1000;
    // Runs in slices of one simulated minute, so the level count can overshoot; the limit of 40
    // simulated hours ends a run that stalls.
    while (hote.affichagesNiveau < niveauxVoulus && hote.Maintenant() < limite &&
           bilan.erreur.empty())
        hote.CourirPendant(60000);
    bilan.niveaux = hote.affichagesNiveau;
    // The first game is started by InitJeu above, not by the player, hence the extra one.
    bilan.parties = joueur.partiesCommencees + 1;
    bilan.perdues = joueur.partiesPerdues;
    bilan.passages = static_cast<int>(jeu.NombrePassages());
    return bilan;
}

TEST(Parties, InvariantsHoldThroughFiftyLevelsOfRandomPlay) {
    for (std::uint64_t graine : {1u, 2u}) {
        const Bilan b = JouerEnVerifiant(graine, 50);
        ASSERT_EQ(b.erreur, "") << "seed " << graine;
        EXPECT_GE(b.niveaux, 50);
        EXPECT_GT(b.niveauxTermines, 0); // levels are won, not only started
        EXPECT_GT(b.perdues, 0);         // and games are lost
        EXPECT_GT(b.allersRetours, 20);
        RecordProperty("levels" + std::to_string(graine), b.niveaux);
        RecordProperty("won" + std::to_string(graine), b.niveauxTermines);
    }
}

struct Fin {
    Grille grille;
    std::int32_t score, niveau, chrono;
    std::uint64_t passages;
};

// All 4000 keys are scheduled before the game starts, 20 to 319 ms apart, so the input cannot
// depend on how play goes.
Fin Rejouer(std::uint64_t graine, std::uint64_t grainesTouches) {
    PartieSilencieuse partie(graine);
    HoteTest& hote = partie.hote;
    Jeu& jeu = partie.jeu;
    Aleatoire touches(grainesTouches);
    static constexpr int Touches[] = {VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN, VK_DOWN, VK_RETURN, 'A'};
    std::int64_t t = 0;
    for (int i = 0; i < 4000; ++i) {
        t += 20 + touches.Tirer(300);
        hote.ProgrammerTouche(t, Touches[touches.Tirer(7)]);
    }
    jeu.InitJeu(false, 0, 0);
    hote.CourirJusqua(t + 5000);
    // Values follow the field order of Fin; score, niveau and chrono share a type, so a swap would
    // compile unnoticed.
    return {jeu.Etat().Grille, jeu.Etat().Score, jeu.Etat().Niveau, jeu.Etat().Chrono,
            jeu.NombrePassages()};
}

TEST(Parties, SameSeedAndInputsReplayTheSameGame) {
    const Fin a = Rejouer(42, 7);
    const Fin b = Rejouer(42, 7);
    EXPECT_TRUE(a.grille == b.grille);
    EXPECT_EQ(a.score, b.score);
    EXPECT_EQ(a.niveau, b.niveau);
    EXPECT_EQ(a.chrono, b.chrono);
    EXPECT_EQ(a.passages, b.passages);
    EXPECT_GT(a.passages, 20u);
    // Same keys with another game seed must end on another board, which shows that the equalities
    // above are not trivial.
    const Fin c = Rejouer(43, 7);
    EXPECT_FALSE(a.grille == c.grille);
}

} // namespace
} // namespace joyfall
