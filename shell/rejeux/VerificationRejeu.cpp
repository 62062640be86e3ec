// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The command-line check of a replay file: read, replayed headless, reported.
#include "shell/rejeux/VerificationRejeu.h"

#include "rules/FichierEnregistrement.h"
#include "rules/Relecture.h"
#include "shell/panneaux/DialogueNouveauJeu.h"
#include "skin/AccesFichier.h"

#include <cstdio>

namespace joyfall {

namespace {

// The game's clock, in seconds: "8:53", "1:02:09".
QString Temps(std::int64_t secondes) {
    // Minutes are taken modulo 60 and left unpadded: 533 s gives "8:53". For 3729 s this part is
    // "2:09", which the hour branch pads to five characters, giving "1:02:09".
    const QString mmss =
        QStringLiteral("%1:%2").arg(secondes / 60 % 60).arg(secondes % 60, 2, 10, QLatin1Char('0'));
    return secondes >= 3600
               ? QStringLiteral("%1:%2").arg(secondes / 3600).arg(mmss, 5, QLatin1Char('0'))
               : mmss;
}

// An end: how, and at what time of play in ms.
QString Fin(const FinPartie& f) {
    // The instant is split into whole seconds and a three-digit remainder: 533250 ms becomes
    // "8:53.250".
    return (f.maniere == FinPartie::Maniere::Perdue ? QStringLiteral("lost at ")
                                                    : QStringLiteral("stopped at ")) +
           Temps(f.instant / 1000) +
           QStringLiteral(".%1").arg(f.instant % 1000, 3, 10, QLatin1Char('0'));
}

QString Ligne(const char* quoi, const QString& revendique, const QString& obtenu) {
    // A negative width aligns left, a positive one right. Widths are minimums, so a longer value
    // is printed whole and only shifts its line.
    return QStringLiteral("  %1 %2  %3\n")
        .arg(QLatin1String(quoi), -7)
        .arg(revendique, 20)
        .arg(obtenu, 20);
}

// The start: a new game the new-game dialog offers with the best score the recording starts
// with, or the saved game it restored.
struct Depart {
    QString texte;
    bool offert = false;
};
Depart DecrireDepart(const Enregistrement& e) {
    // front() needs a recording with at least one entry.
    const EntreePartie& init = e.entrees.front();
    if (init.a != 0 && !e.sauvegarde.empty()) {
        Relecture r(e);
        // A restored game's level and score are read from the replayed state once it has advanced
        // to 0, not from the entry.
        r.AvancerJusqua(0);
        const EtatJeu& s = r.jeu().Etat();
        return {QStringLiteral("the saved game of level %1 with %2 points (what was played before "
                               "it is not in this replay)")
                    .arg(s.Niveau)
                    .arg(s.Score),
                true};
    }
    // The entry counts levels from 0 and the text from 1: a `b` of 4 reads "level 5". The
    // comparison below uses the raw value.
    Depart d{QStringLiteral("a new game at level %1 with %2 points").arg(init.b + 1).arg(init.c)};
    // One row must match the level and the score, and the best score at the start must reach that
    // row's minimum. If no row does, `offert` stays false.
    for (const NiveauDepart& n : NiveauxDepart)
        d.offert =
            d.offert || (n.arguments.niveauAtteint == init.b && n.arguments.scoreDepart == init.c &&
                         e.depart.etat.MeilleurScore >= n.meilleurScoreMin);
    if (!d.offert) d.texte += QStringLiteral(": a start the game does not offer");
    return d;
}

} // namespace

std::optional<Enregistrement> lireFichierRejeu(const QString& chemin, QString* erreur) {
    // Returns nullopt so that each failure can set the reason and leave in one statement. `erreur`
    // may be null, and is not touched on success.
    const auto refus = [erreur](const QString& pourquoi) {
        if (erreur) *erreur = pourquoi;
        return std::nullopt;
    };
    FichierOuvert fichier =
        FichierOuvert::ouvrir(chemin, static_cast<qint64>(TailleMaxRejeu), Liens::Suivis);
    if (fichier.etat() != FichierOuvert::Etat::Ouvert)
        return refus(fichier.etat() == FichierOuvert::Etat::Absent
                         ? QStringLiteral("no such file")
                         : QStringLiteral("not a readable file of at most 4 MiB"));
    const std::optional<QByteArray> octets = fichier.lireTout();
    if (!octets) return refus(QStringLiteral("cannot be read"));
    std::string pourquoi;
    // The view carries its length, so a zero byte in the data does not end it early.
    std::optional<Enregistrement> e =
        LireEnregistrement(std::string_view(octets->constData(), octets->size()), &pourquoi);
    if (!e) return refus(QString::fromStdString(pourquoi));
    // The replay is recomputed with this program's rules, so the version must be equal: older and
    // newer ones are both refused.
    if (e->versionRegles != VersionRegles)
        return refus(QStringLiteral("recorded with other rules (version %1; this program plays "
                                    "version %2): it cannot be replayed here")
                         .arg(e->versionRegles)
                         .arg(VersionRegles));
    return e;
}

RapportVerification verifierFichierRejeu(const QString& chemin) {
    RapportVerification r;
    const std::optional<Enregistrement> e = lireFichierRejeu(chemin, &r.erreur);
    // The report then keeps its default status of 1, with an empty `sortie` and the reason in
    // `erreur`.
    if (!e) return r;

    const Depart depart = DecrireDepart(*e);
    const Verification v = VerifierEnregistrement(*e);
    const FinPartie& a = v.revendiquee;
    const FinPartie& b = v.obtenue;
    QString& s = r.sortie;
    s += QStringLiteral("Start: %1\n").arg(depart.texte);
    s += Ligne("", QStringLiteral("claimed"), QStringLiteral("replayed"));
    s += Ligne("score", QString::number(a.score), QString::number(b.score));
    s += Ligne("level", QString::number(a.niveau), QString::number(b.niveau));
    s += Ligne("time", Temps(a.chrono), Temps(b.chrono));
    s += Ligne("end", Fin(a), Fin(b));
    s += Ligne("state", QString::number(a.empreinte, 16), QString::number(b.empreinte, 16));
    // A mismatch is reported first; the unusual start gets its own verdict only when the results
    // agree. The "Start" line mentions it in either case.
    if (!v.Concorde())
        s += QStringLiteral("The replay does not reach what the file claims.\n");
    else if (!depart.offert)
        s += QStringLiteral(
            "The replay reaches what the file claims, from a start no game makes.\n");
    else
        s += QStringLiteral("The replay reaches what the file claims.\n");
    // Matching results are not enough: a replay that agrees but begins from a start not offered
    // still exits with 1.
    r.statut = v.Concorde() && depart.offert ? 0 : 1;
    return r;
}

int verifierRejeuEnLigne(const QString& chemin) {
    const RapportVerification r = verifierFichierRejeu(chemin);
    if (!r.erreur.isEmpty())
        std::fprintf(stderr, "joyfall2: %s: %s\n", qUtf8Printable(chemin),
                     qUtf8Printable(r.erreur));
    // After a read error the report is empty, so nothing reaches stdout.
    std::fputs(r.sortie.toUtf8().constData(), stdout);
    return r.statut;
}

} // namespace joyfall
