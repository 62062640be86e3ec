// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The language of the whole window at start-up: the desktop's on a first start, else the stored
// one.
#include "shell/panneaux/PanneauMenu.h"
#include "shell/textes/Textes.h"
#include "tests/shell/panneaux/FixtureFenetrePrincipale.h"

#include <gtest/gtest.h>
#include <QLabel>
#include <QLocale>

namespace joyfall {
namespace {

using LangueDemarrageTest = test::AvecFenetrePrincipale;

TEST_F(LangueDemarrageTest, FirstStartTakesTheDesktopsLanguageAStoredValueIsKept) {
    // The application starts on a German desktop (FixtureFenetrePrincipale.h).
    ASSERT_EQ(QLocale::system().language(), QLocale::German);
    {
        auto f = creer();
        ASSERT_TRUE(f->Demarrer());
        EXPECT_EQ(f->reglages().langue, 3);
        EXPECT_EQ(f->panneauMenu()->lien("LienSkin")->text(), textesLangue(3).lienSkin);
        f->Arreter();
        EXPECT_EQ(lire(Reglages::SectionConfiguration, Reglages::CleLangue), "3");
    }
    // Any stored value, even empty or not a number, keeps the rules of a stored language.
    for (const auto& [stockee, attendue] :
         {std::pair{"6", 6}, std::pair{"", 1}, std::pair{"abc", 1}, std::pair{"9", 1}}) {
        SCOPED_TRACE(stockee);
        ecrire(Reglages::SectionConfiguration, Reglages::CleLangue, QString::fromLatin1(stockee));
        auto f = creer();
        ASSERT_TRUE(f->Demarrer());
        EXPECT_EQ(f->reglages().langue, attendue);
    }
}

// The first picture shows the board: the menu's controls wait until the menu first shows, and
// then show the start-up's language, record and skin.
TEST_F(LangueDemarrageTest, MenuControlsAreMadeWhenTheMenuFirstShows) {
    auto f = creer();
    ASSERT_TRUE(f->Demarrer());
    PanneauMenu* menu = f->panneauMenu();
    EXPECT_FALSE(menu->ControlesConstruits());
    EXPECT_EQ(menu->findChild<QWidget*>(QStringLiteral("LienSkin")), nullptr);
    f->panneaux().AfficherMenu();
    EXPECT_TRUE(menu->ControlesConstruits());
    const auto* lien = menu->findChild<QLabel*>(QStringLiteral("LienSkin"));
    ASSERT_NE(lien, nullptr);
    EXPECT_EQ(lien->text(), textesLangue(f->reglages().langue).lienSkin);
    EXPECT_EQ(menu->findChild<QLabel*>(QStringLiteral("LabelRecordScore"))->text(),
              QString::number(menu->RecordAffiche().score));
    EXPECT_FALSE(menu->findChild<QWidget*>(QStringLiteral("Langue%1").arg(f->reglages().langue))
                     ->isHidden());
}

} // namespace
} // namespace joyfall
