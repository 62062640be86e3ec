// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the board view on its own, without a window: what it composes from a game state and
// the skin, the areas it reports changed, and that the window shows exactly its picture.
#include "display/VuePlateau.h"
#include "display/Zoom.h"
#include "tests/display/fenetre/FixtureFenetre.h"

#include <QPainter>
#include <QTest>
#include <utility>
#include <vector>

using namespace joyfall;
using namespace joyfall::test;

namespace {

// The bare window's texts, so a view of its own speaks as the window does.
QString texteFrancais(EtatMessage etat) {
    return VuePlateau::TexteMessageFrancais(etat);
}

// A view of a state of its own with the default skin, composed once; it records what it
// reports from then on.
class FixtureVue : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(SkinDefaut::instance().brut.isNull());
        vue.DefinirSkin(SkinDefaut::instance().installe);
        vue.ComposerTout({});
        zones.clear();
    }

    EtatJeu etat;
    bool regrouper = false;
    std::vector<std::pair<QRect, bool>> zones; // each area reported, and whether it waits
    std::vector<QRegion> publiees;
    VuePlateau vue{etat,
                   RappelsVue{[this] { return regrouper; },
                              [this](const QRect& zone, bool regroupee) {
                                  zones.emplace_back(zone, regroupee);
                              },
                              [this](const QRegion& z) { publiees.push_back(z); }, texteFrancais},
                   false};
};

// A cell shows the sprite of what the grid holds over the skin, and reports only itself; a
// border cell is stored but drawn nowhere.
TEST_F(FixtureVue, ACellIsComposedFromTheGridAndReportsItsArea) {
    struct Cas {
        int x, y;
        CodeCase code;
        int colonne, ligne;
    };
    for (const Cas& c : {Cas{3, 5, 11, 1, 1}, Cas{8, 18, -21, 2, 14}, Cas{2, LigneApercu, 23, 2, 3},
                         Cas{4, 6, CaseVide, 0, -1}}) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " = " << c.code);
        zones.clear();
        etat.Grille.Placer(c.x, c.y, c.code);
        vue.DessinerCase(c.x, c.y);
        EXPECT_EQ(rgb(vue.ecran().copy(rectCase(c.x, c.y))),
                  caseAttendue(c.x, c.y, c.colonne, c.ligne));
        ASSERT_EQ(zones.size(), 1u);
        EXPECT_EQ(zones[0].first, rectCase(c.x, c.y));
        EXPECT_FALSE(zones[0].second);
    }
    zones.clear();
    const QImage avant = vue.ecran();
    etat.Grille.Placer(0, 5, 11);
    vue.DessinerCase(0, 5);
    EXPECT_TRUE(zones.empty());
    EXPECT_EQ(vue.ecran(), avant);
    EXPECT_TRUE(publiees.empty());
}

// While the window asks to regroup, areas wait and are published once, together.
TEST_F(FixtureVue, ChangedAreasWaitWhileRegroupingThenArePublishedTogether) {
    regrouper = true;
    etat.Grille.Placer(1, 1, 22);
    vue.DessinerCase(1, 1);
    etat.Score = 450;
    vue.AfficherScore();
    ASSERT_EQ(zones.size(), 2u);
    EXPECT_TRUE(zones[0].second);
    EXPECT_TRUE(zones[1].second);
    EXPECT_TRUE(publiees.empty());

    vue.PublierZones();
    ASSERT_EQ(publiees.size(), 1u);
    EXPECT_EQ(publiees[0], QRegion(rectCase(1, 1)) + vue.skin().paintBoxScore);
    vue.PublierZones(); // nothing left
    EXPECT_EQ(publiees.size(), 1u);

    // Outside the rules' timers an area is reported as it is drawn, and nothing waits.
    regrouper = false;
    vue.DessinerCase(1, 1);
    ASSERT_EQ(zones.size(), 3u);
    EXPECT_FALSE(zones[2].second);
    vue.PublierZones();
    EXPECT_EQ(publiees.size(), 1u);
}

