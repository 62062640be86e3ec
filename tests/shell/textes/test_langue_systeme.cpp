// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The language of a first start, from the desktop's locale.
#include "shell/textes/Textes.h"

#include <gtest/gtest.h>
#include <QLocale>

namespace joyfall {
namespace {

TEST(LangueSysteme, EachOfTheSevenLanguagesAndEnglishForTheRest) {
    const struct {
        const char* locale;
        int langue;
    } cas[] = {
        {"fr_FR", 1}, {"fr_CA", 1}, {"fr_BE", 1}, {"en_GB", 2}, {"en_US", 2}, {"de_DE", 3},
        {"de_AT", 3}, {"de_CH", 3}, {"nl_NL", 4}, {"nl_BE", 4}, {"es_ES", 5}, {"es_MX", 5},
        {"pt_PT", 6}, {"pt_BR", 6}, {"it_IT", 7}, {"it_CH", 7}, {"ja_JP", 2}, {"pl_PL", 2},
        {"ca_ES", 2}, {"C", 2},     {"", 2},
    };
    for (const auto& c : cas)
        EXPECT_EQ(langueDuSysteme(QLocale(QString::fromLatin1(c.locale))), c.langue) << c.locale;
}

TEST(LangueSysteme, OnlyAMissingValueTakesTheDesktopsLanguage) {
    const QLocale allemand(QLocale::German, QLocale::Germany);
    EXPECT_EQ(langueDemarrage(std::nullopt, allemand), 3);
    EXPECT_EQ(langueDemarrage(std::nullopt, QLocale(QLocale::Japanese)), 2);
    // A stored value keeps its rules: 1..7 as stored, anything else French.
    for (int stockee : {1, 2, 5, 7}) EXPECT_EQ(langueDemarrage(stockee, allemand), stockee);
    for (int stockee : {0, 8, -3, 1000}) EXPECT_EQ(langueDemarrage(stockee, allemand), 1);
}

} // namespace
} // namespace joyfall
