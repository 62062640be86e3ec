// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The line-per-object INI document the game used first (reference for the tests).
#include "tests/store/FichierIniReference.h"

#include <array>
#include <optional>
#include <QStringDecoder>

namespace joyfall::test {

namespace {

// Holds an INI document as a vector of lines, each keeping its raw bytes and ending beside the
// kind, name and value parsed from them. depuisOctets splits the bytes and analyser classifies
// each line; lookups then scan from the top through chercherSection, finSection and chercherCle,
// so the first match wins. Writes replace the bytes of one line or insert new ones, and analyse
// them again so the parsed fields keep matching the bytes. versOctets joins the raw bytes, so
// untouched lines come out as they went in.
const QByteArray MarqueUtf8("\xEF\xBB\xBF");

// Bytes 0x80..0x9F of Windows-1252; the five unassigned ones map to the C1 control of the same
// value, as Windows itself decodes them.
constexpr std::array<char16_t, 32> Cp1252Haut = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Tries UTF-8 on the whole line first. One bad sequence sends the whole line through the
// single-byte path, so a line is never decoded half one way and half the other.
QString decoderLigne(QByteArrayView octets) {
    // Keep a U+FEFF inside the text: only the one opening the file is a byte-order mark.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless |
                                                    QStringConverter::Flag::ConvertInitialBom);
    QString texte = utf8.decode(octets);
    if (!utf8.hasError()) return texte;
    // One byte gives one UTF-16 unit here, so the byte count is the new length and the loop
    // overwrites whatever the failed decoding left.
    texte.resize(octets.size());
    for (qsizetype i = 0; i < octets.size(); ++i) {
        // char may be signed; without the cast 0x80 could turn negative and miss the range test
        // below.
        const auto octet = static_cast<unsigned char>(octets[i]);
        // Outside 0x80..0x9F the byte value is the code point: 0xE9 becomes U+00E9, while 0x80
        // takes entry 0 of the table, U+20AC.
        texte[i] = (octet >= 0x80 && octet < 0xA0) ? QChar(Cp1252Haut[octet - 0x80]) : QChar(octet);
    }
    return texte;
}

// No '\n' here, since depuisOctets has already cut the lines there; a '\r' that is not part of an
// ending stays in the line and counts as a blank.
bool estBlanc(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\v' || c == u'\f';
}

// Returns a view into the caller's text, which must outlive it. In an all-blank text the two
// indexes meet and the view is empty.
QStringView sansBlancs(QStringView texte) {
    qsizetype debut = 0;
    qsizetype fin = texte.size();
    while (debut < fin && estBlanc(texte[debut])) ++debut;
    while (fin > debut && estBlanc(texte[fin - 1])) --fin;
    return texte.sliced(debut, fin - debut);
}

bool estGuillemet(QChar c) {
    return c == u'"' || c == u'\'';
}

QStringView sansGuillemets(QStringView valeur) {
    // The size test stops a lone quote from serving as both opening and closing one. A single pair
    // goes, so a value quoted twice keeps its inner quotes.
    if (valeur.size() >= 2 && estGuillemet(valeur.front()) && valeur.back() == valeur.front())
        return valeur.sliced(1, valeur.size() - 2);
    return valeur;
}

bool memeNom(QStringView a, QStringView b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

int valeurChiffre(QChar c, int base) {
    const char16_t u = c.unicode();
    // 99 exceeds both bases, so a character that is no digit fails the final comparison, as does
    // 'a' (10) in base 10.
    int v = 99;
    if (u >= u'0' && u <= u'9')
        v = u - u'0';
    else if (u >= u'a' && u <= u'f')
        v = u - u'a' + 10;
    else if (u >= u'A' && u <= u'F')
        v = u - u'A' + 10;
    return v < base ? v : -1;
}

// Reads sign, then prefix, then digits, so "-$10" gives -16 while "$-10" fails on the '-'.
std::optional<int> lireNombre(QStringView texte) {
    bool negatif = false;
    if (!texte.isEmpty() && (texte.front() == u'-' || texte.front() == u'+')) {
        negatif = texte.front() == u'-';
        texte = texte.sliced(1);
    }
    int base = 10;
    if (texte.startsWith(u"0x", Qt::CaseInsensitive)) {
        base = 16;
        texte = texte.sliced(2);
    } else if (texte.startsWith(u'$')) {
        base = 16;
        texte = texte.sliced(1);
    }
    // A bare sign or prefix such as "-" or "0x" leaves nothing here and is no number, rather than
    // 0.
    if (texte.isEmpty()) return std::nullopt;
    // Hexadecimal is a 32-bit pattern; decimal must fit a signed 32-bit integer.
    const qint64 limite = base == 16 ? 0xFFFFFFFFLL : (negatif ? 0x80000000LL : 0x7FFFFFFFLL);
    qint64 valeur = 0;
    for (QChar c : texte) {
        const int chiffre = valeurChiffre(c, base);
        if (chiffre < 0) return std::nullopt;
        valeur = valeur * base + chiffre;
        // Checked after each digit, so the 64-bit total cannot overflow however long the text is.
        if (valeur > limite) return std::nullopt;
    }
    // Reinterprets the 32-bit pattern as signed: 0xFFFFFFFF becomes -1, and a minus sign in front
    // then makes it 1.
    if (base == 16) valeur = static_cast<qint32>(static_cast<quint32>(valeur));
    if (negatif) valeur = -valeur;
    // Needed for "-0x80000000": the pattern is already -2147483648, and negating it gives
    // 2147483648, one more than an int holds.
    if (valeur < INT32_MIN || valeur > INT32_MAX) return std::nullopt;
    return static_cast<int>(valeur);
}

QString protegerValeur(const QString& valeur) {
    QString texte = valeur;
    // The pair goes first; otherwise "\r\n" would become two spaces instead of one.
    texte.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    texte.replace(u'\r', u' ');
    texte.replace(u'\n', u' ');
    // Tests the text after the breaks were replaced, so a value ending in a line break now ends in
    // a space and gets quotes. sansGuillemets removes just that added pair on reading.
    const bool aProteger =
        !texte.isEmpty() &&
        (estBlanc(texte.front()) || estBlanc(texte.back()) ||
         (texte.size() >= 2 && estGuillemet(texte.front()) && texte.back() == texte.front()));
    return aProteger ? u'"' + texte + u'"' : texte;
}

bool contientSautDeLigne(QStringView nom) {
    return nom.contains(u'\n') || nom.contains(u'\r');
}

// A ']' inside the name would end the header early: "[a]b]" reads back as section "a".
bool sectionEcrivable(QStringView nom) {
    return !nom.isEmpty() && !contientSautDeLigne(nom) && !nom.contains(u']');
}

// With a leading '[', a value holding ']' would turn the line into a header: "[k=a]" reads as
// section "k=a".
bool cleEcrivable(QStringView nom) {
    return !nom.isEmpty() && !contientSautDeLigne(nom) && !nom.contains(u'=') &&
           !nom.startsWith(u';') && !nom.startsWith(u'[');
}

} // namespace

FichierIniReference FichierIniReference::depuisOctets(const QByteArray& octets) {
    FichierIniReference doc;
    qsizetype debut = 0;
    while (debut < octets.size()) {
        Ligne ligne;
        const qsizetype saut = octets.indexOf('\n', debut);
        if (saut < 0) {
            ligne.contenu = octets.sliced(debut);
            debut = octets.size();
        } else {
            qsizetype fin = saut;
            // The bound keeps an empty first line from looking at index -1.
            if (fin > debut && octets[fin - 1] == '\r') --fin;
            ligne.contenu = octets.sliced(debut, fin - debut);
            ligne.fin = octets.sliced(fin, saut + 1 - fin);
            debut = saut + 1;
        }
        // Runs before the push, while an empty vector still marks the first line, the only one
        // whose byte-order mark is skipped.
        doc.analyser(ligne, doc.lignes_.empty());
        doc.lignes_.push_back(std::move(ligne));
    }
    return doc;
}

void FichierIniReference::analyser(Ligne& ligne, bool premiere) const {
    // Cleared first because ecrireTexte analyses a line again after changing its bytes.
    ligne.genre = Genre::Autre;
    ligne.nom.clear();
    ligne.valeur.clear();
    QByteArrayView octets = ligne.contenu;
    if (premiere && octets.startsWith(MarqueUtf8)) octets = octets.sliced(MarqueUtf8.size());
    const QString texte = decoderLigne(octets);
    const QStringView utile = sansBlancs(texte);
    if (utile.isEmpty() || utile.startsWith(u';')) return;
    if (utile.startsWith(u'[')) {
        const qsizetype fermant = utile.indexOf(u']');
        // Without a ']' the line falls through to the key test: "[k=1" is a key named "[k", and
        // "[k" alone is ignored.
        if (fermant > 0) {
            ligne.genre = Genre::Section;
            ligne.nom = sansBlancs(utile.sliced(1, fermant - 1)).toString();
            return;
        }
    }
    const qsizetype egal = utile.indexOf(u'=');
    if (egal < 0) return;
    const QStringView nom = sansBlancs(utile.first(egal));
    if (nom.isEmpty()) return;
    ligne.genre = Genre::Cle;
    ligne.nom = nom.toString();
    ligne.valeur = sansGuillemets(sansBlancs(utile.sliced(egal + 1))).toString();
}

qsizetype FichierIniReference::chercherSection(QStringView section) const {
    section = sansBlancs(section);
    // "[]" is stored as a section with an empty name; refusing empty names here keeps it out of
    // reach, though it still ends the section before it.
    if (section.isEmpty()) return -1;
    for (qsizetype i = 0; i < qsizetype(lignes_.size()); ++i) {
        if (lignes_[i].genre == Genre::Section && memeNom(lignes_[i].nom, section)) return i;
    }
    return -1;
}

qsizetype FichierIniReference::finSection(qsizetype debut) const {
    qsizetype i = debut + 1;
    while (i < qsizetype(lignes_.size()) && lignes_[i].genre != Genre::Section) ++i;
    return i;
}

const FichierIniReference::Ligne* FichierIniReference::chercherCle(QStringView section,
                                                                   QStringView cle) const {
    cle = sansBlancs(cle);
    const qsizetype entete = chercherSection(section);
    if (entete < 0 || cle.isEmpty()) return nullptr;
    const qsizetype fin = finSection(entete);
    for (qsizetype i = entete + 1; i < fin; ++i) {
        // The pointer goes into lignes_ and holds only until lines are inserted or erased.
        if (lignes_[i].genre == Genre::Cle && memeNom(lignes_[i].nom, cle)) return &lignes_[i];
    }
    return nullptr;
}

bool FichierIniReference::contientSection(QStringView section) const {
    return chercherSection(section) >= 0;
}

bool FichierIniReference::contientCle(QStringView section, QStringView cle) const {
    return chercherCle(section, cle) != nullptr;
}

QString FichierIniReference::lireTexteComplet(QStringView section, QStringView cle,
                                              const QString& defaut) const {
    const Ligne* ligne = chercherCle(section, cle);
    return ligne ? ligne->valeur : defaut;
}

QString FichierIniReference::lireTexte(QStringView section, QStringView cle,
                                       const QString& defaut) const {
    // The default passes through the same cut as a stored value.
    QString valeur = lireTexteComplet(section, cle, defaut);
    if (valeur.size() > LongueurMaxValeur) {
        qsizetype coupe = LongueurMaxValeur;
        // Never leave half of a surrogate pair behind.
        if (valeur[coupe - 1].isHighSurrogate()) --coupe;
        valeur.truncate(coupe);
    }
    return valeur;
}

int FichierIniReference::lireEntier(QStringView section, QStringView cle, int defaut) const {
    const Ligne* ligne = chercherCle(section, cle);
    if (!ligne) return defaut;
    return lireNombre(ligne->valeur).value_or(defaut);
}

bool FichierIniReference::lireBooleen(QStringView section, QStringView cle, bool defaut) const {
    return lireEntier(section, cle, defaut ? 1 : 0) != 0;
}

// The first ending found speaks for the whole document, even a mixed one; a document without any
// gets "\n".
QByteArray FichierIniReference::finDeLigne() const {
    for (const Ligne& ligne : lignes_) {
        if (!ligne.fin.isEmpty()) return ligne.fin;
    }
    return QByteArrayLiteral("\n");
}

void FichierIniReference::ajouterLigne(qsizetype position, const QByteArray& contenu) {
    const QByteArray fin = finDeLigne();
    // Only the last line can lack an ending, and it needs one now that a line follows it.
    if (position > 0 && lignes_[position - 1].fin.isEmpty()) lignes_[position - 1].fin = fin;
    Ligne ligne;
    ligne.contenu = contenu;
    ligne.fin = fin;
    analyser(ligne, position == 0);
    lignes_.insert(lignes_.begin() + position, std::move(ligne));
}

void FichierIniReference::ecrireTexte(QStringView section, QStringView cle, const QString& valeur) {
    section = sansBlancs(section);
    cle = sansBlancs(cle);
    if (!sectionEcrivable(section) || !cleEcrivable(cle)) return;
    const QByteArray valeurEcrite = protegerValeur(valeur).toUtf8();

    const qsizetype entete = chercherSection(section);
    if (entete >= 0) {
        const qsizetype fin = finSection(entete);
        // A new key goes right after the last key, or after the header if there is none, so blank
        // lines and comments that close the section stay below it.
        qsizetype apresDerniereCle = entete + 1;
        for (qsizetype i = entete + 1; i < fin; ++i) {
            Ligne& ligne = lignes_[i];
            if (ligne.genre != Genre::Cle) continue;
            if (!memeNom(ligne.nom, cle)) {
                apresDerniereCle = i + 1;
                continue;
            }
            // Keep the name part as it is (a key line never opens the file, so no byte-order
            // mark here); it is re-encoded only when the line was not UTF-8.
            const QString texte = decoderLigne(ligne.contenu);
            // The name part runs through the '=', so "Width = 178 " given 200 becomes "Width
            // =200".
            ligne.contenu = texte.first(texte.indexOf(u'=') + 1).toUtf8() + valeurEcrite;
            analyser(ligne, false);
            return;
        }
        ajouterLigne(apresDerniereCle, cle.toUtf8() + '=' + valeurEcrite);
        return;
    }

    // Separates the new section with one blank line, unless the document is empty or already ends
    // with a blank one.
    if (!lignes_.empty() && !sansBlancs(decoderLigne(lignes_.back().contenu)).isEmpty())
        ajouterLigne(lignes_.size(), QByteArray());
    ajouterLigne(lignes_.size(), '[' + section.toUtf8() + ']');
    ajouterLigne(lignes_.size(), cle.toUtf8() + '=' + valeurEcrite);
}

void FichierIniReference::ecrireEntier(QStringView section, QStringView cle, int valeur) {
    ecrireTexte(section, cle, QString::number(valeur));
}

void FichierIniReference::effacerSection(QStringView section) {
    // Erasing shifts the later lines, so the header is searched again from the top each time.
    for (qsizetype entete = chercherSection(section); entete >= 0;
         entete = chercherSection(section)) {
        lignes_.erase(lignes_.begin() + entete, lignes_.begin() + finSection(entete));
    }
}

QByteArray FichierIniReference::versOctets() const {
    QByteArray octets;
    for (const Ligne& ligne : lignes_) octets += ligne.contenu + ligne.fin;
    return octets;
}

} // namespace joyfall::test
