// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The command line: "--help" and "--version" (or "-h", "-v") in front of the profile argument.
#pragma once

#include <optional>
#include <QString>
#include <QStringList>

namespace joyfall {

// The game reads one argument, the profile name. A first argument that starts with "--", or is
// "-h" or "-v", is an option instead: "--help" or "-h", "--version" or "-v", "--verify FILE" (a
// replay checked without a display), "--replay FILE" (a replay played in the window, the
// profile's game standing still under it), or "--" after which the next argument is the profile
// (for a name that itself starts with "-"). Anything else is read as it always was.
struct LigneCommande {
    enum class Action { Jouer, Aide, Version, Verifier, Rejouer, Erreur };

    Action action = Action::Jouer;
    // The profile when options were read; unset when the profile is the first argument as the
    // program sees it once Qt has taken its own options (-platform, -display ...).
    std::optional<QString> profil;
    QString erreur;       // Erreur: what was wrong
    QString fichierRejeu; // Verifier, Rejouer: the replay file

    // `arguments`: the whole command line, program name first.
    static LigneCommande analyser(const QStringList& arguments);
    static LigneCommande analyser(int argc, char** argv);
    // argv as text, before Qt takes its own options out.
    static QStringList argumentsBruts(int argc, char** argv);

    // The profile to play with: `profil` when the options settled it, else the first of the
    // arguments the application object left.
    QString profilPour(const QStringList& argumentsApplication) const;
    // The same before any application object exists: known only when the options settled it or
    // when no argument starts with '-' (Qt's own options, "-platform" ..., are taken out by the
    // application object alone).
    std::optional<QString> profilSansApplication(const QStringList& argumentsBruts) const;

    // Help, version or error: prints the answer (stdout, or stderr for an error) and gives the
    // exit status. `dossierReglages` and `dossierSkin` are shown in the help.
    int repondre(const QString& dossierReglages, const QString& dossierSkin) const;

    static QString texteAide(const QString& dossierReglages, const QString& dossierSkin);
    static QString texteVersion();
};

} // namespace joyfall
