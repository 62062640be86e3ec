// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Tests that hostile skins stay bounded: huge or negative sizes, lying headers, mangled bytes.
#include "skin/BitmapSkin.h"
#include "skin/InstallerSkin.h"
#include "tests/skin/SkinSynthetique.h"

#include <functional>
#include <gtest/gtest.h>
#include <QBuffer>
#include <QImageReader>
#include <QtEndian>
#include <random>
#include <string>
#include <utility>
#include <vector>

using namespace joyfall;
using joyfall::test::SkinSynthetique;

namespace {

// Every image of an installed skin within the documented limits.
void verifierBornes(const SkinInstalle& s) {
    // Zero is a legal side: a negative width or height is expected to come out as 0, so each side
    // is held between 0 and the limit separately.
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
    // Widening to 64 bits before multiplying keeps a large product comparable; in int it could
    // wrap to a negative number and pass.
    EXPECT_LE(qint64(s.bitmap.width()) * s.bitmap.height(), LimitesSkin::PixelsBitmapMax);
    EXPECT_GE(s.intervalleAnim, 0);
}

} // namespace

// Every case pairs one description with the same intact bitmap, so a failure comes from the
// description alone.
TEST(LimitesSkin, HostileDescriptions) {
    struct Cas {
        const char* ini;
        std::function<void(const SkinInstalle&)> verifier;
    };
    const Cas cas[] = {
        {"[Smilies]\nWidth=2000000000\nHeight=2000000000\n",
         [](const SkinInstalle& s) {
             EXPECT_EQ(s.largeurCase, LimitesSkin::CoteCaseMax);
             // The eight cells are counted after the cell has been clamped: 8 * 2000000000 would
             // not fit in an int.
             EXPECT_EQ(s.paintBoxJeu.width(), 8 * LimitesSkin::CoteCaseMax);
         }},
        {"[Smilies]\nWidth=-19\nHeight=0\n",
         [](const SkinInstalle& s) {
             EXPECT_EQ(s.paintBoxJeu.size(), QSize(0, 0));
             // The entry for the code must exist even though its image is null. A failed ASSERT
             // returns from this lambda only, which spares the next line a null dereference and
             // lets the loop go on to the next case.
             ASSERT_NE(s.spritePourCode(11), nullptr);
             EXPECT_TRUE(s.spritePourCode(11)->isNull());
         }},
        {"[Form]\nWidth=2000000000\nHeight=-5\n",
         [](const SkinInstalle& s) {
             // The sides are clamped independently: 2000000000 drops to the maximum while -5 rises
             // to 0, and a window without height has an empty outline.
             EXPECT_EQ(s.tailleFenetre, QSize(LimitesSkin::CoteFenetreMax, 0));
             EXPECT_TRUE(s.contourFenetre.isEmpty());
         }},
        {"[Form]\nWidth=0x7FFFFFFF\nHeight=0x7FFFFFFF\n",
         [](const SkinInstalle& s) {
             // Beyond the bitmap the window is inside; the sprites' red ground is outside.
             EXPECT_TRUE(s.contourFenetre.contains(QPoint(4095, 4095)));
             // 236 + 3860 = 4096, so this rectangle covers columns 236 to 4095 over the full
             // height.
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
             // The clamp is symmetric around zero. The lowest int has no positive counterpart, so
             // the expected value is the negated limit, not a negated input.
             EXPECT_EQ(s.paintBoxJeu.topLeft(),
                       QPoint(LimitesSkin::CoordonneeMax, -LimitesSkin::CoordonneeMax));
             EXPECT_EQ(s.paintBoxNiveau.width(), LimitesSkin::CoteFenetreMax);
             // Unlike an icon, which reads as opaque black off the bitmap, a sprite there must be
             // fully transparent.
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
        // Hostile values are clamped, not refused: an empty result fails the test here, before it
        // is dereferenced below.
        ASSERT_TRUE(s.has_value());
        verifierBornes(*s);
        c.verifier(*s);
    }
}

TEST(LimitesSkin, RefusedBitmaps) {
    const QByteArray bon = SkinSynthetique().bmp();
    // Only the two size fields of a good file change, width at byte 18 and height at byte 22, so
    // the header no longer matches the pixels behind it. The parameters are qint32 because
    // qToLittleEndian writes as many bytes as its argument's type has.
    const auto enTete = [&](qint32 largeur, qint32 hauteur) {
        QByteArray b = bon;
        qToLittleEndian(largeur, b.data() + 18);
        qToLittleEndian(hauteur, b.data() + 22);
        return b;
    };
    // A single row keeps the pixel count tiny, so the side limit alone must refuse this one.
    QImage large(LimitesSkin::CoteBitmapMax + 1, 1, QImage::Format_RGB32);
    large.fill(Qt::gray);
    // 60000 * 60000 is 3600000000, which wraps to a negative number in 32 bits and would slip
    // under a pixel limit computed in int. The last case keeps the 54 header bytes and no pixel.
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

namespace {

// Qt's own reading of BMP bytes, within the same bounds: what every skin bitmap decoded to
// before 24-bit files were read directly.
QImage lectureQt(const QByteArray& octets) {
    // The buffer is filled before it is opened, since QBuffer ignores setData once open, and it
    // must outlive the reader that points to it.
    QBuffer tampon;
    tampon.setData(octets);
    tampon.open(QIODevice::ReadOnly);
    QImageReader lecteur(&tampon, "bmp");
    // Without detection by content, bytes that are not a BMP fail instead of being offered to
    // another decoder.
    lecteur.setAutoDetectImageFormat(false);
    // The size comes from the header, so an oversized picture is turned away before read()
    // allocates its pixels.
    const QSize t = lecteur.size();
    if (!t.isValid() || t.isEmpty() || t.width() > LimitesSkin::CoteBitmapMax ||
        t.height() > LimitesSkin::CoteBitmapMax ||
        qint64(t.width()) * t.height() > LimitesSkin::PixelsBitmapMax)
        return {};
    const QImage image = lecteur.read();
    return image.isNull() || image.size() != t ? QImage()
                                               : image.convertToFormat(QImage::Format_RGB32);
}

// A 24-bit uncompressed BMP written by hand, bottom-up, rows padded to 4 bytes.
QByteArray bmp24(int largeur, int hauteur, std::mt19937& alea) {
    // Rounds a row up to a multiple of 4: 7 pixels take 21 bytes, stored as 24.
    const int pas = (largeur * 3 + 3) / 4 * 4;
    // Zero filling also sets what is not written below: the compression field stays 0, meaning
    // none, and so does the row padding.
    QByteArray b(54 + pas * hauteur, '\0');
    auto* d = reinterpret_cast<uchar*>(b.data());
    d[0] = 'B';
    d[1] = 'M';
    qToLittleEndian<quint32>(quint32(b.size()), d + 2);
    qToLittleEndian<quint32>(54, d + 10);
    qToLittleEndian<quint32>(40, d + 14);
    qToLittleEndian<qint32>(largeur, d + 18);
    qToLittleEndian<qint32>(hauteur, d + 22);
    qToLittleEndian<quint16>(1, d + 26);
    qToLittleEndian<quint16>(24, d + 28);
    qToLittleEndian<quint32>(quint32(pas * hauteur), d + 34);
    for (int y = 0; y < hauteur; ++y)
        for (int i = 0; i < largeur * 3; ++i) d[54 + y * pas + i] = uchar(alea());
    return b;
}

} // namespace

// Whether the bytes hold every pixel row their 24-bit header promises. Qt reads a file cut
// short into a picture whose missing rows hold whatever its memory held: only its size compares.
bool entier24Bits(const QByteArray& b) {
    // The fields read below reach up to byte 29, so shorter input must leave first.
    if (b.size() < 54) return false;
    const auto* d = reinterpret_cast<const uchar*>(b.constData());
    const qint32 l = qFromLittleEndian<qint32>(d + 18), h = qFromLittleEndian<qint32>(d + 22);
    // A 7 x 5 file needs 54 + 24 * 5 = 174 bytes. A negative height, used for top-down rows, gives
    // false, so only the sizes of such pictures are compared.
    return qFromLittleEndian<quint16>(d + 28) == 24 && l > 0 && h > 0 &&
           qFromLittleEndian<quint32>(d + 10) + (qint64(l) * 3 + 3) / 4 * 4 * h <= b.size();
}

// The 24-bit files read directly give Qt's pixels exactly, and whatever else (other depths,
// top-down rows, a file cut short, mangled headers) is read as Qt reads it.
TEST(LimitesSkin, DirectReadingOf24BitBitmapsGivesQtsPixels) {
    // The fixed seed makes every run identical. The generator is shared, so a case inserted early
    // changes the random bytes of those after it.
    std::mt19937 alea(2026);
    std::vector<std::pair<std::string, QByteArray>> cas;
    // These widths leave 1, 2, 3, 1 and 0 padding bytes per row, which covers every possible
    // padding.
    for (const auto& [l, h] : {std::pair{1, 1}, {2, 3}, {3, 2}, {5, 7}, {236, 453}})
        cas.emplace_back(std::to_string(l) + "x" + std::to_string(h), bmp24(l, h, alea));
    const QByteArray type = bmp24(7, 5, alea);
    // Keeps two full rows of 24 bytes and 5 bytes of the third.
    cas.emplace_back("cut in the pixels", type.left(54 + 24 * 2 + 5));
    cas.emplace_back("last padding missing", type.left(type.size() - 3));
    QByteArray basEnHaut = type;
    qToLittleEndian<qint32>(-5, basEnHaut.data() + 22);
    cas.emplace_back("top-down", basEnHaut);
    QByteArray decale = type;
    // The pixels now start at byte 60, and six appended bytes keep five full rows: 60 + 120 = 180.
    // A reader that assumed offset 54 would give shifted pixels.
    qToLittleEndian<quint32>(60, decale.data() + 10);
    cas.emplace_back("pixels further on", decale + QByteArray(6, '\x7f'));
    cas.emplace_back("synthetic skin", SkinSynthetique().bmp());
    for (int essai = 0; essai < 200; ++essai) {
        QByteArray b = type;
        b[int(alea() % 54)] = char(alea());
        cas.emplace_back("mangled header " + std::to_string(essai), b);
    }
    int lus = 0;
    for (const auto& [nom, octets] : cas) {
        SCOPED_TRACE(nom);
        const QImage attendue = lectureQt(octets);
        const QImage lue = decoderBitmapSkin(octets);
        // Both readers must agree on refusal as well; a case refused by both is skipped next.
        ASSERT_EQ(lue.isNull(), attendue.isNull());
        if (attendue.isNull()) continue;
        ++lus;
        EXPECT_EQ(lue.format(), QImage::Format_RGB32);
        EXPECT_EQ(lue.size(), attendue.size());
        if (entier24Bits(octets)) {
            EXPECT_EQ(lue, attendue);
        }
    }
    // Guards against an empty success: of the 210 cases, more than 100 must have reached the
    // comparisons.
    EXPECT_GT(lus, 100) << "most cases should be pictures";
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
            // Half of the draws put a 9, which turns Width=178 into Width=978 for example and
            // keeps many numbers readable; the others put an arbitrary byte.
            d[int(alea() % d.size())] = char(alea() % 2 ? '9' : alea());
        }
        // One trial in three also loses its end, down to possibly no byte at all.
        if (essai % 3 == 0) b.truncate(int(alea() % b.size()));
        // Refusing the mangled pair is a correct outcome; only an accepted skin has bounds to
        // check.
        if (const auto s = installerDepuisOctets(b, d)) verifierBornes(*s);
    }
}
