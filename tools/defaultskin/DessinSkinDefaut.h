// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Paints the built-in skins: window background, cell sprites, icon images, colour swatches.
#pragma once

#include <array>
#include <QColor>
#include <QImage>

// The five shades of one capsule colour, from the lit side to the outline, and the colour of the
// smileys' features drawn on it.
struct TeinteSkin {
    QColor clair, base, fonce, bord, trait;
};

// A shape drawn on every capsule half and smiley of a colour, so the colours are told apart by
// shape as well as by hue and lightness.
enum class MarqueSkin { Aucune, Point, Barre, Anneau };

// What sets one built-in skin apart from another: everything else (layout, window, icons, text
// colours, faces) is shared.
struct PaletteSkin {
    std::array<TeinteSkin, 3> teintes; // colours 1..3, the sprite block's columns
    std::array<MarqueSkin, 3> marques;
    std::array<QColor, 3> encresMarques; // each mark's colour, chosen against its body
};

// Colour 1 orange-yellow, 2 grey, 3 light blue; no marks.
PaletteSkin PaletteSkinDefaut();
// Colour 1 pale yellow with a dot, 2 sky blue with a bar, 3 plum with a ring: three lightnesses
// far apart, and hues that stay apart for the common colour-vision deficiencies.
PaletteSkin PaletteSkinAccessible();

// A whole 236 x 453 skin bitmap with that palette, in Format_RGB888. Drawn without fonts or
// randomness, so every call on a machine gives the same pixels.
QImage DessinerSkin(const PaletteSkin& palette);

// The skins embedded in the game.
QImage DessinerSkinDefaut();
QImage DessinerSkinAccessible();
