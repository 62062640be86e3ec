// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Window outline: the region of a skin's window area that is not pure red.
#pragma once

#include <QImage>
#include <QRegion>
#include <QSize>

namespace joyfall {

// One rectangle per maximal run of non-pure-red pixels in each row of the W x H window area,
// united as found. `bitmap` is RGB32; window pixels the bitmap does not cover are inside.
// Each pixel is read once. A size with a side <= 0 gives an empty outline; an outline of more
// than LimitesSkin::RectanglesContourMax rectangles gives the whole window rectangle.
QRegion construireContourFenetre(const QImage& bitmap, QSize tailleFenetre);

} // namespace joyfall
