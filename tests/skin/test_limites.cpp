// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Tests that hostile skins stay bounded: huge or negative sizes, lying headers, mangled bytes.
#include "skin/BitmapSkin.h"
#include "skin/InstallerSkin.h"
#include "tests/skin/SkinSynthetique.h"

#include <functional>
#include <gtest/gtest.h>
#include <QtEndian>
#include <random>

using namespace joyfall;
using joyfall::test::SkinSynthetique;

namespace {

// Every image of an installed skin within the documented limits.
void verifierBornes(const SkinInstalle& s) {
    EXPECT_LE(s.tailleFenetre.width(), LimitesSkin::CoteFenetreMax);
    EXPECT_LE(s.tailleFenetre.height(), LimitesSkin::CoteFenetreMax);
    EXPECT_GE(s.tailleFenetre.width(), 0);
    EXPECT_GE(s.tailleFenetre.height(), 0);
    for (const QImage& im : s.spritesCases) {
        EXPECT_LE(im.width(), LimitesSkin::CoteCaseMax);
        EXPECT_LE(im.height(), LimitesSkin::CoteCaseMax);
    }
    for (const QImage& im : s.imagesIcones) {
        EXPECT_LE(im.width(), LimitesSkin::CoteIconeMax);
        EXPECT_LE(im.height(), LimitesSkin::CoteIconeMax);
    }
    EXPECT_LE(qint64(s.bitmap.width()) * s.bitmap.height(), LimitesSkin::PixelsBitmapMax);
    EXPECT_GE(s.intervalleAnim, 0);
}

} // namespace

TEST(LimitesSkin, HostileDescriptions) {
    struct Cas {
        const char* ini;
        std::function<void(const SkinInstalle&)> verifier;
    };
    const Cas cas[] = {
        {"[Smilies]\nWidth=2000000000\nHeight=2000000000\n",
         [](const SkinInstalle& s) {
             EXPECT_EQ(s.largeurCase, LimitesSkin::CoteCaseMax);
             EXPECT_EQ(s.paintBoxJeu.width(), 8 * LimitesSkin::CoteCaseMax);
         }},
        {"[Smilies]\nWidth=-19\nHeight=0\n",
         [](const SkinInstalle& s) {
             EXPECT_EQ(s.paintBoxJeu.size(), QSize(0, 0));
             ASSERT_NE(s.spritePourCode(11), nullptr);
             EXPECT_TRUE(s.spritePourCode(11)->isNull());
         }},
        {"[Form]\nWidth=2000000000\nHeight=-5\n",
         [](const SkinInstalle& s) {
             EXPECT_EQ(s.tailleFenetre, QSize(LimitesSkin::CoteFenetreMax, 0));
             EXPECT_TRUE(s.contourFenetre.isEmpty());
         }},
        {"[Form]\nWidth=0x7FFFFFFF\nHeight=0x7FFFFFFF\n",
         [](const SkinInstalle& s) {
             // Beyond the bitmap the window is inside; the sprites' red ground is outside.
             EXPECT_TRUE(s.contourFenetre.contains(QPoint(4095, 4095)));
             EXPECT_TRUE(s.contourFenetre.contains(QRect(236, 0, 3860, 4096)));
             EXPECT_FALSE(s.contourFenetre.contains(QPoint(179, 0)));
         }},
        {"[IconMenu]\nIconMenu_Width=1000000000\nIconMenu_Height=1000000000\n"
         "IconMenuNormal_Left_OnSkin=-2147483648\nIconMenu_Left_OnGame=2147483647\n",
         [](const SkinInstalle& s) {
             EXPECT_EQ(s.imagesIcones[0].size(), QSize(512, 512));
             EXPECT_EQ(s.imagesIcones[0].pixel(0, 0), qRgb(0, 0, 0)); // off the bitmap: black
             EXPECT_EQ(s.icones[IconeMenu].left(), LimitesSkin::CoordonneeMax);
         }},
        {"[Game]\nLeft=2147483647\nTop=-2147483648\n[Level]\nWidth=2147483647\n"
         "[Smilies]\nLeft=2147483647\n[TextColor1]\nLeft=-1\n",
         [](const SkinInstalle& s) {
             EXPECT_EQ(s.paintBoxJeu.topLeft(),
                       QPoint(LimitesSkin::CoordonneeMax, -LimitesSkin::CoordonneeMax));
             EXPECT_EQ(s.paintBoxNiveau.width(), LimitesSkin::CoteFenetreMax);
             EXPECT_EQ(qAlpha(s.sprite(1, 0).pixel(0, 0)), 0); // sprite block off the bitmap
             EXPECT_EQ(s.couleursTexte[0], QColor(Qt::black));
         }},
        {"[Animation]\nInterval=-5\n",
         [](const SkinInstalle& s) { EXPECT_EQ(s.intervalleAnim, 0); }},
    };
    const QByteArray bmp = SkinSynthetique().bmp();
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.ini);
        const auto s = installerDepuisOctets(bmp, QByteArray(c.ini));
        ASSERT_TRUE(s.has_value());
        verifierBornes(*s);
        c.verifier(*s);
    }
}

TEST(LimitesSkin, RefusedBitmaps) {
    const QByteArray bon = SkinSynthetique().bmp();
    const auto enTete = [&](qint32 largeur, qint32 hauteur) {
        QByteArray b = bon;
        qToLittleEndian(largeur, b.data() + 18);
        qToLittleEndian(hauteur, b.data() + 22);
        return b;
    };
    QImage large(LimitesSkin::CoteBitmapMax + 1, 1, QImage::Format_RGB32);
    large.fill(Qt::gray);
    const std::pair<const char*, QByteArray> cas[] = {
        {"60000 x 60000 header", enTete(60000, 60000)},
        {"too many pixels", enTete(8192, 8192)},
        {"zero width", enTete(0, 453)},
        {"too wide", SkinSynthetique::versBmp(large)},
        {"empty", QByteArray()},
        {"header only", bon.left(54)},
    };
    for (const auto& [nom, octets] : cas) {
        SCOPED_TRACE(nom);
        EXPECT_TRUE(decoderBitmapSkin(octets).isNull());
    }
    // A skin at the limits is still accepted.
    QImage grand(LimitesSkin::CoteBitmapMax, 4, QImage::Format_RGB32);
    grand.fill(Qt::gray);
    EXPECT_EQ(decoderBitmapSkin(SkinSynthetique::versBmp(grand)).size(), grand.size());
}

// Mangled bytes of a bitmap and of a description file never crash and stay bounded.
TEST(LimitesSkin, MangledBytes) {
    const QByteArray bmp = SkinSynthetique().bmp();
    const QByteArray ini = "[Form]\nWidth=178\n[Smilies]\nWidth=19\nHeight=19\n[IconQuit]\n"
                           "IconQuit_Width=15\n[Animation]\nInterval=100\n";
    std::mt19937 alea(12345);
    for (int essai = 0; essai < 300; ++essai) {
        QByteArray b = bmp;
        QByteArray d = ini;
        const int alterations = 1 + int(alea() % 4);
        for (int k = 0; k < alterations; ++k) {
            b[int(alea() % 70)] = char(alea()); // the headers
            d[int(alea() % d.size())] = char(alea() % 2 ? '9' : alea());
        }
        if (essai % 3 == 0) b.truncate(int(alea() % b.size()));
        if (const auto s = installerDepuisOctets(b, d)) verifierBornes(*s);
    }
}
