// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Skin bitmap: bounded loading of a BMP and cutting of sprites, icons, colours and backgrounds.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>

namespace joyfall {

// Bounds that keep any skin's work and memory finite. Sane skins are far below them.
namespace LimitesSkin {
// A bitmap larger than this is refused before decoding, like a file that is not a bitmap.
inline constexpr int CoteBitmapMax = 16384;
inline constexpr qint64 PixelsBitmapMax = qint64(4096) * 4096; // 64 MiB as 32-bit pixels
// The largest file such a bitmap needs (32-bit pixels, with room for headers and a palette).
inline constexpr qint64 TailleFichierBitmapMax = PixelsBitmapMax * 4 + 1024 * 1024;
// Sizes read from a description file are clamped into 0..max (a negative size is empty, as a
// window or control of negative size would be); positions into -max..max so sums never overflow.
inline constexpr int CoteFenetreMax = 4096; // window and counter boxes
inline constexpr int CoteCaseMax = 256;     // one cell: 69 sprites of at most 256 KiB each
inline constexpr int CoteIconeMax = 512;    // one icon image
inline constexpr int CoordonneeMax = 1000000;
// An outline of more rectangles than this cannot go to the window system in one request (X11
// drops the connection): the window then keeps its whole rectangle. Shaped skins need a few
// thousand at most.
inline constexpr int RectanglesContourMax = 16384;
} // namespace LimitesSkin

// Pure red, RGB 255, 0, 0: transparent in sprites, outside the window in the window area.
inline bool estCouleurCle(QRgb p) {
    return (p & 0x00FFFFFFu) == 0x00FF0000u;
}

// Decodes a BMP file or BMP bytes into an opaque 32-bit image (QImage::Format_RGB32).
// Returns a null image for anything the BMP reader refuses or that exceeds the bounds above.
QImage chargerBitmapSkin(const QString& chemin);
QImage decoderBitmapSkin(const QByteArray& octets);
// The same file read scaled down to fit `cadre` (a preview): a large bitmap is never decoded
// whole.
QImage apercuBitmapSkin(const QString& chemin, const QSize& cadre);

// The following take an RGB32 bitmap. A zone that is empty gives a null image.
// Sprite: ARGB32 premultiplied, pure red and pixels outside the bitmap fully transparent.
QImage couperSprite(const QImage& bitmap, const QRect& zone);
// Icon image: opaque copy, pure red kept; pixels outside the bitmap are black.
QImage couperOpaque(const QImage& bitmap, const QRect& zone);
// Panel background: the bitmap behind a window rectangle; pixels outside it are transparent.
QImage copierFond(const QImage& bitmap, const QRect& zone);
// Text colour: the pixel's colour, black outside the bitmap.
QColor couleurPixel(const QImage& bitmap, int x, int y);

} // namespace joyfall
