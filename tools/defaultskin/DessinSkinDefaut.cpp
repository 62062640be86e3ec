// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Paints the built-in skins: window background, cell sprites, icon images, colour swatches.
#include "tools/defaultskin/DessinSkinDefaut.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace {

// Where everything lies: these are the positions the default description file points at.
constexpr int kLargeurSkin = 236;
constexpr int kHauteurSkin = 453;
constexpr int kLargeurFenetre = 178;
constexpr int kHauteurFenetre = 438;
constexpr int kCase = 19;
constexpr int kBlocX = 179;
constexpr int kLignesSprites = 23;
constexpr QRect kPuits(13, 81, 152, 342);
constexpr QRect kSuivant(70, 58, 38, 19);
constexpr QRect kScore(54, 423, 74, 13);
constexpr int kIconeLargeur = 15;
constexpr int kIconeHauteur = 14;
constexpr int kIconesY = 439;
constexpr std::array<int, 3> kIconesXFenetre = {22, 119, 140};
constexpr int kNuanciersX = 174;
constexpr int kNuanciersY = 447;

enum Icone { IconeMenu, IconeReduire, IconeQuitter };
enum EtatIcone { IconeNormale, IconeSurvolee, IconeEnfoncee };

const QColor kRougeCle(255, 0, 0);
const QColor kBlanc(255, 255, 255);
const QColor kNoir(0, 0, 0);

// Sprites are only ever drawn over the well and the next-piece box, which share this colour, so
// their soft edges are blended toward it.
const QColor kFondPuits(20, 26, 44);
const QColor kFondCompteur(13, 17, 31);

// Below this coverage a sprite pixel is left transparent: it would look like the well anyway.
constexpr int kSeuilCouverture = 24;

const std::array<QColor, 9> kCouleursTexte = {
    QColor(174, 152, 128), QColor(164, 164, 164), QColor(174, 152, 128),
    QColor(164, 164, 164), QColor(187, 187, 187), QColor(191, 191, 191),
    QColor(255, 255, 255), QColor(140, 140, 140), QColor(174, 152, 128)};

QColor melange(const QColor& a, const QColor& b, double t) {
    auto canal = [t](int u, int v) { return static_cast<int>(std::lround(u + (v - u) * t)); };
    return QColor(canal(a.red(), b.red()), canal(a.green(), b.green()), canal(a.blue(), b.blue()));
}

QColor avecAlpha(QColor c, int alpha) {
    c.setAlpha(alpha);
    return c;
}

// ---------------------------------------------------------------------------------------------
// Window area

// A sunken frame of `epaisseur` pixels around `interieur`: shadow on the top and left, light on
// the bottom and right, as if the area were pressed into the panel.
void cadreCreux(QPainter& p, const QRect& interieur, const std::array<QColor, 2>& ombres,
                const std::array<QColor, 2>& lumieres, int epaisseur) {
    for (int i = epaisseur - 1; i >= 0; --i) {
        const QRect r = interieur.adjusted(-i - 1, -i - 1, i + 1, i + 1);
        const QColor& ombre = ombres[i];
        const QColor& lumiere = lumieres[i];
        p.fillRect(QRect(r.left(), r.top(), r.width(), 1), ombre);
        p.fillRect(QRect(r.left(), r.top(), 1, r.height()), ombre);
        p.fillRect(QRect(r.left() + 1, r.bottom(), r.width() - 1, 1), lumiere);
        p.fillRect(QRect(r.right(), r.top() + 1, 1, r.height() - 1), lumiere);
    }
}

// A rectangle whose two bottom corners are rounded, hanging from its top edge.
QPainterPath rectangleSuspendu(const QRectF& r, qreal rayon) {
    QPainterPath arrondi;
    arrondi.addRoundedRect(r.adjusted(0, -rayon - 1, 0, 0), rayon, rayon);
    QPainterPath cadre;
    cadre.addRect(r);
    return arrondi.intersected(cadre);
}

// The darker tab behind a title-bar icon; x is the icon's left edge. The tab is one pixel wider
// and taller than the icon: that rim stays on the window while the icon images change.
void dessinerOnglet(QPainter& p, int x, Icone icone, EtatIcone etat) {
    QColor haut(50, 61, 98), bas(37, 46, 76);
    if (etat == IconeSurvolee && icone == IconeQuitter) {
        haut = QColor(196, 70, 78);
        bas = QColor(150, 44, 54);
    } else if (etat == IconeSurvolee) {
        haut = QColor(84, 102, 152);
        bas = QColor(64, 80, 126);
    } else if (etat == IconeEnfoncee) {
        haut = QColor(24, 30, 52);
        bas = QColor(30, 37, 62);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(128, 146, 194));
    p.drawPath(rectangleSuspendu(QRectF(x, 1, 16, 14), 3.5));
    p.setBrush(QColor(22, 27, 46));
    p.drawPath(rectangleSuspendu(QRectF(x, 1, 15, 13), 3));
    QLinearGradient degrade(0, 2, 0, 13);
    degrade.setColorAt(0, haut);
    degrade.setColorAt(1, bas);
    p.setBrush(degrade);
    p.drawPath(rectangleSuspendu(QRectF(x + 1, 2, 14, 12), 2.5));
}

