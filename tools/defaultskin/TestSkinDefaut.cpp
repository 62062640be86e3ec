// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Checks the committed built-in skin bitmaps against the layout the game reads from them.
#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <map>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QRect>
#include <string>

namespace {

constexpr int kCase = 19;
constexpr int kBlocX = 179;
const QRgb kRouge = qRgb(255, 0, 0);

// Both built-in skins share the layout, the window and the text colours; only the sprites differ.
const QImage* skinCourant = nullptr;

const QImage& skin() {
    return *skinCourant;
}

class BuiltInSkin : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        static std::map<std::string, QImage> lus;
        QImage& image = lus[GetParam()];
        if (image.isNull())
            image = QImage(QString::fromLatin1(GetParam())).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(image.isNull()) << GetParam();
        skinCourant = &image;
    }
};

QRgb pixel(int x, int y) {
    return skin().pixel(x, y) | 0xFF000000;
}

QImage sprite(int colonne, int ligne) {
    return skin().copy(kBlocX + colonne * kCase, ligne * kCase, kCase, kCase);
}

int pixelsVisibles(const QImage& s) {
    int n = 0;
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x) n += (s.pixel(x, y) & 0xFFFFFF) != (kRouge & 0xFFFFFF);
    return n;
}

int pixelsDifferents(const QImage& a, const QImage& b) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

bool estCle(QRgb c) {
    return (c & 0xFFFFFF) == (kRouge & 0xFFFFFF);
}

int luminance(QRgb c) {
    return (qRed(c) * 299 + qGreen(c) * 587 + qBlue(c) * 114) / 1000;
}

TEST_P(BuiltInSkin, A24BitBmpFileOf236By453) {
    QFile fichier(QString::fromLatin1(GetParam()));
    ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
    const QByteArray entete = fichier.read(30);
    ASSERT_EQ(entete.size(), 30);
    EXPECT_TRUE(entete.startsWith("BM"));
    EXPECT_EQ(static_cast<unsigned char>(entete[28]) | static_cast<unsigned char>(entete[29]) << 8,
              24);
    ASSERT_FALSE(skin().isNull());
    EXPECT_EQ(skin().width(), 236);
    EXPECT_EQ(skin().height(), 453);
}

// No red anywhere in the window area (a plain rectangular window), and a black 1-pixel outline.
TEST_P(BuiltInSkin, ARectangularWindowOutlinedInBlack) {
    for (int y = 0; y < 438; ++y)
        for (int x = 0; x < 178; ++x) {
            ASSERT_FALSE(estCle(pixel(x, y))) << "pure red at " << x << "," << y;
            const bool bord = x == 0 || y == 0 || x == 177 || y == 437;
            if (bord) {
                ASSERT_EQ(pixel(x, y), qRgb(0, 0, 0)) << "outline at " << x << "," << y;
            }
        }
}

// Sprite edges are blended toward one ground colour, so wherever any sprite can show a pixel the
// board and the next-piece box must be exactly that colour, and dark.
TEST_P(BuiltInSkin, SpritesSitOnTheGroundTheyAreSmoothedFor) {
    const QRgb fond = pixel(70, 58);
    EXPECT_LT(luminance(fond), 50);
    for (int y = 0; y < kCase; ++y)
        for (int x = 0; x < kCase; ++x) {
            bool couvert = false;
            for (int colonne = 0; colonne < 3 && !couvert; ++colonne)
                for (int ligne = 0; ligne < 23 && !couvert; ++ligne)
                    couvert = !estCle(pixel(kBlocX + colonne * kCase + x, ligne * kCase + y));
            if (!couvert) continue;
            for (int cx = 0; cx < 8; ++cx)
                for (int cy = 0; cy < 18; ++cy)
                    ASSERT_EQ(pixel(13 + cx * kCase + x, 81 + cy * kCase + y), fond)
                        << "board cell " << cx + 1 << "," << cy + 1 << " pixel " << x << "," << y;
            for (int cx = 0; cx < 2; ++cx)
                ASSERT_EQ(pixel(70 + cx * kCase + x, 58 + y), fond) << "next cell " << cx + 1;
        }
}

// White and light grey texts are drawn straight on the skin: the counter boxes must be dark, the
// captions' ground darker than their light grey.
TEST_P(BuiltInSkin, TextGroundsAreDarkEnough) {
    struct Cas {
        QRect zone;
        int luminanceMax;
    };
    const std::array<Cas, 7> cas = {{{QRect(16, 32, 40, 16), 60},
                                     {QRect(125, 32, 40, 16), 60},
                                     {QRect(54, 423, 74, 13), 60},
                                     {QRect(64, 33, 50, 16), 60},
                                     {QRect(54, 35, 70, 16), 60},
                                     {QRect(14, 22, 40, 10), 120},
                                     {QRect(125, 22, 40, 10), 120}}};
    for (const Cas& c : cas)
        for (int y = c.zone.top(); y <= c.zone.bottom(); ++y)
            for (int x = c.zone.left(); x <= c.zone.right(); ++x)
                ASSERT_LE(luminance(pixel(x, y)), c.luminanceMax) << x << "," << y;
}

TEST_P(BuiltInSkin, SwatchesInTheTextColours) {
    const std::array<std::pair<int, QRgb>, 9> nuanciers = {{{175, qRgb(174, 152, 128)},
                                                            {182, qRgb(164, 164, 164)},
                                                            {189, qRgb(174, 152, 128)},
                                                            {196, qRgb(164, 164, 164)},
                                                            {204, qRgb(187, 187, 187)},
                                                            {211, qRgb(191, 191, 191)},
                                                            {218, qRgb(255, 255, 255)},
                                                            {225, qRgb(140, 140, 140)},
                                                            {232, qRgb(174, 152, 128)}}};
    for (std::size_t i = 0; i < nuanciers.size(); ++i)
        EXPECT_EQ(pixel(nuanciers[i].first, 450), nuanciers[i].second) << "TextColor" << i + 1;
}

