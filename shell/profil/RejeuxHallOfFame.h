// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The replays of a profile's hall of fame: one file per entry in the data folder, gone with it.
#pragma once

#include "shell/profil/HallOfFame.h"

#include <QByteArray>
#include <QString>

namespace joyfall {

// Where a profile's replays live: $XDG_DATA_HOME/Joyfall2/replays/<store>, the store's file name
// without ".ini" ("Joyfall2", "Joyfall2_bob").
QString dossierRejeux(const QString& dossierDonnees, const QString& nomConfiguration);

// A folder of replays, one per hall-of-fame entry, named after what the table keeps of the
// game (its end, score and level), so that the table needs no new field and a renamed entry
// keeps its file. Files of that shape that no entry names are removed; nothing else in the
// folder is ever touched. No folder given: nothing is kept.
class RejeuxHallOfFame {
public:
    static constexpr QStringView Extension = u".jf2r";

    explicit RejeuxHallOfFame(QString dossier = {}) : dossier_(std::move(dossier)) {}
    bool Actif() const { return !dossier_.isEmpty(); }

    // "20260314T213005Z-1234-5.jf2r": the end in UTC, the score, the level.
    static QString NomFichier(const EntreeHallOfFame& entree);
    QString Chemin(const EntreeHallOfFame& entree) const;

    // Writes the replay of an entry (the folder made first); false when it could not be
    // written, with the reason on stderr once.
    bool Ecrire(const EntreeHallOfFame& entree, const QByteArray& rejeu) const;
    // Removes the replays of entries no longer in the table.
    void Ranger(const TableHallOfFame& table) const;

private:
    QString dossier_;
};

} // namespace joyfall
