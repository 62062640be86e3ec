// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The help panel's and the opening hint's texts, read from the catalogues.
#include "shell/textes/TextesAide.h"

#include "rules/Grille.h"
#include "shell/textes/Langues.h"
#include "shell/textes/Traductions.h"

#include <array>
#include <memory>

namespace joyfall {

namespace {

TextesAide construire(int langue) {
    const Traducteur t(langue);
    TextesAide x;
    //: First line of the hint over the board while the first level waits to start; one short
    //: line.
    x.indiceDemarrer = t.translate("Aide", "Press any key to start");
    //: Second line of the hint: F1 opens the menu, F7 this help. Keep "F1" and "F7".
    x.indiceTouches = t.translate("Aide", "F1: menu · F7: help");

    //: Title of the help panel; one line, large font.
    x.titre = t.translate("Aide", "How to play");
    //: The goal, at the top of the help panel, in a narrow box: two sentences, each starting on
    //: its own line ("\n" between them). %1 is the number of cells a line needs (4); the four
    //: directions are horizontal, vertical and the two diagonals.
    x.but =
        t.translate("Aide", "Line up %1 of one color across, down or diagonally to clear them.\n"
                            "Clear every smiley to finish the level.")
            .arg(LongueurAlignement);
    //: What a key does, beside the key in the help panel; a box of about 14 letters. Moving the
    //: falling capsule left and right.
    x.deplacer = t.translate("Aide", "Move");
    //: Turning the falling capsule (see "Move").
    x.tourner = t.translate("Aide", "Rotate");
    //: Making the falling capsule fall faster (see "Move").
    x.descendre = t.translate("Aide", "Drop");
    //: Enter and F1: pause the game with the menu, and resume it (see "Move").
    x.pauseMenu = t.translate("Aide", "Pause, menu");
    //: F2 (see "Move").
    x.nouvellePartie = t.translate("Aide", "New game");
    //: F3: the sound on or off (see "Move").
    x.son = t.translate("Aide", "Sound on/off");
    //: F4: choosing the game's look, a bitmap file, not a person's skin (see "Move").
    x.skin = t.translate("Aide", "Skin");
    //: F5: the table of the best games (see "Move").
    x.hallOfFame = t.translate("Aide", "Hall of fame");
    //: F6: choosing one's own keys for the moves (see "Move").
    x.touches = t.translate("Aide", "Your keys");
    //: F7: this help (see "Move").
    x.aide = t.translate("Aide", "Help");
    //: Escape: the game hides at once behind an icon, a boss key (see "Move").
    x.panique = t.translate("Aide", "Hide the game");
    //: Ctrl with Plus, Minus or 0: the game's size (see "Move").
    x.zoom = t.translate("Aide", "Zoom");
    //: The Enter key, as the language's keyboards print it.
    x.toucheEntree = t.translate("Aide", "Enter");
    //: The Escape key, as the language's keyboards print it.
    x.toucheEchap = t.translate("Aide", "Esc");
    //: The zoom keys: Ctrl with Plus, Minus or 0. Name Ctrl as the language's keyboards print
    //: it; keep "+/−/0".
    x.touchesZoom = t.translate("Aide", "Ctrl +/−/0");
    //: Under the keys of the help panel, in at most three short lines.
    x.manette =
        t.translate("Aide", "Gamepad: d-pad or stick to move, A to rotate, Start to pause.");
    //: Link closing the help panel. Keep " • F7", the key that opens and closes it.
    x.lienFermer = t.translate("Aide", "Close • F7");
    return x;
}

} // namespace

const TextesAide& textesAide(int langue) {
    static std::array<std::unique_ptr<const TextesAide>, NombreLangues> tables;
    if (!langueValide(langue)) langue = PremiereLangue;
    auto& t = tables[static_cast<std::size_t>(langue - 1)];
    if (!t) t = std::make_unique<const TextesAide>(construire(langue));
    return *t;
}

} // namespace joyfall
