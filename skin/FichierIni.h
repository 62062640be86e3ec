// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// INI documents read with the Windows private-profile rules and edited line by line in place.
#pragma once

#include "skin/AccesFichier.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <unordered_map>
#include <vector>

namespace joyfall {

// An INI file held in memory as its own bytes, so that a write touches one line only and every
// other byte of the file survives a save unchanged.
//
// Reading follows the private-profile rules skins were written against:
// - section and key names compare case-insensitively; blanks around names and values are ignored;
// - the first section of a name is the only one consulted (a later section of the same name is
//   never read), and within it the first key of a name wins;
// - a value wrapped in matching quotes ('..' or "..") loses them; nothing else is unescaped, so
//   "a=b ; note" reads as "b ; note";
// - a section name ends at the first ']' (the rest of that line is ignored); lines that are
//   neither "[section]" nor "key=value" are ignored, as are ';' comments and key lines before
//   the first section;
// - each line is decoded as UTF-8 when it is valid UTF-8, else as Windows-1252 (old skins).
// Writes are encoded in UTF-8 and keep the file's line endings (CRLF files stay CRLF).
//
// Cost: any file within TailleMax is read in time and memory linear in its size, whatever its
// shape. The lines stay in the file's bytes; blank lines, comments and junk cost nothing beyond
// those bytes. Sections are found through a hash table built while loading; the keys of a
// section get their table the first time that section is read. Written lines are kept apart
// (a few per write) and spliced in when the document is saved.
class FichierIni {
public:
    // Longest value lireTexte returns, like the fixed buffer of the private-profile reader.
    static constexpr int LongueurMaxValeur = 2047;
    // Far beyond any skin description or settings file. A larger file is not read (it reads as
    // unreadable), and a document that would grow past it is not saved, so that the game never
    // writes a file it would refuse at its next start.
    static constexpr qint64 TailleMax = 16 * 1024 * 1024;

    FichierIni() = default; // empty document

    // Missing file: empty document, existe() false. The file is opened once, without blocking,
    // and read from that descriptor only if it is a regular file within TailleMax; a link as the
    // last part of the path is followed or not as asked.
    static FichierIni charger(const QString& chemin, Liens liens = Liens::Suivis);
    // A document parsed from memory; existe() stays false.
    static FichierIni depuisOctets(const QByteArray& octets);

    // The file was there and could be read when loaded.
    bool existe() const { return existe_; }
    // A file was there but could not be read (not a regular file, a refused link, no permission,
    // absurdly large). Saving such a document over it would destroy it, so callers should not.
    bool illisible() const { return illisible_; }

    bool contientSection(QStringView section) const;
    bool contientCle(QStringView section, QStringView cle) const;

    // At most LongueurMaxValeur characters.
    QString lireTexte(QStringView section, QStringView cle, const QString& defaut) const;
    // The whole value, for stores whose values (a saved game) outgrow the private-profile cap.
    QString lireTexteComplet(QStringView section, QStringView cle, const QString& defaut) const;
    // Decimal, or hexadecimal after 0x, 0X or $ (up to 32 bits, so $FFFFFFFF is -1); an optional
    // sign in front. Missing, empty or anything but a whole number ("12abc", "1.5", out of
    // range) yields the default.
    int lireEntier(QStringView section, QStringView cle, int defaut) const;
    // Read as an integer: 0 is false, any other number true.
    bool lireBooleen(QStringView section, QStringView cle, bool defaut) const;

    // Updates the first occurrence in place, or adds the key at the end of its section, or adds
    // the section at the end of the document. A value that would not read back as written
    // (blanks at its ends, wrapped in matching quotes) is put in double quotes; line breaks,
    // which a line-based file cannot hold, become spaces. Names that cannot be written (empty,
    // a line break, ']' in a section, '=' in a key, a key starting with ';' or '[') are refused
    // and the document is left unchanged. True when the document's bytes changed.
    bool ecrireTexte(QStringView section, QStringView cle, const QString& valeur);
    bool ecrireEntier(QStringView section, QStringView cle, int valeur);
    // Removes every section of that name with all its lines. True when something was removed.
    bool effacerSection(QStringView section);

