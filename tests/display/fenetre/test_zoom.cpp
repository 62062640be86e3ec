// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window at x1 to x4: the automatic choice, size and outline, cells, texts, keys and dragging.
#include "assets/polices/Polices.h"
#include "display/Zoom.h"
#include "skin/SkinInstalle.h"
#include "tests/display/fenetre/FixtureFenetre.h"

#include <optional>
#include <QMouseEvent>
#include <QScreen>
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

// The default window (178 × 438) on screens' available areas, worked out by hand: on 1080
// lines, 85 % is 918 ≥ 876 (×2) and ×3 (1314) does not fit at all.
TEST(ZoomEcran, AutomaticAndLargestFactorsForTheScreen) {
    const QSize fenetre(178, 438);
    const struct {
        QSize zone;
        int automatique;
        int max;
    } cas[] = {
        {{1366, 768}, 1, 1},  // ×2 is 876 high
        {{1280, 1024}, 1, 2}, // 85 %: 870
        {{1920, 1040}, 2, 2}, // a 40-line panel: 884
        {{1920, 1080}, 2, 2}, // 918; ×3 is 1314 high
        {{2560, 1440}, 2, 3}, // 1224
        {{2560, 1600}, 3, 3}, // 1360; ×4 is 1752 high
        {{3840, 2160}, 4, 4}, // 1836
        {{300, 2160}, 1, 1},  // ×2 is 356 wide
        {{5000, 8000}, 4, 4}, // never past ×4
        {{100, 300}, 1, 1},   // not even ×1 fits: ×1 all the same
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << c.zone.width() << " x " << c.zone.height());
        EXPECT_EQ(ZoomAutomatiqueEcran(fenetre, c.zone), c.automatique);
        EXPECT_EQ(FacteurMaxZone(fenetre, c.zone), c.max);
        // A chosen factor shows as far as the screen allows; a damaged choice is automatic.
        for (int choix = 1; choix <= 4; ++choix)
            EXPECT_EQ(FacteurZoom(choix, fenetre, c.zone), std::min(choix, c.max)) << choix;
        for (int choix : {0, -1, 5}) EXPECT_EQ(FacteurZoom(choix, fenetre, c.zone), c.automatique);
    }
    // No screen known: automatic is ×1, and a chosen factor keeps each side within 8192 pixels.
    EXPECT_EQ(FacteurZoom(ZoomAutomatique, fenetre, QSize()), 1);
    EXPECT_EQ(FacteurZoom(4, fenetre, QSize()), 4);
    EXPECT_EQ(FacteurZoom(4, QSize(3000, 400), QSize()), 2);
    EXPECT_EQ(FacteurZoom(3, QSize(9000, 400), QSize()), 1);
}

TEST(ZoomEcran, ZoomingInStopsAtTheLargestFactorTheScreenAllows) {
    const struct {
        ToucheZoom touche;
        int affiche, max;
        std::optional<int> choix;
    } cas[] = {
        {ToucheZoom::Agrandir, 1, 2, 2},
        {ToucheZoom::Agrandir, 2, 2, std::nullopt},
        {ToucheZoom::Agrandir, 1, 1, std::nullopt},
        {ToucheZoom::Agrandir, 4, 4, std::nullopt},
        {ToucheZoom::Agrandir, 3, 9, 4},
        {ToucheZoom::Reduire, 3, 4, 2},
        {ToucheZoom::Reduire, 1, 4, 1},
        {ToucheZoom::Automatique, 3, 1, ZoomAutomatique},
        {ToucheZoom::Aucune, 2, 4, std::nullopt},
    };
    for (const auto& c : cas)
        EXPECT_EQ(ChoixApresTouche(c.touche, c.affiche, c.max), c.choix)
            << int(c.touche) << " at x" << c.affiche << ", x" << c.max << " at most";
}

// The stored choice, as the README documents it: one digit 0 to 4, anything else automatic.
TEST(ZoomEcran, AStoredChoiceIsOneDigitFromZeroToFour) {
    for (int k = 0; k <= 4; ++k) EXPECT_EQ(ChoixZoomDepuisTexte(QString::number(k)), k);
    for (const char* texte : {"", "5", "9", "+3", "-0", "03", " 4", "4 ", "2.0", "1e0", "x2", "44"})
        EXPECT_EQ(ChoixZoomDepuisTexte(QString::fromLatin1(texte)), ZoomAutomatique) << texte;
    EXPECT_EQ(ChoixZoomDepuisTexte(QStringLiteral("\uFF13")), ZoomAutomatique); // a wide 3
}

