// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the command line: the options in front of the profile argument, help and version.
#include "shell/instance/LigneCommande.h"

#include <gtest/gtest.h>
#include <optional>

using namespace joyfall;

namespace {

using Action = LigneCommande::Action;

// Each row is parsed as a whole command line and judged on the action first, then on the profile
// or the error text. The rows also fix precedence: "--version --help" gives Aide, and an unknown
// option after "--help" still gives Erreur.
TEST(LigneCommande, OptionsAndProfil) {
    const struct {
        QStringList arguments; // after the program's name
        Action action;
        // Unset and empty are different results: an unset optional never equals one holding an
        // empty QString. "--help" alone must give a set, empty profile, while "-x" must leave it
        // unset.
        std::optional<QString> profil; // unset: the first argument as the program sees it
    } cas[] = {
        {{}, Action::Jouer, std::nullopt},
        {{QStringLiteral("player2")}, Action::Jouer, std::nullopt},
        {{QString()}, Action::Jouer, std::nullopt},
        // What players type: "-h" and "-v" are no profiles.
        {{QStringLiteral("-h")}, Action::Aide, QString()},
        {{QStringLiteral("-v")}, Action::Version, QString()},
        {{QStringLiteral("-v"), QStringLiteral("x")}, Action::Version, QStringLiteral("x")},
        {{QStringLiteral("--"), QStringLiteral("-h")}, Action::Jouer, QStringLiteral("-h")},
        // Any other single dash: the profile as it always was (or Qt's own option).
        {{QStringLiteral("-")}, Action::Jouer, std::nullopt},
        {{QStringLiteral("-x")}, Action::Jouer, std::nullopt},
        {{QStringLiteral("-hv")}, Action::Jouer, std::nullopt},
        {{QStringLiteral("x"), QStringLiteral("--help")}, Action::Jouer, std::nullopt},
        {{QStringLiteral("--help")}, Action::Aide, QString()},
        {{QStringLiteral("--help"), QStringLiteral("x")}, Action::Aide, QStringLiteral("x")},
        {{QStringLiteral("--version")}, Action::Version, QString()},
        {{QStringLiteral("--version"), QStringLiteral("--help")}, Action::Aide, QString()},
        {{QStringLiteral("--"), QStringLiteral("--help")}, Action::Jouer, QStringLiteral("--help")},
        {{QStringLiteral("--")}, Action::Jouer, QString()},
        {{QStringLiteral("--"), QStringLiteral("a"), QStringLiteral("b")},
         Action::Jouer,
         QStringLiteral("a")},
        {{QStringLiteral("--aide")}, Action::Erreur, std::nullopt},
        {{QStringLiteral("--help"), QStringLiteral("--bogus")}, Action::Erreur, std::nullopt},
        {{QStringLiteral("--verify"), QStringLiteral("r.jf2r")}, Action::Verifier, QString()},
        {{QStringLiteral("--verify")}, Action::Erreur, std::nullopt},
        {{QStringLiteral("--replay"), QStringLiteral("r.jf2r")}, Action::Rejouer, QString()},
        {{QStringLiteral("--replay"), QStringLiteral("r.jf2r"), QStringLiteral("bob")},
         Action::Rejouer,
         QStringLiteral("bob")},
        {{QStringLiteral("--replay")}, Action::Erreur, std::nullopt},
    };
    for (const auto& c : cas) {
        // The parser expects the program's name in front, so the row {"--", "-h"} is parsed as
        // "joyfall2 -- -h".
        const LigneCommande l =
            LigneCommande::analyser(QStringList{QStringLiteral("joyfall2")} + c.arguments);
        // All rows share one test, so the joined arguments tell which one failed. The row without
        // arguments and the row with one null string both print an empty name.
        const std::string nom = c.arguments.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(l.action, c.action) << nom;
        // An Erreur row needs only a non-empty message. The profile is not compared, so the
        // nullopt in those rows is a filler.
        if (c.action == Action::Erreur) {
            EXPECT_FALSE(l.erreur.isEmpty()) << nom;
            continue;
        }
        EXPECT_EQ(l.profil, c.profil) << nom;
        // Every Verifier and Rejouer row names the same file, so the expected name is fixed here;
        // a row with another file would need its own column.
        if (c.action == Action::Verifier || c.action == Action::Rejouer) {
            EXPECT_EQ(l.fichierRejeu, QStringLiteral("r.jf2r"));
        }
    }
}

TEST(LigneCommande, TheGamesProfil) {
    // Without options the profile is the first argument Qt left, e.g. after "-platform xcb".
    const LigneCommande sans = LigneCommande::analyser({QStringLiteral("joyfall2")});
    // Nothing was settled while parsing, so the profile comes from the list passed here, at index
    // 1, just after the program's name.
    EXPECT_EQ(sans.profilPour({QStringLiteral("joyfall2"), QStringLiteral("p")}),
              QStringLiteral("p"));
    // With only the program's name left, the answer is an empty profile.
    EXPECT_EQ(sans.profilPour({QStringLiteral("joyfall2")}), QString());
    const LigneCommande avec = LigneCommande::analyser(
        {QStringLiteral("joyfall2"), QStringLiteral("--"), QStringLiteral("--p")});
    // The profile found while parsing wins over the list: index 1 holds "--" here, yet the answer
    // is "--p".
    EXPECT_EQ(avec.profilPour({QStringLiteral("joyfall2"), QStringLiteral("--")}),
              QStringLiteral("--p"));
}

TEST(LigneCommande, TheProfilBeforeAnyApplicationObject) {
    // Only when Qt can take nothing out: the options settled it, or no argument starts with '-'.
    const struct {
        QStringList arguments;
        // Unset means the profile can't be known yet; an empty string means it is known that none
        // was given.
        std::optional<QString> profil;
    } cas[] = {
        {{}, QString()},
        {{QStringLiteral("p")}, QStringLiteral("p")},
        {{QStringLiteral("p"), QStringLiteral("q")}, QStringLiteral("p")},
        {{QStringLiteral("--"), QStringLiteral("-p")}, QStringLiteral("-p")},
        {{QStringLiteral("-platform"), QStringLiteral("xcb"), QStringLiteral("p")}, std::nullopt},
        {{QStringLiteral("p"), QStringLiteral("-display"), QStringLiteral(":1")}, std::nullopt},
    };
    for (const auto& c : cas) {
        const QStringList arguments = QStringList{QStringLiteral("joyfall2")} + c.arguments;
        // Parser and query get the same full list. In "p -display :1" the profile comes first, but
        // the later dash is enough to leave the answer unset.
        EXPECT_EQ(LigneCommande::analyser(arguments).profilSansApplication(arguments), c.profil)
            << c.arguments.join(u' ').toStdString();
    }
}

TEST(LigneCommande, HelpAndVersion) {
    const QString aide = LigneCommande::texteAide(QStringLiteral("/home/p/.config/Joyfall2"),
                                                  QStringLiteral("/home/p/.local/share/Joyfall2"));
    // Each fragment is searched for on its own, so their order in the text is not checked. The one
    // with "\n" also fixes where that line breaks.
    for (const char* attendu :
         {"Usage: joyfall2 [PROFILE]", "--verify FILE", "--replay FILE [PROFILE]", "-h, --help",
          "-v, --version", "Esc", "F2 new game", "F6 keys",
          "The flags in the menu change\nthe language", "/home/p/.config/Joyfall2/Joyfall2.ini",
          "/home/p/.local/share/Joyfall2/"})
        EXPECT_TRUE(aide.contains(QLatin1String(attendu))) << attendu;
    // Lines with a slash are exempt from the 80-character limit, since a folder path can be of any
    // length.
    for (const QString& ligne : aide.split(QLatin1Char('\n')))
        if (!ligne.contains(QLatin1Char('/'))) {
            EXPECT_LE(ligne.size(), 80) << ligne.toStdString();
        }

    // The version alone on the first line, for scripts; then the copyright and the licence.
    const QStringList version = LigneCommande::texteVersion().split(QLatin1Char('\n'));
    // An ASSERT, because the at() calls below need indexes 0 to 2 to exist.
    ASSERT_GE(version.size(), 3);
    // VERSION_PROJET must be a string literal, as it is joined to the text at compile time.
    EXPECT_EQ(version.at(0), QStringLiteral("joyfall2 " VERSION_PROJET));
    EXPECT_EQ(version.at(1), QStringLiteral("Copyright 2026 The Joyfall2 developers"));
    EXPECT_TRUE(version.at(2).startsWith(QLatin1String("Licence: GPL-3.0-or-later,")))
        << version.at(2).toStdString();
    // Splitting a text that ends in "\n" leaves an empty last element.
    EXPECT_TRUE(version.last().isEmpty()) << "the text ends with a line break";
    for (const QString& ligne : version) EXPECT_LE(ligne.size(), 80) << ligne.toStdString();
}

} // namespace
