// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window at x1 to x4: the automatic choice, size and outline, cells, texts, keys and dragging.
#include "assets/polices/Polices.h"
#include "display/Zoom.h"
#include "skin/SkinInstalle.h"
#include "tests/display/fenetre/FixtureFenetre.h"

#include <QMouseEvent>
#include <QTest>

namespace joyfall::test {
namespace {

// Each pixel as a k × k square, written out here rather than taken from the code under test.
QImage triple(const QImage& image, int k) {
    QImage grande(image.size() * k, QImage::Format_RGB32);
    for (int y = 0; y < grande.height(); ++y)
        for (int x = 0; x < grande.width(); ++x) grande.setPixel(x, y, image.pixel(x / k, y / k));
    return grande;
}

QRect fois(const QRect& r, int k) {
    return QRect(r.topLeft() * k, r.size() * k);
}

TEST(ZoomAutomatique, LargestFactorWhoseWindowStaysWithinSixtyPercentOfTheScreen) {
    // The default window is 438 high: x2 needs 1460 pixels of screen, x3 2190, x4 2920.
    const struct {
        int ecran;
        int facteur;
    } cas[] = {{0, 1},    {600, 1},  {768, 1},  {1080, 1}, {1440, 1}, {1459, 1}, {1460, 2},
               {1600, 2}, {2160, 2}, {2189, 2}, {2190, 3}, {2880, 3}, {2920, 4}, {4320, 4}};
    for (const auto& c : cas)
        EXPECT_EQ(ZoomAutomatiqueEcran(438, c.ecran), c.facteur) << c.ecran << " pixels";

    // The choice: 1..4 as it is, 0 automatic, anything else (a damaged store) automatic.
    for (int choix : {-1, 5, 100}) EXPECT_EQ(FacteurZoom(choix, QSize(178, 438), 2160), 2) << choix;
    for (int choix : {1, 2, 3, 4}) EXPECT_EQ(FacteurZoom(choix, QSize(178, 438), 600), choix);
    // A window that would pass 8192 pixels a side is shown at the largest factor that fits.
    EXPECT_EQ(FacteurZoom(4, QSize(3000, 400), 600), 2);
    EXPECT_EQ(FacteurZoom(3, QSize(9000, 400), 600), 1);
}

TEST(ZoomPosition, KeepsTheCentreAndStaysOnTheScreen) {
    const QRect ecran(0, 0, 1920, 1040);
    EXPECT_EQ(PositionGardantCentre(QRect(800, 300, 178, 438), QSize(356, 876), ecran),
              QPoint(711, 81));
    // Near an edge: pushed back inside.
    EXPECT_EQ(PositionGardantCentre(QRect(1700, 500, 178, 438), QSize(356, 876), ecran),
              QPoint(1920 - 356, 1040 - 876));
    EXPECT_EQ(PositionGardantCentre(QRect(-50, -20, 178, 438), QSize(356, 876), ecran),
              QPoint(0, 0));
    // Larger than the screen: its top-left corner, where the icons are, stays on it.
    EXPECT_EQ(PositionGardantCentre(QRect(800, 300, 178, 438), QSize(712, 1752), ecran),
              QPoint(533, 0));
}

// A skin whose window area has pure red corners and a red stripe: an outline of many rows.
SkinInstalle skinDecoupe() {
    QImage bitmap = SkinDefaut::instance().brut.copy();
    for (const QRect& r : {QRect(0, 0, 3, 2), QRect(177, 437, 1, 1), QRect(80, 100, 2, 11)})
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) bitmap.setPixel(x, y, 0xFFFF0000);
    static QTemporaryDir dossier;
    return construireSkinInstalle(bitmap, DescriptionSkin{}, dossier.path());
}

// For each factor, in any order: the size and the outline are exactly the x1 ones multiplied.
TEST_F(FixtureFenetre, SizeAndOutlineAreTheX1OnesMultiplied) {
    const SkinInstalle skin = skinDecoupe();
    fenetre->AppliquerSkin(skin);
    ASSERT_EQ(fenetre->Zoom(), 1); // the offscreen screen is small
    const QImage& brut = skin.bitmap;
    for (int k : {4, 1, 3, 2}) {
        SCOPED_TRACE(k);
        fenetre->DefinirChoixZoom(k);
        EXPECT_EQ(fenetre->Zoom(), k);
        EXPECT_EQ(fenetre->size(), QSize(178, 438) * k);
        EXPECT_EQ(fenetre->vue().ecran().size(), QSize(178, 438) * k);
        const QRegion contour = fenetre->mask();
        ASSERT_FALSE(contour.isEmpty());
        EXPECT_EQ(contour.boundingRect(), QRect(0, 0, 178 * k, 438 * k));
        int differences = 0;
        for (int y = 0; y < 438; ++y)
            for (int x = 0; x < 178; ++x) {
                const bool dedans = (brut.pixel(x, y) & 0xFFFFFF) != 0xFF0000;
                for (QPoint p : {QPoint(x * k, y * k), QPoint(x * k + k - 1, y * k + k - 1)})
                    differences += contour.contains(p) != dedans;
            }
        EXPECT_EQ(differences, 0);
    }
}

// A cell at x3 is the x1 cell with each pixel tripled, after the full repaint of the change and
// when drawn alone at x3; in the board and in the next-piece box.
TEST_F(FixtureFenetre, ACellAtX3IsTheX1CellWithEachPixelTripled) {
    viderPuits();
    fenetre->jeu().InitImg(3, 5, -24);
    fenetre->jeu().InitImg(1, LigneApercu, 31);
    fenetre->DefinirChoixZoom(3);
    EXPECT_EQ(zoneEcran(*fenetre, fois(rectCase(3, 5), 3)), triple(caseAttendue(3, 5, 2, 17), 3));
    EXPECT_EQ(zoneEcran(*fenetre, fois(rectCase(1, LigneApercu), 3)),
              triple(caseAttendue(1, LigneApercu, 3, 1), 3));
    // The empty well next to it: the skin, tripled.
    EXPECT_EQ(zoneEcran(*fenetre, fois(rectCase(4, 5), 3)), triple(caseAttendue(4, 5, 0, -1), 3));

    fenetre->jeu().InitImg(6, 18, 12);
    fenetre->jeu().InitImg(3, 5, CaseVide);
    EXPECT_EQ(zoneEcran(*fenetre, fois(rectCase(6, 18), 3)), triple(caseAttendue(6, 18, 1, 2), 3));
    EXPECT_EQ(zoneEcran(*fenetre, fois(rectCase(3, 5), 3)), triple(caseAttendue(3, 5, 0, -1), 3));
    // The title-bar icons too.
    const QRect icone = SkinDefaut::instance().installe.icones[IconeQuit];
    EXPECT_EQ(rgb(fenetre->icones().Widget(IconeQuit)->grab().toImage()),
              triple(SkinDefaut::instance().brut.copy(QRect(102, 439, 15, 14)), 3));
    EXPECT_EQ(fenetre->icones().Widget(IconeQuit)->geometry(), fois(icone, 3));
}

// Ink of a display's box: the pixels that differ from the skin under it at that factor.
QRect encreBoite(const FenetreJeu& f, const QRect& boite, int k) {
    const QImage ecran = rgb(f.vue().ecran().copy(fois(boite, k)));
    const QImage fond = triple(SkinDefaut::instance().brut.copy(boite), k);
    QRect encre;
    for (int y = 0; y < ecran.height(); ++y)
        for (int x = 0; x < ecran.width(); ++x)
            if (ecran.pixel(x, y) != fond.pixel(x, y)) encre |= QRect(x, y, 1, 1);
    return encre;
}

// A counter at x2 holds the same text, whole, drawn at the zoomed size: twice as wide as at x1,
// inside its box, and not the x1 picture enlarged.
TEST_F(FixtureFenetre, ACounterAtX2HoldsTheSameTextUncutDrawnAtItsSize) {
    fenetre->jeu().EtatModifiable().Score = 1234567;
    fenetre->jeu().EtatModifiable().SmileysRestants = 144;
    const SkinInstalle& skin = SkinDefaut::instance().installe;
    struct Boite {
        Affichage affichage;
        QRect rect;
    };
    for (const Boite& b : {Boite{AffichageScore, skin.paintBoxScore},
                           Boite{AffichageSmileys, skin.paintBoxSmileys}}) {
        SCOPED_TRACE(b.affichage);
        fenetre->DefinirChoixZoom(1);
        fenetre->FormPaint();
        const QRect encre1 = encreBoite(*fenetre, b.rect, 1);
        const QFont police1 = fenetre->vue().PoliceAffichee(b.affichage);
        const QImage image1 = zoneEcran(*fenetre, b.rect);

        fenetre->DefinirChoixZoom(2);
        const QRect boite2(QPoint(0, 0), b.rect.size() * 2);
        const QRect encre2 = encreBoite(*fenetre, b.rect, 2);
        const QFont police2 = fenetre->vue().PoliceAffichee(b.affichage);
        ASSERT_FALSE(encre1.isEmpty());
        ASSERT_FALSE(encre2.isEmpty());
        EXPECT_EQ(police2.pixelSize(), 2 * police1.pixelSize());
        EXPECT_GT(encre2.left(), 0);
        EXPECT_LT(encre2.right(), boite2.right());
        EXPECT_NEAR(encre2.width(), 2 * encre1.width(), 4);
        EXPECT_NEAR(encre2.height(), 2 * encre1.height(), 4);
        const QString texte =
            b.affichage == AffichageScore ? QStringLiteral("1234567") : QStringLiteral("144");
        EXPECT_TRUE(texteTient(police2, texte, boite2.size(), Qt::AlignHCenter | Qt::AlignTop));
        // Crisp: rasterised at x2, not the x1 text enlarged.
        EXPECT_NE(zoneEcran(*fenetre, fois(b.rect, 2)), triple(image1, 2));
    }
    // The counters' captions grow with their fonts.
    fenetre->vue().DefinirLegendes(QStringLiteral("NIVEAU"), QStringLiteral("SMILEYS"));
    EXPECT_EQ(fenetre->vue().labelNiveau()->font().pixelSize(), 18);
    EXPECT_EQ(fenetre->vue().labelNiveau()->geometry(), QRect(skin.labelNiveau * 2, QSize(80, 20)));
    fenetre->DefinirChoixZoom(1);
    EXPECT_EQ(fenetre->vue().labelNiveau()->font().pixelSize(), 9);
    EXPECT_EQ(fenetre->vue().labelNiveau()->geometry(), QRect(skin.labelNiveau, QSize(40, 10)));
}

// ---------------------------------------------------------------------------------------------
// Keys and mouse

class ZoomClavier : public FixtureFenetreActive {
protected:
    // The key alone, with its modifiers held: QTest would also press each modifier first, and
    // Ctrl pressed while Shift is held is a key the rules take.
    void touche(int cle, Qt::KeyboardModifiers mods) {
        QKeyEvent appui(QEvent::KeyPress, cle, mods);
        QApplication::sendEvent(fenetre.get(), &appui);
        QKeyEvent relache(QEvent::KeyRelease, cle, mods);
        QApplication::sendEvent(fenetre.get(), &relache);
    }