// The symbol on an icon, centred on the tab's inner face; pressed icons sink by one pixel.
void dessinerSymbole(QPainter& p, int x, Icone icone, EtatIcone etat) {
    QColor couleur(200, 211, 236);
    if (etat == IconeSurvolee) couleur = kBlanc;
    if (etat == IconeEnfoncee) couleur = QColor(150, 160, 190);
    const QColor ombre(12, 15, 28);
    const int decalage = etat == IconeEnfoncee ? 1 : 0;

    auto trace = [&](const QColor& c, int dx, int dy) {
        const qreal ox = x + dx + decalage, oy = dy + decalage;
        switch (icone) {
        case IconeMenu:
            for (int ligne : {4, 7, 10}) p.fillRect(QRectF(ox + 4, oy + ligne, 8, 1), c);
            break;
        case IconeReduire:
            p.fillRect(QRectF(ox + 4, oy + 7, 8, 2), c);
            break;
        case IconeQuitter: {
            QPen plume(c, 1.7, Qt::SolidLine, Qt::FlatCap);
            p.setPen(plume);
            p.setBrush(Qt::NoBrush);
            p.drawLine(QPointF(ox + 4.5, oy + 4.5), QPointF(ox + 11.5, oy + 11.5));
            p.drawLine(QPointF(ox + 11.5, oy + 4.5), QPointF(ox + 4.5, oy + 11.5));
            p.setPen(Qt::NoPen);
            break;
        }
        }
    };
    p.save();
    p.setClipRect(QRect(x + 1, 2, 14, 12));
    if (etat != IconeEnfoncee) trace(ombre, 0, 1);
    trace(couleur, 0, 0);
    p.restore();
}

// Tiny bitmap letters for the engraved title and the colour legend; no system font is used, so
// the bitmap never depends on the fonts installed.
struct Glyphe {
    char c;
    std::array<const char*, 7> lignes;
};

