// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Outlines too intricate for the window system: the window keeps its whole rectangle instead.
#include "skin/BitmapSkin.h"
#include "skin/ContourFenetre.h"
#include "skin/InstallerSkin.h"

#include <cstring>
#include <gtest/gtest.h>
#include <QBuffer>

namespace joyfall {
namespace {

// A window area whose rows alternate between two patterns of `runs` runs each (red between
// them), so that no rectangle of one row merges with the next.
QImage Rayures(int largeur, int hauteur, int runs) {
    QImage image(largeur, hauteur, QImage::Format_RGB32);
    image.fill(Qt::red);
    const int pas = largeur / runs;
    for (int y = 0; y < hauteur; ++y)
        for (int k = 0; k < runs; ++k)
            for (int x = k * pas + 1 + y % 2; x < k * pas + pas / 2 + y % 2; ++x)
                image.setPixel(x, y, qRgb(40, 40, 40));
    return image;
}

TEST(ContourLimit, OutlinesUpToTheBoundStayShapedBeyondItTheWindowIsWhole) {
    struct Cas {
        int runs;
        bool entier;
    };
    const int hauteur = 4096;
    for (const Cas c : {Cas{4, false}, Cas{5, true}}) { // 16384 rectangles, then 20480
        const QImage image = Rayures(1024, hauteur, c.runs);
        const QRegion contour = construireContourFenetre(image, image.size());
        if (c.entier) {
            EXPECT_EQ(contour, QRegion(image.rect())) << c.runs;
        } else {
            EXPECT_EQ(contour.rectCount(), c.runs * hauteur);
            EXPECT_FALSE(contour.contains(QPoint(0, 0)));
        }
    }
}

// The skin that used to end the program on X11: a 2 MB checkerboard of key-colour pixels gave an
// outline of eight million rectangles, more than one request to the window system can carry.
TEST(ContourLimit, CheckerboardSkinInstallsWithAWholeWindow) {
    QImage damier(4096, 4096, QImage::Format_Mono);
    damier.setColor(0, qRgb(255, 0, 0));
    damier.setColor(1, qRgb(0, 0, 255));
    for (int y = 0; y < damier.height(); ++y) {
        uchar* ligne = damier.scanLine(y);
        std::memset(ligne, y % 2 ? 0xAA : 0x55, damier.bytesPerLine());
    }
    QByteArray bmp;
    QBuffer tampon(&bmp);
    tampon.open(QIODevice::WriteOnly);
    ASSERT_TRUE(damier.save(&tampon, "BMP"));
    ASSERT_LT(bmp.size(), 3 * 1024 * 1024);

    const auto skin = installerDepuisOctets(bmp, "[Form]\nWidth=4096\nHeight=4096\n");
    ASSERT_TRUE(skin.has_value());
    EXPECT_EQ(skin->contourFenetre, QRegion(0, 0, 4096, 4096));
}

} // namespace
} // namespace joyfall
