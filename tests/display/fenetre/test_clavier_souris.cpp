// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the keyboard translation and dispatch, the title-bar icons and dragging the window.
#include "display/TraductionTouches.h"
#include "tests/display/fenetre/FixtureFenetre.h"

#include <QMouseEvent>
#include <QTest>

using namespace joyfall;
using namespace joyfall::test;

namespace {

struct CasTouche {
    int cle;
    Qt::KeyboardModifiers mods;
    int code;
};

TEST(CodeToucheVirtuelle, TranslatesTheGameKeys) {
    const Qt::KeyboardModifiers pave = Qt::KeypadModifier;
    const std::vector<CasTouche> table{
        {Qt::Key_Left, {}, VK_LEFT},
        {Qt::Key_Right, {}, VK_RIGHT},
        {Qt::Key_Up, {}, VK_UP},
        {Qt::Key_Down, {}, VK_DOWN},
        // The pad with Num Lock: its digits; without: its arrows and Clear.
        {Qt::Key_2, pave, VK_NUMPAD2},
        {Qt::Key_4, pave, VK_NUMPAD4},
        {Qt::Key_5, pave, VK_NUMPAD5},
        {Qt::Key_6, pave, VK_NUMPAD6},
        {Qt::Key_8, pave, VK_NUMPAD8},
        {Qt::Key_Left, pave, VK_LEFT},
        {Qt::Key_Down, pave, VK_DOWN},
        {Qt::Key_Clear, pave, 12},
        // The same digits on the main row are not movement keys.
        {Qt::Key_2, {}, '2'},
        {Qt::Key_4, {}, '4'},
        {Qt::Key_8, Qt::ShiftModifier, '8'},
        {Qt::Key_F1, {}, VK_F1},
        {Qt::Key_F2, {}, VK_F2},
        {Qt::Key_F3, {}, VK_F3},
        {Qt::Key_F4, Qt::AltModifier, VK_F4},
        {Qt::Key_F5, {}, VK_F5},
        {Qt::Key_Escape, {}, VK_ESCAPE},
        {Qt::Key_Return, {}, VK_RETURN},
        {Qt::Key_Enter, pave, VK_RETURN},
        {Qt::Key_CapsLock, {}, VK_CAPITAL},
        {Qt::Key_NumLock, {}, VK_NUMLOCK},
        {Qt::Key_ScrollLock, {}, VK_SCROLL},
        {Qt::Key_A, {}, 'A'},
        {Qt::Key_Space, {}, ' '},
    };
    for (const CasTouche& c : table)
        EXPECT_EQ(CodeToucheVirtuelle(c.cle, c.mods), c.code)
            << "key 0x" << std::hex << c.cle << " mods 0x" << c.mods.toInt();

    // Keys without a code of their own still count as a key press (they start a level).
    const int autre = CodeToucheVirtuelle(Qt::Key_Eacute, {});
    EXPECT_NE(autre, 0);
    for (int vk : {VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN, VK_NUMPAD2, VK_NUMPAD4, VK_NUMPAD5,
                   VK_NUMPAD6, VK_NUMPAD8, VK_ESCAPE, VK_RETURN, VK_F1, VK_F2, VK_F3, VK_F4, VK_F5,
                   VK_CAPITAL, VK_NUMLOCK, VK_SCROLL})
        EXPECT_NE(autre, vk);
}

TEST(CodeToucheVirtuelle, ModifiersAndButtons) {
    EXPECT_EQ(ModificateursDepuisQt(Qt::ShiftModifier, Qt::NoButton), ModShift);
    EXPECT_EQ(ModificateursDepuisQt(Qt::ControlModifier | Qt::AltModifier, Qt::NoButton),
              ModCtrl | ModAlt);
    EXPECT_EQ(ModificateursDepuisQt(Qt::KeypadModifier, Qt::NoButton), 0u);
    EXPECT_EQ(
        ModificateursDepuisQt(Qt::NoModifier, Qt::LeftButton | Qt::RightButton | Qt::MiddleButton),
        ModBoutonGauche | ModBoutonDroit | ModBoutonMilieu);
}

// Keys reach the game through the window: the first key starts the level, then the moves
// follow the translation and the single-modifier filter.
class ClavierInPlay : public FixtureFenetreActive {
protected:
    void touche(int cle, Qt::KeyboardModifiers mods = {}) {
        QTest::keyClick(fenetre.get(), Qt::Key(cle), mods);
    }
};

TEST_F(ClavierInPlay, TheFirstKeyStartsTheLevelThenTheArrowsMove) {
    const auto& etat = fenetre->jeu().Etat();
    touche(Qt::Key_Left);
    EXPECT_FALSE(etat.EnPause);
    EXPECT_TRUE(etat.NiveauDemarre);
    // The scheduler runs from the event loop: the piece enters the well by itself.
    ASSERT_TRUE(QTest::qWaitFor([&] { return etat.PieceY >= 1; }, 5000))
        << "the piece never entered the well";

    struct Coup {
        int cle;
        Qt::KeyboardModifiers mods;
        int dx;
    };
    const std::vector<Coup> coups{
        {Qt::Key_Left, {}, -1},
        {Qt::Key_Left, Qt::ShiftModifier, 0},
        {Qt::Key_Right, Qt::ControlModifier, 0},
        {Qt::Key_Left, Qt::ShiftModifier | Qt::ControlModifier, -1},
        {Qt::Key_6, Qt::KeypadModifier, +1},
        {Qt::Key_6, {}, 0},
        {Qt::Key_Right, Qt::KeypadModifier, +1},
        {Qt::Key_4, Qt::KeypadModifier, -1},
    };
    for (const Coup& c : coups) {
        const int avant = etat.PieceX;
        touche(c.cle, c.mods);
        EXPECT_EQ(etat.PieceX, avant + c.dx) << "key 0x" << std::hex << c.cle;
    }

    // Down drops the piece: one row now and the fast fall.
    const int ligne = etat.PieceY;
    touche(Qt::Key_Down);
    EXPECT_EQ(etat.PieceY, ligne + 1);
    EXPECT_EQ(fenetre->jeu().Minuteries().Intervalle(Minuterie::Jeu), IntervalleChuteRapide);

    touche(Qt::Key_F1); // pause with the menu
    EXPECT_TRUE(etat.EnPause);
    EXPECT_TRUE(fenetre->panneau);
    touche(Qt::Key_Return); // Enter resumes from the menu
    EXPECT_FALSE(etat.EnPause);
    EXPECT_FALSE(fenetre->panneau);
}

// A window given no panels and no store (SansPanneaux) runs the command keys itself: F1
// pauses the game, Escape hides it.
TEST(FenetreSansPanneaux, RunsTheCommandKeysItself) {
    application();
    FenetreJeu fenetre(1234);
    fenetre.AppliquerSkin(SkinDefaut::instance().installe);
    fenetre.panique().DefinirZoneDisponible(false);
    const EtatJeu& etat = fenetre.jeu().Etat();
    fenetre.jeu().InitJeu(false, 0, 0);
    fenetre.jeu().FormKeyDown(VK_LEFT, 0); // starts the level
    ASSERT_FALSE(etat.EnPause);
    EXPECT_TRUE(fenetre.jeu().FormKeyDown(VK_F1, 0));
    EXPECT_TRUE(etat.EnPause);
    EXPECT_TRUE(fenetre.jeu().FormKeyDown(VK_ESCAPE, 0));
    EXPECT_TRUE(fenetre.panique().EnPanique());
}

TEST_F(ClavierInPlay, LockKeysDoNotStartTheLevel) {
    for (int cle : {Qt::Key_CapsLock, Qt::Key_NumLock, Qt::Key_ScrollLock}) touche(cle);
    touche(Qt::Key_A, Qt::ShiftModifier);
    EXPECT_TRUE(fenetre->jeu().Etat().EnPause);
    touche(Qt::Key_A);
    EXPECT_FALSE(fenetre->jeu().Etat().EnPause);
}

// ---------------------------------------------------------------------------------------------
// Mouse: icons and dragging

void envoyer(QWidget* w, QEvent::Type type, QPoint global, Qt::MouseButton bouton,
             Qt::MouseButtons boutons) {
    const QPointF local = w->mapFromGlobal(QPointF(global));
    QMouseEvent e(type, local, QPointF(global), bouton, boutons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

class Mouse : public FixtureFenetre {
protected:
    void SetUp() override {
        FixtureFenetre::SetUp();
        fenetre->move(300, 200);
        fenetre->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fenetre.get()));
        ASSERT_TRUE(attendrePosition(QPoint(300, 200)));
    }
    QPoint global(QPoint local) const { return fenetre->mapToGlobal(local); }
    QWidget* icone(int i) const { return fenetre->icones().Widget(i); }
    // The window manager may place the window a little later than asked.
    ::testing::AssertionResult attendrePosition(QPoint attendue) const {
        if (QTest::qWaitFor([&] { return fenetre->pos() == attendue; }, 5000))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "window at (" << fenetre->pos().x() << ", " << fenetre->pos().y()
               << "), expected (" << attendue.x() << ", " << attendue.y() << ")";
    }
};

// Any button drags from the window surface, by the mouse's offset; a move without a button,
// or after the release, never moves it.
TEST_F(Mouse, DraggingMovesTheWindowByTheMouseOffset) {
    QPoint attendu(300, 200);
    for (Qt::MouseButton bouton : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        SCOPED_TRACE(bouton);
        const QPoint depart = global(QPoint(60, 200)); // over the board
        envoyer(fenetre.get(), QEvent::MouseButtonPress, depart, bouton, bouton);
        EXPECT_TRUE(fenetre->enDeplacement());
        envoyer(fenetre.get(), QEvent::MouseMove, depart + QPoint(30, -20), Qt::NoButton, bouton);
        envoyer(fenetre.get(), QEvent::MouseMove, depart + QPoint(-45, 25), Qt::NoButton, bouton);
        attendu += QPoint(-45, 25);
        ASSERT_TRUE(attendrePosition(attendu));
        envoyer(fenetre.get(), QEvent::MouseButtonRelease, depart + QPoint(-45, 25), bouton,
                Qt::NoButton);
        EXPECT_FALSE(fenetre->enDeplacement());
        envoyer(fenetre.get(), QEvent::MouseMove, depart + QPoint(10, 10), Qt::NoButton,
                Qt::NoButton);
        QApplication::processEvents();
        EXPECT_EQ(fenetre->pos(), attendu);
    }
}

// A drag lasts while a button is held: once a move comes with every button up (the release
// went elsewhere, or was lost), the window stays, even when a button is held again without a
// new press on the window.
TEST_F(Mouse, ADragEndsWhenAMoveComesWithNoButtonHeld) {
    const QPoint depart = global(QPoint(60, 200));
    envoyer(fenetre.get(), QEvent::MouseButtonPress, depart, Qt::LeftButton, Qt::LeftButton);
    envoyer(fenetre.get(), QEvent::MouseMove, depart + QPoint(10, 10), Qt::NoButton,
            Qt::LeftButton);
    ASSERT_TRUE(attendrePosition(QPoint(310, 210)));
    envoyer(fenetre.get(), QEvent::MouseMove, depart + QPoint(50, 50), Qt::NoButton, Qt::NoButton);
    EXPECT_FALSE(fenetre->enDeplacement());
    envoyer(fenetre.get(), QEvent::MouseMove, depart + QPoint(90, 90), Qt::NoButton,
            Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(fenetre->pos(), QPoint(310, 210));
}

TEST_F(Mouse, TheWindowCanLeaveTheScreen) {
    const QPoint depart = global(QPoint(20, 30));
    envoyer(fenetre.get(), QEvent::MouseButtonPress, depart, Qt::RightButton, Qt::RightButton);
    envoyer(fenetre.get(), QEvent::MouseMove, depart - QPoint(900, 700), Qt::NoButton,
            Qt::RightButton);
    ASSERT_TRUE(attendrePosition(QPoint(300 - 900, 200 - 700)));
}

// A press on an icon shows it pressed and never drags; a right-button click does nothing more.
TEST_F(Mouse, AnIconNeverDragsAndTheRightButtonDoesNothing) {
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const QPoint centre = icone(i)->mapToGlobal(QPoint(7, 7));
        envoyer(icone(i), QEvent::MouseMove, centre, Qt::NoButton, Qt::NoButton);
        EXPECT_EQ(fenetre->icones().Etat(i), IconeSurvolee);
        envoyer(icone(i), QEvent::MouseButtonPress, centre, Qt::RightButton, Qt::RightButton);
        EXPECT_EQ(fenetre->icones().Etat(i), IconeEnfoncee);
        EXPECT_FALSE(fenetre->enDeplacement());
        envoyer(icone(i), QEvent::MouseMove, centre + QPoint(40, 40), Qt::NoButton,
                Qt::RightButton);
        EXPECT_EQ(fenetre->icones().Etat(i), IconeSurvolee); // held: the icon keeps the mouse
        envoyer(icone(i), QEvent::MouseButtonRelease, centre, Qt::RightButton, Qt::NoButton);
        QApplication::processEvents();
        EXPECT_EQ(fenetre->pos(), QPoint(300, 200));
        EXPECT_TRUE(fenetre->isVisible());
        EXPECT_FALSE(fenetre->panique().EnPanique());
        EXPECT_FALSE(fenetre->panneau);
    }
}

TEST_F(Mouse, HoverMovesFromIconToIconAndTheSurfaceResetsThem) {
    envoyer(icone(IconeMenu), QEvent::MouseMove, icone(IconeMenu)->mapToGlobal(QPoint(3, 3)),
            Qt::NoButton, Qt::NoButton);
    envoyer(icone(IconeReduce), QEvent::MouseMove, icone(IconeReduce)->mapToGlobal(QPoint(3, 3)),
            Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(fenetre->icones().Etat(IconeMenu), IconeNormale);
    EXPECT_EQ(fenetre->icones().Etat(IconeReduce), IconeSurvolee);
    envoyer(fenetre.get(), QEvent::MouseMove, global(QPoint(80, 300)), Qt::NoButton, Qt::NoButton);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(fenetre->icones().Etat(i), IconeNormale);
}

// A left click on an icon runs its command: menu, panic, quit.
TEST_F(Mouse, ALeftClickOnAnIconRunsItsCommand) {
    fenetre->panique().DefinirZoneDisponible(false);
    QTest::mouseClick(icone(IconeMenu), Qt::LeftButton, {}, QPoint(7, 7));
    EXPECT_TRUE(fenetre->panneau);
    EXPECT_TRUE(fenetre->jeu().Etat().EnPause);
    QTest::mouseClick(icone(IconeMenu), Qt::LeftButton, {}, QPoint(7, 7));
    EXPECT_FALSE(fenetre->panneau);

    // Released outside the icon: no click.
    QTest::mousePress(icone(IconeQuit), Qt::LeftButton, {}, QPoint(7, 7));
    QTest::mouseRelease(icone(IconeQuit), Qt::LeftButton, {}, QPoint(40, 40));
    EXPECT_TRUE(fenetre->isVisible());

    QTest::mouseClick(icone(IconeReduce), Qt::LeftButton, {}, QPoint(7, 7));
    EXPECT_TRUE(fenetre->panique().EnPanique());
    fenetre->PanicDesactiver();

    QTest::mouseClick(icone(IconeQuit), Qt::LeftButton, {}, QPoint(7, 7));
    EXPECT_FALSE(fenetre->isVisible());
}

} // namespace
