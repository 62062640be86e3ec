// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the built-in hand cursor, language flags and dialog smiley into a folder (the icon is
// drawn by tools/icons).
//
// Usage: gen_assets OUTPUT_FOLDER   (the committed copies live in assets/ of the source tree)
//
// Every picture is computed pixel by pixel from a few shapes, sampled on a fine grid inside each
// pixel, so the output depends on nothing but this file and is the same at every run.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <numbers>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QString>

namespace {

// A colour with straight (not premultiplied) components in 0..1.
struct Couleur {
    double r = 0, g = 0, b = 0, a = 0;
};

constexpr Couleur rgb(int hex, double a = 1.0) {
    return {((hex >> 16) & 0xFF) / 255.0, ((hex >> 8) & 0xFF) / 255.0, (hex & 0xFF) / 255.0, a};
}

constexpr Couleur Transparent{};

Couleur melanger(const Couleur& c1, const Couleur& c2, double t) {
    return {c1.r + (c2.r - c1.r) * t, c1.g + (c2.g - c1.g) * t, c1.b + (c2.b - c1.b) * t,
            c1.a + (c2.a - c1.a) * t};
}

// Colour of a picture at a point (x, y) in pixel units, y going down.
using Scene = std::function<Couleur(double, double)>;

int octet(double v) {
    return std::clamp(static_cast<int>(std::lround(v * 255.0)), 0, 255);
}

// Averages n × n samples per pixel, premultiplied so that edges against transparency stay clean.
QImage rendre(int largeur, int hauteur, int n, const Scene& scene) {
    QImage image(largeur, hauteur, QImage::Format_ARGB32);
    for (int py = 0; py < hauteur; ++py) {
        for (int px = 0; px < largeur; ++px) {
            double r = 0, g = 0, b = 0, a = 0;
            for (int sy = 0; sy < n; ++sy) {
                for (int sx = 0; sx < n; ++sx) {
                    const Couleur c = scene(px + (sx + 0.5) / n, py + (sy + 0.5) / n);
                    r += c.r * c.a;
                    g += c.g * c.a;
                    b += c.b * c.a;
                    a += c.a;
                }
            }
            if (a <= 0) {
                image.setPixel(px, py, qRgba(0, 0, 0, 0));
            } else {
                image.setPixel(px, py,
                               qRgba(octet(r / a), octet(g / a), octet(b / a), octet(a / (n * n))));
            }
        }
    }
    return image;
}

bool dansEllipse(double x, double y, double cx, double cy, double rx, double ry) {
    const double u = (x - cx) / rx, v = (y - cy) / ry;
    return u * u + v * v <= 1.0;
}

// --- The hand cursor ------------------------------------------------------------------------

// '#' black, '-' white, ' ' transparent. A hand pointing up; the fingertip is at (6, 0).
constexpr std::array<const char*, 22> MotifMain = {
    "     ###            ", //
    "    #---#           ", //
    "    #---#           ", //
    "    #---#           ", //
    "    #---#           ", //
    "    #---#           ", //
    "    #---####        ", //
    "    #---#---####    ", //
    "    #---#---#---#   ", //
    " ## #---#---#---### ", //
    "#--##---#---#---#--#", //
    "#---#--------------#", //
    "#------------------#", //
    " #-----------------#", //
    " #-----------------#", //
    "  #----------------#", //
    "  #---------------# ", //
    "   #--------------# ", //
    "   #-------------#  ", //
    "    #------------#  ", //
    "     #----------#   ", //
    "      ##########    ", //
};

QImage dessinerCurseurMain() {
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(qRgba(0, 0, 0, 0));
    for (int y = 0; y < static_cast<int>(MotifMain.size()); ++y) {
        for (int x = 0; MotifMain[y][x] != '\0'; ++x) {
            if (MotifMain[y][x] == '#') image.setPixel(x, y, qRgba(0, 0, 0, 255));
            if (MotifMain[y][x] == '-') image.setPixel(x, y, qRgba(255, 255, 255, 255));
        }
    }
    return image;
}

// --- Smileys --------------------------------------------------------------------------------

struct TeintesSmiley {
    Couleur clair;   // the lit upper left of the face
    Couleur fond;    // the face
    Couleur ombre;   // towards the rim
    Couleur contour; // the rim
    Couleur traits;  // eyes and mouth
};

// A round glossy smiley filling a 32 × 32 square.
Couleur smiley(const TeintesSmiley& t, double x, double y) {
    constexpr double cx = 16.0, cy = 16.0, rayon = 15.3, epaisseurContour = 1.5;
    const double d = std::hypot(x - cx, y - cy);
    if (d > rayon) return Transparent;
    if (d > rayon - epaisseurContour) return t.contour;

    // Eyes: upright ovals.
    if (dansEllipse(x, y, 11.6, 12.0, 1.8, 2.9) || dansEllipse(x, y, 20.4, 12.0, 1.8, 2.9))
        return t.traits;

    // Mouth: a thick arc under the eyes with round ends.
    constexpr double bx = 16.0, by = 13.5, rb = 8.8, demiTrait = 0.95;
    constexpr double debut = 28.0 * std::numbers::pi / 180, fin = 152.0 * std::numbers::pi / 180;
    const double angle = std::atan2(y - by, x - bx);
    double dBouche;
    if (angle >= debut && angle <= fin) {
        dBouche = std::abs(std::hypot(x - bx, y - by) - rb);
    } else {
        dBouche =
            std::min(std::hypot(x - (bx + rb * std::cos(debut)), y - (by + rb * std::sin(debut))),
                     std::hypot(x - (bx + rb * std::cos(fin)), y - (by + rb * std::sin(fin))));
    }
    if (dBouche <= demiTrait) return t.traits;

    // Face: lit from the upper left, darker towards the rim, with a soft highlight.
    const double lumiere = std::hypot(x - 11.0, y - 9.0) / 22.0;
    Couleur c = lumiere < 0.45 ? melanger(t.clair, t.fond, lumiere / 0.45)
                               : melanger(t.fond, t.ombre, std::min(1.0, (lumiere - 0.45) / 0.55));
    const double u = (x - 10.5) * 0.866 + (y - 6.8) * 0.5,
                 v = -(x - 10.5) * 0.5 + (y - 6.8) * 0.866;
    if (dansEllipse(u, v, 0, 0, 3.4, 1.7)) c = melanger(c, rgb(0xFFFFFF), 0.55);
    return c;
}

// The dialog picture has no alpha: magenta (#FF00FF) is its transparent colour. A pixel at least
// half covered by the face takes the face's colour, the others are pure magenta; edges are never
// blended with the key colour, which would leave a pink fringe once the key is removed.
QImage dessinerSmileyDialogue() {
    const TeintesSmiley jaune{rgb(0xFFF4A0), rgb(0xFFD81F), rgb(0xE0A200), rgb(0x5E4000),
                              rgb(0x2E2000)};
    const QImage face = rendre(32, 32, 8, [&](double x, double y) { return smiley(jaune, x, y); });
    QImage image(32, 32, QImage::Format_RGB32);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const QRgb p = face.pixel(x, y);
            image.setPixel(
                x, y, qAlpha(p) >= 128 ? qRgb(qRed(p), qGreen(p), qBlue(p)) : qRgb(255, 0, 255));
        }
    }
    return image;
}

