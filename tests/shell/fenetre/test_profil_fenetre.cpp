// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The player's keys (F6), the local hall of fame (F5) and the links in the program's real window.
#include "assets/Ressources.h"
#include "rules/Grille.h"
#include "shell/FenetrePrincipale.h"
#include "shell/panneaux/DialogueTouches.h"
#include "shell/panneaux/PanneauHallOfFame.h"
#include "shell/panneaux/PanneauMenu.h"
#include "shell/panneaux/PanneauSaisieRecord.h"
#include "shell/store/MagasinReglages.h"
#include "shell/testing/DialoguesTest.h"
#include "shell/textes/TextesProfil.h"
#include "tests/shell/panneaux/FixtureFenetrePrincipale.h"

#include <functional>
#include <gtest/gtest.h>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace joyfall {
namespace {

using namespace Qt::StringLiterals;

// Drives the program's main window with simulated keys and mouse clicks, then checks what the
// panels show, what the running game holds and what reached the settings store. A test seeds the
// store first, because the window it then creates starts from those values. creer gives a started,
// visible window and enJeu goes on until a piece can be moved. A restart is played by stopping and
// destroying one window and creating another over the same store. Pages and mails the window asks
// to open are collected in adresses_, where the tests read them.
class ProfilFenetreTest : public test::AvecFenetrePrincipale {
protected:
    // Set in the constructor, so it is in place before SetUp runs and before any window is
    // created.
    ProfilFenetreTest() { graine_ = 1234; }
    void SetUp() override {
        // The application object comes first, since no widget can exist without it. The language
        // is written after the base SetUp, and a test may overwrite it as long as it does so
        // before creating its window.
        test::application(nullptr);
        AvecFenetrePrincipale::SetUp();
        // French unless a test says otherwise (with nothing stored the system's language rules).
        ecrire(u"Configuration", u"Language", u"1"_s);
    }

    // Started and shown.
    std::unique_ptr<FenetrePrincipale> creer() {
        auto f = AvecFenetrePrincipale::creer();
        // EXPECT and not ASSERT, here and in enJeu: gtest's ASSERT macros return without a value,
        // which does not compile in a function returning a pointer.
        EXPECT_TRUE(f->Demarrer());
        f->fenetre().show();
        return f;
    }
    // Started, the level under way, the piece in the well.
    std::unique_ptr<FenetrePrincipale> enJeu() {
        auto f = creer();
        // Space starts the level on a fresh game. Whether the game then runs depends on what the
        // store held, hence the check that follows.
        QTest::keyClick(&f->fenetre(), Qt::Key_Space);
        // A restored game may open paused with its menu: Enter resumes it.
        if (f->fenetre().jeu().Etat().EnPause) QTest::keyClick(&f->fenetre(), Qt::Key_Return);
        // The callers compare the piece's column before and after a key, so a game still paused
        // here would look like a key that does nothing.
        EXPECT_FALSE(f->fenetre().jeu().Etat().EnPause);
        // The level's first piece waits a tick above the well.
        EXPECT_TRUE(QTest::qWaitFor([&] { return f->fenetre().jeu().Etat().PieceY >= 1; }, 2000));
        return f;
    }

    // F6, with `dans` run on the open dialog; the dialog must be closed by it.
    bool DialogueTouchesF6(FenetrePrincipale& f, std::function<void(DialogueTouches&)> dans) {
        bool vu = false;
        // Queued before the key press because the dialog is modal: keyClick does not return until
        // it closes, so the checks can only run from the dialog's own event loop. A false result
        // means that no keys dialog was found, which is why callers assert on it.
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<DialogueTouches*>(QApplication::activeModalWidget());
            if (!d) return;
            vu = true;
            dans(*d);
            if (d->isVisible()) d->reject(); // a failed check must not leave it open
        });
        QTest::keyClick(&f.fenetre(), Qt::Key_F6);
        return vu;
    }
    static void Choisir(DialogueTouches& d, ActionTouche action, Qt::Key cle,
                        Qt::KeyboardModifiers mods = Qt::NoModifier) {
        // The click puts the button in its waiting state, and the key then goes to that same
        // button. The choice stays in the dialog until Ok; rejecting the dialog drops it.
        QTest::mouseClick(d.bouton(action), Qt::LeftButton);
        QTest::keyClick(d.bouton(action), cle, mods);
    }
    static void Ok(DialogueTouches& d) {
        // The button is found by its standard role and not by its label, so this works in each
        // language.
        d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    }

    // The piece's column after a key press.
    static int Deplacement(FenetrePrincipale& f, Qt::Key cle,
                           Qt::KeyboardModifiers mods = Qt::NoModifier) {
        // Gives the difference and not the column, so tests need not know where the piece entered:
        // from column 5 to 4 is -1. The column is read again right after the key, with no event
        // loop turn in between. A piece against a wall also gives 0, so tests expecting a move
        // must leave it room.
        const int x = f.fenetre().jeu().Etat().PieceX;
        QTest::keyClick(&f.fenetre(), cle, mods);
        return f.fenetre().jeu().Etat().PieceX - x;
    }
};

