// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of what the window draws: cells and sprites, one-cell repaints, counters, the clock.
#include "tests/display/fenetre/FixtureFenetre.h"

#include <QPainter>
#include <QPaintEvent>
#include <QSignalSpy>
#include <QTest>
#include <vector>

using namespace joyfall;
using namespace joyfall::test;

namespace {

struct CasCase {
    const char* nom;
    int x, y;
    CodeCase code;
    int colonne; // sprite column (the colour), unused when ligne < 0
    int ligne;   // sprite row, -1 for background only
};

// Gathers what the window paints, from its construction to its end.
struct EspionPeinture : QObject {
    explicit EspionPeinture(QWidget* w) : fenetre(w) { fenetre->installEventFilter(this); }
    ~EspionPeinture() override { fenetre->removeEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) peint += static_cast<QPaintEvent*>(e)->region();
        return false;
    }
    QWidget* fenetre;
    QRegion peint;
};

class DessinCase : public FixtureFenetre, public ::testing::WithParamInterface<CasCase> {};

// Each cell first holds a sprite, so a code showing only the background must wipe it.
TEST_P(DessinCase, ShowsTheBackgroundAndTheSpriteWithRedTransparent) {
    const CasCase& c = GetParam();
    fenetre->jeu().InitImg(c.x, c.y, 31);
    fenetre->jeu().InitImg(c.x, c.y, c.code);
    EXPECT_EQ(fenetre->jeu().Etat().Grille(c.x, c.y), c.code);
    EXPECT_EQ(zoneEcran(*fenetre, rectCase(c.x, c.y)), caseAttendue(c.x, c.y, c.colonne, c.ligne));
}

INSTANTIATE_TEST_SUITE_P(
    Fenetre, DessinCase,
    ::testing::Values(
        CasCase{"vide", 3, 5, CaseVide, 0, -1}, CasCase{"mur", 4, 6, CaseMur, 0, -1},
        CasCase{"inconnu", 5, 7, 47, 0, -1}, CasCase{"seule", 4, 9, 30, 3, 0},
        CasCase{"gauche", 1, 1, 11, 1, 1}, CasCase{"haut", 6, 10, 22, 2, 2},
        CasCase{"droite", 2, 2, 13, 1, 3}, CasCase{"bas", 8, 18, 24, 2, 4},
        CasCase{"alarme", 5, 12, 61, 1, 5}, CasCase{"bouffee", 7, 3, 89, 3, 13},
        CasCase{"smiley1", 2, 7, -21, 2, 14}, CasCase{"smiley5", 3, 8, -15, 1, 18},
        CasCase{"smiley9", 6, 3, -39, 3, 22},
        // The next-piece box: faces 5..9 and clearing frames show only the background.
        CasCase{"apercuDemi", 1, LigneApercu, 23, 2, 3},
        CasCase{"apercuSmiley", 2, LigneApercu, -13, 1, 16},
        CasCase{"apercuSmiley4", 1, LigneApercu, -34, 3, 17},
        CasCase{"apercuSmiley7", 2, LigneApercu, -17, 0, -1},
        CasCase{"apercuEffacement", 1, LigneApercu, 65, 0, -1},
        CasCase{"apercuVide", 2, LigneApercu, CaseVide, 0, -1}),
    [](const auto& cas) { return std::string(cas.param.nom); });

// One InitImg announces exactly its own cell, and the next paint covers nothing more.
TEST_F(FixtureFenetre, InitImgRepaintsOnlyItsCell) {
    fenetre->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fenetre.get()));
    QApplication::processEvents();

    EspionPeinture espion(fenetre.get());
    const QRegion& peint = espion.peint;

    QSignalSpy zones(fenetre.get(), &FenetreJeu::zoneRedessinee);
    const QImage avant = fenetre->vue().ecran();
    fenetre->jeu().InitImg(3, 5, -22);
    ASSERT_EQ(zones.count(), 1);
    EXPECT_EQ(zones.at(0).at(0).toRect(), rectCase(3, 5));
    EXPECT_EQ(horsZone(fenetre->vue().ecran(), rectCase(3, 5)), horsZone(avant, rectCase(3, 5)));

    ASSERT_TRUE(QTest::qWaitFor([&] { return !peint.isEmpty(); }, 5000))
        << "the cell was never painted";
    EXPECT_EQ(peint, QRegion(rectCase(3, 5)));

    zones.clear();
    fenetre->jeu().InitImg(1, LigneApercu, 12);
    ASSERT_EQ(zones.count(), 1);
    EXPECT_EQ(zones.at(0).at(0).toRect(), rectCase(1, LigneApercu));
}

