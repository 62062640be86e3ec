// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The player's profile beyond the basic settings: links, movement keys, hall of fame, last name.
#pragma once

#include "shell/profil/HallOfFame.h"
#include "shell/profil/RejeuxHallOfFame.h"
#include "shell/profil/TouchesJeu.h"
#include "shell/store/MagasinReglages.h"
#include "shell/textes/Adresses.h"

#include <functional>
#include <optional>
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringView>

namespace joyfall {

// Where the profile lives in the settings store.
namespace ReglagesProfil {
inline constexpr QStringView SectionLiens = u"Links";
inline constexpr QStringView CleSiteAuteur = u"Author";     // web address, empty: no link
inline constexpr QStringView CleHallOfFame = u"HallOfFame"; // web address, empty: no link
inline constexpr QStringView CleEnvoiRecord = u"Records";   // e-mail address, empty: none
inline constexpr QStringView SectionTouches = u"Keys";
inline constexpr std::array<QStringView, NombreActionsTouches> ClesTouches = {u"Left", u"Right",
                                                                              u"Rotate", u"Down"};
inline constexpr QStringView SectionHallOfFame = u"HallOfFame"; // keys "1" to "10"
inline constexpr QStringView SectionAffichage = u"Display";
inline constexpr QStringView CleZoom = u"Zoom"; // integer: 0 automatic, else the factor 1..4
// Integer: 1 the first level opens with the hint how to start, 0 once a level has been started.
inline constexpr QStringView CleIndice = u"Hint";
} // namespace ReglagesProfil

// A plain value: what the game keeps of the player beside language, sound, skin and record.
struct Profil {
    AdressesLiens liens;
    TouchesJeu touches;
    TableHallOfFame hallOfFame;
    QString nomRecord; // the last name entered: the record holder's
    int zoom = 0;      // ZoomAutomatique, or the factor the player chose (display/Zoom.h)
    // A new player's profile: no level started in it yet. Without the stored key, a profile
    // with a hall of fame has been played.
    bool indice = true;
};

// Loads the profile with the start-up's batch of reads and writes its parts back to the store.
// It also keeps the game whose name the record panel has not given yet.
class GestionProfil {
public:
    using OuvrirMagasin = std::function<MagasinReglages()>;
    using Horloge = std::function<QDateTime()>;
    using NomSysteme = std::function<QString()>;

    // `nomSysteme`, the name games without a real one are filed under: nomJoueurSysteme when
    // left empty.
    explicit GestionProfil(OuvrirMagasin ouvrir, Horloge horloge = {}, NomSysteme nomSysteme = {});

    // What the store holds; anything missing or damaged is left at its default.
    static Profil Lire(const MagasinReglages& magasin);
    static void EcrireTouches(MagasinReglages& magasin, const TouchesJeu& touches);
    static void EcrireHallOfFame(MagasinReglages& magasin, const TableHallOfFame& table);

    // The profile of the store; in its hall of fame, games under no real name take the
    // player's own.
    void Charger(const MagasinReglages& magasin);
    const Profil& profil() const { return profil_; }

    // New keys, stored at once.
    void DefinirTouches(const TouchesJeu& touches);
    // The zoom the player chose, stored at once.
    void DefinirZoom(int choix);
    // A level has been started: the hint is not shown again, stored at once.
    void IndiceVu();
    // Where the replays of the table's games are kept (none by default).
    void DefinirRejeux(RejeuxHallOfFame rejeux) { rejeux_ = std::move(rejeux); }
    const RejeuxHallOfFame& rejeux() const { return rejeux_; }

    // A game has ended, with its replay file (may be empty). One that beat the record waits for
    // the record panel's name (NomRecordSaisi); any other enters at once under the last name
    // entered. An entry's replay is kept as long as the entry. Returns whether the table changed.
    bool PartieTerminee(int score, int niveau, bool recordBattu, const QByteArray& rejeu = {});
    // The record panel's name for the game that waits: written now (again when already written
    // by a save point). Once confirmed, that game waits no more and the name is the last one.
    bool NomRecordSaisi(const QString& nom, bool confirme);
    bool PartieEnAttente() const { return enAttente_.has_value(); }

private:
    bool Ecrire(EntreeHallOfFame entree, const QByteArray& rejeu);
    // A name a game is filed under: the player's own for no name or the prompt.
    QString NomClasse(const QString& nom) const;

    OuvrirMagasin ouvrir_;
    Horloge horloge_;
    NomSysteme nomSysteme_;
    Profil profil_;
    RejeuxHallOfFame rejeux_;
    std::optional<EntreeHallOfFame> enAttente_;
    QByteArray rejeuEnAttente_;
};

} // namespace joyfall