// ---------------------------------------------------------------------------------------------
// Keys

TEST_F(ProfilFenetreTest, F6RemapsAMoveTheOldKeyStopsAndTheArrowsStay) {
    auto f = enJeu();
    bool enPause = false;
    ASSERT_TRUE(DialogueTouchesF6(*f, [&](DialogueTouches& d) {
        EXPECT_EQ(d.windowTitle(), textesProfil(1).titreTouches);
        EXPECT_EQ(d.bouton(ActionTouche::Gauche)->text(), u"←");
        // The dialog takes the focus: the game pauses with its menu, as with the other dialogs.
        enPause = QTest::qWaitFor([&] { return f->fenetre().jeu().Etat().EnPause; }, 2500);
        Choisir(d, ActionTouche::Gauche, Qt::Key_A);
        EXPECT_EQ(d.bouton(ActionTouche::Gauche)->text(), u"A");
        Ok(d);
    }));
    EXPECT_TRUE(enPause) << "the keys dialog did not pause the game";
    EXPECT_TRUE(f->panneaux().MenuVisible());
    EXPECT_EQ(lire(u"Keys", u"Left"), u"A") << "stored at once";
    QTest::keyClick(&f->fenetre(), Qt::Key_F1); // resume
    ASSERT_FALSE(f->fenetre().jeu().Etat().EnPause);

    // Left and right moves are mixed to keep the piece away from the walls. Counted from its
    // start, it stands at -1, 0, -1, 0, -1, then stays at -1 for the filtered key, then goes to -2
    // and back to -1.
    EXPECT_EQ(Deplacement(*f, Qt::Key_A), -1);
    EXPECT_EQ(Deplacement(*f, Qt::Key_Right), +1);
    EXPECT_EQ(Deplacement(*f, Qt::Key_Left), -1) << "the arrow keeps its move";
    EXPECT_EQ(Deplacement(*f, Qt::Key_6, Qt::KeypadModifier), +1);
    EXPECT_EQ(Deplacement(*f, Qt::Key_4, Qt::KeypadModifier), -1) << "so does the keypad";
    EXPECT_EQ(Deplacement(*f, Qt::Key_A, Qt::ShiftModifier), 0) << "the rules' filters apply";
    // Shift alone blocks the move while Shift with Control lets it through, so the new key is
    // filtered with its modifiers and not just matched by its code.
    EXPECT_EQ(Deplacement(*f, Qt::Key_A, Qt::ShiftModifier | Qt::ControlModifier), -1);
    EXPECT_EQ(Deplacement(*f, Qt::Key_Right), +1);

    // Another key for the same move: the old one no longer moves.
    ASSERT_TRUE(DialogueTouchesF6(*f, [&](DialogueTouches& d) {
        // Two actions are changed in one visit, and the single Ok applies both.
        Choisir(d, ActionTouche::Gauche, Qt::Key_S);
        Choisir(d, ActionTouche::Descente, Qt::Key_Z);
        Ok(d);
    }));
    QTest::keyClick(&f->fenetre(), Qt::Key_Return); // paused with the menu or not: play on
    if (f->fenetre().jeu().Etat().EnPause) QTest::keyClick(&f->fenetre(), Qt::Key_Return);
    ASSERT_FALSE(f->fenetre().jeu().Etat().EnPause);
    EXPECT_EQ(Deplacement(*f, Qt::Key_A), 0);
    EXPECT_EQ(Deplacement(*f, Qt::Key_S), -1);
    const int y = f->fenetre().jeu().Etat().PieceY;
    QTest::keyClick(&f->fenetre(), Qt::Key_Z);
    // The drop key has two effects: the piece goes down one row at once, and the game timer takes
    // the fast interval. Checking the row alone would not show the second.
    EXPECT_EQ(f->fenetre().jeu().Etat().PieceY, y + 1);
    EXPECT_EQ(f->fenetre().jeu().Minuteries().Intervalle(Minuterie::Jeu), IntervalleChuteRapide)
        << "the new drop key drops fast, as the down arrow does";

    // It survives a restart.
    f->Arreter();
    // The first window is gone before the second one is created, so the key found below can only
    // come from the store.
    f.reset();
    auto g = enJeu();
    EXPECT_EQ(g->profil().touches.touche(ActionTouche::Gauche), (ToucheJeu{Qt::Key_S, false}));
    EXPECT_EQ(Deplacement(*g, Qt::Key_S), -1);
    EXPECT_EQ(Deplacement(*g, Qt::Key_A), 0);
}

