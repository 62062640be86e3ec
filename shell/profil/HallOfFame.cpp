// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The local hall of fame: ranking, ties and the stored line of an entry.
#include "shell/profil/HallOfFame.h"

#include <QByteArray>
#include <QStringList>
#include <QUrl>

namespace joyfall {

namespace {

// Percent-encoding turns this character into %7C, so a name cannot add a field to its line.
constexpr QChar Separateur = u'|';

// A stored number: plain decimal digits only, within an int.
std::optional<int> LireNombre(const QString& texte, int minimum) {
    // Ten digits are enough for the largest int, 2147483647, and always fit the 64-bit conversion
    // below. A value such as 9999999999 passes here and is refused by the range test.
    if (texte.isEmpty() || texte.size() > 10) return std::nullopt;
    for (QChar c : texte)
        if (c < u'0' || c > u'9') return std::nullopt;
    bool ok = false;
    const qlonglong n = texte.toLongLong(&ok);
    if (!ok || n < minimum || n > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(n);
}

} // namespace

// The entries are sorted, so the last one holds the score to beat. The size test comes first and
// keeps back() from being called on an empty table.
bool TableHallOfFame::Entre(int score) const {
    if (score <= 0) return false;
    return entrees_.size() < Taille || score > entrees_.back().score;
}

// With scores 900, 500 and 300, a new 500 skips the first two, lands at index 2 and gets rank 3.
// In a full table Entre has already required more than the last score, so the entry dropped by the
// resize is never the new one.
int TableHallOfFame::Inserer(EntreeHallOfFame entree) {
    if (!Entre(entree.score)) return 0;
    if (entree.nom.size() > LongueurNomMax) entree.nom.truncate(LongueurNomMax);
    qsizetype place = 0;
    // Below every entry of the same score or better.
    while (place < entrees_.size() && entrees_[place].score >= entree.score) ++place;
    entrees_.insert(place, std::move(entree));
    if (entrees_.size() > Taille) entrees_.resize(Taille);
    return static_cast<int>(place) + 1;
}

int TableHallOfFame::InsererOuRenommer(const EntreeHallOfFame& entree) {
    for (qsizetype i = 0; i < entrees_.size(); ++i) {
        EntreeHallOfFame& e = entrees_[i];
        // The name is left out of the match because it is what may change. Renaming leaves the
        // score alone, so the order holds.
        if (e.score == entree.score && e.niveau == entree.niveau && e.date == entree.date) {
            e.nom = entree.nom.left(LongueurNomMax);
            return static_cast<int>(i) + 1;
        }
    }
    return Inserer(entree);
}

void TableHallOfFame::RenommerEntrees(const std::function<QString(const QString&)>& renommer) {
    for (EntreeHallOfFame& e : entrees_) e.nom = renommer(e.nom).left(LongueurNomMax);
}

QString TableHallOfFame::Ligne(const EntreeHallOfFame& entree) {
    // Cutting before encoding means no escape is split: "Zoé" becomes Zo%C3%A9.
    const QByteArray nom = QUrl::toPercentEncoding(entree.nom.left(LongueurNomMax));
    return QString::number(entree.score) + Separateur + QString::number(entree.niveau) +
           Separateur + entree.date.toUTC().toString(Qt::ISODate) + Separateur +
           QString::fromLatin1(nom);
}

std::optional<EntreeHallOfFame> TableHallOfFame::LireLigne(const QString& ligne) {
    // Refuses an overlong line before any work is spent on splitting it.
    if (ligne.isEmpty() || ligne.size() > LongueurLigneMax) return std::nullopt;
    const QStringList champs = ligne.split(Separateur);
    if (champs.size() != 4) return std::nullopt;
    EntreeHallOfFame e;
    const auto score = LireNombre(champs[0], 1);
    const auto niveau = LireNombre(champs[1], 1);
    if (!score || !niveau) return std::nullopt;
    e.score = *score;
    e.niveau = *niveau;
    e.date = QDateTime::fromString(champs[2], Qt::ISODate);
    // A date without the final Z reads as local time and is refused.
    if (!e.date.isValid() || e.date.timeSpec() != Qt::UTC) return std::nullopt;
    // The name: only what the game writes, percent-encoded UTF-8 of a bounded length.
    const QString& code = champs[3];
    // With only visible ASCII left, toLatin1 loses nothing.
    for (QChar c : code)
        if (c.unicode() < 0x21 || c.unicode() > 0x7E) return std::nullopt;
    const QByteArray octets = QByteArray::fromPercentEncoding(code.toLatin1());
    e.nom = QString::fromUtf8(octets);
    // Checked after decoding, since %0A hides a line break and a bad byte such as %FF only then
    // shows up as the replacement character.
    if (e.nom.size() > LongueurNomMax || e.nom.contains(QChar::ReplacementCharacter) ||
        e.nom.contains(u'\n') || e.nom.contains(u'\r'))
        return std::nullopt;
    return e;
}

} // namespace joyfall