// Each icon's normal image is the window under it, so the icon is invisible as a seam; the hover
// and pressed images must show a change.
TEST_P(BuiltInSkin, NormalIconsMatchTheWindow) {
    const std::array<int, 3> xFenetre = {22, 119, 140};
    for (int i = 0; i < 3; ++i) {
        const QImage normale = skin().copy(i * 51, 439, 15, 14);
        const QImage survolee = skin().copy(i * 51 + 17, 439, 15, 14);
        const QImage enfoncee = skin().copy(i * 51 + 34, 439, 15, 14);
        EXPECT_EQ(pixelsDifferents(normale, skin().copy(xFenetre[i], 0, 15, 14)), 0)
            << "icon " << i;
        EXPECT_GT(pixelsDifferents(normale, survolee), 20) << "icon " << i;
        EXPECT_GT(pixelsDifferents(normale, enfoncee), 20) << "icon " << i;
        EXPECT_GT(pixelsDifferents(survolee, enfoncee), 20) << "icon " << i;
    }
}

// Every sprite sits on the red key with its corners transparent, shows something, and has no
// reddish fringe (edges are blended toward the well, never toward the key).
TEST_P(BuiltInSkin, SpritesOnRedWithoutARedFringe) {
    for (int y = 0; y < 23 * kCase; ++y)
        for (int x = kBlocX; x < 236; ++x) {
            const QRgb c = pixel(x, y);
            if (estCle(c)) continue;
            ASSERT_LE(qRed(c) - std::max(qGreen(c), qBlue(c)), 120)
                << "reddish pixel " << x << "," << y;
        }
    for (int colonne = 0; colonne < 3; ++colonne)
        for (int ligne = 0; ligne < 23; ++ligne) {
            const QImage s = sprite(colonne, ligne);
            for (QPoint coin : {QPoint(0, 0), QPoint(18, 0), QPoint(0, 18), QPoint(18, 18)})
                EXPECT_TRUE(estCle(s.pixel(coin))) << colonne << "/" << ligne;
            EXPECT_GE(pixelsVisibles(s), 12) << colonne << "/" << ligne;
        }
    for (int x = 179; x < 236; ++x) EXPECT_EQ(pixel(x, 437), qRgb(255, 255, 255));
}

// A half is flat, and reaches the cell's edge, only on the side of its partner.
TEST_P(BuiltInSkin, HalvesOpenTowardTheirPartner) {
    struct Cas {
        int ligne;
        bool gauche, droite, haut, bas;
    };
    const std::array<Cas, 5> cas = {{{0, false, false, false, false},
                                     {1, false, true, false, false},
                                     {2, false, false, false, true},
                                     {3, true, false, false, false},
                                     {4, false, false, true, false}}};
    for (int colonne = 0; colonne < 3; ++colonne)
        for (const Cas& c : cas) {
            const QImage s = sprite(colonne, c.ligne);
            EXPECT_EQ(!estCle(s.pixel(0, 9)), c.gauche) << colonne << "/" << c.ligne;
            EXPECT_EQ(!estCle(s.pixel(18, 9)), c.droite) << colonne << "/" << c.ligne;
            EXPECT_EQ(!estCle(s.pixel(9, 0)), c.haut) << colonne << "/" << c.ligne;
            EXPECT_EQ(!estCle(s.pixel(9, 18)), c.bas) << colonne << "/" << c.ligne;
        }
}

// The clearing frames animate: the four alarm frames differ one from the next, and the puff
// loses pixels at every step.
TEST_P(BuiltInSkin, AnimatedEffacementAndAPuffThatFades) {
    for (int colonne = 0; colonne < 3; ++colonne) {
        for (int ligne = 5; ligne < 8; ++ligne)
            EXPECT_GT(pixelsDifferents(sprite(colonne, ligne), sprite(colonne, ligne + 1)), 20)
                << colonne << "/" << ligne;
        for (int ligne = 9; ligne < 13; ++ligne)
            EXPECT_GT(pixelsVisibles(sprite(colonne, ligne)),
                      pixelsVisibles(sprite(colonne, ligne + 1)))
                << colonne << "/" << ligne;
    }
}

// The nine faces of a colour are nine distinct pictures, and the three colours are told apart.
TEST_P(BuiltInSkin, NineDistinctFaces) {
    for (int colonne = 0; colonne < 3; ++colonne)
        for (int a = 14; a < 23; ++a)
            for (int b = a + 1; b < 23; ++b)
                EXPECT_GT(pixelsDifferents(sprite(colonne, a), sprite(colonne, b)), 15)
                    << "colour " << colonne + 1 << " faces " << a - 13 << " and " << b - 13;
    for (int ligne = 0; ligne < 23; ++ligne)
        for (auto [a, b] : {std::pair(0, 1), std::pair(1, 2), std::pair(0, 2)})
            EXPECT_GE(pixelsDifferents(sprite(a, ligne), sprite(b, ligne)) * 2,
                      pixelsVisibles(sprite(a, ligne)))
                << "colours " << a + 1 << " and " << b + 1 << " row " << ligne;
}

INSTANTIATE_TEST_SUITE_P(Skins, BuiltInSkin,
                         ::testing::Values(SKIN_DEFAUT_BMP, SKIN_ACCESSIBLE_BMP),
                         // Not named `info`: the macro's own function has a parameter of that name.
                         [](const ::testing::TestParamInfo<const char*>& skin) {
                             return std::string(skin.index == 0 ? "Defaut" : "Accessible");
                         });

} // namespace