    // The document as it would be saved.
    QByteArray versOctets() const;
    // One atomic replacement of the file by EcritureAtomique (the folder must exist; a link
    // there is followed, as a player may keep the settings in a linked file); on failure the old
    // file is left intact, false is returned and, when asked, the reason is put in erreur. A
    // document larger than TailleMax is not saved.
    bool enregistrer(const QString& chemin, QString* erreur = nullptr) const;
    // The same for a file the game generates: a link or anything else that is not a regular
    // file at the name is left alone, and false is returned.
    bool enregistrerFichierRegulier(const QString& chemin, QString* erreur = nullptr) const;

private:
    enum class Genre : quint8 { Autre, Section, Cle };
    // A line written by this document (added, or an original line rewritten).
    struct Ligne {
        QByteArray contenu; // without its line ending
        QByteArray fin;     // "\n", "\r\n", or empty for a last line without one
        Genre genre = Genre::Autre;
        QString nom;    // section or key name, blanks removed
        QString valeur; // key value, blanks and matching quotes removed
    };
    // The document in order: runs of whole original lines, and lines of our own.
    struct Morceau {
        qsizetype debut = -1; // original bytes [debut, fin); -1 for a line of our own
        qsizetype fin = 0;
        int ligne = -1; // index in propres_
    };
    // Open addressing from a folded name to the offset of the first original line of that name.
    struct TableNoms {
        std::vector<quint64> cases; // hash << 32 | (offset + 1); 0 is a free slot
        qsizetype nombre = 0;
    };
    // The keys of the first section of a name, indexed the first time that section is read.
    struct IndexSection {
        TableNoms cles;
        qsizetype derniereCle = -1;    // last original key line, or the header
        std::vector<int> clesAjoutees; // keys added to it, in order (indexes in propres_)
    };
    // Where a section or a key was found: an original line, or a line of our own.
    struct Lieu {
        qsizetype original = -1;
        int propre = -1;
        bool trouve() const { return original >= 0 || propre >= 0; }
    };
    class Tampons;

    qsizetype finLigne(qsizetype debut) const;
    QByteArrayView contenuOriginal(qsizetype debut) const;
    bool nomDeLigneEst(qsizetype debut, QStringView nom, Tampons& t) const;
    quint32 hacherLigne(qsizetype debut, QByteArrayView nom, bool ascii, Tampons& t) const;
    bool chercherDans(const TableNoms& table, QStringView nom, quint32 h, qsizetype* trouve,
                      Tampons& t) const;
    // Adds each (hash, line) of the batch, in order, unless its name is there already.
    void insererLot(TableNoms& table, std::vector<std::pair<quint32, qsizetype>>& lot,
                    Tampons& t) const;
    bool estEffacee(QStringView section) const;
    Lieu chercherSection(QStringView section) const;
    IndexSection& indexer(qsizetype entete) const;
    Lieu chercherCle(QStringView section, QStringView cle) const;
    QString valeurDe(Lieu ligne) const;

    qsizetype couperAvant(qsizetype debut);
    qsizetype indiceMorceauPropre(int ligne) const;
    qsizetype apresLigne(Lieu ligne);
    QByteArray finDeLigne() const;
    bool derniereLigneBlanche() const;
    int insererLigne(qsizetype position, const QByteArray& contenu);
    bool remplacerValeur(int ligne, const QByteArray& valeurEcrite);
    bool reecrireOriginale(qsizetype debut, const QByteArray& valeurEcrite);
    bool finaleSansFin() const;
    bool sauver(const QString& chemin, Liens liens, QString* erreur) const;
    // Calls f with each slice of the document's bytes, in order.
    template <typename F> void pourChaqueTranche(F&& f) const;
    qsizetype taille() const;

    QByteArray octets_;             // the file as read, never changed
    std::vector<Morceau> morceaux_; // the document now
    std::vector<Ligne> propres_;    // lines of our own, referenced by morceaux_
    TableNoms sections_;            // first original header of each name
    mutable std::unordered_map<qsizetype, IndexSection> index_; // by header offset
    QHash<qsizetype, int> reecrites_; // original key line -> its rewritten line of our own
    QStringList nomsEffaces_;         // names whose original sections were all erased
    QByteArray finAjoutee_;           // ending given to an original last line that had none
    bool existe_ = false;
    bool illisible_ = false;
};

} // namespace joyfall