const std::array<Glyphe, 8> kLettresTitre = {{
    {'J', {"..###", "....#", "....#", "....#", "#...#", "#...#", ".###."}},
    {'O', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'Y', {"#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."}},
    {'F', {"#####", "#....", "#....", "####.", "#....", "#....", "#...."}},
    {'A', {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'L', {"#....", "#....", "#....", "#....", "#....", "#....", "#####"}},
    {'2', {".###.", "#...#", "....#", "..##.", ".#...", "#....", "#####"}},
    {' ', {".....", ".....", ".....", ".....", ".....", ".....", "....."}},
}};

const std::array<Glyphe, 16> kPetitesLettres = {{
    {'T', {"###", ".#.", ".#.", ".#.", ".#."}},
    {'E', {"###", "#..", "##.", "#..", "###"}},
    {'X', {"#.#", "#.#", ".#.", "#.#", "#.#"}},
    {'C', {".##", "#..", "#..", "#..", ".##"}},
    {'O', {".#.", "#.#", "#.#", "#.#", ".#."}},
    {'L', {"#..", "#..", "#..", "#..", "###"}},
    {'R', {"##.", "#.#", "##.", "#.#", "#.#"}},
    {'1', {".#.", "##.", ".#.", ".#.", "###"}},
    {'2', {"##.", "..#", ".#.", "#..", "###"}},
    {'3', {"##.", "..#", ".#.", "..#", "##."}},
    {'4', {"#.#", "#.#", "###", "..#", "..#"}},
    {'5', {"###", "#..", "##.", "..#", "##."}},
    {'6', {".##", "#..", "###", "#.#", "###"}},
    {'7', {"###", "..#", ".#.", ".#.", ".#."}},
    {'8', {"###", "#.#", "###", "#.#", "###"}},
    {'9', {"###", "#.#", "###", "..#", "##."}},
}};

template <std::size_t N>
int ecrire(QImage& img, int x, int y, const char* texte, const std::array<Glyphe, N>& police,
           int largeur, int hauteur, const QColor& couleur) {
    for (const char* c = texte; *c; ++c) {
        const auto g = std::find_if(police.begin(), police.end(),
                                    [c](const Glyphe& gl) { return gl.c == *c; });
        if (g == police.end()) continue;
        for (int ly = 0; ly < hauteur; ++ly)
            for (int lx = 0; lx < largeur; ++lx)
                if (g->lignes[ly][lx] == '#') img.setPixelColor(x + lx, y + ly, couleur);
        x += largeur + 1;
    }
    return x;
}

// The window's panel: the dark edges of its sunk boxes and their light edges.
struct Biseaux {
    std::array<QColor, 2> ombres;
    std::array<QColor, 2> lumieres;
};

void dessinerCorps(QPainter& p) {
    // Slate-blue body, a little lighter at the top.
    QLinearGradient corps(0, 0, 0, kHauteurFenetre);
    corps.setColorAt(0, QColor(84, 101, 148));
    corps.setColorAt(0.5, QColor(68, 83, 124));
    corps.setColorAt(1, QColor(52, 64, 100));
    p.fillRect(QRect(0, 0, kLargeurFenetre, kHauteurFenetre), corps);
    p.fillRect(QRect(1, 1, 1, kHauteurFenetre - 2), QColor(110, 126, 172));
    p.fillRect(QRect(kLargeurFenetre - 2, 1, 1, kHauteurFenetre - 2), QColor(40, 49, 78));
    p.fillRect(QRect(1, kHauteurFenetre - 2, kLargeurFenetre - 2, 1), QColor(36, 44, 70));
}

void dessinerBandeauTitre(QPainter& p) {
    // Raised title band with its bevel.
    QLinearGradient bandeau(0, 1, 0, 16);
    bandeau.setColorAt(0, QColor(122, 140, 190));
    bandeau.setColorAt(1, QColor(86, 103, 150));
    p.fillRect(QRect(1, 1, kLargeurFenetre - 2, 16), bandeau);
    p.fillRect(QRect(1, 1, kLargeurFenetre - 2, 1), QColor(166, 182, 224));
    p.fillRect(QRect(1, 17, kLargeurFenetre - 2, 1), QColor(34, 42, 70));
    p.fillRect(QRect(1, 18, kLargeurFenetre - 2, 1), QColor(102, 118, 164));

    // Engraved title between the menu tab and the two right-hand tabs.
    {
        QImage titre(kLargeurFenetre, 20, QImage::Format_ARGB32_Premultiplied);
        titre.fill(Qt::transparent);
        const char* texte = "JOYFALL 2";
        ecrire(titre, 55, 6, texte, kLettresTitre, 5, 7, QColor(38, 47, 80));
        ecrire(titre, 54, 5, texte, kLettresTitre, 5, 7, QColor(214, 222, 244));
        p.drawImage(0, 0, titre);
    }
}

void dessinerContour(QPainter& p) {
    // The black outline; the icon tabs will hang from its top edge.
    p.setPen(Qt::NoPen);
    p.fillRect(QRect(0, 0, kLargeurFenetre, 1), kNoir);
    p.fillRect(QRect(0, kHauteurFenetre - 1, kLargeurFenetre, 1), kNoir);
    p.fillRect(QRect(0, 0, 1, kHauteurFenetre), kNoir);
    p.fillRect(QRect(kLargeurFenetre - 1, 0, 1, kHauteurFenetre), kNoir);
}

void dessinerBandeCompteurs(QPainter& p, const Biseaux& b) {
    // Counter strip: level on the left, clock and message in the middle, smileys on the right.
    // Light text (the counters are white, the clock light grey) needs a dark ground.
    const QRect bande(13, 32, 152, 19);
    p.fillRect(bande, kFondCompteur);
    cadreCreux(p, bande, b.ombres, b.lumieres, 2);
    for (int x : {58, 119}) {
        p.fillRect(QRect(x, 35, 1, 13), QColor(30, 37, 60));
        p.fillRect(QRect(x + 1, 35, 1, 13), QColor(6, 8, 16));
    }
    // The light grey captions above the level and smileys counters would be hard to read on the
    // blue panel: each stands on a dark tab rising from the strip, as wide and as tall as its
    // label, sunk like the strip (shadow left and on top, light on the right).
    for (int x : {14, 125}) {
        const QRect legende(x, 22, 40, 10);
        p.fillRect(legende, kFondCompteur);
        p.fillRect(QRect(x - 1, 21, 42, 1), b.ombres[1]);
        p.fillRect(QRect(x - 1, 21, 1, 11), b.ombres[1]);
        p.fillRect(QRect(x + 40, 22, 1, 8), b.lumieres[1]);
        p.fillRect(QRect(x, 22, 40, 1), b.ombres[0]);
    }
}

void dessinerChevrons(QPainter& p) {
    // Chevrons on either side of the next piece, pointing down into the well.
    for (int x : {36, 132}) {
        for (int rang = 0; rang < 2; ++rang) {
            const int y = 61 + rang * 6;
            for (int i = 0; i < 5; ++i) {
                p.fillRect(QRect(x + i, y + i, 2, 1), QColor(40, 49, 80));
                p.fillRect(QRect(x + 8 - i, y + i, 2, 1), QColor(40, 49, 80));
                p.fillRect(QRect(x + i, y + i + 1, 1, 1), QColor(104, 120, 166));
                p.fillRect(QRect(x + 9 - i, y + i + 1, 1, 1), QColor(104, 120, 166));
            }
        }
    }
}

void dessinerRivets(QPainter& p) {
    // Rivets in the four corners of the panel.
    for (QPointF rivet :
         {QPointF(6.5, 25.5), QPointF(171.5, 25.5), QPointF(6.5, 430.5), QPointF(171.5, 430.5)}) {
        p.setBrush(QColor(30, 37, 62));
        p.drawEllipse(rivet + QPointF(0.3, 0.3), 2.2, 2.2);
        QRadialGradient tete(rivet, 1.9, rivet + QPointF(-0.7, -0.7));
        tete.setColorAt(0, QColor(190, 202, 232));
        tete.setColorAt(1, QColor(88, 104, 150));
        p.setBrush(tete);
        p.drawEllipse(rivet, 1.7, 1.7);
    }
}

void dessinerOngletScore(QPainter& p, const Biseaux& b) {
    // Score tab hanging under the well.
    const QRectF onglet(kScore.left() - 4, kPuits.bottom() - 1, kScore.width() + 8,
                        kHauteurFenetre - 1 - (kPuits.bottom() - 1));
    p.setBrush(b.lumieres[1]);
    p.drawPath(rectangleSuspendu(onglet, 5));
    p.setBrush(b.ombres[1]);
    p.drawPath(rectangleSuspendu(onglet.adjusted(0, 0, -1, -1), 4.5));
    p.setBrush(b.ombres[0]);
    p.drawPath(rectangleSuspendu(onglet.adjusted(1, 0, -1, -1), 4));
    p.setBrush(kFondCompteur);
    p.drawPath(rectangleSuspendu(onglet.adjusted(2, 0, -2, -2), 3.5));
    p.fillRect(QRect(qRound(onglet.left()) + 2, kPuits.bottom() + 1, qRound(onglet.width()) - 4, 1),
               QColor(36, 45, 72));
}

void dessinerFondPuits(QPainter& p) {
    // The well, with faint marks where four cells meet; sprites are always transparent in their
    // corners, so these pixels never lie under a blended sprite edge. The menu and record panels
    // write on the well: the marks stay dark enough for their dimmest text (TextColor8) to keep
    // a 4.5:1 contrast.
    p.fillRect(kPuits, kFondPuits);
    for (int i = 1; i < 8; ++i)
        for (int j = 1; j < 18; ++j)
            p.fillRect(QRect(kPuits.left() + i * kCase - 1, kPuits.top() + j * kCase - 1, 2, 2),
                       QColor(28, 35, 57));
}

void dessinerFenetre(QImage& skin) {
    QPainter p(&skin);
    p.setRenderHint(QPainter::Antialiasing);
    p.setClipRect(QRect(0, 0, kLargeurFenetre, kHauteurFenetre));

    dessinerCorps(p);
    dessinerBandeauTitre(p);
    dessinerContour(p);

    const Biseaux b{{QColor(8, 11, 22), QColor(40, 49, 80)},
                    {QColor(70, 84, 124), QColor(128, 144, 190)}};

    dessinerBandeCompteurs(p, b);

    // Next-piece box: the same ground as the well, since the same sprites are drawn on both.
    p.fillRect(kSuivant, kFondPuits);
    cadreCreux(p, kSuivant, b.ombres, b.lumieres, 2);

    // The well's rim; its inside is filled after the score tab, which overlaps the lower rim.
    cadreCreux(p, kPuits, b.ombres, b.lumieres, 2);

    dessinerChevrons(p);
    dessinerRivets(p);
    dessinerOngletScore(p, b);
    dessinerFondPuits(p);
}

// The three tabs with their icons, in the window and in the nine icon images. Each image is cut
// from the bare title band with its tab drawn in that state, so the normal images are exactly the
// window under them and no anti-aliased edge is drawn twice.
void dessinerIcones(QImage& skin) {
    const QImage bandeauNu = skin.copy(0, 0, kLargeurFenetre, 20);
    for (int i = 0; i < 3; ++i) {
        const Icone icone = static_cast<Icone>(i);
        const int x = kIconesXFenetre[i];
        for (int e = 0; e < 3; ++e) {
            const EtatIcone etat = static_cast<EtatIcone>(e);
            QImage bandeau = bandeauNu;
            {
                QPainter p(&bandeau);
                p.setRenderHint(QPainter::Antialiasing);
                dessinerOnglet(p, x, icone, etat);
                dessinerSymbole(p, x, icone, etat);
            }
            QPainter p(&skin);
            p.drawImage(QPoint(i * 51 + e * 17, kIconesY), bandeau,
                        QRect(x, 0, kIconeLargeur, kIconeHauteur));
            // The tab's rim is one pixel wider and taller than the icon.
            if (etat == IconeNormale)
                p.drawImage(QPoint(x, 0), bandeau,
                            QRect(x, 0, kIconeLargeur + 1, kIconeHauteur + 1));
        }
    }
}

void dessinerLegende(QImage& skin) {
    const QColor encre(110, 110, 110);
    ecrire(skin, 152, 440, "TEXT", kPetitesLettres, 3, 5, encre);
    ecrire(skin, 152, 447, "COLOR", kPetitesLettres, 3, 5, encre);
    for (int i = 0; i < 9; ++i) {
        const int x = kNuanciersX + 7 * i;
        const char chiffre[2] = {static_cast<char>('1' + i), 0};
        ecrire(skin, x + 1 + (i >= 4 ? 1 : 0), 440, chiffre, kPetitesLettres, 3, 5, encre);
        for (int y = kNuanciersY; y < kHauteurSkin; ++y)
            for (int dx = 0; dx < 6; ++dx) skin.setPixelColor(x + dx, y, kCouleursTexte[i]);
    }
}

// ---------------------------------------------------------------------------------------------
// Sprites

using Teinte = TeinteSkin;

const QColor kRose(242, 104, 136);
const QColor kRoseFonce(168, 40, 76);

QImage toileSprite() {
    QImage img(kCase, kCase, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

// Copies a sprite into the block: uncovered pixels become the key colour, the others are
// composed over the well colour (never over red, which would leave a red fringe in the game).
void poserSprite(QImage& skin, int colonne, int ligne, const QImage& sprite) {
    const int ox = kBlocX + colonne * kCase;
    const int oy = ligne * kCase;
    for (int y = 0; y < kCase; ++y) {
        const auto* src = reinterpret_cast<const QRgb*>(sprite.constScanLine(y));
        for (int x = 0; x < kCase; ++x) {
            const QRgb v = src[x];
            const int a = qAlpha(v);
            if (a < kSeuilCouverture) {
                skin.setPixelColor(ox + x, oy + y, kRougeCle);
                continue;
            }
            auto canal = [a](int premultiplie, int fond) {
                return std::min(255, premultiplie + (fond * (255 - a) + 127) / 255);
            };
            int r = canal(qRed(v), kFondPuits.red());
            const int g = canal(qGreen(v), kFondPuits.green());
            const int b = canal(qBlue(v), kFondPuits.blue());
            if (r == 255 && g == 0 && b == 0) r = 254; // only the key may be pure red
            skin.setPixelColor(ox + x, oy + y, QColor(r, g, b));
        }
    }
}

// Capsule halves, in the order of the sprite rows 0 to 4.
enum Forme { FormeSeule, FormeGauche, FormeHaut, FormeDroite, FormeBas };

constexpr qreal kCentre = kCase / 2.0;
constexpr qreal kRayon = 8.5;
// Where a smiley carries its colour's mark: on the forehead.
constexpr QPointF kFront(kCentre, 2.9);

// Outline of a capsule half: a disc, extended past the cell edge on its flat side so that the
// flat end carries no outline and meets its partner seamlessly.
QPainterPath formeDemi(Forme forme, qreal retrait) {
    const qreal r = kRayon - retrait;
    QPainterPath chemin;
    chemin.addEllipse(QPointF(kCentre, kCentre), r, r);
    QPainterPath prolongement;
    switch (forme) {
    case FormeGauche:
        prolongement.addRect(QRectF(kCentre, kCentre - r, 12, 2 * r));
        break;
    case FormeHaut:
        prolongement.addRect(QRectF(kCentre - r, kCentre, 2 * r, 12));
        break;
    case FormeDroite:
        prolongement.addRect(QRectF(kCentre - 12, kCentre - r, 12, 2 * r));
        break;
    case FormeBas:
        prolongement.addRect(QRectF(kCentre - r, kCentre - 12, 2 * r, 12));
        break;
    default:
        return chemin;
    }
    return chemin.united(prolongement);
}

QImage spriteDemi(Forme forme, const Teinte& t) {
    QImage img = toileSprite();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(t.bord);
    p.drawPath(formeDemi(forme, 0));

    const bool couche = forme == FormeGauche || forme == FormeDroite;
    const bool debout = forme == FormeHaut || forme == FormeBas;
    if (couche || debout) {
        // A cylinder lit from the upper left.
        QLinearGradient degrade =
            couche ? QLinearGradient(0, 2, 0, 17) : QLinearGradient(2, 0, 17, 0);
        degrade.setColorAt(0, t.clair);
        degrade.setColorAt(0.35, t.base);
        degrade.setColorAt(0.7, t.base);
        degrade.setColorAt(1, t.fonce);
        p.setBrush(degrade);
    } else {
        QRadialGradient degrade(QPointF(kCentre, kCentre), kRayon - 1, QPointF(6.5, 6));
        degrade.setColorAt(0, t.clair);
        degrade.setColorAt(0.5, t.base);
        degrade.setColorAt(1, t.fonce);
        p.setBrush(degrade);
    }
    p.drawPath(formeDemi(forme, 1));

    // Gloss streak along the lit side, and a faint seam where the two halves meet.
    QPen reflet(avecAlpha(kBlanc, 170), 1.6, Qt::SolidLine, Qt::RoundCap);
    p.setPen(reflet);
    switch (forme) {
    case FormeSeule:
        p.drawArc(QRectF(4.5, 4.5, 10, 10), 100 * 16, 70 * 16);
        break;
    case FormeGauche:
        p.drawLine(QPointF(6.5, 5), QPointF(19.5, 5));
        break;
    case FormeHaut:
        p.drawLine(QPointF(5, 6.5), QPointF(5, 19.5));
        break;
    case FormeDroite:
        p.drawLine(QPointF(-0.5, 5), QPointF(12.5, 5));
        break;
    case FormeBas:
        p.drawLine(QPointF(5, -0.5), QPointF(5, 12.5));
        break;
    }
    p.setPen(Qt::NoPen);
    const QColor couture = avecAlpha(t.bord, 110);
    switch (forme) {
    case FormeGauche:
        p.fillRect(QRectF(18, 2, 1, 15), couture);
        break;
    case FormeHaut:
        p.fillRect(QRectF(2, 18, 15, 1), couture);
        break;
    case FormeDroite:
        p.fillRect(QRectF(0, 2, 1, 15), couture);
        break;
    case FormeBas:
        p.fillRect(QRectF(2, 0, 15, 1), couture);
        break;
    case FormeSeule: // no partner, no seam
        break;
    }
    return img;
}

// A round face: outline, shaded body and a soft highlight on its upper left.
void dessinerVisage(QPainter& p, QPointF centre, qreal rayon, const Teinte& t, double eclat = 0) {
    p.setPen(Qt::NoPen);
    p.setBrush(t.bord);
    p.drawEllipse(centre, rayon, rayon);
    QRadialGradient degrade(centre, rayon - 1, centre + QPointF(-3, -3.5));
    degrade.setColorAt(0, melange(t.clair, kBlanc, eclat));
    degrade.setColorAt(0.55, melange(t.base, kBlanc, eclat));
    degrade.setColorAt(1, melange(t.fonce, kBlanc, eclat));
    p.setBrush(degrade);
    p.drawEllipse(centre, rayon - 1, rayon - 1);
}

void oeilOuvert(QPainter& p, qreal x, const QColor& c) {
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawRoundedRect(QRectF(x, 5, 2, 3.2), 0.9, 0.9);
}

void trait(QPainter& p, const QPainterPath& chemin, const QColor& c, qreal epaisseur = 1.3) {
    p.setPen(QPen(c, epaisseur, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(chemin);
    p.setPen(Qt::NoPen);
}

QPainterPath courbe(QPointF a, QPointF controle, QPointF b) {
    QPainterPath chemin(a);
    chemin.quadTo(controle, b);
    return chemin;
}

void joues(QPainter& p, int alpha) {
    p.setPen(Qt::NoPen);
    p.setBrush(avecAlpha(kRose, alpha));
    p.drawEllipse(QPointF(4.6, 10.6), 1.7, 1.1);
    p.drawEllipse(QPointF(14.4, 10.6), 1.7, 1.1);
}

// Open mouth: a half disc under a straight upper lip.
QPainterPath boucheOuverte(qreal gauche, qreal droite, qreal haut, qreal bas) {
    QPainterPath chemin(QPointF(gauche, haut));
    chemin.lineTo(droite, haut);
    chemin.cubicTo(QPointF(droite - 0.4, bas + 0.6), QPointF(gauche + 0.4, bas + 0.6),
                   QPointF(gauche, haut));
    chemin.closeSubpath();
    return chemin;
}

// Face 1: smiling
void visageSourire(QPainter& p, const QColor& c) {
    oeilOuvert(p, 6, c);
    oeilOuvert(p, 11, c);
    trait(p, courbe({5.3, 11}, {9.5, 15.6}, {13.7, 11}), c);
    joues(p, 70);
}

// Face 2: winking
void visageClinDOeil(QPainter& p, const QColor& c) {
    oeilOuvert(p, 6, c);
    trait(p, courbe({10.6, 7.4}, {12, 5.2}, {13.4, 7.4}), c, 1.2);
    trait(p, courbe({5.6, 11.6}, {10, 15.4}, {14, 10.2}), c);
    joues(p, 55);
}

// Face 3: grinning, teeth showing
void visageDents(QPainter& p, const QColor& c) {
    oeilOuvert(p, 6, c);
    oeilOuvert(p, 11, c);
    const QPainterPath bouche = boucheOuverte(4.8, 14.2, 10.2, 15.2);
    p.setBrush(c);
    p.drawPath(bouche);
    p.save();
    p.setClipPath(bouche);
    p.fillRect(QRectF(4, 10.2, 11, 1.8), QColor(250, 250, 246));
    p.restore();
}

// Face 4, surprised: raised brows, round eyes, round mouth
void visageSurpris(QPainter& p, const Teinte& t) {
    const QColor& c = t.trait;
    trait(p, courbe({5.0, 4.0}, {7, 2.4}, {8.8, 3.6}), c, 1.1);
    trait(p, courbe({10.2, 3.6}, {12, 2.4}, {14.0, 4.0}), c, 1.1);
    p.setBrush(c);
    p.drawEllipse(QPointF(7, 6.8), 1.3, 1.7);
    p.drawEllipse(QPointF(12, 6.8), 1.3, 1.7);
    p.drawEllipse(QPointF(9.5, 12.9), 2.0, 2.4);
    p.setBrush(t.fonce);
    p.drawEllipse(QPointF(9.5, 13.2), 0.9, 1.2);
}

// Face 5: tongue out
void visageLangue(QPainter& p, const QColor& c) {
    trait(p, courbe({5.4, 7}, {7, 5.4}, {8.4, 6.6}), c, 1.2);
    oeilOuvert(p, 11, c);
    QPainterPath langue(QPointF(8.2, 11.2));
    langue.lineTo(12.6, 11.2);
    langue.lineTo(12.6, 13.8);
    langue.cubicTo(QPointF(12.6, 16.6), QPointF(8.2, 16.6), QPointF(8.2, 13.8));
    langue.closeSubpath();
    p.setPen(QPen(kRoseFonce, 0.9));
    p.setBrush(kRose);
    p.drawPath(langue);
    p.setPen(QPen(avecAlpha(kRoseFonce, 160), 0.8));
    p.drawLine(QPointF(10.4, 12.2), QPointF(10.4, 14.4));
    trait(p, courbe({5.4, 11}, {9.5, 12.6}, {13.8, 10.4}), c);
}

// Face 6: asleep
void visageEndormi(QPainter& p, const QColor& c) {
    trait(p, courbe({5.3, 7}, {7, 8.6}, {8.7, 7}), c, 1.2);
    trait(p, courbe({10.3, 7}, {12, 8.6}, {13.7, 7}), c, 1.2);
    p.setBrush(c);
    p.drawEllipse(QPointF(9.5, 12.8), 1.4, 1.1);
    {
        QPainterPath z(QPointF(14.0, 1.5));
        z.lineTo(16.8, 1.5);
        z.lineTo(14.0, 4.5);
        z.lineTo(16.8, 4.5);
        trait(p, z, QColor(228, 238, 255), 0.9);
    }
}

// Face 7: cool, with sunglasses
void visageLunettes(QPainter& p, const QColor& c) {
    const QColor verre(22, 22, 30);
    p.setBrush(verre);
    p.drawRoundedRect(QRectF(3.6, 5, 5.2, 3.6), 1.4, 1.6);
    p.drawRoundedRect(QRectF(10.2, 5, 5.2, 3.6), 1.4, 1.6);
    p.fillRect(QRectF(3, 5, 13, 1.1), verre);
    p.setBrush(avecAlpha(kBlanc, 200));
    p.drawEllipse(QPointF(5.4, 6.4), 0.8, 0.6);
    p.drawEllipse(QPointF(12, 6.4), 0.8, 0.6);
    trait(p, courbe({7.2, 12.4}, {10.6, 13.9}, {13.4, 11}), c);
}

// Face 8: laughing, eyes shut tight
void visageRire(QPainter& p, const QColor& c) {
    trait(p, courbe({5.2, 7.5}, {7, 4.6}, {8.8, 7.5}), c, 1.2);
    trait(p, courbe({10.2, 7.5}, {12, 4.6}, {13.8, 7.5}), c, 1.2);
    const QPainterPath bouche = boucheOuverte(4.4, 14.6, 9.6, 16);
    p.setBrush(c);
    p.drawPath(bouche);
    p.save();
    p.setClipPath(bouche);
    p.setBrush(kRose);
    p.drawEllipse(QPointF(9.5, 15.6), 3.2, 1.9);
    p.restore();
    joues(p, 80);
}

// Face 9: kissing, with a heart
void visageBisou(QPainter& p, const QColor& c) {
    trait(p, courbe({5.3, 7.4}, {7, 5.4}, {8.7, 7.4}), c, 1.2);
    oeilOuvert(p, 11, c);
    QPainterPath levres(QPointF(8.3, 10.2));
    levres.quadTo(QPointF(12.3, 10.5), QPointF(9.7, 12.3));
    levres.quadTo(QPointF(12.3, 14.1), QPointF(8.3, 14.4));
    trait(p, levres, c, 1.25);
    joues(p, 80);
    // A heart this small only reads when drawn pixel by pixel, with a dark rim.
    const std::array<const char*, 7> coeur = {".oo.oo.", "o##o##o", "o#####o", "o#####o",
                                              ".o###o.", "..o#o..", "...o..."};
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 7; ++x) {
            const char pixel = coeur[y][x];
            if (pixel == '.') continue;
            p.fillRect(QRect(12 + x, 11 + y, 1, 1),
                       pixel == '#' ? QColor(244, 96, 136) : QColor(128, 24, 56));
        }
}

// Faces 1 to 9: smiling, winking, grinning, surprised, tongue out, asleep, cool, laughing, kissing.
QImage spriteSmiley(int visage, const Teinte& t) {
    QImage img = toileSprite();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    dessinerVisage(p, QPointF(kCentre, kCentre), kRayon, t);
    const QColor& c = t.trait;

    switch (visage) {
    case 1:
        visageSourire(p, c);
        break;
    case 2:
        visageClinDOeil(p, c);
        break;
    case 3:
        visageDents(p, c);
        break;
    case 4:
        visageSurpris(p, t);
        break;
    case 5:
        visageLangue(p, c);
        break;
    case 6:
        visageEndormi(p, c);
        break;
    case 7:
        visageLunettes(p, c);
        break;
    case 8:
        visageRire(p, c);
        break;
    case 9:
        visageBisou(p, c);
        break;
    }
    return img;
}

// Clearing frames 1 to 4: the cell startles, shakes and flashes before it bursts.
QImage spriteAlerte(int etape, const Teinte& t) {
    constexpr std::array<QPointF, 4> secousses = {
        {QPointF(-1, 0), QPointF(1, -0.5), QPointF(-1, 0.5), QPointF(1, 0)}};
    const QPointF centre = QPointF(kCentre, kCentre) + secousses[etape - 1];
    const bool eclair = etape % 2 == 0;
    QImage img = toileSprite();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);

    // A bright rim in place of the dark outline; every other frame the whole face flashes.
    Teinte vive = t;
    vive.bord = eclair ? kBlanc : QColor(255, 232, 110);
    dessinerVisage(p, centre, kRayon, vive, eclair ? 0.4 : 0.0);

    // Wide eyes with tiny pupils and a mouth open in alarm.
    const QColor& c = t.trait;
    const qreal cx = centre.x(), cy = centre.y();
    const qreal regard = etape <= 2 ? -0.4 : 0.4;
    for (qreal sens : {-1.0, 1.0}) {
        const QPointF oeil(cx + sens * 2.7, cy - 2.3);
        p.setBrush(c);
        p.drawEllipse(oeil, 2.3, 2.5);
        p.setBrush(kBlanc);
        p.drawEllipse(oeil, 1.55, 1.75);
        p.setBrush(c);
        p.drawEllipse(oeil + QPointF(regard, 0.2), 0.75, 0.85);
    }
    p.setBrush(c);
    p.drawEllipse(QPointF(cx, cy + 3.9), 2.0, eclair ? 1.7 : 2.3);
    return img;
}

// Clearing frames 5 to 9: a white puff that spreads and thins out until nothing is left.
QImage spriteBouffee(int etape, const Teinte& t) {
    struct Nuage {
        qreal x, y, r; // a negative radius cuts a hole
    };
    struct Etape {
        qreal opacite;
        std::array<Nuage, 11> nuages; // unused entries have a zero radius
    };
    static const std::array<Etape, 5> etapes = {{
        {1.0,
         {{{9.5, 9.6, 6.8},
           {5.2, 8.0, 3.3},
           {8.4, 4.6, 3.3},
           {13.2, 5.8, 3.2},
           {14.3, 10.8, 3.0},
           {11.6, 14.6, 3.1},
           {6.2, 13.8, 3.1}}}},
        {0.88,
         {{{9.5, 9.5, 5.4},
           {5.0, 7.4, 3.0},
           {9.0, 4.2, 2.8},
           {14.0, 6.0, 2.9},
           {14.4, 12.2, 2.8},
           {9.8, 14.8, 2.8},
           {5.2, 12.8, 2.7},
           {7.8, 8.6, -2.0},
           {12.0, 11.2, -1.8},
           {6.8, 13.0, -1.0},
           {11.4, 6.0, -1.0}}}},
        {0.74,
         {{{4.2, 5.6, 2.8},
           {11.2, 3.0, 2.4},
           {15.6, 8.6, 2.5},
           {13.2, 15.4, 2.5},
           {5.4, 14.8, 2.6},
           {9.6, 10.2, 1.2}}}},
        {0.58,
         {{{3.0, 3.8, 1.9},
           {11.8, 1.9, 1.6},
           {17.0, 7.6, 1.7},
           {14.6, 17.0, 1.7},
           {3.6, 16.4, 1.8}}}},
        {0.42, {{{2.0, 2.2, 1.3}, {17.1, 4.2, 1.1}, {15.6, 17.5, 1.1}, {1.8, 17.2, 1.2}}}},
    }};
    const Etape& e = etapes[etape - 5];

    // The blobs are merged into one silhouette, lit as a whole and given a soft grey rim, then
    // laid down at the frame's opacity, so overlaps never show as darker spots.
    QPainterPath silhouette;
    for (const Nuage& n : e.nuages) {
        QPainterPath disque;
        disque.addEllipse(QPointF(n.x, n.y), std::abs(n.r), std::abs(n.r));
        if (n.r > 0) silhouette = silhouette.united(disque);
        if (n.r < 0) silhouette = silhouette.subtracted(disque);
    }
    QImage calque = toileSprite();
    {
        QPainter p(&calque);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        QRadialGradient lumiere(QPointF(kCentre, kCentre), 11, QPointF(7, 6));
        lumiere.setColorAt(0, kBlanc);
        lumiere.setColorAt(0.6, melange(QColor(236, 240, 248), t.clair, 0.3));
        lumiere.setColorAt(1, melange(QColor(196, 204, 222), t.base, 0.25));
        p.setBrush(lumiere);
        p.drawPath(silhouette);
        p.setClipPath(silhouette);
        p.strokePath(silhouette,
                     QPen(melange(QColor(160, 170, 194), t.base, 0.25), etape <= 6 ? 1.6 : 1.0));
    }
    QImage img = toileSprite();
    QPainter p(&img);
    p.setOpacity(e.opacite);
    p.drawImage(0, 0, calque);
    return img;
}

// The colour's mark, centred on `centre`: a solid dot, a flat bar or a ring with a hole, sized so
// the three stay apart at the game's own size. `front` draws the smaller one of a smiley's
// forehead. The mark stands on a rim of the body colour `fond`, which also clears any feature
// under it (the raised brows of the surprised face).
void marquer(QImage& sprite, MarqueSkin marque, const QColor& encre, const QColor& fond,
             bool front) {
    if (marque == MarqueSkin::Aucune) return;
    const QPointF centre = front ? kFront : QPointF(kCentre, kCentre);
    QPainter p(&sprite);
    p.setRenderHint(QPainter::Antialiasing);
    auto trace = [&](const QColor& c, qreal rebord) {
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        switch (marque) {
        case MarqueSkin::Point: {
            const qreal r = (front ? 1.7 : 2.6) + rebord;
            p.drawEllipse(centre, r, r);
            break;
        }
        case MarqueSkin::Barre: {
            const qreal l = (front ? 7.4 : 8.4) + 2 * rebord, h = (front ? 1.7 : 2.6) + 2 * rebord;
            p.drawRect(QRectF(centre.x() - l / 2, centre.y() - h / 2, l, h));
            break;
        }
        case MarqueSkin::Anneau: {
            const qreal r = front ? 2.4 : 3.3, e = (front ? 1.1 : 1.5) + 2 * rebord;
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(c, e));
            p.drawEllipse(centre, r, r);
            break;
        }
        case MarqueSkin::Aucune:
            break;
        }
    };
    trace(fond, 0.7);
    trace(encre, 0);
}

void dessinerSprites(QImage& skin, const PaletteSkin& palette) {
    for (int y = 0; y < kLignesSprites * kCase; ++y)
        for (int x = kBlocX; x < kLargeurSkin; ++x) skin.setPixelColor(x, y, kRougeCle);
    for (int colonne = 0; colonne < 3; ++colonne) {
        const Teinte& t = palette.teintes[colonne];
        const MarqueSkin marque = palette.marques[colonne];
        const QColor& encre = palette.encresMarques[colonne];
        for (int forme = FormeSeule; forme <= FormeBas; ++forme) {
            QImage s = spriteDemi(static_cast<Forme>(forme), t);
            marquer(s, marque, encre, t.base, false);
            poserSprite(skin, colonne, forme, s);
        }
        for (int etape = 1; etape <= 4; ++etape)
            poserSprite(skin, colonne, 4 + etape, spriteAlerte(etape, t));
        for (int etape = 5; etape <= 9; ++etape)
            poserSprite(skin, colonne, 4 + etape, spriteBouffee(etape, t));
        for (int visage = 1; visage <= 9; ++visage) {
            QImage s = spriteSmiley(visage, t);
            marquer(s, marque, encre, t.base, true);
            poserSprite(skin, colonne, 13 + visage, s);
        }
    }
}

} // namespace

PaletteSkin PaletteSkinDefaut() {
    PaletteSkin p;
    p.teintes = {{
        {QColor(255, 241, 168), QColor(255, 190, 36), QColor(228, 124, 0), QColor(128, 62, 0),
         QColor(92, 40, 0)},
        {QColor(252, 253, 255), QColor(192, 196, 206), QColor(124, 128, 142), QColor(66, 68, 80),
         QColor(40, 42, 52)},
        {QColor(206, 236, 255), QColor(86, 166, 252), QColor(30, 96, 204), QColor(14, 46, 124),
         QColor(8, 28, 82)},
    }};
    p.marques = {MarqueSkin::Aucune, MarqueSkin::Aucune, MarqueSkin::Aucune};
    return p;
}

PaletteSkin PaletteSkinAccessible() {
    PaletteSkin p;
    p.teintes = {{
        {QColor(255, 255, 244), QColor(255, 252, 176), QColor(246, 236, 140), QColor(206, 188, 96),
         QColor(84, 66, 0)},
        {QColor(190, 226, 255), QColor(80, 170, 250), QColor(46, 124, 220), QColor(24, 76, 150),
         QColor(6, 26, 70)},
        {QColor(186, 76, 178), QColor(132, 20, 132), QColor(90, 6, 96), QColor(56, 0, 62),
         QColor(255, 236, 255)},
    }};
    p.marques = {MarqueSkin::Point, MarqueSkin::Barre, MarqueSkin::Anneau};
    p.encresMarques = {QColor(84, 66, 0), QColor(6, 26, 70), QColor(255, 236, 255)};
    return p;
}

QImage DessinerSkin(const PaletteSkin& palette) {
    // Everything outside the used areas is white, as in the layout's spare rows and columns.
    QImage skin(kLargeurSkin, kHauteurSkin, QImage::Format_RGB32);
    skin.fill(kBlanc);
    dessinerFenetre(skin);
    dessinerIcones(skin);
    dessinerLegende(skin);
    dessinerSprites(skin, palette);
    return skin.convertToFormat(QImage::Format_RGB888);
}

QImage DessinerSkinDefaut() {
    return DessinerSkin(PaletteSkinDefaut());
}

QImage DessinerSkinAccessible() {
    return DessinerSkin(PaletteSkinAccessible());
}