// --- Flags ----------------------------------------------------------------------------------

constexpr int LargeurDrapeau = 18, HauteurDrapeau = 12;

// Three equal bands, vertical (left to right) or horizontal (top to bottom).
Scene bandes(bool verticales, Couleur c1, Couleur c2, Couleur c3) {
    return [=](double x, double y) {
        const double t = verticales ? x / LargeurDrapeau : y / HauteurDrapeau;
        return t < 1.0 / 3 ? c1 : t < 2.0 / 3 ? c2 : c3;
    };
}

// One quarter of the Union Flag between the cross arms (7 × 4 pixels, upper left): a diagonal
// red staircase edged with white. Drawn by hand because no sampling keeps a one-pixel diagonal
// clean at this size; the other quarters are its mirror images.
constexpr std::array<const char*, 4> QuartRoyaumeUni = {
    "RRWW...", //
    "WWRRWW.", //
    "..WWRRW", //
    "....WWR", //
};

Couleur royaumeUni(double x, double y) {
    const Couleur bleu = rgb(0x012169), rouge = rgb(0xC8102E), blanc = rgb(0xFFFFFF);
    const int px = static_cast<int>(x), py = static_cast<int>(y);
    if ((px >= 8 && px < 10) || (py >= 5 && py < 7)) return rouge;
    if ((px >= 7 && px < 11) || (py >= 4 && py < 8)) return blanc;
    const int qx = px < 7 ? px : LargeurDrapeau - 1 - px;
    const int qy = py < 4 ? py : HauteurDrapeau - 1 - py;
    switch (QuartRoyaumeUni[qy][qx]) {
    case 'R':
        return rouge;
    case 'W':
        return blanc;
    default:
        return bleu;
    }
}

