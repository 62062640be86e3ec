// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the keys dialog and of the hall-of-fame panel in each language.
#pragma once

#include <array>
#include <QString>

namespace joyfall {

struct TextesProfil {
    // The keys dialog (F6).
    QString titreTouches;
    std::array<QString, 4> actions; // left, right, rotate, down
    QString appuyezTouche;          // on a key's button while it waits for a key
    QString toucheReservee;         // a key kept by the game
    QString touchePrise;            // "%1": the move that has that key
    QString flechesToujours;        // the arrows and the keypad keep working
    QString parDefaut;
    QString annuler;

    // The hall-of-fame panel (F5).
    QString titreHallOfFame;
    QString niveauDate;        // "%1": the level, "%2": the date
    QString aucunePartie;      // an empty table
    QString lienHallOfFameWeb; // the hall-of-fame web page, when one is set
    QString lienFermer;

    // Playing a game of the table back in the window.
    QString rejeuVitesse;   // the banner while it plays: "%1" the speed (1, 2, 4, 8)
    QString rejeuPause;     // the banner while it is paused
    QString rejeuFini;      // the banner once the game is over
    QString sansRejeu;      // a row whose game was not kept (older entries)
    QString rejeuIllisible; // a row whose replay file cannot be read
};

// Texts of a language 1..N, read from its catalogue once; any other value gets the first
// language's (French).
const TextesProfil& textesProfil(int langue);

} // namespace joyfall
