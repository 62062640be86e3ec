// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Recorded games: every game of random play replays to the state it ended in, the committed
// game to its committed end, and a changed recording fails its check.
#include "rules/FichierEnregistrement.h"
#include "rules/Relecture.h"
#include "rules/testing/Invariants.h"
#include "rules/testing/JoueurDistrait.h"
#include "rules/testing/PartieSilencieuse.h"
#include "tests/rules/Outils.h"

#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <sstream>

namespace joyfall {
namespace {

// Random play on a window that comes and goes, every game recorded and handed to `fin`.
struct PartiesEnregistrees {
    PartieSilencieuse partie;
    JoueurDistrait joueur;
    Enregistreur enregistreur;

    PartiesEnregistrees(std::uint64_t graine, OptionsJoueur options,
                        std::function<void(const Enregistrement&, const EtatComplet&)> fin)
        : partie(graine), joueur(graine * 7919 + 3, options) {
        partie.hote.DefinirAgent(&joueur);
        enregistreur.partieFinie = std::move(fin);
        partie.jeu.DefinirEnregistreur(&enregistreur);
        partie.jeu.InitJeu(false, 0, 0);
    }
};

// The file of a recording, read back.
Enregistrement AllerRetour(const Enregistrement& e) {
    const auto octets = EcrireEnregistrement(e);
    if (!octets) return {};
    std::string erreur;
    const auto lu = LireEnregistrement(*octets, &erreur);
    EXPECT_TRUE(lu) << erreur;
    return lu.value_or(Enregistrement{});
}

bool MemeEnregistrement(const Enregistrement& a, const Enregistrement& b) {
    return a.versionRegles == b.versionRegles && a.sauvegarde == b.sauvegarde &&
           a.entrees == b.entrees && a.reponses == b.reponses && a.fin == b.fin &&
           DifferencesEtats(a.depart, b.depart).empty();
}

// Thousands of games of random play, lost or given up for a new one, with the focus, the
// window's visibility and the skin's puff option changing under them: each recording goes
// through its file and replays to the very state its game ended in, and a replay that records
// what it replays records the same inputs and answers again.
TEST(Enregistrement, EveryRandomGameReplaysToTheStateItEndedIn) {
    int parties = 0, perdues = 0, restaurees = 0, rerecords = 0;
    std::string erreur;
    const auto verifier = [&](const Enregistrement& e, const EtatComplet& fin) {
        if (!erreur.empty()) return;
        ++parties;
        perdues += e.fin.maniere == FinPartie::Maniere::Perdue;
        restaurees += !e.sauvegarde.empty();
        const Enregistrement lu = AllerRetour(e);
        if (!MemeEnregistrement(e, lu)) {
            erreur = "game " + std::to_string(parties) + ": the file reads back differently";
            return;
        }
        Relecture r(lu);
        Enregistreur second;
        Enregistrement rerecord;
        const bool rerecorder = parties % 10 == 0;
        if (rerecorder) {
            second.partieFinie = [&](const Enregistrement& e2, const EtatComplet&) {
                rerecord = e2;
            };
            r.DefinirEnregistreur(&second);
        }
        r.CourirJusquaLaFin();
        if (rerecorder) second.Interrompre(r.jeu()); // a game cut short ends with its recording
        std::string d = DifferencesEtats(fin, r.EtatFinal());
        if (!(r.FinAtteinte() == e.fin)) d += "the end reached differs\n";
        if (rerecorder) {
            ++rerecords;
            if (rerecord.entrees != e.entrees) d += "the replay recorded other inputs\n";
            if (rerecord.reponses != e.reponses) d += "the replay recorded other answers\n";
            if (!(rerecord.fin == e.fin)) d += "the replay recorded another end\n";
        }
        if (!d.empty())
            erreur = "game " + std::to_string(parties) + " (" + std::to_string(e.entrees.size()) +
                     " inputs, " + std::to_string(e.fin.instant) + " ms):\n" + d;
    };
    for (std::uint64_t graine : {11u, 12u, 13u, 14u}) {
        // Clumsy players who give up a level soon: many short games, and some long ones.
        OptionsJoueur options;
        options.planMin = 5;
        options.planMax = 70;
        options.passagesAvantAbandon = 40;
        PartiesEnregistrees p(graine, options, verifier);
        // Now and then the program ends and starts again on its saved game, whose recording
        // starts from that saved state.
        for (int session = 0; session < 10 && erreur.empty(); ++session) {
            p.partie.hote.CourirPendant(40LL * 60 * 1000);
            p.enregistreur.Interrompre(p.partie.jeu);
            p.partie.jeu.SauvegarderPartie();
            p.partie.jeu.InitJeu(true, 0, 0);
        }
        p.enregistreur.Interrompre(p.partie.jeu);
    }
    ASSERT_EQ(erreur, "");
    EXPECT_GE(parties, 2000);
    EXPECT_GT(perdues, parties / 4);
    EXPECT_GE(restaurees, 20);
    EXPECT_GT(rerecords, 100);
    RecordProperty("games", parties);
    RecordProperty("lost", perdues);
}

std::string LireFichier(const std::string& chemin) {
    std::ifstream in(chemin, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

const std::string Reference = DONNEES_REGLES "/partie_perdue.jf2r";

Enregistrement LireReference() {
    std::string erreur;
    const auto e = LireEnregistrement(LireFichier(Reference), &erreur);
    EXPECT_TRUE(e) << Reference << ": " << erreur;
    return e.value_or(Enregistrement{});
}

// How a replay ended and the whole state then, one value per line and the board row by row.
std::string TexteFin(const FinPartie& f, const EtatComplet& c) {
    const EtatJeu& e = c.etat;
    std::ostringstream t;
    t << "end " << (f.maniere == FinPartie::Maniere::Perdue ? "lost" : "cut short") << " at "
      << f.instant << " ms\n";
    t << "level " << e.Niveau << ", score " << e.Score << ", best " << e.MeilleurScore << ", clock "
      << e.Chrono << " s\n";
    t << "smileys left " << e.SmileysRestants << ", smiley pairs " << e.PairesSmileysSorties << "/"
      << e.PairesSmileysPermises << ", fall " << e.IntervalleChute << " ms\n";
    t << "piece " << e.PieceCase1 << " " << e.PieceCase2 << " at (" << e.PieceX << "," << e.PieceY
      << ") direction " << e.PieceSens << ", next " << e.SuivanteCase1 << " " << e.SuivanteCase2
      << ", preview " << e.Grille(1, LigneApercu) << " " << e.Grille(2, LigneApercu) << "\n";
    t << "paused " << e.EnPause << ", lost " << e.PartiePerdue << ", started " << e.NiveauDemarre
      << ", message " << static_cast<int>(e.EtatMessage) << "\n";
    t << "random source " << c.alea << "\n";
    for (Minuterie m : MinuteriesDeJeu) {
        const Ordonnanceur::Releve& r = c.minuteries[static_cast<std::size_t>(m)];
        t << "timer " << static_cast<int>(m) << ": "
          << (r.actif ? "running every " + std::to_string(r.intervalle) + " ms, next at " +
                            std::to_string(r.echeance)
                      : std::string("stopped"))
          << "\n";
    }
    for (int y = 0; y < Grille::Lignes; ++y) {
        for (int x = 0; x < Grille::Colonnes; ++x) t << (x ? " " : "") << e.Grille(x, y);
        t << "\n";
    }
    return t.str();
}

// A game of 166 s, lost on level 2, with a completed level, fast drops, pauses with and without
// the menu, the focus lost and the window hidden: it reaches today the end it reached when it
// was committed. A change of the rules that changes play fails here; the file and its end are
// never made again to pass (a new VersionRegles comes with such a change, and the recordings of
// the old rules then say so instead of failing their check).
TEST(Enregistrement, TheCommittedGameReachesItsCommittedEnd) {
    const Enregistrement e = LireReference();
    ASSERT_FALSE(e.entrees.empty());
    Relecture r(e);
    r.CourirJusquaLaFin();
    ASSERT_TRUE(r.Finie());
    std::istringstream attendu(LireFichier(DONNEES_REGLES "/partie_perdue_fin.txt"));
    std::string sansCommentaires;
    for (std::string ligne; std::getline(attendu, ligne);)
        if (!ligne.starts_with('#')) sansCommentaires += ligne + "\n";
    EXPECT_EQ(TexteFin(r.FinAtteinte(), r.EtatFinal()), sansCommentaires);
    EXPECT_TRUE(VerifierEnregistrement(e).Concorde());
    // The format too stays as it was: the recording writes back to the same bytes.
    EXPECT_EQ(EcrireEnregistrement(e), LireFichier(Reference));
}

// An input that changed the course of the game: a fast drop from high in the well (the piece
// in rows 1 to 4; the replay, stopped just before and just after it, shows the piece one row
// lower and falling every 60 ms), alone at its instant, more than 150 ms before the next input,
// with no pause in the 5 s after it (a pause starts the fall's countdown again on resuming, which
// can bring a shifted game back in step). Pressed later, or not at all, the piece lands at
// another time and the game goes another way.
std::size_t ChuteRapide(const Enregistrement& e) {
    const auto pause = [](const EntreePartie& k) {
        return k.type != EntreePartie::Type::Touche || k.a == VK_RETURN || k.a == VK_F1 ||
               k.a == VK_F5;
    };
    Relecture r(e);
    for (std::size_t i = 1; i + 1 < e.entrees.size(); ++i) {
        const EntreePartie& k = e.entrees[i];
        if (k.type != EntreePartie::Type::Touche || k.a != VK_DOWN ||
            e.entrees[i - 1].instant == k.instant || e.entrees[i + 1].instant - k.instant <= 150)
            continue;
        bool calme = true;
        for (std::size_t j = i + 1; j < e.entrees.size() && e.entrees[j].instant < k.instant + 5000;
             ++j)
            calme = calme && !pause(e.entrees[j]);
        r.AvancerJusqua(k.instant - 1);
        const int y = r.jeu().Etat().PieceY;
        const int intervalle = r.jeu().Minuteries().Intervalle(Minuterie::Jeu);
        r.AvancerJusqua(k.instant);
        if (calme && y >= 1 && y <= 4 && r.jeu().Etat().PieceY == y + 1 &&
            intervalle != IntervalleChuteRapide &&
            r.jeu().Minuteries().Intervalle(Minuterie::Jeu) == IntervalleChuteRapide)
            return i;
    }
    return 0;
}

// What a maintainer is sent may have been changed: as long as it is a well-formed replay file,
// only the replay can tell. Each change, written to a file and read back, reaches another end
// than the one claimed. A change of the bytes alone is refused as damage before any replay.
TEST(Enregistrement, AChangedRecordingFailsItsCheck) {
    const Enregistrement reference = LireReference();
    ASSERT_TRUE(VerifierEnregistrement(reference).Concorde());
    // A fast drop pressed 150 ms later, left out, or made a move to the side.
    const std::size_t chute = ChuteRapide(reference);
    ASSERT_GT(chute, 0u);
    struct Cas {
        const char* nom;
        std::function<void(Enregistrement&)> changer;
    };
    const Cas cas[] = {
        {"one input moved", [&](Enregistrement& e) { e.entrees[chute].instant += 150; }},
        {"the seed changed", [](Enregistrement& e) { e.depart.alea ^= 1; }},
        {"one key changed", [&](Enregistrement& e) { e.entrees[chute].a = VK_LEFT; }},
        {"one input left out",
         [&](Enregistrement& e) { e.entrees.erase(e.entrees.begin() + static_cast<long>(chute)); }},
        {"the focus never lost",
         [](Enregistrement& e) {
             std::erase_if(e.reponses, [](const ReponsePartie& r) {
                 return r.question == Question::FenetreActive;
             });
         }},
        {"a higher start score", [](Enregistrement& e) { e.entrees[0].c = 100; }},
        {"a higher score claimed", [](Enregistrement& e) { e.fin.score += 10; }},
    };
    for (const Cas& c : cas) {
        Enregistrement e = reference;
        c.changer(e);
        const Enregistrement lu = AllerRetour(e);
        ASSERT_FALSE(lu.entrees.empty()) << c.nom;
        const Verification v = VerifierEnregistrement(lu);
        EXPECT_FALSE(v.Concorde()) << c.nom;
    }

    std::string octets = LireFichier(Reference);
    octets[octets.size() / 2] ^= 0x10;
    std::string erreur;
    EXPECT_FALSE(LireEnregistrement(octets, &erreur));
    EXPECT_NE(erreur.find("damaged"), std::string::npos) << erreur;
}

// ---------------------------------------------------------------------------------------------
// The file, made by hand from the format of docs/REPLAYS.md

// Variable-length integers as the format writes them.
std::string U(std::uint64_t v) {
    std::string s;
    for (; v >= 0x80; v >>= 7) s += static_cast<char>(v | 0x80);
    return s + static_cast<char>(v);
}
std::string S(std::int64_t v) {
    return U((static_cast<std::uint64_t>(v) << 1) ^ static_cast<std::uint64_t>(v >> 63));
}
std::string U64(std::uint64_t v) {
    std::string s;
    for (int i = 0; i < 8; ++i, v >>= 8) s += static_cast<char>(v & 0xFF);
    return s;
}
std::string Signe(const std::string& corps) {
    std::uint64_t h = 1469598103934665603ull;
    for (unsigned char c : corps) h = (h ^ c) * 1099511628211ull;
    return corps + U64(h);
}

// The smallest game: a new game at level 5 with 100 points, two keys and an answer, then cut
// short, written part by part so that each case below changes one part.
struct FichierMain {
    std::string entete = "Joyfall2 replay\n", version = U(1), regles = U(1);
    std::string alea = U64(42);
    std::string cases = std::string(202, static_cast<char>(64)); // every cell 0
    // level, score, best, smileys, clock, piece x, y, direction, codes (4), pairs (2), fall,
    // clearing step, smileys cleared; flags, message
    std::string champs = S(0) + S(0) + S(700) + S(0) + S(0) + S(0) + S(0) + S(2) + S(0) + S(0) +
                         S(0) + S(0) + S(0) + S(0) + S(650) + S(0) + S(0) + U(0) + U(0);
    // seven timers: running with an interval and a due time, or stopped with an interval
    std::string minuteries = U(0) + S(650) + U(0) + S(75) + U(0) + S(100) + U(1) + S(1000) +
                             S(1000) + U(1) + S(100) + S(100) + U(1) + S(450) + S(450) + U(0) +
                             S(0);
    std::string sauvegarde = U(0);
    // InitJeu(false, 4, 100) at 0; Left 700 ms later; F1 with Shift and Ctrl 20 ms later
    std::string entrees = U(3) + U(0 << 3 | 0) + U(0) + S(4) + S(100) + U(700 << 3 | 1) + U(37) +
                          U(20 << 3 | 2) + U(112) + U(5);
    // the window inactive from the 2nd question on
    std::string reponses = U(1) + U(1 << 3 | 5) + S(0);
    std::string fin = U(1) + U(2000) + S(100) + S(5) + S(1) + U64(7);

    std::string Fichier() const {
        return Signe(entete + version + regles + alea + cases + champs + minuteries + sauvegarde +
                     entrees + reponses + fin);
    }
};

TEST(FichierEnregistrement, ReadsAFileMadeByHandFromTheFormat) {
    std::string erreur;
    const auto e = LireEnregistrement(FichierMain().Fichier(), &erreur);
    ASSERT_TRUE(e) << erreur;
    EXPECT_EQ(e->depart.alea, 42u);
    EXPECT_EQ(e->depart.etat.MeilleurScore, 700);
    EXPECT_EQ(e->depart.minuteries[3], (Ordonnanceur::Releve{true, 1000, 1000}));
    EXPECT_EQ(e->depart.minuteries[0], (Ordonnanceur::Releve{false, 650, Ordonnanceur::Jamais}));
    using T = EntreePartie::Type;
    EXPECT_EQ(e->entrees, (std::vector<EntreePartie>{{0, T::InitJeu, 0, 4, 100},
                                                     {700, T::Touche, VK_LEFT, 0, 0},
                                                     {720, T::Touche, VK_F1, 5, 0}}));
    EXPECT_EQ(e->reponses, (std::vector<ReponsePartie>{{Question::FenetreActive, 1, 0}}));
    EXPECT_EQ(e->fin, (FinPartie{FinPartie::Maniere::Interrompue, 2000, 100, 5, 1, 7}));
    // And the writer writes it so.
    EXPECT_EQ(EcrireEnregistrement(*e), FichierMain().Fichier());
}

// Whatever the bytes, the reader answers at once, takes memory in proportion to the file only,
// and refuses what no game writes; each case says why.
TEST(FichierEnregistrement, RefusesWhatNoGameWrites) {
    struct Cas {
        const char* nom;
        std::function<void(FichierMain&)> changer;
        const char* raison;
    };
    const Cas cas[] = {
        {"another program's file", [](FichierMain& f) { f.entete = "Joyfall2 save\n\n\n"; },
         "not a replay"},
        {"a later format", [](FichierMain& f) { f.version = U(2); }, "format version"},
        {"a cell no game holds", [](FichierMain& f) { f.cases[17] = static_cast<char>(64 + 45); },
         "cell"},
        {"a level of 5000", [](FichierMain& f) { f.champs = S(5000) + f.champs.substr(1); },
         "Niveau"},
        {"a timer due in ten days",
         [](FichierMain& f) {
             f.minuteries = U(1) + S(650) + S(864000000) + f.minuteries.substr(3);
         },
         "due time"},
        {"a saved game for a new game", [](FichierMain& f) { f.sauvegarde = U(3) + "abc"; },
         "saved game"},
        {"a billion inputs",
         [](FichierMain& f) { f.entrees = U(1000000000) + f.entrees.substr(1); }, "inputs"},
        {"more inputs than bytes", [](FichierMain& f) { f.entrees = U(900) + f.entrees.substr(1); },
         "more than the file holds"},
        {"no new game first", [](FichierMain& f) { f.entrees = U(1) + U(0 << 3 | 1) + U(37); },
         "opens with a new game"},
        {"a second new game",
         [](FichierMain& f) {
             f.entrees = U(2) + f.entrees.substr(1, 5) + U(0) + U(0) + S(0) + S(0);
         },
         "opens with a new game"},
        {"a key with no modifier said to have some",
         [](FichierMain& f) { f.entrees = f.entrees.substr(0, f.entrees.size() - 1) + U(0); },
         "modifiers"},
        {"a game longer than a day",
         [](FichierMain& f) {
             f.entrees = f.entrees.substr(0, 6) + U(90000000ull << 3 | 1) + U(37) + U(20 << 3 | 2) +
                         U(112) + U(5);
         },
         "too long"},
        {"an unknown question", [](FichierMain& f) { f.reponses = U(1) + U(1 << 3 | 7) + S(0); },
         "question"},
        {"a question answered twice at one rank",
         [](FichierMain& f) { f.reponses = U(2) + U(1 << 3 | 5) + S(0) + U(0 << 3 | 5) + S(1); },
         "order"},
        {"a yes-or-no answered 2", [](FichierMain& f) { f.reponses = U(1) + U(1 << 3 | 5) + S(2); },
         "answer"},
        {"an end before the last input",
         [](FichierMain& f) { f.fin = U(1) + U(100) + f.fin.substr(3); }, "end time"},
        {"a number of eleven bytes",
         [](FichierMain& f) { f.regles = std::string(10, static_cast<char>(0xFF)) + U(1); },
         "too long"},
        {"bytes after the end", [](FichierMain& f) { f.fin += "x"; }, "after the end"},
    };
    for (const Cas& c : cas) {
        FichierMain f;
        c.changer(f);
        std::string erreur;
        EXPECT_FALSE(LireEnregistrement(f.Fichier(), &erreur)) << c.nom;
        EXPECT_NE(erreur.find(c.raison), std::string::npos) << c.nom << ": " << erreur;
    }

    // Cut anywhere, or grown past the largest replay, the file is refused.
    const std::string entier = FichierMain().Fichier();
    for (std::size_t n = 0; n < entier.size(); ++n)
        EXPECT_FALSE(LireEnregistrement(entier.substr(0, n))) << "cut at " << n;
    EXPECT_FALSE(LireEnregistrement(std::string(TailleMaxRejeu + 1, 'J')));
}

// What a recording holds: the host's calls with the rules' time of each, the answers that
// changed, and none of the rules' own calls. Level 1 with the window shown: its five smileys
// are placed 50, 49, 48, 47 and 46 ms apart, and a key pressed meanwhile is taken then.
TEST(Enregistrement, TheHostsCallsAreTheInputsNotTheRulesOwn) {
    PartieSilencieuse p(5);
    p.hote.visible = true;
    p.hote.journal = true;
    Enregistreur enregistreur;
    Enregistrement e;
    enregistreur.partieFinie = [&e](const Enregistrement& fini, const EtatComplet&) { e = fini; };
    p.jeu.DefinirEnregistreur(&enregistreur);
    p.hote.ProgrammerTouche(30, VK_RETURN); // during the set-up: pauses with the menu
    p.hote.ProgrammerTouche(1000, VK_F1);   // the menu's command, run by the host: resume
    p.jeu.InitJeu(false, 0, 0);             // ends with the rules' own opening pause
    p.hote.CourirJusqua(1200);
    p.jeu.DefinirMeilleurScore(50); // the record panel's OK
    enregistreur.Interrompre(p.jeu);

    using T = EntreePartie::Type;
    EXPECT_EQ(e.entrees, (std::vector<EntreePartie>{{0, T::InitJeu, 0, 0, 0},
                                                    {30, T::Touche, VK_RETURN, 0, 0},
                                                    {1000, T::Touche, VK_F1, 0, 0},
                                                    {1000, T::BasculerMenu, 0, 0, 0},
                                                    {1200, T::MeilleurScore, 50, 0, 0}}));
    // F1 found the menu shown, and so did the resume it ran; the window was visible at each of
    // the five smileys, as a replay assumes until told otherwise.
    EXPECT_EQ(e.reponses, (std::vector<ReponsePartie>{{Question::MenuVisible, 0, 1}}));
    EXPECT_EQ(e.fin.instant, 1200);
    EXPECT_EQ(e.fin.maniere, FinPartie::Maniere::Interrompue);
    EXPECT_EQ(p.hote.delais, (std::vector<int>{50, 49, 48, 47, 46}));
    EXPECT_TRUE(VerifierEnregistrement(e).Concorde());
}

// A person presses two or three keys a second: half an hour of such play, game after game,
// takes a few tens of kilobytes of replay files.
TEST(Enregistrement, HalfAnHourOfPlayTakesAFewTensOfKilobytes) {
    OptionsJoueur options;
    options.delaiMin = 150;
    options.delaiMax = 650;
    std::size_t octets = 0, entrees = 0;
    PartiesEnregistrees p(8, options, [&](const Enregistrement& e, const EtatComplet&) {
        octets += EcrireEnregistrement(e).value_or("").size();
        entrees += e.entrees.size();
    });
    p.partie.hote.CourirPendant(30LL * 60 * 1000);
    p.enregistreur.Interrompre(p.partie.jeu);
    EXPECT_GT(entrees, 3000u);
    EXPECT_LT(octets, 40u * 1024);
    RecordProperty("bytes", static_cast<int>(octets));
    RecordProperty("inputs", static_cast<int>(entrees));
}

} // namespace
} // namespace joyfall
