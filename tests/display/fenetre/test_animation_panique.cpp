// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the smiley animation in both modes, and of hiding and restoring the game (panic).
#include "tests/display/fenetre/FixtureFenetre.h"

#include <functional>
#include <QPaintEvent>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <vector>

using namespace joyfall;
using namespace joyfall::test;

namespace {

class Animation : public FixtureFenetre {
protected:
    void appliquerMode(bool aleatoire, int intervalle = 100) {
        SkinInstalle skin = SkinDefaut::instance().installe;
        skin.animAleatoire = aleatoire;
        skin.intervalleAnim = intervalle;
        fenetre->AppliquerSkin(skin);
    }

    // Every cell of the well a smiley; colours and faces vary with the place.
    void remplirDeSmileys() {
        for (int x = 1; x <= LargeurGrille; ++x)
            for (int y = 1; y <= HauteurGrille; ++y)
                fenetre->jeu().InitImg(x, y, -(10 * (1 + (x + y) % 3) + 1 + (x * y) % 9));
    }

    Grille grille() const { return fenetre->jeu().Etat().Grille; }
};

// With every cell a smiley each pick finds one, so a tick redraws exactly k cells.
TEST_F(Animation, AtRandomTheNumberOfChangesFollowsTheSmileysLeft) {
    appliquerMode(true);
    remplirDeSmileys();
    const std::vector<std::pair<int, int>> table{{0, 0},  {1, 1},  {2, 2},   {3, 2}, {4, 3},
                                                 {5, 3},  {6, 4},  {7, 4},   {8, 5}, {9, 5},
                                                 {10, 6}, {11, 6}, {144, 6}, {-3, 0}};
    for (const auto& [restants, k] : table) {
        SCOPED_TRACE(restants);
        fenetre->jeu().EtatModifiable().SmileysRestants = restants;
        QSignalSpy zones(fenetre.get(), &FenetreJeu::zoneRedessinee);
        const Grille avant = grille();
        fenetre->session().TimerAnimTimer();
        EXPECT_EQ(zones.count(), k);
        for (int x = 1; x <= LargeurGrille; ++x)
            for (int y = 1; y <= HauteurGrille; ++y) {
                const CodeCase a = avant(x, y), b = grille()(x, y);
                ASSERT_LT(b, 0);
                ASSERT_EQ(Couleur(a), Couleur(b)) << x << "," << y;
                ASSERT_GE(-b % 10, 1);
            }
    }
}

// A lone smiley on an otherwise empty board: only that cell ever changes, and only its face.
TEST_F(Animation, AtRandomALoneSmileyChangesOnlyItsFace) {
    appliquerMode(true);
    viderPuits();
    fenetre->jeu().InitImg(5, 14, -23);
    fenetre->jeu().InitImg(6, 14, 12);
    fenetre->jeu().EtatModifiable().SmileysRestants = 1;
    QSignalSpy zones(fenetre.get(), &FenetreJeu::zoneRedessinee);
    std::set<int> visages;
    for (int tick = 0; tick < 200; ++tick) {
        fenetre->session().TimerAnimTimer();
        visages.insert(-grille()(5, 14) % 10);
        ASSERT_EQ(Couleur(grille()(5, 14)), 2);
        ASSERT_EQ(grille()(6, 14), 12);
    }
    EXPECT_LE(zones.count(), 200);
    for (const QVariantList& z : zones) ASSERT_EQ(z.at(0).toRect(), rectCase(5, 14));
    EXPECT_GT(visages.size(), 3u); // the faces do move
    EXPECT_EQ(zoneEcran(*fenetre, rectCase(5, 14)),
              caseAttendue(5, 14, 2, 13 + (-grille()(5, 14) % 10)));
}

// Stepping: every smiley moves to its next face together, 9 wrapping to 1; nothing else moves.
TEST_F(Animation, SteppingMovesEverySmileyToItsNextFace) {
    appliquerMode(false);
    viderPuits();
    fenetre->jeu().InitImg(1, 18, -11);
    fenetre->jeu().InitImg(2, 18, -29);
    fenetre->jeu().InitImg(8, 1, -35);
    fenetre->jeu().InitImg(3, 18, 30);
    fenetre->jeu().InitImg(4, 18, 74);
    fenetre->jeu().InitImg(1, LigneApercu, -12);         // the preview is not animated
    fenetre->jeu().EtatModifiable().SmileysRestants = 0; // stepping ignores the count
    QSignalSpy zones(fenetre.get(), &FenetreJeu::zoneRedessinee);
    fenetre->session().TimerAnimTimer();
    EXPECT_EQ(zones.count(), 3);
    EXPECT_EQ(grille()(1, 18), -12);
    EXPECT_EQ(grille()(2, 18), -21);
    EXPECT_EQ(grille()(8, 1), -36);
    EXPECT_EQ(grille()(3, 18), 30);
    EXPECT_EQ(grille()(4, 18), 74);
    EXPECT_EQ(grille()(1, LigneApercu), -12);
    EXPECT_EQ(zoneEcran(*fenetre, rectCase(2, 18)), caseAttendue(2, 18, 2, 14));
    for (int tick = 1; tick < 9; ++tick) fenetre->session().TimerAnimTimer();
    EXPECT_EQ(grille()(1, 18), -11); // nine ticks: back to the first face
}

TEST_F(Animation, NothingMovesUnderAPanelOrWithoutSmileys) {
    for (bool aleatoire : {true, false}) {
        SCOPED_TRACE(aleatoire);
        appliquerMode(aleatoire);
        remplirDeSmileys();
        fenetre->jeu().EtatModifiable().SmileysRestants = 144;
        fenetre->panneau = true;
        QSignalSpy zones(fenetre.get(), &FenetreJeu::zoneRedessinee);
        const Grille avant = grille();
        fenetre->session().TimerAnimTimer();
        EXPECT_EQ(zones.count(), 0);
        EXPECT_EQ(grille(), avant);
        fenetre->panneau = false;
        fenetre->session().TimerAnimTimer();
        EXPECT_GT(zones.count(), 0); // moving again once the panel is gone

        viderPuits();
        fenetre->jeu().EtatModifiable().SmileysRestants = 0;
        zones.clear();
        fenetre->session().TimerAnimTimer();
        EXPECT_EQ(zones.count(), 0);
    }
}

// The skin's interval paces the animation timer; 0 stops it.
TEST_F(Animation, TheSkinsIntervalPacesTheAnimation) {
    appliquerMode(true, 50);
    const auto& ordo = fenetre->jeu().Minuteries();
    EXPECT_EQ(ordo.Intervalle(Minuterie::Anim), 50);
    EXPECT_TRUE(ordo.Actif(Minuterie::Anim));

    remplirDeSmileys();
    fenetre->jeu().EtatModifiable().SmileysRestants = 144;
    appliquerMode(true, 0);
    fenetre->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fenetre.get()));
    const Grille avant = grille();
    QTest::qWait(250); // an absence: a quarter second of the event loop moves no smiley
    EXPECT_EQ(grille(), avant);

    appliquerMode(true, 20);
    // The event loop drives the ticks.
    ASSERT_TRUE(QTest::qWaitFor([&] { return grille() != avant; }, 5000))
        << "no smiley moved in 5 s at a 20 ms interval";
}