TEST(ZoomPosition, KeepsTheCentreAndStaysOnTheScreen) {
    const QRect ecran(0, 0, 1920, 1040);
    const auto centre = [](int x, int y) { return CentreFenetre(QRect(x, y, 178, 438)); };
    EXPECT_EQ(PositionGardantCentre(centre(800, 300), QSize(356, 876), ecran), QPoint(711, 81));
    // Near an edge: pushed back inside.
    EXPECT_EQ(PositionGardantCentre(centre(1700, 500), QSize(356, 876), ecran),
              QPoint(1920 - 356, 1040 - 876));
    EXPECT_EQ(PositionGardantCentre(centre(-50, -20), QSize(356, 876), ecran), QPoint(0, 0));
    // Larger than the screen: its top-left corner, where the icons are, stays on it.
    EXPECT_EQ(PositionGardantCentre(centre(800, 300), QSize(712, 1752), ecran), QPoint(533, 0));
    // Odd sizes: from the same centre, each size comes back to its own place.
    const QPoint c = CentreFenetre(QRect(101, 57, 177, 437));
    EXPECT_EQ(PositionGardantCentre(c, QSize(531, 1311), {}), QPoint(101 - 177, 57 - 437));
    EXPECT_EQ(PositionGardantCentre(c, QSize(177, 437), {}), QPoint(101, 57));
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
    ASSERT_EQ(fenetre->Zoom(), 1); // the first screen is 1024 lines high
    ASSERT_NO_FATAL_FAILURE(surEcran("2160"));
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
    ASSERT_NO_FATAL_FAILURE(surEcran("2160"));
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
        fenetre->RedessinerTout();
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

// The window shown and active on a screen of the tests' configuration, its first level waiting
// for a key.
class ZoomClavier : public FixtureFenetre {
protected:
    explicit ZoomClavier(const char* ecran = "2160") : ecran_(ecran) {}
    void SetUp() override {
        FixtureFenetre::SetUp();
        ASSERT_NO_FATAL_FAILURE(surEcran(ecran_));
        fenetre->DefinirChoixZoom(ZoomAutomatique); // the factor of this screen
        const QRect zone = fenetre->screen()->availableGeometry();
        fenetre->move(zone.topLeft() + QPoint(100, 50));
        fenetre->show();
        fenetre->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre.get()));
        fenetre->jeu().InitJeu(false, 0, 0);
        ASSERT_TRUE(fenetre->jeu().Etat().EnPause);
    }

    // The key as typed: QTest presses each modifier first, on its own, as a keyboard does.
    void touche(int cle, Qt::KeyboardModifiers mods) {
        QTest::keyClick(fenetre.get(), static_cast<Qt::Key>(cle), mods);
    }

    ::testing::AssertionResult attendrePosition(QPoint attendue) const {
        if (QTest::qWaitFor([&] { return fenetre->pos() == attendue; }, 5000))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "window at (" << fenetre->pos().x() << ", " << fenetre->pos().y()
               << "), expected (" << attendue.x() << ", " << attendue.y() << ")";
    }

    struct Touche {
        int cle;
        Qt::KeyboardModifiers mods;
        int choix; // ChoixZoom after it
    };
    // Every zoom key, Shift (Plus on many layouts) and the keypad included, from the automatic
    // x4 of a 2160-line screen.
    const std::vector<Touche> touches{
        {Qt::Key_Plus, Qt::ControlModifier, ZoomAutomatique}, // no further than x4
        {Qt::Key_Minus, Qt::ControlModifier, 3},
        {Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier, 2},
        {Qt::Key_Underscore, Qt::ControlModifier | Qt::ShiftModifier, 1},
        {Qt::Key_Minus, Qt::ControlModifier | Qt::ShiftModifier, 1}, // no lower than x1
        {Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier, 2},
        {Qt::Key_Equal, Qt::ControlModifier, 3},
        {Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier, 4},
        {Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier, 4},
        {Qt::Key_0, Qt::ControlModifier, ZoomAutomatique},
    };

private:
    const char* ecran_;
};

