// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reads the options of the command line with QCommandLineParser; no display or file is needed.
#include "shell/instance/LigneCommande.h"

#include <cstdio>
#include <QCommandLineParser>

#ifndef JOYFALL2_VERSION
#error "JOYFALL2_VERSION comes from the project version in CMake"
#endif

namespace joyfall {

// Leaves the action at Jouer and the profile unset unless the first argument is an option, so
// "joyfall2 -platform xcb" comes back untouched and profilPour() later reads what the application
// object left. Once the options parse, the profile is set, be it to an empty string; a parse error
// returns before that.
LigneCommande LigneCommande::analyser(const QStringList& arguments) {
    LigneCommande ligne;
    // With the program name alone, or an empty list, there is no at(1) to read.
    if (arguments.size() < 2) return ligne;
    const QString& premier = arguments.at(1);
    // "-h" and "-v" are what players type; any other single dash stays a profile name (or one
    // of Qt's own options, which the application object takes out).
    if (!premier.startsWith(QLatin1String("--")) && premier != u"-h" && premier != u"-v")
        return ligne;

    QCommandLineParser options;
    const QCommandLineOption aide(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    // The value name is what makes this option take a value: "--verify" with nothing after it
    // fails in parse() and ends as Erreur.
    const QCommandLineOption verifier(QStringLiteral("verify"), {}, QStringLiteral("FILE"));
    const QCommandLineOption rejouer(QStringLiteral("replay"), {}, QStringLiteral("FILE"));
    options.addOption(aide);
    options.addOption(version);
    options.addOption(verifier);
    options.addOption(rejouer);
    options.addPositionalArgument(QStringLiteral("profile"), {});
    // parse() reports a failure here, where process() would print and exit by itself. It judges
    // the whole line before any option is looked at, so "--help --foo" is an error, not a help
    // request.
    if (!options.parse(arguments)) {
        ligne.action = Action::Erreur;
        ligne.erreur = options.errorText();
        return ligne;
    }
    // The order of the tests decides between several options: "--verify a.rec --help" gives Aide,
    // and the file name is not kept.
    if (options.isSet(aide))
        ligne.action = Action::Aide;
    else if (options.isSet(version))
        ligne.action = Action::Version;
    else if (options.isSet(verifier)) {
        ligne.action = Action::Verifier;
        ligne.fichierRejeu = options.value(verifier);
    } else if (options.isSet(rejouer)) {
        ligne.action = Action::Rejouer;
        ligne.fichierRejeu = options.value(rejouer);
    }
    // Only the first argument counts, as it always did: later ones are ignored.
    const QStringList restants = options.positionalArguments();
    // Set even when no name was given: an empty value means the options settled on no profile
    // name. Left unset, profilPour() would take at(1) of the application's arguments, which is
    // "--replay" itself for "joyfall2 --replay FILE". For "joyfall2 -- -nom" the parser drops the
    // "--" and the profile is "-nom".
    ligne.profil = restants.isEmpty() ? QString() : restants.first();
    return ligne;
}

LigneCommande LigneCommande::analyser(int argc, char** argv) {
    return analyser(argumentsBruts(argc, argv));
}

QStringList LigneCommande::argumentsBruts(int argc, char** argv) {
    QStringList arguments;
    // Index 0, the program name, is kept because the readers of this list start at index 1.
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// Tests whether the profile is set, not whether it is empty, so an empty name settled by the
// options is returned as it is. Otherwise ["joyfall2", "alice"] gives "alice" and ["joyfall2"]
// gives an empty name.
QString LigneCommande::profilPour(const QStringList& argumentsApplication) const {
    if (profil) return *profil;
    return argumentsApplication.size() > 1 ? argumentsApplication.at(1) : QString();
}

std::optional<QString>
LigneCommande::profilSansApplication(const QStringList& argumentsBruts) const {
    // This comes before the search for dashes, as a line whose options were read does hold some.
    if (profil) return profil;
    // For "joyfall2 -platform xcb alice" the answer is nullopt; reading on would take "-platform"
    // for the profile. The caller must then wait for the application object and use profilPour().
    for (qsizetype i = 1; i < argumentsBruts.size(); ++i)
        if (argumentsBruts.at(i).startsWith(u'-')) return std::nullopt;
    return profilPour(argumentsBruts);
}

// The texts go out in the local 8-bit encoding; each temporary byte array lives until the end of
// its statement, so constData() stays valid during the call.
int LigneCommande::repondre(const QString& dossierReglages, const QString& dossierSkin) const {
    switch (action) {
    case Action::Aide:
        // fputs() prints the text as it is: a percent sign in a folder name is not read as a
        // format.
        std::fputs(texteAide(dossierReglages, dossierSkin).toLocal8Bit().constData(), stdout);
        return 0;
    case Action::Version:
        std::fputs(texteVersion().toLocal8Bit().constData(), stdout);
        return 0;
    case Action::Erreur:
        std::fprintf(stderr, "joyfall2: %s\nTry 'joyfall2 --help'.\n",
                     erreur.toLocal8Bit().constData());
        return 1;
    // The actions that print nothing here are named rather than left to a default, so a compiler
    // that checks enum switches can point out a new action.
    case Action::Jouer:
    case Action::Verifier:
    case Action::Rejouer:
        break;
    }
    return 0;
}

// Both folders go in through one arg() call, which replaces %1 and %2 in a single pass. With two
// chained calls, a settings folder holding "%2" in its name would have the skin folder inserted
// into it.
QString LigneCommande::texteAide(const QString& dossierReglages, const QString& dossierSkin) {
    return QStringLiteral(
               "Usage: joyfall2 [PROFILE]\n"
               "       joyfall2 --replay FILE [PROFILE]\n"
               "       joyfall2 --verify FILE\n"
               "       joyfall2 -h | --help | -v | --version\n"
               "\n"
               "Joyfall2, a falling-capsule puzzle game: line up four or more cells of one\n"
               "colour to clear them, clear every smiley to finish the level.\n"
               "\n"
               "  PROFILE        play with a separate set of settings, record and saved game\n"
               "                 (a name that starts with \"-\" goes after \"--\")\n"
               "  --replay FILE  play a recorded game (a hall-of-fame replay) back in the\n"
               "                 window: Space pauses, 1 2 4 8 or + - set the speed, Esc goes\n"
               "                 back to the game in progress, which it never touches\n"
               "  --verify FILE  replay a recorded game (a hall-of-fame replay) without a\n"
               "                 display, print its score, level and time and whether they\n"
               "                 are those the file claims (exit status 0 when they are,\n"
               "                 1 otherwise)\n"
               "  -h, --help     print this help and exit\n"
               "  -v, --version  print the version and exit\n"
               "\n"
               "Keys: Left/Right move, Up rotate, Down drop, Enter pause with the menu,\n"
               "F1 menu, F2 new game, F3 sound on/off, F4 skin, F5 hall of fame, F6 keys,\n"
               "Esc hide the game in the notification area. The flags in the menu change\n"
               "the language. In the hall of fame, the arrows and Enter (or a click) play a\n"
               "game back.\n"
               "\n"
               "Settings: %1/Joyfall2.ini (with a PROFILE: Joyfall2_PROFILE.ini)\n"
               "Default skin: %2/\n")
        .arg(dossierReglages, dossierSkin);
}

// The first line alone is the version, for scripts; the rest is what a player may do with the
// game, and the licences of the fonts built into it.
QString LigneCommande::texteVersion() {
    // The version macro must be a string literal, since it is joined to its neighbours when
    // compiled.
    return QStringLiteral(
        "joyfall2 " JOYFALL2_VERSION "\n"
        "Copyright 2026 The Joyfall2 developers\n"
        "Licence: GPL-3.0-or-later, the GNU General Public License version 3 or later\n"
        "<https://www.gnu.org/licenses/gpl-3.0.html>. This is free software: you may\n"
        "share and change it under its terms. There is no warranty, to the extent\n"
        "permitted by law.\n"
        "Built-in fonts: DejaVu Sans (Bitstream-Vera), Liberation Sans (OFL-1.1-RFN).\n");
}

} // namespace joyfall
