// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window records the game it plays: keys at the times the player pressed them, the level's
// set-up and its waits, the focus lost, the window hidden; the recording replays headless to the
// same end.
#include "rules/Relecture.h"
#include "tests/display/fenetre/FixtureFenetre.h"

#include <QApplication>
#include <QTest>
#include <QThread>

using namespace joyfall;
using namespace joyfall::test;

namespace {

class EnregistrementFenetre : public FixtureFenetre {
protected:
    void SetUp() override {
        FixtureFenetre::SetUp();
        fenetre->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fenetre.get()));
        fenetre->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre.get()));
    }
    void Touche(Qt::Key cle, int ms) {
        QTest::keyClick(fenetre.get(), cle);
        QTest::qWait(ms);
    }
    const EtatJeu& etat() const { return fenetre->jeu().Etat(); }
};

// Nothing of the desktop's timing reaches play: the recording, replayed on a virtual clock,
// ends where the window's game stands, whatever the machine's load did to the real times.
TEST_F(EnregistrementFenetre, AGamePlayedInTheWindowReplaysToWhereItStands) {
    // A key pressed while the level's smileys are placed, 50 ms apart: it pauses with the menu.
    QTimer::singleShot(60, fenetre.get(),
                       [this] { QTest::keyClick(fenetre.get(), Qt::Key_Return); });
    fenetre->jeu().InitJeu(false, 9, 500); // level 10: 50 smileys, over a second of waits
    ASSERT_TRUE(fenetre->panneau) << "the key pressed during the set-up was not taken";
    Touche(Qt::Key_Return, 700); // resume; the first piece enters
    for (Qt::Key cle : {Qt::Key_Left, Qt::Key_Left, Qt::Key_Up, Qt::Key_Down, Qt::Key_Right,
                        Qt::Key_Down, Qt::Key_Up, Qt::Key_Right, Qt::Key_Down})
        Touche(cle, 90);
    ASSERT_GT(etat().Score + etat().PieceY + etat().SmileysRestants, 0);

    // Another window takes the focus: the clock pauses the game within a second.
    QWidget autre;
    autre.show();
    autre.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return etat().EnPause; }, 3000))
        << "the game did not pause when the window lost the focus";
    // Hidden while paused, the clock sleeps; shown again and resumed, it goes on.
    fenetre->hide();
    QTest::qWait(1200);
    fenetre->show();
    fenetre->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre.get()));
    Touche(Qt::Key_F1, 50);
    ASSERT_FALSE(etat().EnPause);
    for (Qt::Key cle : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Left, Qt::Key_Down, Qt::Key_Down})
        Touche(cle, 120);
    QTest::qWait(700);

    SessionJeu& session = fenetre->session();
    session.enregistreur().Interrompre(fenetre->jeu());
    ASSERT_TRUE(session.DernierePartie());
    const Enregistrement& e = *session.DernierePartie();
    EXPECT_GE(e.entrees.size(), 17u);
    const Verification v = VerifierEnregistrement(e);
    EXPECT_TRUE(v.Concorde()) << "the replay ended at " << v.obtenue.instant << " ms with "
                              << v.obtenue.score << " points and " << v.obtenue.chrono
                              << " s, the game at " << e.fin.instant << " ms with " << e.fin.score
                              << " points and " << e.fin.chrono << " s";
    // What the check compares was taken from the window's game: its end is the game's own.
    EXPECT_EQ(e.fin.score, etat().Score);
    EXPECT_EQ(e.fin.chrono, etat().Chrono);
    EXPECT_GE(etat().Chrono, 2);
    bool focusPerdu = false;
    for (const ReponsePartie& r : e.reponses)
        focusPerdu = focusPerdu || (r.question == Question::FenetreActive && r.valeur == 0);
    EXPECT_TRUE(focusPerdu) << "the focus lost is not in the recording";
}

// The rules take an input at the time it comes, after the ticks due before it, not at the time
// of the last tick; a wait lasts exactly its time for the rules, however long it took, and a key
// handled during it is taken before its end, as a replay will take it.
TEST_F(EnregistrementFenetre, InputsAndWaitsKeepTheirTimes) {
    SessionJeu& session = fenetre->session();
    const Ordonnanceur& ordo = fenetre->jeu().Minuteries();
    fenetre->jeu().Minuteries().Arreter(Minuterie::Anim); // no tick of its own meanwhile
    fenetre->jeu().InitJeu(false, 0, 0);
    QTest::qWait(300);
    const std::int64_t avant = session.Maintenant();
    QTest::keyClick(fenetre.get(), Qt::Key_Space);
    const std::int64_t espace = ordo.Maintenant();
    EXPECT_GE(espace, avant) << "the key was taken at the time of the last tick";

    // The key's handling comes 80 ms into a wait of 30.
    QTimer::singleShot(0, fenetre.get(), [this] {
        QThread::msleep(80);
        QTest::keyClick(fenetre.get(), Qt::Key_Left);
    });
    session.Delay(30);
    EXPECT_EQ(ordo.Maintenant(), espace + 30);
    const std::vector<EntreePartie>& entrees = session.enregistreur().Courant().entrees;
    ASSERT_GE(entrees.size(), 3u);
    EXPECT_EQ(entrees.back().a, VK_LEFT);
    EXPECT_EQ(entrees.back().instant - entrees[entrees.size() - 2].instant, 29);
}

} // namespace
