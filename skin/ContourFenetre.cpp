// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Window outline built row by row from the runs of non-key pixels of the skin's window area.
#include "skin/ContourFenetre.h"

#include "skin/BitmapSkin.h"

#include <algorithm>

namespace joyfall {

QRegion construireContourFenetre(const QImage& bitmap, QSize tailleFenetre) {
    const int largeur = tailleFenetre.width();
    const int hauteur = tailleFenetre.height();
    QRegion contour;
    if (largeur <= 0 || hauteur <= 0) return contour;
    const int lignesBitmap = std::min(hauteur, bitmap.isNull() ? 0 : bitmap.height());
    const int colonnesBitmap = std::min(largeur, bitmap.isNull() ? 0 : bitmap.width());
    for (int y = 0; y < hauteur; ++y) {
        // Rows below the bitmap are not red anywhere.
        const QRgb* pixels =
            y < lignesBitmap ? reinterpret_cast<const QRgb*>(bitmap.constScanLine(y)) : nullptr;
        const int colonnes = pixels ? colonnesBitmap : 0;
        int debut = -1; // start of the open run, -1 when none
        for (int x = 0; x < colonnes; ++x) {
            if (estCouleurCle(pixels[x])) {
                if (debut >= 0) contour += QRect(debut, y, x - debut, 1);
                debut = -1;
            } else if (debut < 0) {
                debut = x;
            }
        }
        // Columns right of the bitmap are inside too, so they extend or start the last run.
        if (colonnes < largeur && debut < 0) debut = colonnes;
        if (debut >= 0) contour += QRect(debut, y, largeur - debut, 1);
        if (contour.rectCount() > LimitesSkin::RectanglesContourMax)
            return QRegion(0, 0, largeur, hauteur);
    }
    return contour;
}

} // namespace joyfall