// The cells a timer turn changes are painted together before the turn ends, without waiting
// for another pass of the event loop.
TEST_F(Animation, ATimerTurnPaintsItsCellsBeforeItEnds) {
    appliquerMode(false, 50);
    viderPuits();
    fenetre->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fenetre.get()));
    fenetre->jeu().Minuteries().Arreter(Minuterie::Chrono); // the turn below is the animation's
    fenetre->jeu().InitImg(2, 18, -11);
    fenetre->jeu().InitImg(7, 3, -25);
    QApplication::processEvents();
    // On a loaded machine the animation may have stepped already: one step on from here.
    const CodeCase avant = grille()(2, 18);

    struct Espion : QObject {
        std::vector<QRegion> peints;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint)
                peints.push_back(static_cast<QPaintEvent*>(e)->region());
            return false;
        }
    } espion;
    fenetre->installEventFilter(&espion);
    // The animation falls due on the session's clock, the real one; no event is processed
    // meanwhile.
    QThread::msleep(60);
    fenetre->session().PiloterMinuteries();
    fenetre->removeEventFilter(&espion);
    const int visage = -avant % 10 % 9 + 1;
    ASSERT_EQ(grille()(2, 18), -(10 + visage));
    ASSERT_EQ(espion.peints.size(), 1u);
    EXPECT_EQ(espion.peints[0], QRegion(rectCase(2, 18)) + rectCase(7, 3));
    EXPECT_EQ(rgb(fenetre->grab().toImage()).copy(rectCase(2, 18)),
              caseAttendue(2, 18, 1, 13 + visage));
}

// ---------------------------------------------------------------------------------------------
// Panic

class Panique : public FixtureFenetre {
protected:
    void SetUp() override {
        FixtureFenetre::SetUp();
        fenetre->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fenetre.get()));
    }
    bool animationsArretees() const {
        const auto& o = fenetre->jeu().Minuteries();
        return !o.Actif(Minuterie::Anim) && !o.Actif(Minuterie::Clgt);
    }
};

// Without a notification area the window goes to the taskbar instead of vanishing, and
// coming back from it ends the panic.
TEST_F(Panique, WithoutANotificationAreaTheWindowIsMinimized) {
    fenetre->panique().DefinirZoneDisponible(false);
    EXPECT_FALSE(fenetre->panique().ZoneDisponible());
    const bool pauseAvant = fenetre->jeu().Etat().EnPause;

    fenetre->Reduire();
    EXPECT_TRUE(fenetre->panique().EnPanique());
    EXPECT_TRUE(animationsArretees());
    ASSERT_TRUE(QTest::qWaitFor([&] { return fenetre->isMinimized(); }, 5000))
        << "the window did not go to the taskbar";
    EXPECT_EQ(fenetre->panique().Icone(), nullptr);

    fenetre->showNormal(); // given back from the taskbar
    ASSERT_TRUE(QTest::qWaitFor([&] { return !fenetre->panique().EnPanique(); }, 5000))
        << "coming back from the taskbar did not end the panic";
    EXPECT_FALSE(fenetre->isMinimized());
    EXPECT_TRUE(fenetre->isVisible());
    EXPECT_TRUE(fenetre->jeu().Minuteries().Actif(Minuterie::Anim));
    EXPECT_TRUE(fenetre->jeu().Minuteries().Actif(Minuterie::Clgt));
    EXPECT_EQ(fenetre->jeu().Etat().EnPause, pauseAvant); // restoring never resumes
}

