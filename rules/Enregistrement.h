// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Recording a game: where it started, every input of the host and every answer that steered it,
// and the result it reached, so that it plays out again exactly.
#pragma once

#include "rules/EtatJeu.h"
#include "rules/Ordonnanceur.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace joyfall {

class Jeu;

// Changes whenever a change of the rules makes a game play out differently: a recording keeps
// the version it was made with, and another version cannot replay it.
inline constexpr int VersionRegles = 1;

// One input of the host, as the rules took it.
struct EntreePartie {
    enum class Type : std::uint8_t {
        InitJeu,         // a: restore (0 or 1), b: level reached, c: start score
        Touche,          // a: the rules' key code, b: modifiers
        BasculerMenu,    // the menu icon, F1, the menu's resume links
        PauseActiver,    // a: with the menu (0 or 1)
        PauseDesactiver, //
        MeilleurScore,   // a: the best score the record panel accepted
    };
    std::int64_t instant = 0; // the rules' time, in ms from the start of the recording
    Type type = Type::Touche;
    std::int32_t a = 0, b = 0, c = 0;
    bool operator==(const EntreePartie&) const = default;
};

// What the rules ask the host during play, whose answers steer play: the panels shown, the
// record shown, the skin's puff option, the window's visibility and focus.
enum class Question : std::uint8_t {
    MenuVisible,
    SaisieRecordVisible,
    ScoreRecordAffiche,
    SupprRandom,
    FenetreVisible,
    FenetreActive,
};
inline constexpr int NombreQuestions = 6;

// The answer a replay gives before the recording says otherwise.
std::int64_t ReponseInitiale(Question q);

// From the `rang`-th time the rules ask `question` (counting from 0 over the recording) on, the
// answer is `valeur`, until the next change of that question. Only changes are kept.
struct ReponsePartie {
    Question question = Question::MenuVisible;
    std::uint32_t rang = 0;
    std::int64_t valeur = 0;
    bool operator==(const ReponsePartie&) const = default;
};

// The rules' four timers of play; the display's (animation, blinking) and the saves change no
// rule and are not part of a game's state.
inline constexpr std::array<Minuterie, 4> MinuteriesDeJeu = {
    Minuterie::Jeu, Minuterie::Effacement, Minuterie::Descente, Minuterie::Chrono};

// The whole state a game plays on from: the record, the random source and every timer, due
// times counted from `origine` (the start of the recording).
struct EtatComplet {
    EtatJeu etat;
    std::uint64_t alea = 0;
    std::array<Ordonnanceur::Releve, NombreMinuteries> minuteries{};
};
EtatComplet Relever(const Jeu& jeu, std::int64_t origine);

// Fingerprint of the state a game reached: the board (with the smileys' faces left out: the
// animation changes them and nothing else looks at them), every field of EtatJeu, the random
// source and the timers of play.
std::uint64_t Empreinte(const EtatComplet& etat);

// How a recording ends and what it claims.
struct FinPartie {
    enum class Maniere : std::uint8_t {
        Perdue,      // the game was lost (the moment the rules found it lost)
        Interrompue, // cut short: a new game, the program's end
    };
    Maniere maniere = Maniere::Interrompue;
    std::int64_t instant = 0; // ms from the start
    std::int32_t score = 0, niveau = 0, chrono = 0;
    std::uint64_t empreinte = 0;
    bool operator==(const FinPartie&) const = default;
};

// One game from its InitJeu to its end.
struct Enregistrement {
    int versionRegles = VersionRegles;
    EtatComplet depart; // just before the first input, InitJeu
    // What the store gave when that InitJeu restored the saved game (empty for a new game).
    std::string sauvegarde;
    std::vector<EntreePartie> entrees;   // in time order
    std::vector<ReponsePartie> reponses; // in rank order within each question
    FinPartie fin;
};

// Attached to a game (Jeu::DefinirEnregistreur), it records each game from its InitJeu on. A
// game ends when it is lost, when the next InitJeu cuts it short, or with Interrompre; the
// finished recording goes to `partieFinie` with the state it ended in, and recording waits for
// the next InitJeu.
class Enregistreur {
public:
    std::function<void(const Enregistrement&, const EtatComplet&)> partieFinie;

    bool EnCours() const { return enCours_; }
    const Enregistrement& Courant() const { return courant_; }
    // Ends the game being recorded, cut short now (nothing when none is).
    void Interrompre(const Jeu& jeu);

    // The game's side (Jeu calls these).
    void Commencer(const Jeu& jeu);
    void Noter(EntreePartie::Type type, std::int64_t instant, std::int32_t a = 0,
               std::int32_t b = 0, std::int32_t c = 0) {
        courant_.entrees.push_back({instant - origine_, type, a, b, c});
    }
    std::int64_t Repondre(Question q, std::int64_t valeur) {
        const auto i = static_cast<std::size_t>(q);
        const std::uint32_t rang = rangs_[i]++;
        if (valeur != dernieres_[i]) {
            dernieres_[i] = valeur;
            courant_.reponses.push_back({q, rang, valeur});
        }
        return valeur;
    }
    void NoterSauvegarde(const std::string& texte) { courant_.sauvegarde = texte; }
    void Terminer(FinPartie::Maniere maniere, const Jeu& jeu);
    // A damaged saved game ended everything: nothing of this game is kept.
    void Abandonner() { enCours_ = false; }

private:
    Enregistrement courant_;
    bool enCours_ = false;
    std::int64_t origine_ = 0;
    std::array<std::uint32_t, NombreQuestions> rangs_{};
    std::array<std::int64_t, NombreQuestions> dernieres_{};
};

} // namespace joyfall