// Nothing in the window shows the keyboard focus: losing and taking it back repaints nothing
// (a cell changed after it is the only thing painted).
TEST_F(FixtureFenetre, AFocusChangeRepaintsNothing) {
    fenetre->show();
    fenetre->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre.get()));
    QApplication::processEvents();
    ASSERT_TRUE(fenetre->hasFocus());

    EspionPeinture espion(fenetre.get());
    const QRegion& peint = espion.peint;
    fenetre->clearFocus();
    fenetre->setFocus();
    ASSERT_TRUE(fenetre->hasFocus());
    fenetre->jeu().InitImg(3, 5, -22);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !peint.isEmpty(); }, 5000))
        << "the cell was never painted";
    QApplication::processEvents();
    EXPECT_EQ(peint, QRegion(rectCase(3, 5)));
}

TEST_F(FixtureFenetre, AnEdgeCellIsStoredButShowsNothing) {
    QSignalSpy zones(fenetre.get(), &FenetreJeu::zoneRedessinee);
    const QImage avant = fenetre->vue().ecran();
    const std::vector<QPoint> bords{{0, 5}, {9, 1}, {4, 0}, {4, 19}, {0, 0}, {9, 19}};
    for (const QPoint& b : bords) {
        fenetre->jeu().InitImg(b.x(), b.y(), 11);
        EXPECT_EQ(fenetre->jeu().Etat().Grille(b.x(), b.y()), 11);
    }
    EXPECT_EQ(zones.count(), 0);
    EXPECT_EQ(fenetre->vue().ecran(), avant);
}

// A skin with other cell sizes puts cells at multiples of them from the board's corner.
TEST_F(FixtureFenetre, CellsFollowTheSkinsCellSize) {
    const auto skin =
        installerDepuisOctets(SkinDefaut::instance().octets, "[Smilies]\nWidth=16\nHeight=17\n");
    ASSERT_TRUE(skin.has_value());
    fenetre->AppliquerSkin(*skin);
    QSignalSpy zones(fenetre.get(), &FenetreJeu::zoneRedessinee);
    fenetre->jeu().InitImg(3, 5, 11);
    fenetre->jeu().InitImg(2, LigneApercu, 11);
    ASSERT_EQ(zones.count(), 2);
    const QPoint jeu = skin->paintBoxJeu.topLeft(), suivant = skin->paintBoxSuivant.topLeft();
    EXPECT_EQ(zones.at(0).at(0).toRect(), QRect(jeu + QPoint(32, 68), QSize(16, 17)));
    EXPECT_EQ(zones.at(1).at(0).toRect(), QRect(suivant + QPoint(16, 0), QSize(16, 17)));
}

// A board reaching past the bitmap's right edge: the part of a cell beyond it is black under
// the sprite, as the painter leaves it, and the part within shows the skin.
TEST_F(FixtureFenetre, ACellAtTheBitmapsEdgeIsBlackBeyondIt) {
    const auto skin = installerDepuisOctets(SkinDefaut::instance().octets,
                                            "[Form]\nWidth=300\n[Game]\nLeft=200\n");
    ASSERT_TRUE(skin.has_value());
    ASSERT_EQ(skin->bitmap.width(), 236);
    fenetre->AppliquerSkin(*skin);
    for (const auto& [x, code] : std::vector<std::pair<int, CodeCase>>{{2, 11}, {2, CaseVide}}) {
        SCOPED_TRACE(code);
        fenetre->jeu().InitImg(x, 4, code);
        const QRect cellule(skin->paintBoxJeu.topLeft() + QPoint(19 * (x - 1), 19 * 3),
                            QSize(19, 19));
        ASSERT_LT(cellule.left(), 236);
        ASSERT_GT(cellule.right(), 236);
        QImage attendu(cellule.size(), QImage::Format_ARGB32_Premultiplied);
        attendu.fill(Qt::black);
        QPainter p(&attendu);
        p.drawImage(QPoint(0, 0), skin->bitmap, cellule);
        if (const QImage* sprite = skin->spritePourCode(code)) p.drawImage(0, 0, *sprite);
        p.end();
        EXPECT_EQ(rgb(fenetre->vue().ecran().copy(cellule)), rgb(attendu));
        EXPECT_EQ(rgb(fenetre->vue().ecran()).pixel(cellule.topRight()), qRgb(0, 0, 0));
    }
}

// A full repaint shows the stored board and every icon in its normal image, whatever an icon
// showed before.
TEST_F(FixtureFenetre, AFullRepaintResetsTheIconsToNormal) {
    const DescriptionSkin d;
    fenetre->jeu().InitImg(2, 4, 21);
    fenetre->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fenetre.get()));
    fenetre->icones().Survoler(IconeMenu);
    fenetre->icones().Enfoncer(IconeQuit);
    ASSERT_EQ(fenetre->icones().Etat(IconeMenu), IconeSurvolee);
    ASSERT_EQ(fenetre->icones().Etat(IconeQuit), IconeEnfoncee);

    const QImage image = rgb(fenetre->grab().toImage());
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(fenetre->icones().Etat(i), IconeNormale);
        const IconeDescription& ic = d.icones[i];
        const QImage normale =
            SkinDefaut::instance().brut.copy(ic.normal.left, ic.normal.top, ic.width, ic.height);
        EXPECT_EQ(image.copy(ic.jeu.left, ic.jeu.top, ic.width, ic.height), normale);
    }
    EXPECT_EQ(image.copy(rectCase(2, 4)), caseAttendue(2, 4, 2, 1));
}