// The zoom keys change the factor at once and never reach the rules, nor do the modifiers
// pressed on their way: the opening pause stays (Shift pressed with Ctrl held, or any other
// key with two modifiers, would start the level), and in play the piece and the whole game stay
// as they were.
TEST_F(ZoomClavier, ZoomKeysChangeTheFactorAndNeverReachTheRules) {
    const auto& etat = fenetre->jeu().Etat();
    const std::string avant = fenetre->jeu().TexteSauvegarde();
    ASSERT_EQ(fenetre->Zoom(), 4);
    for (const Touche& t : touches) {
        SCOPED_TRACE(t.cle);
        touche(t.cle, t.mods);
        EXPECT_EQ(fenetre->ChoixZoom(), t.choix);
        EXPECT_EQ(fenetre->Zoom(), t.choix == ZoomAutomatique ? 4 : t.choix);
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

class ZoomClavier1080 : public ZoomClavier {
protected:
    ZoomClavier1080() : ZoomClavier("1080") {}
};

// On 1080 lines the window opens at x2, and x3 would not fit: Ctrl+Plus changes neither the
// window nor the choice. Zooming in near the bottom edge pushes the window up onto the screen;
// zooming out puts it back where it was, and once the player moves it, its new place counts.
TEST_F(ZoomClavier1080, PlusStopsAtTheScreenAndZoomingBackReturnsToTheSamePlace) {
    ASSERT_EQ(fenetre->Zoom(), 2);
    const QRect zone = fenetre->screen()->availableGeometry();
    ASSERT_EQ(zone, QRect(1280, 0, 1920, 1080));
    touche(Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(fenetre->ChoixZoom(), ZoomAutomatique);
    EXPECT_EQ(fenetre->size(), QSize(356, 876));

    touche(Qt::Key_Minus, Qt::ControlModifier);
    ASSERT_EQ(fenetre->size(), QSize(178, 438));
    fenetre->move(2900, 600); // 42 lines above the bottom
    ASSERT_TRUE(attendrePosition(QPoint(2900, 600)));
    touche(Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(fenetre->size(), QSize(356, 876));
    ASSERT_TRUE(attendrePosition(QPoint(2900 + 89 - 178, 1080 - 876)));
    touche(Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(fenetre->ChoixZoom(), 2);
    EXPECT_EQ(fenetre->size(), QSize(356, 876));
    touche(Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_TRUE(attendrePosition(QPoint(2900, 600)));

    fenetre->move(2000, 300); // dragged there
    ASSERT_TRUE(attendrePosition(QPoint(2000, 300)));
    touche(Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_TRUE(attendrePosition(QPoint(2000 - 89, 300 - 219)));
    touche(Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_TRUE(attendrePosition(QPoint(2000, 300)));
}

// Whatever the choice, the window is never larger than its screen's available area; the
// automatic factor is the screen's own.
TEST_F(FixtureFenetre, TheWindowTakesItsScreensFactorAndNeverOutgrowsIt) {
    const struct {
        const char* ecran;
        int automatique, max;
    } cas[] = {{"768", 1, 1}, {"1080", 2, 2}, {"2160", 4, 4}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.ecran);
        ASSERT_NO_FATAL_FAILURE(surEcran(c.ecran));
        const QSize zone = fenetre->screen()->availableGeometry().size();
        for (int choix : {ZoomAutomatique, 1, 2, 3, 4}) {
            fenetre->DefinirChoixZoom(choix);
            EXPECT_EQ(fenetre->ChoixZoom(), choix); // kept for a larger screen
            EXPECT_EQ(fenetre->Zoom(),
                      choix == ZoomAutomatique ? c.automatique : std::min(choix, c.max));
            EXPECT_EQ(fenetre->size(), QSize(178, 438) * fenetre->Zoom());
            EXPECT_TRUE(fenetre->width() <= zone.width() && fenetre->height() <= zone.height());
        }
    }
}

// The zoom adds one picture the size of the window to the installed skin's (its background);
// the sprites and icons stay as installed at every factor. Enlarged, the 69 sprites alone
// would cost the square of the factor.
TEST_F(FixtureFenetre, AZoomAddsNoMoreThanOneWindowSizedPicture) {
    ASSERT_NO_FATAL_FAILURE(surEcran("2160"));
    const SkinInstalle& installe = fenetre->skin();
    for (int k : {2, 3, 4}) {
        SCOPED_TRACE(k);
        fenetre->DefinirChoixZoom(k);
        const SkinInstalle& montre = fenetre->vue().skin();
        ASSERT_EQ(montre.zoom, k);
        qint64 ajoute = 0;
        const auto compter = [&](const QImage& image, const QImage& base) {
            if (image.cacheKey() != base.cacheKey()) ajoute += image.sizeInBytes();
        };
        compter(montre.bitmap, installe.bitmap);
        for (std::size_t i = 0; i < montre.spritesCases.size(); ++i)
            compter(montre.spritesCases[i], installe.spritesCases[i]);
        for (std::size_t i = 0; i < montre.imagesIcones.size(); ++i)
            compter(montre.imagesIcones[i], installe.imagesIcones[i]);
        EXPECT_LE(ajoute, qint64(178 * k) * (438 * k) * 4);
    }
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