Couleur espagne(double x, double y) {
    const Couleur rouge = rgb(0xAA151B), jaune = rgb(0xF1BF00);
    // The arms, reduced to a small crowned shield.
    if (dansEllipse(x, y, 5.5, 4.6, 1.5, 0.7)) return rgb(0xB8860B);
    if (dansEllipse(x, y, 5.5, 6.6, 1.5, 1.7)) return rgb(0x9E1B20);
    return (y < 3 || y >= 9) ? rouge : jaune;
}

Couleur portugal(double x, double y) {
    // The armillary sphere and arms, reduced to a yellow disc on the border of the two fields
    // holding a red shield with a white heart.
    const bool ecu = x > 5 && x < 9 && y > 4 && (y < 7.5 || std::hypot(x - 7, y - 7.5) < 2.0);
    if (ecu) return (x > 6 && x < 8 && y > 5 && y < 7) ? rgb(0xFFFFFF) : rgb(0xDA291C);
    if (std::hypot(x - 7, y - 6.2) < 3.3) return rgb(0xFFE100);
    return x < 7 ? rgb(0x046A38) : rgb(0xDA291C);
}

QImage dessinerDrapeau(int langue) {
    const Couleur blanc = rgb(0xFFFFFF);
    Scene scene;
    switch (langue) {
    case 1:
        scene = bandes(true, rgb(0x0055A4), blanc, rgb(0xEF4135));
        break;
    case 2:
        scene = royaumeUni;
        break;
    case 3:
        scene = bandes(false, rgb(0x000000), rgb(0xDD0000), rgb(0xFFCE00));
        break;
    case 4:
        scene = bandes(false, rgb(0xAE1C28), blanc, rgb(0x21468B));
        break;
    case 5:
        scene = espagne;
        break;
    case 6:
        scene = portugal;
        break;
    default:
        scene = bandes(true, rgb(0x009246), blanc, rgb(0xCE2B37));
        break;
    }
    return rendre(LargeurDrapeau, HauteurDrapeau, 4, scene).convertToFormat(QImage::Format_RGB32);
}

// The unselected flags: the same picture at 60 % brightness.
QImage assombrir(const QImage& source) {
    QImage image = source;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            image.setPixel(x, y,
                           qRgb(octet(qRed(p) * 0.6 / 255), octet(qGreen(p) * 0.6 / 255),
                                octet(qBlue(p) * 0.6 / 255)));
        }
    }
    return image;
}

bool ecrire(const QImage& image, const QDir& dossier, const QString& nom) {
    const QString chemin = dossier.filePath(nom);
    if (!QDir().mkpath(QFileInfo(chemin).path()) || !image.save(chemin)) {
        std::fprintf(stderr, "gen_assets: cannot write %s\n", qPrintable(chemin));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: gen_assets OUTPUT_FOLDER\n");
        return 2;
    }
    const QDir sortie(QString::fromLocal8Bit(argv[1]));
    bool ok = ecrire(dessinerCurseurMain(), sortie, "curseurs/main.png");
    ok = ecrire(dessinerSmileyDialogue(), sortie, "dialogue/smiley.bmp") && ok;
    for (int langue = 1; langue <= 7; ++langue) {
        const QImage drapeau = dessinerDrapeau(langue);
        ok = ecrire(drapeau, sortie, QString("drapeaux/langue%1.png").arg(langue)) && ok;
        ok = ecrire(assombrir(drapeau), sortie, QString("drapeaux/langue%1gris.png").arg(langue)) &&
             ok;
    }
    return ok ? 0 : 1;
}