    struct Touche {
        int cle;
        Qt::KeyboardModifiers mods;
        int choix; // ChoixZoom after it
    };
    // Every zoom key, Shift (Plus on many layouts) and the keypad included.
    const std::vector<Touche> touches{
        {Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier, 2},
        {Qt::Key_Equal, Qt::ControlModifier, 3},
        {Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier, 4},
        {Qt::Key_Plus, Qt::ControlModifier, 4}, // no further than x4
        {Qt::Key_Minus, Qt::ControlModifier, 3},
        {Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier, 2},
        {Qt::Key_Underscore, Qt::ControlModifier | Qt::ShiftModifier, 1},
        {Qt::Key_Minus, Qt::ControlModifier | Qt::ShiftModifier, 1}, // no lower than x1
        {Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier, 2},
        {Qt::Key_0, Qt::ControlModifier, ZoomAutomatique},
    };
};

// The zoom keys change the factor at once and never reach the rules: the opening pause stays
// (any other key with two modifiers would start the level), and in play the piece and the
// whole game stay as they were.
TEST_F(ZoomClavier, ZoomKeysChangeTheFactorAndNeverReachTheRules) {
    const auto& etat = fenetre->jeu().Etat();
    const std::string avant = fenetre->jeu().TexteSauvegarde();
    for (const Touche& t : touches) {
        SCOPED_TRACE(t.cle);
        touche(t.cle, t.mods);
        EXPECT_EQ(fenetre->ChoixZoom(), t.choix);
        EXPECT_EQ(fenetre->Zoom(), std::max(t.choix, 1)); // automatic: x1 on the small screen
        EXPECT_EQ(fenetre->size(), QSize(178, 438) * fenetre->Zoom());
        EXPECT_TRUE(etat.EnPause);
        EXPECT_FALSE(etat.NiveauDemarre);
    }
    EXPECT_EQ(fenetre->jeu().TexteSauvegarde(), avant);

    touche(Qt::Key_A, {}); // starts the level
    ASSERT_FALSE(etat.EnPause);
    ASSERT_TRUE(QTest::qWaitFor([&] { return etat.PieceY >= 1; }, 5000));
    fenetre->jeu().Minuteries().ArreterTout(); // nothing falls while the keys are tried
    const std::string enJeu = fenetre->jeu().TexteSauvegarde();
    const int intervalle = fenetre->jeu().Minuteries().Intervalle(Minuterie::Jeu);
    for (const Touche& t : touches) touche(t.cle, t.mods);
    EXPECT_EQ(fenetre->jeu().TexteSauvegarde(), enJeu);
    EXPECT_EQ(fenetre->jeu().Minuteries().Intervalle(Minuterie::Jeu), intervalle);
    EXPECT_FALSE(etat.EnPause);
    // Plus, Minus and 0 without Ctrl are the rules' keys as before.
    EXPECT_EQ(ToucheZoomDepuisQt(Qt::Key_Plus, Qt::KeypadModifier), ToucheZoom::Aucune);
    EXPECT_EQ(ToucheZoomDepuisQt(Qt::Key_0, Qt::NoModifier), ToucheZoom::Aucune);
    EXPECT_EQ(ToucheZoomDepuisQt(Qt::Key_Plus, Qt::ControlModifier | Qt::AltModifier),
              ToucheZoom::Aucune);
}

void envoyer(QWidget* w, QEvent::Type type, QPoint global, Qt::MouseButton bouton,
             Qt::MouseButtons boutons) {
    const QPointF local = w->mapFromGlobal(QPointF(global));
    QMouseEvent e(type, local, QPointF(global), bouton, boutons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// At x2 the window follows the mouse by the mouse's own distance, and the icons' hover works
// over their enlarged places.
TEST_F(FixtureFenetre, AtX2DraggingMovesTheWindowByTheMouseDistance) {
    fenetre->DefinirChoixZoom(2);
    fenetre->move(300, 200);
    fenetre->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fenetre.get()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return fenetre->pos() == QPoint(300, 200); }, 5000));
    const QPoint depart = fenetre->mapToGlobal(QPoint(120, 400)); // over the board
    envoyer(fenetre.get(), QEvent::MouseButtonPress, depart, Qt::LeftButton, Qt::LeftButton);
    envoyer(fenetre.get(), QEvent::MouseMove, depart + QPoint(37, -23), Qt::NoButton,
            Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return fenetre->pos() == QPoint(337, 177); }, 5000))
        << fenetre->pos().x() << ", " << fenetre->pos().y();
    envoyer(fenetre.get(), QEvent::MouseButtonRelease, depart + QPoint(37, -23), Qt::LeftButton,
            Qt::NoButton);

    // The reduce icon at x2 is 30 × 28: its far corner hovers it, the menu icon goes back.
    QWidget* menu = fenetre->icones().Widget(IconeMenu);
    QWidget* reduire = fenetre->icones().Widget(IconeReduce);
    envoyer(menu, QEvent::MouseMove, menu->mapToGlobal(QPoint(3, 3)), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(fenetre->childAt(fenetre->mapFromGlobal(reduire->mapToGlobal(QPoint(29, 27)))),
              reduire);
    envoyer(reduire, QEvent::MouseMove, reduire->mapToGlobal(QPoint(29, 27)), Qt::NoButton,
            Qt::NoButton);
    EXPECT_EQ(fenetre->icones().Etat(IconeReduce), IconeSurvolee);
    EXPECT_EQ(fenetre->icones().Etat(IconeMenu), IconeNormale);
}

} // namespace
} // namespace joyfall::test
