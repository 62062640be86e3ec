// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The local hall of fame: the ten best games of a profile, and their stored form.
#pragma once

#include <functional>
#include <optional>
#include <QDateTime>
#include <QList>
#include <QString>

namespace joyfall {

struct EntreeHallOfFame {
    QString nom;
    int score = 0;
    int niveau = 1; // level reached
    QDateTime date; // end of the game, UTC
    bool operator==(const EntreeHallOfFame&) const = default;
};

// At most ten entries, best score first. A score equal to one already there goes below it, so
// the older game keeps its place; a score equal to the tenth does not enter.
class TableHallOfFame {
public:
    static constexpr int Taille = 10;
    // A name longer than this is cut when it enters (the stored line stays bounded).
    static constexpr int LongueurNomMax = 40;

    const QList<EntreeHallOfFame>& entrees() const { return entrees_; }

    // Whether a game ending with this score enters the table (a score of 0 never does).
    bool Entre(int score) const;
    // Puts the game in its place; its rank from 1, or 0 when it does not enter.
    int Inserer(EntreeHallOfFame entree);
    // The same game (same end, score and level) gets the new name, or enters when it is not
    // there yet: writing one game twice never makes two entries. Its rank, or 0.
    int InsererOuRenommer(const EntreeHallOfFame& entree);
    // Each entry takes the name `renommer` gives for its own (cut as a name that enters).
    void RenommerEntrees(const std::function<QString(const QString&)>& renommer);

    // The stored line of an entry: "score|level|date|name", the date in ISO 8601 UTC and the
    // name percent-encoded, so the line is ASCII, one line, and never longer than LongueurLigneMax.
    static QString Ligne(const EntreeHallOfFame& entree);
    // Reads a stored line; nothing when it is damaged in any way.
    static std::optional<EntreeHallOfFame> LireLigne(const QString& ligne);
    static constexpr int LongueurLigneMax = 10 + 1 + 10 + 1 + 20 + 1 + LongueurNomMax * 12;

    bool operator==(const TableHallOfFame&) const = default;

private:
    QList<EntreeHallOfFame> entrees_;
};

} // namespace joyfall