// A counter shows the state's value in its box only; the message box shows the window's text
// for the state, and only the skin when that text is empty.
TEST_F(FixtureVue, CountersShowTheStateAndTheMessageTheWindowGives) {
    const SkinInstalle& skin = vue.skin();
    const QImage avant = vue.ecran();
    etat.Score = 98765;
    vue.AfficherScore();
    EXPECT_FALSE(encreDans(vue.ecran(), skin.paintBoxScore).isEmpty());
    EXPECT_EQ(horsZone(vue.ecran(), skin.paintBoxScore), horsZone(avant, skin.paintBoxScore));
    ASSERT_EQ(zones.size(), 1u);
    EXPECT_EQ(zones[0].first, skin.paintBoxScore);

    etat.EtatMessage = EtatMessage::Perdu;
    vue.AfficherMessage();
    EXPECT_FALSE(encreDans(vue.ecran(), skin.paintBoxMessage).isEmpty());
    etat.EtatMessage = EtatMessage::Aucun;
    vue.AfficherMessage();
    EXPECT_TRUE(encreDans(vue.ecran(), skin.paintBoxMessage).isEmpty());
}

// The picture shows what each cell and display was drawn with, not what the state holds since:
// the rules draw a cell when they are ready to show it, and a repaint of the screen in between
// must not show it early.
TEST_F(FixtureVue, ARepaintShowsWhatWasDrawnNotWhatTheStateHoldsSince) {
    const QImage avant = vue.ecran();
    etat.Grille.Placer(3, 5, 11);
    etat.Grille.Placer(1, LigneApercu, 23);
    etat.Score = 4321;
    EXPECT_EQ(vue.ecran(), avant);
    vue.DessinerCase(3, 5);
    EXPECT_EQ(rgb(vue.ecran().copy(rectCase(3, 5))), caseAttendue(3, 5, 1, 1));
    EXPECT_EQ(horsZone(vue.ecran(), rectCase(3, 5)), horsZone(avant, rectCase(3, 5)));
}

// Where two boxes overlap (the default skin's message box lies over the clock's), the one drawn
// last shows there, whichever it is.
TEST_F(FixtureVue, TheDisplayDrawnLastCoversTheOtherWhereTheyOverlap) {
    const SkinInstalle& skin = vue.skin();
    ASSERT_TRUE(skin.paintBoxMessage.intersects(skin.paintBoxChrono));
    etat.Chrono = 3599;
    vue.AfficherChrono();
    const QImage horloge = rgb(vue.ecran().copy(skin.paintBoxChrono));

    etat.EtatMessage = EtatMessage::Pause;
    vue.AfficherMessage();
    EXPECT_NE(rgb(vue.ecran().copy(skin.paintBoxChrono)), horloge);
    vue.AfficherChrono();
    EXPECT_EQ(rgb(vue.ecran().copy(skin.paintBoxChrono)), horloge);
    // An empty message clears its whole box, the clock's part too, until the clock is drawn.
    etat.EtatMessage = EtatMessage::Aucun;
    vue.AfficherMessage();
    EXPECT_TRUE(encreDans(vue.ecran(), skin.paintBoxMessage).isEmpty());
    vue.AfficherChrono();
    EXPECT_EQ(rgb(vue.ecran().copy(skin.paintBoxChrono)), horloge);
}

// Where the window cannot be shaped (Wayland), the outside of the outline is painted clear and
// the inside opaque.
TEST(VuePlateauSeule, OutsideTheOutlineIsClearOnATransparentWindow) {
    const SkinDefaut& defaut = SkinDefaut::instance();
    EtatJeu etat;
    VuePlateau vue(etat, RappelsVue{{}, {}, {}, texteFrancais}, true);
    // The default skin is a plain rectangle: an outline with sides and a corner cut, around the
    // board and the displays.
    SkinInstalle skin = defaut.installe;
    const QRegion contour = QRegion(8, 0, 162, 438) - QRect(0, 0, 40, 20);
    skin.contourFenetre = contour;
    vue.DefinirSkin(skin);
    vue.ComposerTout({});
    const QImage image = vue.ecran();
    ASSERT_FALSE(image.isNull());
    int dehors = 0, mauvais = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const bool dedans = contour.contains(QPoint(x, y));
            dehors += !dedans;
            mauvais += qAlpha(image.pixel(x, y)) != (dedans ? 255 : 0);
        }
    EXPECT_GT(dehors, 0);
    EXPECT_EQ(mauvais, 0);
}

