// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the window outline built from the pure-red pixels of the window area.
#include "skin/ContourFenetre.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <QRegion>

using namespace joyfall;

namespace {

// A small bitmap drawn as text: '#' inside grey, 'R' pure red, 'r' 254,0,0, 'b' 255,0,1.
QImage dessiner(std::initializer_list<const char*> lignes) {
    // The width comes from the first row alone, so the list must hold at least one row and the
    // others must be at least as long.
    const int largeur = int(std::strlen(*lignes.begin()));
    QImage im(largeur, int(lignes.size()), QImage::Format_RGB32);
    int y = 0;
    for (const char* l : lignes) {
        for (int x = 0; x < largeur; ++x) {
            // Any character without a colour of its own becomes grey. 'r' and 'b' are each one
            // unit away from pure red, so a loose colour comparison would show up.
            const QRgb p = l[x] == 'R'   ? qRgb(255, 0, 0)
                           : l[x] == 'r' ? qRgb(254, 0, 0)
                           : l[x] == 'b' ? qRgb(255, 0, 1)
                                         : qRgb(90, 90, 120);
            im.setPixel(x, y, p);
        }
        ++y;
    }
    return im;
}

QRegion rects(std::initializer_list<QRect> liste) {
    QRegion r;
    // Rectangles are merged by union, so their order and any overlap don't affect the expected
    // region.
    for (const QRect& q : liste) r += q;
    return r;
}

} // namespace

TEST(ContourFenetre, Cases) {
    struct Cas {
        const char* nom;
        QImage bitmap;
        QSize taille;
        QRegion attendu;
    };
    // Pixels the bitmap doesn't cover count as inside. In the narrower case the window is 4 wide
    // and the bitmap 2: row 0 keeps x=0, drops the red x=1 and keeps x=2 and 3, giving (0,0,1,1)
    // and (2,0,2,1).
    const Cas cas[] = {
        {"no red: the whole window",
         dessiner({"####", "####", "####"}),
         {4, 3},
         QRegion(0, 0, 4, 3)},
        {"red top-left pixel",
         dessiner({"R###", "####"}),
         {4, 2},
         rects({{1, 0, 3, 1}, {0, 1, 4, 1}})},
        {"red stripe: two runs per row",
         dessiner({"##RR#", "##RR#"}),
         {5, 2},
         rects({{0, 0, 2, 1}, {4, 0, 1, 1}, {0, 1, 2, 1}, {4, 1, 1, 1}})},
        {"rounded corners",
         dessiner({"R##R", "####", "R##R"}),
         {4, 3},
         rects({{1, 0, 2, 1}, {0, 1, 4, 1}, {1, 2, 2, 1}})},
        {"all red: empty", dessiner({"RRR", "RRR"}), {3, 2}, QRegion()},
        {"near-reds are inside", dessiner({"rbR"}), {3, 1}, QRegion(0, 0, 2, 1)},
        {"only the window area counts",
         dessiner({"##R", "##R", "RRR"}),
         {2, 2},
         QRegion(0, 0, 2, 2)},
        {"bitmap narrower than the window",
         dessiner({"#R", "R#"}),
         {4, 2},
         rects({{0, 0, 1, 1}, {2, 0, 2, 1}, {1, 1, 3, 1}})},
        {"bitmap shorter than the window",
         dessiner({"R#"}),
         {2, 3},
         rects({{1, 0, 1, 1}, {0, 1, 2, 2}})},
        {"no bitmap at all", QImage(), {3, 2}, QRegion(0, 0, 3, 2)},
        {"empty window", dessiner({"##"}), {0, 5}, QRegion()},
        {"negative window", dessiner({"##"}), {2, -1}, QRegion()},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const QRegion contour = construireContourFenetre(c.bitmap, c.taille);
        // An empty exclusive-or means both regions cover the same pixels, however each one is cut
        // into rectangles. The message prints the shape obtained because the failed condition
        // alone would only say "false".
        EXPECT_TRUE(contour.xored(c.attendu).isEmpty())
            << "got " << contour.rectCount() << " rects, bounding " << contour.boundingRect().x()
            << "," << contour.boundingRect().y() << " " << contour.boundingRect().width() << "x"
            << contour.boundingRect().height();
    }
}