TEST_F(ProfilFenetreTest, F6RefusesReservedAndTakenKeysAndResetsToTheDefaults) {
    // Gives Left a key other than its default: it serves below as the taken key, and it leaves the
    // reset something to undo.
    ecrire(u"Keys", u"Left", u"A"_s);
    ecrire(u"Configuration", u"Language", u"2"_s);
    auto f = creer();
    ASSERT_TRUE(DialogueTouchesF6(*f, [&](DialogueTouches& d) {
        const TextesProfil& t = textesProfil(2);
        EXPECT_EQ(d.windowTitle(), t.titreTouches);
        // Kept before the click, which replaces the label with the prompt; Escape must bring this
        // text back.
        const QString attendue = d.bouton(ActionTouche::Droite)->text();
        QTest::mouseClick(d.bouton(ActionTouche::Droite), Qt::LeftButton);
        EXPECT_EQ(d.bouton(ActionTouche::Droite)->text(), t.appuyezTouche);
        // One click is enough for the whole loop, because a refused key leaves the button waiting
        // for the next one.
        for (Qt::Key cle : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_F1, Qt::Key_F2, Qt::Key_F3,
                            Qt::Key_F4, Qt::Key_F5, Qt::Key_F6, Qt::Key_Shift}) {
            QTest::keyClick(d.bouton(ActionTouche::Droite), cle);
            EXPECT_EQ(d.message()->text(), t.toucheReservee) << cle;
            EXPECT_EQ(d.Attente(), static_cast<int>(ActionTouche::Droite)) << "still waiting";
            EXPECT_TRUE(d.isVisible()) << "Enter must not close the dialog while it waits";
        }
        // A was stored for Left, so the message names action 0. The refusal keeps the button
        // waiting, so Up can follow without another click, and its message names action 2.
        QTest::keyClick(d.bouton(ActionTouche::Droite), Qt::Key_A);
        EXPECT_EQ(d.message()->text(), t.touchePrise.arg(t.actions[0]));
        QTest::keyClick(d.bouton(ActionTouche::Droite), Qt::Key_Up);
        EXPECT_EQ(d.message()->text(), t.touchePrise.arg(t.actions[2]));
        QTest::keyClick(d.bouton(ActionTouche::Droite), Qt::Key_Escape);
        EXPECT_EQ(d.Attente(), -1) << "Escape gives up waiting";
        EXPECT_TRUE(d.isVisible()) << "and does not close the dialog";
        EXPECT_EQ(d.bouton(ActionTouche::Droite)->text(), attendue);
        // After all the refusals, the dialog's own copy of the keys must still equal the
        // profile's.
        EXPECT_EQ(d.touches(), f->profil().touches);

        // The defaults first change only the dialog; the Ok below carries them to the profile and
        // the store.
        QTest::mouseClick(d.boutonDefaut(), Qt::LeftButton);
        EXPECT_EQ(d.bouton(ActionTouche::Gauche)->text(), u"←");
        Ok(d);
    }));
    EXPECT_EQ(f->profil().touches, TouchesJeu());
    // The store holds the key's name, while the button shows an arrow for the same key.
    EXPECT_EQ(lire(u"Keys", u"Left"), u"Left");

    // Cancel keeps the keys as they were.
    ASSERT_TRUE(DialogueTouchesF6(*f, [&](DialogueTouches& d) {
        Choisir(d, ActionTouche::Gauche, Qt::Key_Q);
        d.reject();
    }));
    EXPECT_EQ(f->profil().touches, TouchesJeu());
    EXPECT_EQ(lire(u"Keys", u"Left"), u"Left");
}

