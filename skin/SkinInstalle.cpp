// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Builds the installed skin from a bitmap and a description: geometry, cut images, colours.
#include "skin/SkinInstalle.h"

#include "skin/BitmapSkin.h"
#include "skin/ContourFenetre.h"

#include <algorithm>

namespace joyfall {

// Turns a decoded bitmap and its description into one self-contained skin value, and later finds
// the sprite for a cell code in it. The build clamps the description's numbers first, then derives
// places from them, then cuts icons, colours and sprites out of the full bitmap, which is cropped
// to the window only at the end. Drawing then goes from a cell code to a colour and row, and from
// these to an image in the array the build filled, so both sides must agree on the sprite block's
// layout.
std::optional<PlaceSprite> placeSpritePourCode(int code, bool apercu) {
    if (code >= 10 && code <= 34 && code % 10 <= 4) // capsule halves, rows 0..4
        return PlaceSprite{code / 10, code % 10};
    // The tens digit 6..8 gives colour 1..3 and the units digit the frame: 75 is colour 2, row 9.
    if (code >= 61 && code <= 89 && code % 10 != 0) { // clearing frames 1..9, rows 5..13
        if (apercu) return std::nullopt;
        return PlaceSprite{code / 10 - 5, 4 + code % 10};
    }
    if (code <= -11 && code >= -39 && code % 10 != 0) { // smiley faces 1..9, rows 14..22
        // The minus applies before the remainder, so the face is positive: -27 gives face 7, hence
        // colour 2, row 20.
        const int face = -code % 10;
        if (apercu && face > 4) return std::nullopt;
        return PlaceSprite{-code / 10, 13 + face};
    }
    return std::nullopt;
}

// A 200-wide panel with 18-wide flags leaves 74: the gap 74 / 8 = 9 is capped to 8, the margin is
// (74 - 64) / 2 = 5, and the flags run from 13 to 187.
DispositionDrapeaux calculerDrapeaux(int largeurPanneau, int largeurDrapeau) {
    DispositionDrapeaux d;
    // For the seven flags: gaps of (P - 7 fw) / 8, at most 8, around and between them.
    constexpr int n = NombreDrapeaux;
    const int reste = largeurPanneau - n * largeurDrapeau;
    d.ecart = std::min(reste / (n + 1), 8); // C++ division truncates toward zero
    d.marge = (reste - (n + 1) * d.ecart) / 2;
    for (int k = 1; k <= n; ++k)
        d.gauches[k - 1] = k * d.ecart + (k - 1) * largeurDrapeau + d.marge;
    d.aideGauche = d.gauches[0];
    d.aideLargeur = n * largeurDrapeau + (n - 1) * d.ecart;
    return d;
}

// The pointer refers into this object's own sprite array, so it must not outlive the skin.
const QImage* SkinInstalle::spritePourCode(int code, bool apercu) const {
    const auto place = placeSpritePourCode(code, apercu);
    return place ? &sprite(place->couleur, place->ligne) : nullptr;
}

namespace {

// Negative places stay allowed; only their distance from the origin is bounded.
int coordonnee(int v) {
    return std::clamp(v, -LimitesSkin::CoordonneeMax, LimitesSkin::CoordonneeMax);
}
// A negative size becomes 0, so rectangles built from it are empty, not inverted.
int cote(int v, int max) {
    return std::clamp(v, 0, max);
}

QRect rectangle(const RectangleSkin& r) {
    return QRect(coordonnee(r.left), coordonnee(r.top), cote(r.width, LimitesSkin::CoteFenetreMax),
                 cote(r.height, LimitesSkin::CoteFenetreMax));
}

QPoint point(const PositionSkin& p) {
    return QPoint(coordonnee(p.left), coordonnee(p.top));
}

QString cheminSon(const QString& dossierSkin, QString valeur) {
    // Empty must stay empty, since it selects the built-in sound; joined to the folder it would
    // become a path.
    if (valeur.isEmpty()) return {};
    // Skins made on Windows name sub-folders with backslashes.
    valeur.replace(QLatin1Char('\\'), QLatin1Char('/'));
    QString dossier = dossierSkin;
    if (!dossier.endsWith(QLatin1Char('/'))) dossier += QLatin1Char('/');
    return dossier + valeur;
}

} // namespace

SkinInstalle construireSkinInstalle(const QImage& bitmap, const DescriptionSkin& d,
                                    const QString& dossierSkin, const ControlesFenetre& controles) {
    SkinInstalle s;
    s.bitmap = bitmap.format() == QImage::Format_RGB32
                   ? bitmap
                   : bitmap.convertToFormat(QImage::Format_RGB32);
    s.tailleFenetre = QSize(cote(d.largeurFenetre, LimitesSkin::CoteFenetreMax),
                            cote(d.hauteurFenetre, LimitesSkin::CoteFenetreMax));

    s.largeurCase = cote(d.largeurCase, LimitesSkin::CoteCaseMax);
    s.hauteurCase = cote(d.hauteurCase, LimitesSkin::CoteCaseMax);
    // The board's size follows from the clamped cell size, so a cell side of 0 gives an empty
    // board.
    s.paintBoxJeu = QRect(point(d.game), QSize(8 * s.largeurCase, 18 * s.hauteurCase));
    s.paintBoxSuivant = QRect(point(d.next), QSize(2 * s.largeurCase, s.hauteurCase));
    s.paintBoxNiveau = rectangle(d.level);
    s.paintBoxSmileys = rectangle(d.remaining);
    s.paintBoxScore = rectangle(d.score);
    s.paintBoxChrono = rectangle(d.chrono);
    s.paintBoxMessage = rectangle(d.message);
    s.labelNiveau = point(d.levelLabel);
    s.labelSmileys = point(d.smiliesLabel);
    s.panneaux = s.paintBoxJeu;
    s.largeurPanelLangue = s.paintBoxJeu.width();

    s.lienDesign = d.lienDesign;
    s.lienSmilies = d.lienSmilies;
    s.animAleatoire = d.animAleatoire;
    s.intervalleAnim = std::max(d.animIntervalle, 0); // a negative period never fires either
    s.supprAleatoire = d.supprAleatoire;

    for (int i = 0; i < 3; ++i) {
        // One size serves the icon's place in the window and its three state images, stored in
        // threes: hover of icon 1 is at index 4.
        const IconeDescription& ic = d.icones[i];
        const QSize taille(cote(ic.width, LimitesSkin::CoteIconeMax),
                           cote(ic.height, LimitesSkin::CoteIconeMax));
        s.icones[i] = QRect(point(ic.jeu), taille);
        s.imagesIcones[3 * i + 0] = couperOpaque(s.bitmap, QRect(point(ic.normal), taille));
        s.imagesIcones[3 * i + 1] = couperOpaque(s.bitmap, QRect(point(ic.survol), taille));
        s.imagesIcones[3 * i + 2] = couperOpaque(s.bitmap, QRect(point(ic.clic), taille));
    }

    s.drapeaux = calculerDrapeaux(s.panneaux.width(), controles.largeurDrapeau);
    s.gaucheEditRecord = gaucheCentree(s.panneaux.width(), controles.largeurEditRecord);

    // The description gives positions, not colours: each text colour is read from a pixel,
    // possibly outside the window area.
    for (int i = 0; i < 9; ++i)
        s.couleursTexte[i] = couleurPixel(s.bitmap, d.textColors[i].left, d.textColors[i].top);
    for (int i = 0; i < 8; ++i) s.cheminsSons[i] = cheminSon(dossierSkin, d.sons[i]);

    const QPoint origine = point(d.smilies);
    for (int c = 1; c <= ColonnesSprites; ++c)
        for (int r = 0; r < LignesSprites; ++r) {
            const QRect zone(origine.x() + (c - 1) * s.largeurCase, origine.y() + r * s.hauteurCase,
                             s.largeurCase, s.hauteurCase);
            // Same index as sprite() computes: colour 2, row 5 is stored at 23 + 5 = 28.
            s.spritesCases[(c - 1) * LignesSprites + r] = couperSprite(s.bitmap, zone);
        }

    s.contourFenetre = construireContourFenetre(s.bitmap, s.tailleFenetre);
    // Only the window's area of the bitmap is shown from here on: the sprites, icons and text
    // colours beyond it are cut already. The rest of the picture is not kept.
    const QRect fenetre = QRect(QPoint(0, 0), s.tailleFenetre).intersected(s.bitmap.rect());
    // A window at least as large as the bitmap intersects to the whole picture, and no copy is
    // made.
    if (!fenetre.isEmpty() && fenetre != s.bitmap.rect()) s.bitmap = s.bitmap.copy(fenetre);
    return s;
}

} // namespace joyfall