// The whole picture of a game in play: the skin everywhere but in the cells and displays,
// every cell and the next piece from the grid, text in each display, at ×1 and ×2. The window
// on the same state shows that very picture, but where its own controls lie over it.
TEST(VuePlateauSeule, AFullCompositionIsWhatTheWindowShows) {
    const SkinDefaut& defaut = SkinDefaut::instance();
    FenetreEssai fenetre(77);
    fenetre.AppliquerSkin(defaut.installe);
    fenetre.jeu().InitJeu(false, 5, 0);
    fenetre.jeu().Minuteries().ArreterTout();
    const EtatJeu& etat = fenetre.jeu().Etat();
    ASSERT_EQ(etat.EtatMessage, EtatMessage::Pause);

    for (int k : {1, 2}) {
        SCOPED_TRACE(k);
        VuePlateau vue(etat, RappelsVue{{}, {}, {}, texteFrancais}, false);
        vue.DefinirSkin(SkinZoome(defaut.installe, k));
        vue.ComposerTout({});
        const QImage image = rgb(vue.ecran());
        ASSERT_EQ(image.size(), QSize(178, 438) * k);

        // The skin enlarged, in a picture without the bitmap file's colour space.
        QImage attendu(image.size(), QImage::Format_RGB32);
        QPainter(&attendu).drawImage(0, 0, AgrandirImage(defaut.brut, k));
        // Pieces: colour column, then their form's row; smileys: colour, then face 1..9 from
        // row 14.
        int smileys = 0;
        const auto poserCase = [&](int x, int y) {
            const CodeCase code = etat.Grille(x, y);
            ASSERT_TRUE(code == CaseVide || (code >= 11 && code <= 34 && code % 10 <= 4) ||
                        (code <= -11 && code >= -39 && -code % 10 >= 1))
                << x << "," << y << " = " << code;
            if (code == CaseVide) return;
            if (code < 0) ++smileys;
            const QImage cellule = code > 0 ? caseAttendue(x, y, code / 10, code % 10)
                                            : caseAttendue(x, y, -code / 10, 13 + -code % 10);
            QPainter(&attendu).drawImage(rectCase(x, y).topLeft() * k, AgrandirImage(cellule, k));
        };
        for (int x = 1; x <= LargeurGrille; ++x)
            for (int y = 1; y <= HauteurGrille; ++y) poserCase(x, y);
        ASSERT_GT(smileys, 0);
        ASSERT_GT(etat.Grille(1, LigneApercu), 0);
        poserCase(1, LigneApercu);
        poserCase(2, LigneApercu);
        const auto& s = vue.skin();
        // The clock's box lies under the message's: each display has ink over the skin, and
        // whatever the displays hold is taken from the picture.
        const QImage skinEtCases = attendu;
        for (const QRect& boite : {s.paintBoxNiveau, s.paintBoxSmileys, s.paintBoxScore,
                                   s.paintBoxChrono, s.paintBoxMessage}) {
            EXPECT_NE(image.copy(boite), skinEtCases.copy(boite)) << "no text in a display";
            QPainter(&attendu).drawImage(boite.topLeft(), image.copy(boite));
        }
        EXPECT_EQ(image, attendu);
        fenetre.DefinirChoixZoom(k);
        fenetre.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre));
        QImage montre = rgb(fenetre.grab().toImage());
        QImage compose = image;
        QRegion cache = QRegion(compose.rect()).subtracted(s.contourFenetre);
        for (QObject* o : fenetre.children())
            if (auto* w = qobject_cast<QWidget*>(o); w && w->isVisible()) cache += w->geometry();
        for (QImage* i : {&montre, &compose}) {
            QPainter p(i);
            p.setClipRegion(cache);
            p.fillRect(i->rect(), Qt::red);
        }
        EXPECT_EQ(montre, compose);
    }
}

} // namespace