// ---------------------------------------------------------------------------------------------
// Hall of fame

TEST_F(ProfilFenetreTest, F5ShowsTheTableInTheGamesLanguageOverAPausedGame) {
    // The fields are score, level, date and time, and name. This line must show as 900 points,
    // level 9 and the date without its time.
    ecrire(u"HallOfFame", u"1", u"900|9|2026-03-01T12:00:00Z|Ana"_s);
    // A line that cannot be read is skipped and leaves no gap: the third stored line becomes row 2
    // and the third row stays hidden.
    ecrire(u"HallOfFame", u"2", u"damaged line"_s);
    // The name is percent-encoded, so %20%26%20 must be shown as " & ".
    ecrire(u"HallOfFame", u"3", u"450|4|2026-03-02T12:00:00Z|Bob%20%26%20Co"_s);
    const int cas[] = {1, 2, 3};
    for (const int langue : cas) {
        SCOPED_TRACE(langue);
        const TextesProfil& t = textesProfil(langue);
        // Written again on each pass, since the previous one ended after a click on another
        // language.
        ecrire(u"Configuration", u"Language", QString::number(langue));
        auto f = enJeu();
        QTest::keyClick(&f->fenetre(), Qt::Key_F5);
        ASSERT_TRUE(f->HallOfFameVisible());
        PanneauHallOfFame* p = f->panneauHallOfFame();
        EXPECT_TRUE(f->fenetre().jeu().Etat().EnPause);
        EXPECT_TRUE(f->panneaux().MenuVisible()) << "the menu waits beneath";
        EXPECT_EQ(p->geometry(), f->panneauMenu()->geometry());
        EXPECT_EQ(p->titre()->text(), t.titreHallOfFame);
        EXPECT_EQ(p->nom(0)->text(), u"1. Ana");
        EXPECT_EQ(p->score(0)->text(), u"900");
        // The date in ISO form, whatever the language.
        EXPECT_EQ(p->details(0)->text(), t.niveauDate.arg(9).arg(u"2026-03-01"_s));
        EXPECT_EQ(p->nom(1)->text(), u"2. Bob & Co");
        EXPECT_TRUE(p->nom(2)->isHidden());
        EXPECT_TRUE(p->vide()->isHidden());
        EXPECT_EQ(p->lienFermer()->text(), t.lienFermer);
        EXPECT_TRUE(p->lienWeb()->isHidden()) << "no page set";
        EXPECT_EQ(couleurTexte(p->titre()), f->fenetre().skin().couleursTexte[0]);
        EXPECT_LE(p->titre()->fontMetrics().horizontalAdvance(p->titre()->text()),
                  p->titre()->width())
            << "the title fits the board";

        // A language clicked meanwhile applies to the panel too.
        const int autre = langue == 1 ? 2 : 1;
        f->panneauMenu()->LangueClick(autre);
        EXPECT_EQ(p->titre()->text(), textesProfil(autre).titreHallOfFame);

        QTest::keyClick(&f->fenetre(), Qt::Key_F5);
        EXPECT_FALSE(f->HallOfFameVisible());
        EXPECT_TRUE(f->fenetre().jeu().Etat().EnPause) << "closing it leaves the game paused";
        QTest::keyClick(&f->fenetre(), Qt::Key_F5);
        QTest::keyClick(&f->fenetre(), Qt::Key_Escape);
        EXPECT_FALSE(f->HallOfFameVisible());
        EXPECT_FALSE(f->fenetre().panique().EnPanique())
            << "Escape over the table closes it, no panic";
        // Over the table Enter plays the chosen row back (these entries have no replay: the row
        // says so and the game stays paused); once it is closed, back on the paused board, any
        // key resumes.
        QTest::keyClick(&f->fenetre(), Qt::Key_F5);
        QTest::keyClick(&f->fenetre(), Qt::Key_Return);
        EXPECT_TRUE(f->fenetre().jeu().Etat().EnPause);
        EXPECT_TRUE(f->HallOfFameVisible());
        EXPECT_EQ(p->details(0)->text(), textesProfil(autre).sansRejeu);
        QTest::keyClick(&f->fenetre(), Qt::Key_F5);
        QTest::keyClick(&f->fenetre(), Qt::Key_Space);
        EXPECT_FALSE(f->fenetre().jeu().Etat().EnPause);
        EXPECT_FALSE(f->HallOfFameVisible()) << "play resumes without the table over it";
        EXPECT_TRUE(adresses_.isEmpty());
    }
}

