// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The line-per-object INI document the game used first, kept as the reference its rules are checked
// against.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <vector>

namespace joyfall::test {

// An INI file held in memory as its own lines, so that a write touches one line only and every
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
class FichierIniReference {
public:
    // Longest value lireTexte returns, like the fixed buffer of the private-profile reader.
    static constexpr int LongueurMaxValeur = 2047;

    FichierIniReference() = default; // empty document

    // A document parsed from memory; existe() stays false.
    static FichierIniReference depuisOctets(const QByteArray& octets);

    // The file was there and could be read when loaded.
    bool existe() const { return existe_; }
    // A file was there but could not be read (not a regular file, no permission, absurdly
    // large). Saving such a document over it would destroy it, so callers should not.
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
    // and the document is left unchanged.
    void ecrireTexte(QStringView section, QStringView cle, const QString& valeur);
    void ecrireEntier(QStringView section, QStringView cle, int valeur);
    // Removes every section of that name with all its lines.
    void effacerSection(QStringView section);

    // The document as it would be saved.
    QByteArray versOctets() const;

private:
    enum class Genre { Autre, Section, Cle };
    struct Ligne {
        QByteArray contenu; // without its line ending
        QByteArray fin;     // "\n", "\r\n", or empty for a last line without one
        Genre genre = Genre::Autre;
        QString nom;    // section or key name, blanks removed
        QString valeur; // key value, blanks and matching quotes removed
    };

    void analyser(Ligne& ligne, bool premiere) const;
    // Index of the header of the first section of that name, or -1.
    qsizetype chercherSection(QStringView section) const;
    // Index just past the last line of the section whose header is at debut.
    qsizetype finSection(qsizetype debut) const;
    const Ligne* chercherCle(QStringView section, QStringView cle) const;
    QByteArray finDeLigne() const;
    void ajouterLigne(qsizetype position, const QByteArray& contenu);

    std::vector<Ligne> lignes_;
    bool existe_ = false;
    bool illisible_ = false;
};

} // namespace joyfall::test
