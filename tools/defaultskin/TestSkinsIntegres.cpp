// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The built-in skins for the eyes: the accessible skin's colours under colour-vision deficiencies
// and in greyscale, its shape marks, and the contrast of every text colour on its background.
#include "skin/InstallerSkin.h"
#include "tools/defaultskin/DessinSkinDefaut.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>
#include <string>
#include <vector>

namespace {

using namespace joyfall;

constexpr int kCase = 19;
constexpr int kBlocX = 179;
// Capsule halves (rows 0..4) and smileys (rows 14..22) carry their colour's mark.
constexpr std::array<int, 14> kLignesMarquees = {0, 1, 2, 3, 4, 14, 15, 16, 17, 18, 19, 20, 21, 22};

bool estCle(QRgb c) {
    return (c & 0xFFFFFF) == 0xFF0000;
}

QByteArray lireFichier(const char* chemin) {
    QFile f(QString::fromLatin1(chemin));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QImage lireSkin(const char* chemin) {
    return QImage(QString::fromLatin1(chemin)).convertToFormat(QImage::Format_RGB32);
}

// ---------------------------------------------------------------------------------------------
// Colour science: sRGB <-> linear, the Machado, Oliveira & Fernandes (2009) simulation of
// dichromacy at severity 1.0 (applied to linear RGB), CIE L*a*b* (D65) and CIEDE2000.

using Vec3 = std::array<double, 3>;
using Mat3 = std::array<Vec3, 3>;

struct Vision {
    const char* nom;
    Mat3 m;
};
const std::array<Vision, 4> kVisions = {{
    {"normal", {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}},
    {"protanopia",
     {{{0.152286, 1.052583, -0.204868},
       {0.114503, 0.786281, 0.099216},
       {-0.003882, -0.048116, 1.051998}}}},
    {"deuteranopia",
     {{{0.367322, 0.860646, -0.227968},
       {0.280085, 0.672501, 0.047413},
       {-0.011820, 0.042940, 0.968881}}}},
    {"tritanopia",
     {{{1.255528, -0.076749, -0.178779},
       {-0.078411, 0.930809, 0.147602},
       {0.004733, 0.691367, 0.303900}}}},
}};

double lineaire(int v) {
    const double c = v / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

Vec3 lineaireRgb(QRgb c) {
    return {lineaire(qRed(c)), lineaire(qGreen(c)), lineaire(qBlue(c))};
}

Vec3 simuler(const Vec3& l, const Mat3& m) {
    Vec3 r{};
    for (int i = 0; i < 3; ++i)
        r[i] = std::clamp(m[i][0] * l[0] + m[i][1] * l[1] + m[i][2] * l[2], 0.0, 1.0);
    return r;
}

double luminanceRelative(const Vec3& l) {
    return 0.2126729 * l[0] + 0.7151522 * l[1] + 0.0721750 * l[2];
}

Vec3 lab(const Vec3& l) {
    const double x = 0.4124564 * l[0] + 0.3575761 * l[1] + 0.1804375 * l[2];
    const double y = luminanceRelative(l);
    const double z = 0.0193339 * l[0] + 0.1191920 * l[1] + 0.9503041 * l[2];
    auto f = [](double t) {
        return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116;
    };
    const double fx = f(x / 0.95047), fy = f(y), fz = f(z / 1.08883);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

double deltaE2000(const Vec3& p, const Vec3& q) {
    constexpr double pi = 3.14159265358979323846;
    const auto deg = [](double r) { return r * 180 / pi; };
    const auto rad = [](double d) { return d * pi / 180; };
    const double c1 = std::hypot(p[1], p[2]), c2 = std::hypot(q[1], q[2]);
    const double cm = (c1 + c2) / 2;
    const double g = 0.5 * (1 - std::sqrt(std::pow(cm, 7) / (std::pow(cm, 7) + std::pow(25, 7))));
    const double a1 = (1 + g) * p[1], a2 = (1 + g) * q[1];
    const double c1p = std::hypot(a1, p[2]), c2p = std::hypot(a2, q[2]);
    auto teinte = [&](double b, double a) {
        if (a == 0 && b == 0) return 0.0;
        const double h = deg(std::atan2(b, a));
        return h < 0 ? h + 360 : h;
    };
    const double h1 = teinte(p[2], a1), h2 = teinte(q[2], a2);
    const double dL = q[0] - p[0], dC = c2p - c1p;
    double dh = 0;
    if (c1p * c2p != 0) {
        dh = h2 - h1;
        if (dh > 180) dh -= 360;
        if (dh < -180) dh += 360;
    }
    const double dH = 2 * std::sqrt(c1p * c2p) * std::sin(rad(dh / 2));
    const double lm = (p[0] + q[0]) / 2, cmp = (c1p + c2p) / 2;
    double hm = h1 + h2;
    if (c1p * c2p != 0)
        hm = std::abs(h1 - h2) <= 180 ? (h1 + h2) / 2
                                      : (h1 + h2 < 360 ? (h1 + h2 + 360) / 2 : (h1 + h2 - 360) / 2);
    const double t = 1 - 0.17 * std::cos(rad(hm - 30)) + 0.24 * std::cos(rad(2 * hm)) +
                     0.32 * std::cos(rad(3 * hm + 6)) - 0.20 * std::cos(rad(4 * hm - 63));
    const double dTheta = 30 * std::exp(-std::pow((hm - 275) / 25, 2));
    const double rc = 2 * std::sqrt(std::pow(cmp, 7) / (std::pow(cmp, 7) + std::pow(25, 7)));
    const double sl = 1 + 0.015 * std::pow(lm - 50, 2) / std::sqrt(20 + std::pow(lm - 50, 2));
    const double sc = 1 + 0.045 * cmp, sh = 1 + 0.015 * cmp * t;
    const double rt = -std::sin(rad(2 * dTheta)) * rc;
    return std::sqrt(std::pow(dL / sl, 2) + std::pow(dC / sc, 2) + std::pow(dH / sh, 2) +
                     rt * (dC / sc) * (dH / sh));
}

// WCAG 2 contrast ratio of two sRGB colours.
double contraste(QRgb a, QRgb b) {
    double la = luminanceRelative(lineaireRgb(a)), lb = luminanceRelative(lineaireRgb(b));
    if (la < lb) std::swap(la, lb);
    return (la + 0.05) / (lb + 0.05);
}

// ---------------------------------------------------------------------------------------------

// The accessible skin as the generator draws it without its marks: comparing it with the skin
// with marks gives each mark's pixels.
QImage sansMarques() {
    PaletteSkin p = PaletteSkinAccessible();
    p.marques = {MarqueSkin::Aucune, MarqueSkin::Aucune, MarqueSkin::Aucune};
    return DessinerSkin(p).convertToFormat(QImage::Format_RGB32);
}

QImage sprite(const QImage& skin, int colonne, int ligne) {
    return skin.copy(kBlocX + colonne * kCase, ligne * kCase, kCase, kCase);
}

// The colour a capsule of that column shows at a glance: the mean, in linear light, of every
// visible pixel of its five halves, outline and gloss included, its mark left out.
Vec3 couleurCapsule(const QImage& skin, const QImage& nu, int colonne) {
    Vec3 somme{};
    int n = 0;
    for (int ligne = 0; ligne <= 4; ++ligne) {
        const QImage s = sprite(skin, colonne, ligne), b = sprite(nu, colonne, ligne);
        for (int y = 0; y < kCase; ++y)
            for (int x = 0; x < kCase; ++x) {
                if (estCle(s.pixel(x, y)) || s.pixel(x, y) != b.pixel(x, y)) continue;
                const Vec3 l = lineaireRgb(s.pixel(x, y));
                for (int i = 0; i < 3; ++i) somme[i] += l[i];
                ++n;
            }
    }
    for (double& v : somme) v /= n;
    return somme;
}

// Three colours for everyone. The thresholds, with the default skin's figures for comparison
// (orange, grey and blue measured the same way): CIEDE2000 between the closest two colours at
// least 25 for normal vision and for each dichromacy (default skin: about 20 to 23), and their
// CIE lightnesses L* at least 25 apart, the difference that survives greyscale (default skin's
// orange and grey: under 2).
TEST(SkinAccessible, ThreeColoursDistinctForEveryoneAndInGreyscale) {
    const QImage skin = lireSkin(SKIN_ACCESSIBLE_BMP);
    ASSERT_FALSE(skin.isNull());
    const QImage nu = sansMarques();
    std::array<Vec3, 3> couleurs;
    for (int c = 0; c < 3; ++c) couleurs[c] = couleurCapsule(skin, nu, c);

    for (const Vision& v : kVisions) {
        double minimum = 1e9;
        for (int a = 0; a < 3; ++a)
            for (int b = a + 1; b < 3; ++b) {
                const double d =
                    deltaE2000(lab(simuler(couleurs[a], v.m)), lab(simuler(couleurs[b], v.m)));
                minimum = std::min(minimum, d);
                EXPECT_GE(d, 25.0) << v.nom << ": colours " << a + 1 << " and " << b + 1;
            }
        std::printf("%-13s closest pair dE2000 %.1f\n", v.nom, minimum);
    }
    std::array<double, 3> clartes;
    for (int c = 0; c < 3; ++c) clartes[c] = lab(couleurs[c])[0];
    for (int a = 0; a < 3; ++a)
        for (int b = a + 1; b < 3; ++b)
            EXPECT_GE(std::abs(clartes[a] - clartes[b]), 25.0)
                << "greyscale: colours " << a + 1 << " and " << b + 1 << " at L* " << clartes[a]
                << " and " << clartes[b];
    std::printf("lightness L*  %.1f %.1f %.1f\n", clartes[0], clartes[1], clartes[2]);
    // And each stands out from the well it is drawn on.
    const Vec3 puits = lab(lineaireRgb(skin.pixel(70, 58)));
    for (int c = 0; c < 3; ++c)
        EXPECT_GE(deltaE2000(lab(couleurs[c]), puits), 25.0)
            << "colour " << c + 1 << " on the well";
}

// Every half and smiley carries its colour's mark: enough pixels to be seen at the game's own
// size, clearly lighter or darker than the body under it, and a shape that differs from the other
// colours' marks on the same sprite (not only a different ink).
TEST(SkinAccessible, EachColourMarkedWithAVisibleShape) {
    const QImage skin = lireSkin(SKIN_ACCESSIBLE_BMP);
    ASSERT_FALSE(skin.isNull());
    const QImage nu = sansMarques();
    for (int ligne : kLignesMarquees) {
        std::array<std::vector<bool>, 3> masques;
        for (int c = 0; c < 3; ++c) {
            const QImage s = sprite(skin, c, ligne), b = sprite(nu, c, ligne);
            masques[c].assign(kCase * kCase, false);
            int n = 0, nets = 0;
            for (int y = 0; y < kCase; ++y)
                for (int x = 0; x < kCase; ++x) {
                    const QRgb avec = s.pixel(x, y), sans = b.pixel(x, y);
                    if (avec == sans) continue;
                    ++n;
                    const double ecart =
                        std::abs(lab(lineaireRgb(avec))[0] - lab(lineaireRgb(sans))[0]);
                    // Only a pixel changed strongly enough counts toward the shape.
                    if (ecart < 20) continue;
                    ++nets;
                    masques[c][y * kCase + x] = true;
                }
            EXPECT_GE(nets, ligne <= 4 ? 12 : 7)
                << "colour " << c + 1 << " row " << ligne << ": mark of " << n << " pixels";
        }
        for (int a = 0; a < 3; ++a)
            for (int b = a + 1; b < 3; ++b) {
                int differents = 0;
                for (int i = 0; i < kCase * kCase; ++i)
                    differents += masques[a][i] != masques[b][i];
                EXPECT_GE(differents, ligne <= 4 ? 10 : 6)
                    << "row " << ligne << ": marks of colours " << a + 1 << " and " << b + 1;
            }
    }
}

// Each text colour against every skin pixel its texts can be drawn on, as the game installs the
// skin from its folder: at least 4.5:1 (WCAG AA for normal text).
class TextContrast : public ::testing::TestWithParam<const char*> {};

TEST_P(TextContrast, AtLeastFourAndAHalfToOne) {
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QByteArray octets = lireFichier(GetParam());
    ASSERT_FALSE(octets.isEmpty()) << GetParam();
    ASSERT_EQ(EcrireSkinIntegre(dossier.path(), "Integre.bmp", octets, Reecriture::SiAbsent),
              Ecriture::Ecrite);
    const SkinInstalle s =
        InstallerSkin(dossier.filePath("Integre.bmp"), dossier.path(), QByteArray()).skin;

    struct Role {
        int couleur; // TextColorN
        std::vector<QRect> zones;
    };
    const QSize legende(40, 10); // LabelNiveau, LabelSmileys
    const std::vector<Role> roles = {
        {1, {s.panneaux}},
        {2, {s.panneaux}},
        {3, {s.panneaux}},
        {4, {s.panneaux}},
        {5, {s.panneaux}},
        {6,
         {s.panneaux, s.paintBoxChrono, QRect(s.labelNiveau, legende),
          QRect(s.labelSmileys, legende)}},
        {7, {s.panneaux, s.paintBoxNiveau, s.paintBoxSmileys, s.paintBoxScore, s.paintBoxMessage}},
        {8, {s.panneaux}},
        {9, {s.panneaux}},
    };
    for (const Role& r : roles) {
        const QRgb texte = s.couleursTexte[r.couleur - 1].rgb();
        double pire = 1e9;
        QPoint ou;
        for (const QRect& z : r.zones)
            for (int y = z.top(); y <= z.bottom(); ++y)
                for (int x = z.left(); x <= z.right(); ++x) {
                    const double c = contraste(texte, s.bitmap.pixel(x, y));
                    if (c < pire) pire = c, ou = QPoint(x, y);
                }
        EXPECT_GE(pire, 4.5) << "TextColor" << r.couleur << " #" << std::hex << (texte & 0xFFFFFF)
                             << " on #" << (s.bitmap.pixel(ou) & 0xFFFFFF) << std::dec << " at "
                             << ou.x() << "," << ou.y();
    }
}

INSTANTIATE_TEST_SUITE_P(BuiltInSkins, TextContrast,
                         ::testing::Values(SKIN_DEFAUT_BMP, SKIN_ACCESSIBLE_BMP));

} // namespace
