// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The keys dialog's and the hall-of-fame panel's texts, read from the catalogues.
#include "shell/textes/TextesProfil.h"

#include "shell/textes/Langues.h"
#include "shell/textes/Traductions.h"

#include <memory>

namespace joyfall {

namespace {

TextesProfil construireProfil(int langue) {
    const Traducteur t(langue);
    TextesProfil x;
    //: Title of the dialog where the player chooses the keys of the moves. Keep " • F6".
    x.titreTouches = t.translate("Touches", "Keys • F6");
    //: A move of the falling piece, beside the key that does it; also ends "This key is
    //: already used: %1.".
    x.actions[0] = t.translate("Touches", "Left");
    //: A move of the falling piece (see "Left").
    x.actions[1] = t.translate("Touches", "Right");
    //: A move of the falling piece: turning it (see "Left").
    x.actions[2] = t.translate("Touches", "Rotate");
    //: A move of the falling piece: dropping it faster (see "Left").
    x.actions[3] = t.translate("Touches", "Down");
    //: On a move's button while it waits for the new key.
    x.appuyezTouche = t.translate("Touches", "Press a key…");
    //: A key the game keeps for its commands (F1 to F7, Escape, Enter…).
    x.toucheReservee = t.translate("Touches", "This key is reserved by the game.");
    //: %1: the move that already has that key ("Left", "Rotate"…).
    x.touchePrise = t.translate("Touches", "This key is already used: %1.");
    x.flechesToujours =
        t.translate("Touches", "The arrow keys and the numeric keypad always work.");
    //: Button that gives every move its original key back.
    x.parDefaut = t.translate("Touches", "Defaults");
    //: Button of the game's dialogs (new game, keys).
    x.annuler = t.translate("Dialogues", "Cancel");

    //: Title of the panel listing the best games played on this computer; one line, large font.
    x.titreHallOfFame = t.translate("HallOfFame", "Hall of Fame");
    //: Under each name of the table: %1 the level reached, %2 the date of the game (written
    //: 2026-12-18 in every language).
    x.niveauDate = t.translate("HallOfFame", "level %1 · %2");
    //: Shown instead of the table while no game has been played.
    x.aucunePartie = t.translate("HallOfFame", "No games yet");
    //: Link to the web page of the players' hall of fame.
    x.lienHallOfFameWeb = t.translate("HallOfFame", "Online hall of fame");
    //: Link closing the panel. Keep " • F5", the key that opens and closes it.
    x.lienFermer = t.translate("HallOfFame", "Close • F5");

    //: Banner over the window's title while a game of the hall of fame is played back: %1 the
    //: speed (1, 2, 4 or 8 times). Esc ends the playback. Very short: the title bar is narrow.
    x.rejeuVitesse = t.translate("Rejeu", "Replay ×%1 · Esc");
    //: The same banner while the playback is paused (Space plays on).
    x.rejeuPause = t.translate("Rejeu", "Replay paused");
    //: The same banner once the replayed game has reached its end; Esc goes back to the game.
    x.rejeuFini = t.translate("Rejeu", "Replay over · Esc");
    //: In a row of the hall of fame, in place of its level and date, when the player chose a
    //: game whose replay was not kept (games played before replays existed).
    x.sansRejeu = t.translate("Rejeu", "No replay of this game");
    //: As above, when the game's replay file is damaged or unreadable.
    x.rejeuIllisible = t.translate("Rejeu", "This replay cannot be read");
    return x;
}

} // namespace

const TextesProfil& textesProfil(int langue) {
    static std::array<std::unique_ptr<const TextesProfil>, NombreLangues> tables;
    if (!langueValide(langue)) langue = PremiereLangue;
    auto& t = tables[static_cast<std::size_t>(langue - 1)];
    if (!t) t = std::make_unique<const TextesProfil>(construireProfil(langue));
    return *t;
}

} // namespace joyfall