TEST_F(ProfilFenetreTest, TheTablesWebLinkShowsOnlyWithAPage) {
    auto f = creer();
    f->LienHallOfFameClick(); // the menu's link does what F5 does
    ASSERT_TRUE(f->HallOfFameVisible());
    EXPECT_FALSE(f->panneauHallOfFame()->vide()->isHidden()) << "an empty table says so";
    EXPECT_EQ(f->panneauHallOfFame()->vide()->text(), u"Aucune partie pour l'instant");
    // The handler is called directly because the link is hidden; without a page set it must open
    // nothing.
    f->panneauHallOfFame()->LienHallOfFameWebClick();
    EXPECT_TRUE(adresses_.isEmpty());
    f->Arreter();
    f.reset();

    ecrire(u"Links", u"HallOfFame", u"https://scores.example.net/joyfall2"_s);
    auto g = creer();
    QTest::keyClick(&g->fenetre(), Qt::Key_F5);
    Lien* web = g->panneauHallOfFame()->lienWeb();
    EXPECT_FALSE(web->isHidden());
    EXPECT_EQ(web->text(), u"Records en ligne");
    QTest::mouseClick(web, Qt::LeftButton);
    EXPECT_EQ(adresses_, QList<QUrl>{QUrl(u"https://scores.example.net/joyfall2"_s)});
    QTest::mouseClick(g->panneauHallOfFame()->lienFermer(), Qt::LeftButton);
    EXPECT_FALSE(g->HallOfFameVisible());
}

// The rules lose the game: two lone halves block the entry, the next piece waits above it (a
// board play can leave, as the saves made on the way keep it).
void Perdre(FenetrePrincipale& f, int score) {
    // The state is set by hand, but the loss itself comes from FinPiece. The horizontal piece
    // needs both entry columns, and the halves placed in row 1 block them.
    f.fenetre().jeu().EtatModifiable().Score = score;
    f.fenetre().jeu().EtatModifiable().PieceY = 0;
    f.fenetre().jeu().EtatModifiable().PieceSens = SensHorizontal;
    f.fenetre().jeu().InitImg(EntreeX1, 1, 10);
    f.fenetre().jeu().InitImg(EntreeX2, 1, 20);
    f.fenetre().jeu().FinPiece();
    // In a helper, a failed ASSERT leaves only the helper; the calling test goes on.
    ASSERT_TRUE(f.fenetre().jeu().Etat().PartiePerdue);
}

TEST_F(ProfilFenetreTest, ALostGameEntersTheTableOnceUnderTheLastName) {
    ecrire(u"Record", u"Name", u"Ana"_s);
    // A best score well above 150 keeps this loss from being a record, so the entry is made at
    // once under the stored name.
    ecrire(u"Record", u"Score v1.7+", u"1000"_s);
    auto f = enJeu();
    Perdre(*f, 150);
    EXPECT_FALSE(f->panneaux().SaisieRecordVisible()) << "no record: no name asked";
    EXPECT_TRUE(lire(u"HallOfFame", u"1").startsWith(u"150|1|"));
    EXPECT_TRUE(lire(u"HallOfFame", u"1").endsWith(u"|Ana"));
    // Any key resumes the lost game and the loss is reported again: still one entry.
    QTest::keyClick(&f->fenetre(), Qt::Key_A);
    f->fenetre().jeu().FinPiece();
    EXPECT_TRUE(lire(u"HallOfFame", u"2").isEmpty());
    QTest::keyClick(&f->fenetre(), Qt::Key_F5);
    EXPECT_EQ(f->panneauHallOfFame()->nom(0)->text(), u"1. Ana");
}

