// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Synthetic skin bitmaps laid out like the default skin, with pixels that tell where they came
// from.
#pragma once

#include <array>
#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QPoint>

namespace joyfall::test {

// Colours of the nine swatches of the default skin.
inline const std::array<QRgb, 9> CouleursNuancier = {
    qRgb(174, 152, 128), qRgb(164, 164, 164), qRgb(174, 152, 128),
    qRgb(164, 164, 164), qRgb(187, 187, 187), qRgb(191, 191, 191),
    qRgb(255, 255, 255), qRgb(140, 140, 140), qRgb(174, 152, 128)};

// Window-area pixel: encodes its position, never pure red.
inline QRgb pixelFenetre(int x, int y) {
    return qRgb(x % 251, y % 251, 100);
}

// Pixel (dx, dy) of the sprite of colour c, row r: the first row and column are the pure-red
// ground, (2, 2) is the near-red 255,0,1, the rest encodes c, r and the position.
inline QRgb pixelSprite(int c, int r, int dx, int dy) {
    if (dx == 0 || dy == 0) return qRgb(255, 0, 0);
    if (dx == 2 && dy == 2) return qRgb(255, 0, 1);
    return qRgb(c * 60 + dy, r * 10 + 1, dx);
}

// Pixel (dx, dy) of icon image i (0..8, menu normal .. quit click); (0, 0) is pure red.
inline QRgb pixelIcone(int i, int dx, int dy) {
    if (dx == 0 && dy == 0) return qRgb(255, 0, 0);
    return qRgb(20 + i * 20, 100 + dy, dx);
}

struct SkinSynthetique {
    int largeurCase = 19;
    int hauteurCase = 19;
    QPoint origineSprites{179, 0};
    QSize taille{236, 453};

    QImage image() const {
        QImage im(taille, QImage::Format_RGB32);
        im.fill(Qt::white);
        for (int y = 0; y < 438 && y < taille.height(); ++y)
            for (int x = 0; x < 178 && x < taille.width(); ++x)
                im.setPixel(x, y, pixelFenetre(x, y));
        for (int c = 1; c <= 3; ++c)
            for (int r = 0; r < 23; ++r)
                for (int dy = 0; dy < hauteurCase; ++dy)
                    for (int dx = 0; dx < largeurCase; ++dx) {
                        const QPoint p = origineSprites +
                                         QPoint((c - 1) * largeurCase + dx, r * hauteurCase + dy);
                        if (im.valid(p)) im.setPixel(p, pixelSprite(c, r, dx, dy));
                    }
        for (int i = 0; i < 9; ++i)
            for (int dy = 0; dy < 14; ++dy)
                for (int dx = 0; dx < 15; ++dx)
                    if (im.valid(17 * i + dx, 439 + dy))
                        im.setPixel(17 * i + dx, 439 + dy, pixelIcone(i, dx, dy));
        const int debuts[9] = {174, 181, 188, 195, 202, 209, 216, 223, 230};
        for (int k = 0; k < 9; ++k)
            for (int y = 447; y <= 452; ++y)
                for (int x = debuts[k]; x < debuts[k] + 6; ++x)
                    if (im.valid(x, y)) im.setPixel(x, y, CouleursNuancier[k]);
        return im;
    }

    QByteArray bmp() const { return versBmp(image()); }

    static QByteArray versBmp(const QImage& image) {
        QByteArray octets;
        QBuffer tampon(&octets);
        tampon.open(QIODevice::WriteOnly);
        image.save(&tampon, "BMP");
        return octets;
    }
};

} // namespace joyfall::test
