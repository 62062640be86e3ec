// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The hall of fame's replay files: names from the entries, written atomically, tidied.
#include "shell/profil/RejeuxHallOfFame.h"

#include "shell/store/MagasinReglages.h"
#include "skin/AccesFichier.h"

#include <cstdio>
#include <QDir>
#include <QRegularExpression>
#include <QSet>

namespace joyfall {

namespace {

// A replay is a file the game makes: a link or anything else found at its name is left alone.
bool ecrireFichierRejeu(const QString& chemin, const QByteArray& octets, QString* erreur) {
    return ecrireFichierAtomique(chemin, octets, Liens::Refuses, erreur) == Ecriture::Ecrite;
}

const QRegularExpression& formeNom() {
    static const QRegularExpression forme(QStringLiteral("^\\d{8}T\\d{6}Z-\\d+-\\d+\\.jf2r$"));
    return forme;
}

} // namespace

QString dossierRejeux(const QString& dossierDonnees, const QString& nomConfiguration) {
    QString nom = MagasinReglages::nomFichier(nomConfiguration);
    if (nom.endsWith(QLatin1String(".ini"))) nom.chop(4);
    return dossierDonnees + QStringLiteral("/replays/") + nom;
}

QString RejeuxHallOfFame::NomFichier(const EntreeHallOfFame& e) {
    return e.date.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'")) + u'-' +
           QString::number(e.score) + u'-' + QString::number(e.niveau) + Extension.toString();
}

QString RejeuxHallOfFame::Chemin(const EntreeHallOfFame& entree) const {
    return dossier_ + u'/' + NomFichier(entree);
}

bool RejeuxHallOfFame::Ecrire(const EntreeHallOfFame& entree, const QByteArray& rejeu) const {
    if (!Actif() || rejeu.isEmpty()) return false;
    QString erreur;
    if (QDir().mkpath(dossier_) && ecrireFichierRejeu(Chemin(entree), rejeu, &erreur)) return true;
    // The game goes on without it: the entry stays in the table, without its replay.
    static bool signale = false;
    if (!signale) {
        signale = true;
        std::fprintf(stderr, "joyfall2: cannot keep the replay %s%s%s\n",
                     qUtf8Printable(Chemin(entree)), erreur.isEmpty() ? "" : ": ",
                     qUtf8Printable(erreur));
    }
    return false;
}

void RejeuxHallOfFame::Ranger(const TableHallOfFame& table) const {
    if (!Actif()) return;
    QSet<QString> gardes;
    for (const EntreeHallOfFame& e : table.entrees()) gardes.insert(NomFichier(e));
    QDir dossier(dossier_);
    for (const QString& nom :
         dossier.entryList({u'*' + Extension.toString()}, QDir::Files | QDir::System))
        if (formeNom().match(nom).hasMatch() && !gardes.contains(nom)) dossier.remove(nom);
}

} // namespace joyfall