TEST_F(FixtureFenetre, AnIconShowsTheImageOfItsState) {
    const DescriptionSkin d;
    fenetre->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fenetre.get()));
    const IconeDescription& ic = d.icones[IconeReduce];
    QWidget* icone = fenetre->icones().Widget(IconeReduce);
    const QImage& brut = SkinDefaut::instance().brut;
    fenetre->icones().Survoler(IconeReduce);
    EXPECT_EQ(rgb(icone->grab().toImage()),
              brut.copy(ic.survol.left, ic.survol.top, ic.width, ic.height));
    fenetre->icones().Enfoncer(IconeReduce);
    EXPECT_EQ(rgb(icone->grab().toImage()),
              brut.copy(ic.clic.left, ic.clic.top, ic.width, ic.height));
}

// ---------------------------------------------------------------------------------------------
// Counters

TEST_F(FixtureFenetre, ACounterIsCentredInItsBox) {
    const DescriptionSkin d;
    const QRect boite(d.score.left, d.score.top, d.score.width, d.score.height);
    for (int score : {7, 450, 98765}) {
        SCOPED_TRACE(score);
        fenetre->jeu().EtatModifiable().Score = score;
        fenetre->vue().AfficherScore();
        const QRect encre = encreDans(*fenetre, boite);
        ASSERT_FALSE(encre.isEmpty());
        const int gauche = encre.left() - boite.left();
        const int droite = boite.right() - encre.right();
        EXPECT_LE(std::abs(gauche - droite), 2) << gauche << " / " << droite;
    }
}

// A value wider than its box starts left of it and is cut at both edges; nothing outside the
// box changes.
TEST_F(FixtureFenetre, ACounterTooWideIsDrawnSmallerInItsBox) {
    const DescriptionSkin d;
    const QRect boite(d.score.left, d.score.top, d.score.width, d.score.height);
    const QImage avant = fenetre->vue().ecran();
    // Wider than the box at the designed 13 px: drawn smaller, whole, and nothing outside.
    for (std::int32_t score : {999999999, 1999999999}) {
        SCOPED_TRACE(score);
        fenetre->jeu().EtatModifiable().Score = score;
        fenetre->vue().AfficherScore();
        EXPECT_LT(fenetre->vue().PoliceAffichee(AffichageScore).pixelSize(), 13);
        EXPECT_GE(fenetre->vue().PoliceAffichee(AffichageScore).pixelSize(), 7);
        const QRect encre = encreDans(*fenetre, boite);
        EXPECT_GT(encre.left(), boite.left());
        EXPECT_LT(encre.right(), boite.right());
        EXPECT_EQ(horsZone(fenetre->vue().ecran(), boite), horsZone(avant, boite));
    }
}

// The message box shows only the skin without a message, and its text in TextColor7 with one.
TEST_F(FixtureFenetre, TheMessageBoxShowsOnlyTheSkinWithoutAMessage) {
    const DescriptionSkin d;
    const QRect boite(d.message.left, d.message.top, d.message.width, d.message.height);
    auto& etat = fenetre->jeu().EtatModifiable();
    etat.Chrono = 3605;
    etat.EtatMessage = EtatMessage::Pause;
    fenetre->RedessinerTout();
    const QRect encre = encreDans(*fenetre, boite);
    ASSERT_FALSE(encre.isEmpty());
    // Drawn in TextColor7 (white), not the clock's TextColor6 (light grey, 191).
    int plusClair = 0;
    const QImage ecran = rgb(fenetre->vue().ecran());
    for (int y = encre.top(); y <= encre.bottom(); ++y)
        for (int x = encre.left(); x <= encre.right(); ++x)
            plusClair = std::max(plusClair, qGray(ecran.pixel(x, y)));
    EXPECT_GT(plusClair, 215);

    // The full repaint draws the clock first: the empty message box covers it again.
    etat.EtatMessage = EtatMessage::Aucun;
    fenetre->RedessinerTout();
    EXPECT_TRUE(encreDans(*fenetre, boite).isEmpty());
}

TEST(TexteChrono, HoursMinutesSeconds) {
    const std::vector<std::pair<std::int64_t, const char*>> cas{
        {0, "00:00"},          {65, "01:05"},         {599, "09:59"},      {3599, "59:59"},
        {3600, "1:00:00"},     {3605, "1:00:05"},     {36000, "10:00:00"}, {359999, "99:59:59"},
        {360000, "100:00:00"}, {999999, "277:46:39"}, {-5, "00:00"}};
    for (const auto& [secondes, texte] : cas)
        EXPECT_EQ(VuePlateau::TexteChrono(secondes).toStdString(), texte) << secondes;
}

} // namespace
