// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The settings store: one INI file per store name in the user's config folder.
#pragma once

#include "skin/FichierIni.h"

#include <QString>
#include <QStringView>

namespace joyfall {

// Every entry the game keeps between runs, with its default.
//
// In an INI file every value is text: an integer is written as its decimal text, a boolean as
// "0" or "1", and reading either from a text that is not a number gives its default.
namespace Reglages {
inline constexpr QStringView SectionConfiguration = u"Configuration";
inline constexpr QStringView CleLangue = u"Language"; // integer 1..7
inline constexpr int LangueDefaut = 1;
inline constexpr QStringView CleSon = u"Sound"; // boolean
inline constexpr bool SonDefaut = true;

inline constexpr QStringView SectionSkin = u"Skin";
inline constexpr QStringView CleFichierSkin = u"FileName"; // full path of the skin bitmap

inline constexpr QStringView SectionRecord = u"Record";
inline constexpr QStringView CleRecordNom = u"Name";
inline constexpr QStringView CleRecordScore = u"Score v1.7+"; // integer
inline constexpr int RecordScoreDefaut = 0;

inline constexpr QStringView SectionSauvegarde = u"Sauvegarde v1.7+";
inline constexpr QStringView CleSauvegarde = u"Sauvegarde"; // the encoded saved game
} // namespace Reglages

// One open store: loaded when opened, saved in one atomic write when closed if anything changed.
// Open it for a batch of reads or writes and close it right after.
//
// A store that cannot be written (read-only or missing folder, full disk, or a store that would
// grow past the FichierIni::TailleMax the next start can read) never stops the game: reads give
// the defaults or what could be read, fermer() returns false, the old file stays as it was, and
// the first such failure of the process is reported on stderr.
class MagasinReglages {
public:
    // "Joyfall2.ini", or "Joyfall2_" + argument + ".ini" for a non-empty first argument.
    static QString NomConfiguration(const QString& argument);
    // $XDG_CONFIG_HOME/Joyfall2, or ~/.config/Joyfall2 when that variable is unset, empty or
    // not an absolute path.
    static QString dossierParDefaut();
    // The file name that holds the store of that name. Ordinary names are kept as they are; a
    // name the file system would misread or refuse (a '/', a control character, too long) is
    // made safe, and distinct names always give distinct file names.
    static QString nomFichier(const QString& nomConfiguration);
    // The store's file: nomFichier() in `dossier`.
    static QString cheminFichier(const QString& nomConfiguration,
                                 const QString& dossier = dossierParDefaut());

    // Loads the store, creating its folder and an empty file when it does not exist yet.
    static MagasinReglages ouvrir(const QString& nomConfiguration,
                                  const QString& dossier = dossierParDefaut());
    // Loads the store and creates nothing until something is written: start-up reads it before
    // its first picture and leaves the empty file (a write and an fsync) for after it.
    static MagasinReglages lire(const QString& nomConfiguration,
                                const QString& dossier = dossierParDefaut());

    MagasinReglages(MagasinReglages&& autre) noexcept;
    MagasinReglages& operator=(MagasinReglages&& autre) noexcept;
    MagasinReglages(const MagasinReglages&) = delete;
    MagasinReglages& operator=(const MagasinReglages&) = delete;
    ~MagasinReglages(); // closes

    // Reading never creates a section or a key. Integers are decimal text; anything else
    // ("abc", "12abc", "0x10") gives the default. A boolean is an integer, non-zero is true.
    int lireEntier(QStringView section, QStringView cle, int defaut) const;
    bool lireBooleen(QStringView section, QStringView cle, bool defaut) const;
    QString lireTexte(QStringView section, QStringView cle, const QString& defaut = {}) const;

    void ecrireEntier(QStringView section, QStringView cle, int valeur);
    void ecrireBooleen(QStringView section, QStringView cle, bool valeur);
    void ecrireTexte(QStringView section, QStringView cle, const QString& valeur);
    void effacerSection(QStringView section);

    // Saves the writes made since opening (or since the last fermer) in one atomic write; true
    // when there was nothing to save or the save succeeded.
    bool fermer();

    QString chemin() const { return chemin_; }

private:
    MagasinReglages() = default;
    void signalerEchec(const QString& raison) const;

    QString chemin_;
    FichierIni document_;
    bool modifie_ = false;
    bool protege_ = false; // an unreadable file is there: never write over it
};

// What start-up reads in one batch.
struct ReglagesDemarrage {
    int langue = Reglages::LangueDefaut; // not range-checked: start-up corrects it later
    bool son = Reglages::SonDefaut;
    QString fichierSkin;
    QString recordNom;
    int recordScore = Reglages::RecordScoreDefaut;
};

namespace Reglages {
ReglagesDemarrage lireDemarrage(const MagasinReglages& magasin);
QString lireSauvegarde(const MagasinReglages& magasin);
void ecrireSauvegarde(MagasinReglages& magasin, const QString& sauvegarde);
void ecrireRecord(MagasinReglages& magasin, const QString& nom, int score);
void ecrireLangueEtSon(MagasinReglages& magasin, int langue, bool son);
void ecrireFichierSkin(MagasinReglages& magasin, const QString& chemin);
} // namespace Reglages

} // namespace joyfall
