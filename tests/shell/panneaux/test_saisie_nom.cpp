// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The record name box in the whole window: the prompt is replaced by what the player types.
#include "shell/panneaux/PanneauSaisieRecord.h"
#include "tests/shell/panneaux/FixtureFenetrePrincipale.h"

#include <gtest/gtest.h>
#include <QLineEdit>
#include <QTest>

namespace joyfall {
namespace {

using SaisieNomTest = test::AvecFenetrePrincipale;

TEST_F(SaisieNomTest, TypingReplacesWhatTheBoxShowsWhenItOpens) {
    struct Cas {
        int langue;
        QString holder; // the record's holder so far
    };
    for (const Cas& c :
         {Cas{1, QString()}, Cas{2, QString()}, Cas{7, QString()}, Cas{3, QStringLiteral("Zoé")}}) {
        SCOPED_TRACE(c.langue);
        ecrire(Reglages::SectionConfiguration, Reglages::CleLangue, QString::number(c.langue));
        ecrire(Reglages::SectionRecord, Reglages::CleRecordNom, c.holder);
        ecrire(Reglages::SectionRecord, Reglages::CleRecordScore, QStringLiteral("10"));
        auto f = creer();
        ASSERT_TRUE(f->Demarrer());
        f->fenetre().show();
        f->fenetre().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f->fenetre()));
        // The end of a game that beats the record, as the rules see it.
        f->fenetre().jeu().EtatModifiable().Score = 25;
        f->fenetre().jeu().EtatModifiable().PartiePerdue = true;
        f->fenetre().jeu().PauseActiver(true);
        f->panneaux().OuvrirSaisieRecord();
        QLineEdit* nom = f->panneauSaisieRecord()->EditRecordNom();
        ASSERT_TRUE(nom->hasFocus());
        EXPECT_FALSE(nom->text().isEmpty());

        // Keys go to the focused control through the window, as the player's keys do.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Alice"));
        EXPECT_EQ(nom->text(), "Alice");
        // Enter confirms nothing: the panel stays open, the name as typed.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_TRUE(f->panneaux().SaisieRecordVisible());
        EXPECT_EQ(nom->text(), "Alice");
        EXPECT_EQ(lire(Reglages::SectionRecord, Reglages::CleRecordScore), "10");
    }
}

} // namespace
} // namespace joyfall