TEST_F(ProfilFenetreTest, ARecordGameEntersUnderTheRecordPanelsName) {
    for (const bool parOk : {true, false}) {
        SCOPED_TRACE(parOk);
        ecrire(u"Record", u"Name", u"Ana"_s);
        // Put back on each pass so that 150 beats the best score both times.
        ecrire(u"Record", u"Score v1.7+", u"100"_s);
        {
            // A new game each time (the first one's lost game is kept by its pause).
            MagasinReglages m = magasin();
            // This store object is closed and its scope left before enJeu creates a window that
            // uses the same settings.
            m.effacerSection(u"HallOfFame");
            m.effacerSection(u"Sauvegarde v1.7+");
            m.fermer();
        }
        auto f = enJeu();
        Perdre(*f, 150);
        ASSERT_TRUE(f->panneaux().SaisieRecordVisible());
        EXPECT_TRUE(lire(u"HallOfFame", u"1").isEmpty()) << "it waits for the name";
        f->panneauSaisieRecord()->EditRecordNom()->setText(u"Zoé"_s);
        // The waiting entry can be completed in two ways: by confirming the panel, or by stopping
        // the program while the panel is open. Both must keep the name typed.
        if (parOk)
            f->panneauSaisieRecord()->LienSaisieRecordOKClick();
        else
            f->Arreter();
        // The name is stored as percent-encoded UTF-8, where é takes the two bytes C3 A9.
        EXPECT_TRUE(lire(u"HallOfFame", u"1").endsWith(u"|Zo%C3%A9"));
        EXPECT_TRUE(lire(u"HallOfFame", u"2").isEmpty());
        if (parOk) {
            // The next game that enters without a record takes that name.
            f->fenetre().jeu().InitJeu(false, 0, 0);
            QTest::keyClick(&f->fenetre(), Qt::Key_Space);
            // 120 stays below the 150 just made, so no name is asked for and the entry ranks
            // second.
            Perdre(*f, 120);
            EXPECT_TRUE(lire(u"HallOfFame", u"2").endsWith(u"|Zo%C3%A9"));
            EXPECT_TRUE(lire(u"HallOfFame", u"2").startsWith(u"120|"));
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Links

TEST_F(ProfilFenetreTest, LinksComeFromTheStoreAndAreInertWhenEmpty) {
    {
        auto f = creer();
        Lien* kestrin = f->panneauMenu()->lien("LienKestrin");
        EXPECT_FALSE(kestrin->actif());
        EXPECT_EQ(kestrin->cursor().shape(), Qt::ArrowCursor);
        f->panneauMenu()->LienKestrinClick();
        EXPECT_TRUE(adresses_.isEmpty());
        // The record mail: no recipient.
        f->fenetre().jeu().EtatModifiable().Score = 10;
        // The loss is set directly, without playing it, since only the panel's mail is tested
        // here.
        f->fenetre().jeu().EtatModifiable().PartiePerdue = true;
        f->panneaux().OuvrirSaisieRecord();
        f->panneauSaisieRecord()->LienSaisieRecordEnvoyerClick();
        // An ASSERT, because the next line reads the first element.
        ASSERT_EQ(adresses_.size(), 1);
        EXPECT_TRUE(adresses_[0].toEncoded().startsWith("mailto:?subject=Joyfall2&body=Bonjour."));
        f->Arreter();
    }
    // The mail opened above is still in the list; clearing it lets the counts below start from
    // zero.
    adresses_.clear();
    ecrire(u"Links", u"Author", u"https://joyfall.example.net/"_s);
    ecrire(u"Links", u"Records", u"scores@example.net"_s);
    auto f = creer();
    Lien* kestrin = f->panneauMenu()->lien("LienKestrin");
    EXPECT_TRUE(kestrin->actif());
    // The label shows only the host: the scheme and the final slash are dropped.
    EXPECT_EQ(kestrin->text(), u"prog : joyfall.example.net");
    QTest::mouseClick(kestrin, Qt::LeftButton);
    EXPECT_EQ(adresses_, QList<QUrl>{QUrl(u"https://joyfall.example.net/"_s)});
    // The list already holds the author's page, so this mail is the second element. Its recipient
    // now comes from the stored Records value.
    f->panneauSaisieRecord()->LienSaisieRecordEnvoyerClick();
    ASSERT_EQ(adresses_.size(), 2);
    EXPECT_TRUE(adresses_[1].toEncoded().startsWith("mailto:scores@example.net?subject=Joyfall2"));
}

} // namespace
} // namespace joyfall