TEST_F(Panique, PanicDesactiverBringsTheWindowBack) {
    // offscreen has no notification area: the same path as above, ended by PanicDesactiver.
    fenetre->jeu().InitJeu(false, 0, 0);
    fenetre->PanicActiver();
    EXPECT_TRUE(animationsArretees());
    fenetre->PanicDesactiver();
    EXPECT_FALSE(fenetre->panique().EnPanique());
    EXPECT_TRUE(fenetre->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !fenetre->isMinimized(); }, 5000))
        << "the window stayed minimized";
    EXPECT_FALSE(animationsArretees());
    EXPECT_TRUE(fenetre->jeu().Etat().EnPause); // the level's opening pause is kept

    fenetre->PanicDesactiver(); // a second restore does nothing
    EXPECT_FALSE(fenetre->panique().EnPanique());
}

// Hidden or minimised, the window does not wake the program: the animation and the blinking stop
// at once, the clock once the game is paused (its tick pauses a game left running). Shown again,
// they go on, the clock with no more than the time it had left.
TEST_F(Panique, HiddenOrMinimisedTheWindowWakesTheProgramNoMore) {
    const std::function<void(FenetreEssai&)> cacher[] = {
        [](FenetreEssai& f) { f.hide(); }, [](FenetreEssai& f) { f.showMinimized(); }};
    for (bool enJeu : {false, true})
        for (int maniere = 0; maniere < 2; ++maniere) {
            SCOPED_TRACE(testing::Message() << (maniere ? "minimised" : "hidden")
                                            << (enJeu ? ", game running" : ", game paused"));
            fenetre->jeu().InitJeu(false, 0, 0); // the level opens paused
            if (enJeu) fenetre->jeu().PauseDesactiver();
            const auto& o = fenetre->jeu().Minuteries();
            const int anim0 = fenetre->ticksAnimation;
            ASSERT_TRUE(QTest::qWaitFor([&] { return fenetre->ticksAnimation > anim0; }, 5000));
            ASSERT_TRUE(fenetre->session().PiloteArme());
            const std::int64_t chrono = fenetre->jeu().Etat().Chrono;

            cacher[maniere](*fenetre);
            ASSERT_TRUE(QTest::qWaitFor([&] { return !fenetre->session().PiloteArme(); }, 3000))
                << "a timer still runs while nobody sees the window";
            EXPECT_TRUE(fenetre->jeu().Etat().EnPause);
            EXPECT_EQ(o.ProchaineEcheance(), Ordonnanceur::Jamais);
            const std::int64_t chronoCache = fenetre->jeu().Etat().Chrono;
            EXPECT_LE(chronoCache - chrono, 1);
            const int anim = fenetre->ticksAnimation, clgt = fenetre->ticksClignotement;
            QTest::qWait(1100); // an absence: longer than any of the three intervals
            EXPECT_EQ(fenetre->ticksAnimation, anim);
            EXPECT_EQ(fenetre->ticksClignotement, clgt);
            EXPECT_EQ(fenetre->jeu().Etat().Chrono, chronoCache);
            EXPECT_FALSE(fenetre->session().PiloteArme());

            fenetre->showNormal();
            fenetre->session().ArmerPilote(); // what the loop does before it next sleeps
            EXPECT_TRUE(fenetre->session().PiloteArme());
            for (Minuterie m : {Minuterie::Anim, Minuterie::Clgt, Minuterie::Chrono}) {
                EXPECT_TRUE(o.Actif(m));
                EXPECT_FALSE(o.Gelee(m));
                EXPECT_GE(o.Echeance(m), o.Maintenant());
                EXPECT_LE(o.Echeance(m), o.Maintenant() + o.Intervalle(m));
            }
            ASSERT_TRUE(QTest::qWaitFor([&] { return fenetre->ticksAnimation > anim; }, 3000));
            ASSERT_TRUE(QTest::qWaitFor([&] { return fenetre->ticksClignotement > clgt; }, 3000));
            EXPECT_EQ(fenetre->jeu().Etat().Chrono, chronoCache); // still paused: no count
        }
}

// The Escape key is the panic key.
TEST_F(Panique, EscapeHidesTheGame) {
    fenetre->panique().DefinirZoneDisponible(false);
    QTest::keyClick(fenetre.get(), Qt::Key_Escape);
    EXPECT_TRUE(fenetre->panique().EnPanique());
    ASSERT_TRUE(QTest::qWaitFor([&] { return fenetre->isMinimized(); }, 5000))
        << "Escape did not hide the window";
}

} // namespace
