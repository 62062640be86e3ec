// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Long headless play: hundreds of levels by the random player, the rules checked after every event.
#include "rules/testing/Invariants.h"
#include "rules/testing/JoueurAleatoire.h"
#include "rules/testing/PartieSilencieuse.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

namespace joyfall {
namespace {

// JOYFALL_NIVEAUX sets how many levels to play (500 unless told).
int NiveauxVoulus() {
    const char* v = std::getenv("JOYFALL_NIVEAUX");
    const int n = v ? std::atoi(v) : 0;
    // Unset, non-numeric, zero and negative values all fall back to 500, since atoi gives 0 for
    // text without a number.
    return n > 0 ? n : 500;
}

TEST(LongPlay, RulesHoldAfterEveryEventOverHundredsOfLevels) {
    const int voulus = NiveauxVoulus();
    PartieSilencieuse partie(2024);
    HoteTest& hote = partie.hote;
    Jeu& jeu = partie.jeu;
    JoueurAleatoire joueur(77);
    hote.DefinirAgent(&joueur);
    // A generator apart from the game's, so choosing when to test a save takes no draw from the
    // play.
    Aleatoire moments(99);

    std::string erreur;
    std::uint64_t passagesVus = 0, evenements = 0;
    int allersRetours = 0, gagnes = 0, niveauVu = 0, partiesVues = 0;
    hote.ApresEvenement = [&] {
        ++evenements;
        // The first failure is kept: later events are counted but no longer checked.
        if (!erreur.empty()) return;
        const EtatJeu& e = jeu.Etat();
        // A level won: the next one of the same game begins.
        if (e.Niveau == niveauVu + 1 && joueur.partiesCommencees == partiesVues) ++gagnes;
        // Updated after the comparison above, so a win counts once: going from 3 to 4 matches, and
        // the next event at 4 does not.
        niveauVu = e.Niveau;
        partiesVues = joueur.partiesCommencees;
        erreur = VerifierInvariants(jeu);
        if (jeu.NombrePassages() != passagesVus) {
            passagesVus = jeu.NombrePassages();
            if (e.SmileysRestants != CompterSmileys(e.Grille))
                erreur += "SmileysRestants " + std::to_string(e.SmileysRestants) + " but " +
                          std::to_string(CompterSmileys(e.Grille)) + " on the board\n";
        }
        // The draw comes last, so none is made while either timer runs; otherwise about one event
        // in a thousand tries a save round trip.
        const Ordonnanceur& o = jeu.Minuteries();
        if (!o.Actif(Minuterie::Effacement) && !o.Actif(Minuterie::Descente) &&
            moments.Tirer(1000) == 0) {
            ++allersRetours;
            erreur += VerifierAllerRetour(jeu);
        }
        // Added after the checks, so one heading covers whatever they appended.
        if (!erreur.empty())
            erreur = "at " + std::to_string(hote.Maintenant()) + " ms, level " +
                     std::to_string(e.Niveau) + ":\n" + erreur;
    };

    jeu.InitJeu(false, 0, 0);
    // Left at 0, a first event at level 1 would pass for a win.
    niveauVu = jeu.Etat().Niveau;
    // Ten virtual days at most: a player that stopped making progress fails, not hangs.
    const std::int64_t limite = 240LL * 3600 * 1000;
    // The conditions are read once per virtual minute, so play can run past the wanted level
    // count; the limit allows 14,400 turns.
    while (hote.affichagesNiveau < voulus && hote.Maintenant() < limite && erreur.empty())
        hote.CourirPendant(60000);

    ASSERT_EQ(erreur, "");
    // Fails when the loop ended on the time limit instead.
    EXPECT_GE(hote.affichagesNiveau, voulus);
    EXPECT_GT(gagnes, 0);
    EXPECT_GT(joueur.partiesPerdues, 0);
    RecordProperty("levels", hote.affichagesNiveau);
    RecordProperty("events", std::to_string(evenements));
    RecordProperty("won", gagnes);
    // The extra one is the game opened by InitJeu above.
    RecordProperty("games", joueur.partiesCommencees + 1);
    RecordProperty("roundTrips", allersRetours);
    std::printf("%d levels (%d won), %d games (%d lost), %llu events, %d save round trips, "
                "%lld h of play\n",
                hote.affichagesNiveau, gagnes, joueur.partiesCommencees + 1, joueur.partiesPerdues,
                static_cast<unsigned long long>(evenements), allersRetours,
                static_cast<long long>(hote.Maintenant() / 3600000));
}

} // namespace
} // namespace joyfall
