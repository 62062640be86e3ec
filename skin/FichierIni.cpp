// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// INI documents read with the Windows private-profile rules and edited line by line in place.
#include "skin/FichierIni.h"

#include <algorithm>
#include <array>
#include <optional>
#include <QStringDecoder>

namespace joyfall {

namespace {

const QByteArray MarqueUtf8("\xEF\xBB\xBF");

// Bytes 0x80..0x9F of Windows-1252; the five unassigned ones map to the C1 control of the same
// value, as Windows itself decodes them.
constexpr std::array<char16_t, 32> Cp1252Haut = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Decodes one line into `tampon`, which is reused from line to line so that reading a file
// allocates nothing per line.
QStringView decoder(QByteArrayView octets, std::vector<QChar>& tampon) {
    tampon.resize(size_t(octets.size()) + 1);
    unsigned char ou = 0;
    for (char c : octets) ou |= static_cast<unsigned char>(c);
    const auto latin = [&](bool cp1252) {
        for (qsizetype i = 0; i < octets.size(); ++i) {
            const auto octet = static_cast<unsigned char>(octets[i]);
            tampon[size_t(i)] = (cp1252 && octet >= 0x80 && octet < 0xA0)
                                    ? QChar(Cp1252Haut[octet - 0x80])
                                    : QChar(octet);
        }
        return QStringView(tampon.data(), octets.size());
    };
    if (ou < 0x80) return latin(false); // ASCII: the same in both encodings
    // Keep a U+FEFF inside the text: only the one opening the file is a byte-order mark.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless |
                                                    QStringConverter::Flag::ConvertInitialBom);
    tampon.resize(std::max<size_t>(tampon.size(), size_t(utf8.requiredSpace(octets.size()))));
    QChar* fin = utf8.appendToBuffer(tampon.data(), octets);
    if (!utf8.hasError()) return QStringView(tampon.data(), fin - tampon.data());
    return latin(true);
}

QString decoderLigne(QByteArrayView octets) {
    std::vector<QChar> tampon;
    return decoder(octets, tampon).toString();
}

bool estBlanc(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\v' || c == u'\f';
}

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
    if (valeur.size() >= 2 && estGuillemet(valeur.front()) && valeur.back() == valeur.front())
        return valeur.sliced(1, valeur.size() - 2);
    return valeur;
}

bool memeNom(QStringView a, QStringView b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

int valeurChiffre(QChar c, int base) {
    const char16_t u = c.unicode();
    int v = 99;
    if (u >= u'0' && u <= u'9')
        v = u - u'0';
    else if (u >= u'a' && u <= u'f')
        v = u - u'a' + 10;
    else if (u >= u'A' && u <= u'F')
        v = u - u'A' + 10;
    return v < base ? v : -1;
}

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
    if (texte.isEmpty()) return std::nullopt;
    // Hexadecimal is a 32-bit pattern; decimal must fit a signed 32-bit integer.
    const qint64 limite = base == 16 ? 0xFFFFFFFFLL : (negatif ? 0x80000000LL : 0x7FFFFFFFLL);
    qint64 valeur = 0;
    for (QChar c : texte) {
        const int chiffre = valeurChiffre(c, base);
        if (chiffre < 0) return std::nullopt;
        valeur = valeur * base + chiffre;
        if (valeur > limite) return std::nullopt;
    }
    if (base == 16) valeur = static_cast<qint32>(static_cast<quint32>(valeur));
    if (negatif) valeur = -valeur;
    if (valeur < INT32_MIN || valeur > INT32_MAX) return std::nullopt;
    return static_cast<int>(valeur);
}

QString protegerValeur(const QString& valeur) {
    QString texte = valeur;
    texte.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    texte.replace(u'\r', u' ');
    texte.replace(u'\n', u' ');
    const bool aProteger =
        !texte.isEmpty() &&
        (estBlanc(texte.front()) || estBlanc(texte.back()) ||
         (texte.size() >= 2 && estGuillemet(texte.front()) && texte.back() == texte.front()));
    return aProteger ? u'"' + texte + u'"' : texte;
}

bool contientSautDeLigne(QStringView nom) {
    return nom.contains(u'\n') || nom.contains(u'\r');
}

bool sectionEcrivable(QStringView nom) {
    return !nom.isEmpty() && !contientSautDeLigne(nom) && !nom.contains(u']');
}

bool cleEcrivable(QStringView nom) {
    return !nom.isEmpty() && !contientSautDeLigne(nom) && !nom.contains(u'=') &&
           !nom.startsWith(u';') && !nom.startsWith(u'[');
}

// What a line holds, as views into its decoded text.
struct Analyse {
    int genre = 0; // 0 other, 1 section, 2 key
    QStringView nom;
    QStringView valeur;
};

Analyse analyserTexte(QStringView texte) {
    Analyse a;
    const QStringView utile = sansBlancs(texte);
    if (utile.isEmpty() || utile.startsWith(u';')) return a;
    if (utile.startsWith(u'[')) {
        const qsizetype fermant = utile.indexOf(u']');
        if (fermant > 0) {
            a.genre = 1;
            a.nom = sansBlancs(utile.sliced(1, fermant - 1));
            return a;
        }
    }
    const qsizetype egal = utile.indexOf(u'=');
    if (egal < 0) return a;
    const QStringView nom = sansBlancs(utile.first(egal));
    if (nom.isEmpty()) return a;
    a.genre = 2;
    a.nom = nom;
    a.valeur = sansGuillemets(sansBlancs(utile.sliced(egal + 1)));
    return a;
}

// Consistent with case-insensitive comparison: the hash of the case-folded code points.
quint32 hacherNom(QStringView nom) {
    quint32 h = 2166136261u;
    for (qsizetype i = 0; i < nom.size(); ++i) {
        char32_t c = nom[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < nom.size() && nom[i + 1].isLowSurrogate())
            c = QChar::surrogateToUcs4(char16_t(c), nom[++i].unicode());
        c = QChar::toCaseFolded(c);
        for (int k = 0; k < 4; ++k) {
            h ^= (c >> (8 * k)) & 0xFF;
            h *= 16777619u;
        }
    }
    // Spread the bits: the slot is taken from the high ones.
    h ^= h >> 16;
    h *= 0x85EBCA6Bu;
    h ^= h >> 13;
    return h == 0 ? 1 : h;
}

constexpr size_t TailleLot = 32;

qsizetype caseDe(quint32 h, size_t taille) {
    return qsizetype((quint64(h) * taille) >> 32);
}

bool estBlancOctet(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

QByteArrayView sansBlancsOctets(QByteArrayView octets) {
    qsizetype debut = 0;
    qsizetype fin = octets.size();
    while (debut < fin && estBlancOctet(octets[debut])) ++debut;
    while (fin > debut && estBlancOctet(octets[fin - 1])) --fin;
    return octets.sliced(debut, fin - debut);
}

// analyserTexte on the raw bytes, for the kind of line and where its name lies. Exact for any
// line: the signs it looks for and the blanks are ASCII, and decoding (UTF-8 or Windows-1252)
// never turns a byte of 0x80 or more into one of them.
struct NomOctets {
    int genre = 0;
    QByteArrayView nom;
    bool ascii = false; // the name decodes to the same text whatever the line's encoding
};

NomOctets analyserOctets(QByteArrayView contenu) {
    NomOctets n;
    const QByteArrayView utile = sansBlancsOctets(contenu);
    if (utile.isEmpty() || utile.front() == ';') return n;
    if (utile.front() == '[') {
        const qsizetype fermant = utile.indexOf(']');
        if (fermant > 0) {
            n.genre = 1;
            n.nom = sansBlancsOctets(utile.sliced(1, fermant - 1));
        }
    }
    if (n.genre == 0) {
        const qsizetype egal = utile.indexOf('=');
        if (egal < 0) return n;
        n.nom = sansBlancsOctets(utile.first(egal));
        if (n.nom.isEmpty()) return n;
        n.genre = 2;
    }
    n.ascii = std::all_of(n.nom.begin(), n.nom.end(),
                          [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    return n;
}

char minusculeAscii(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

// hacherNom of an ASCII name, straight from its bytes.
quint32 hacherAscii(QByteArrayView nom) {
    quint32 h = 2166136261u;
    for (char c : nom) {
        h ^= static_cast<unsigned char>(minusculeAscii(c));
        h *= 16777619u;
        for (int k = 1; k < 4; ++k) h *= 16777619u; // the code point's three zero bytes
    }
    h ^= h >> 16;
    h *= 0x85EBCA6Bu;
    h ^= h >> 13;
    return h == 0 ? 1 : h;
}

bool memeNomAscii(QByteArrayView a, QStringView b) {
    if (a.size() != b.size()) return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        const char16_t u = b[i].unicode();
        if (u >= 0x80 || minusculeAscii(a[i]) != minusculeAscii(char(u))) return false;
    }
    return true;
}

// Calls `visiter` with the start of each line in [debut, fin) (debut starts a line) that holds a
// '[' or, when `cles`, a '=', in order, until it returns false. Other lines (blank, comments,
// junk: most of a hostile file) are skipped by memchr without being looked at one by one.
template <typename Visiteur>
void parcourirCandidates(const QByteArray& octets, qsizetype debut, qsizetype fin, bool cles,
                         Visiteur&& visiter) {
    const char* const base = octets.constData();
    const char* prochainCrochet = nullptr;
    const char* prochainEgal = cles ? nullptr : base + fin;
    const char* p = base + debut;
    const char* const e = base + fin;
    while (p < e) {
        // The next '[' and '=' at or after p, each searched again only once passed.
        if (!prochainCrochet || prochainCrochet < p) {
            const void* c = std::memchr(p, '[', size_t(e - p));
            prochainCrochet = c ? static_cast<const char*>(c) : e;
        }
        if (!prochainEgal || prochainEgal < p) {
            const void* c = std::memchr(p, '=', size_t(e - p));
            prochainEgal = c ? static_cast<const char*>(c) : e;
        }
        const char* q = std::min(prochainCrochet, prochainEgal);
        if (q >= e) return;
        const void* saut = ::memrchr(p, '\n', size_t(q - p));
        const char* ligne = saut ? static_cast<const char*>(saut) + 1 : p;
        if (!visiter(qsizetype(ligne - base))) return;
        const void* finLigne = std::memchr(q, '\n', size_t(e - q));
        p = finLigne ? static_cast<const char*>(finLigne) + 1 : e;
    }
}

// The decoded line as a string of its own (for values handed out).
QString decoderTexte(QByteArrayView octets) {
    if (!octets.isValidUtf8()) return decoderLigne(octets);
    return QString::fromUtf8(octets);
}

// The bytes of a key line up to its first '=' included, as UTF-8: kept as they are when the
// line is UTF-8, re-encoded when it was Windows-1252. Only the name part is decoded, however
// long the value.
QByteArray partieNom(QByteArrayView contenu) {
    const qsizetype egal = contenu.indexOf('=');
    const QByteArrayView nom = contenu.first(egal + 1);
    if (contenu.isValidUtf8()) return nom.toByteArray();
    return decoderLigne(nom).toUtf8();
}

} // namespace

// Two reusable decoding buffers: one for the name looked for, one for the line compared.
class FichierIni::Tampons {
public:
    std::vector<QChar> ligne;
    std::vector<QChar> autre;
};

qsizetype FichierIni::finLigne(qsizetype debut) const {
    const qsizetype saut = octets_.indexOf('\n', debut);
    return saut < 0 ? octets_.size() : saut + 1;
}

QByteArrayView FichierIni::contenuOriginal(qsizetype debut) const {
    qsizetype fin = finLigne(debut);
    if (fin > debut && octets_[fin - 1] == '\n') {
        --fin;
        if (fin > debut && octets_[fin - 1] == '\r') --fin;
    }
    QByteArrayView contenu(octets_.constData() + debut, fin - debut);
    if (debut == 0 && contenu.startsWith(MarqueUtf8)) contenu = contenu.sliced(MarqueUtf8.size());
    return contenu;
}

bool FichierIni::nomDeLigneEst(qsizetype debut, QStringView nom, Tampons& t) const {
    const QByteArrayView contenu = contenuOriginal(debut);
    const NomOctets n = analyserOctets(contenu);
    // Only ASCII on both sides can be compared byte by byte: a non-ASCII letter may fold to an
    // ASCII one (the Kelvin sign to k).
    if (n.ascii && std::all_of(nom.begin(), nom.end(), [](QChar c) { return c.unicode() < 0x80; }))
        return memeNomAscii(n.nom, nom);
    return memeNom(analyserTexte(decoder(contenu, t.autre)).nom, nom);
}

quint32 FichierIni::hacherLigne(qsizetype debut, QByteArrayView nom, bool ascii, Tampons& t) const {
    if (ascii) return hacherAscii(nom);
    return hacherNom(analyserTexte(decoder(contenuOriginal(debut), t.ligne)).nom);
}

bool FichierIni::chercherDans(const TableNoms& table, QStringView nom, quint32 h, qsizetype* trouve,
                              Tampons& t) const {
    const size_t taille = table.cases.size();
    if (taille == 0) return false;
    for (qsizetype i = caseDe(h, taille);; i = (size_t(i) + 1 == taille) ? 0 : i + 1) {
        const quint64 c = table.cases[size_t(i)];
        if (c == 0) return false;
        if (quint32(c >> 32) != h) continue;
        const qsizetype debut = qsizetype(quint32(c)) - 1;
        if (nomDeLigneEst(debut, nom, t)) {
            *trouve = debut;
            return true;
        }
    }
}

void FichierIni::insererLot(TableNoms& table, std::vector<std::pair<quint32, qsizetype>>& lot,
                            Tampons& t) const {
    // The slots of the whole batch are fetched at once: a table of millions of names is mostly
    // out of the cache, and waiting for each slot in turn costs more than the rest.
    for (const auto& [h, debut] : lot)
        __builtin_prefetch(table.cases.data() + caseDe(h, table.cases.size()));
    for (const auto& [h, debut] : lot) {
        if ((table.nombre + 1) * 3 > qsizetype(table.cases.size()) * 2) {
            // Full: twice the room, each entry placed again from its stored hash.
            std::vector<quint64> anciennes(std::max<size_t>(16, table.cases.size() * 2), 0);
            anciennes.swap(table.cases);
            for (quint64 c : anciennes) {
                if (c == 0) continue;
                qsizetype i = caseDe(quint32(c >> 32), table.cases.size());
                while (table.cases[size_t(i)] != 0)
                    i = (size_t(i) + 1 == table.cases.size()) ? 0 : i + 1;
                table.cases[size_t(i)] = c;
            }
        }
        const size_t taille = table.cases.size();
        qsizetype i = caseDe(h, taille);
        bool present = false;
        for (;; i = (size_t(i) + 1 == taille) ? 0 : i + 1) {
            const quint64 c = table.cases[size_t(i)];
            if (c == 0) break;
            if (quint32(c >> 32) != h) continue;
            // Same hash: the same name unless a rare collision. The first of a name wins.
            const qsizetype autre = qsizetype(quint32(c)) - 1;
            const QByteArrayView contenu = contenuOriginal(debut);
            const NomOctets n = analyserOctets(contenu);
            const NomOctets m = analyserOctets(contenuOriginal(autre));
            present = n.ascii && m.ascii
                          ? n.nom.size() == m.nom.size() &&
                                std::equal(n.nom.begin(), n.nom.end(), m.nom.begin(),
                                           [](char a, char b) {
                                               return minusculeAscii(a) == minusculeAscii(b);
                                           })
                          : nomDeLigneEst(autre, analyserTexte(decoder(contenu, t.ligne)).nom, t);
            if (present) break;
        }
        if (present) continue;
        table.cases[size_t(i)] = quint64(h) << 32 | quint64(debut + 1);
        ++table.nombre;
    }
    lot.clear();
}

FichierIni FichierIni::depuisOctets(const QByteArray& octets) {
    FichierIni doc;
    doc.octets_ = octets;
    const qsizetype taille = octets.size();
    if (taille == 0) return doc;
    doc.morceaux_.push_back({0, taille, -1});

    // Room for the headers that open their line (nearly all of them), counted in one quick pass
    // over the bytes; the table grows if indented ones add more.
    qsizetype candidats = octets.startsWith('[') || octets.startsWith(MarqueUtf8) ? 1 : 0;
    const char* const b = octets.constData();
    for (qsizetype i = 1; i < taille; ++i) candidats += b[i] == '[' && b[i - 1] == '\n';
    doc.sections_.cases.assign(size_t(candidats + candidats / 2 + 16), 0);

    Tampons t;
    std::vector<std::pair<quint32, qsizetype>> lot;
    parcourirCandidates(octets, 0, taille, false, [&](qsizetype debut) {
        const NomOctets n = analyserOctets(doc.contenuOriginal(debut));
        if (n.genre != 1 || n.nom.isEmpty()) return true;
        lot.emplace_back(doc.hacherLigne(debut, n.nom, n.ascii, t), debut);
        if (lot.size() == TailleLot) doc.insererLot(doc.sections_, lot, t);
        return true;
    });
    doc.insererLot(doc.sections_, lot, t);
    return doc;
}

FichierIni FichierIni::charger(const QString& chemin, Liens liens) {
    FichierIni doc;
    FichierOuvert fichier = FichierOuvert::ouvrir(chemin, TailleMax, liens);
    if (fichier.etat() == FichierOuvert::Etat::Absent) return doc;
    doc.illisible_ = true;
    const std::optional<QByteArray> octets = fichier.lireTout();
    if (!octets) return doc;
    doc = depuisOctets(*octets);
    doc.existe_ = true;
    return doc;
}

bool FichierIni::estEffacee(QStringView section) const {
    for (const QString& nom : nomsEffaces_)
        if (memeNom(nom, section)) return true;
    return false;
}

FichierIni::Lieu FichierIni::chercherSection(QStringView section) const {
    section = sansBlancs(section);
    Lieu lieu;
    if (section.isEmpty()) return lieu;
    // Original headers all come before the ones written here, which are added at the end.
    Tampons t;
    if (!estEffacee(section) &&
        chercherDans(sections_, section, hacherNom(section), &lieu.original, t))
        return lieu;
    for (const Morceau& m : morceaux_) {
        if (m.ligne < 0) continue;
        const Ligne& l = propres_[size_t(m.ligne)];
        if (l.genre == Genre::Section && memeNom(l.nom, section)) {
            lieu.propre = m.ligne;
            return lieu;
        }
    }
    return lieu;
}

FichierIni::IndexSection& FichierIni::indexer(qsizetype entete) const {
    const auto deja = index_.find(entete);
    if (deja != index_.end()) return deja->second;
    IndexSection s;
    s.derniereCle = entete;
    Tampons t;
    // The section's lines run up to the next header; count its possible keys first, so that the
    // table is built at its final size.
    const qsizetype debut = finLigne(entete);
    qsizetype fin = octets_.size();
    qsizetype candidats = 0;
    parcourirCandidates(octets_, debut, fin, true, [&](qsizetype ligne) {
        if (analyserOctets(contenuOriginal(ligne)).genre == 1) {
            fin = ligne;
            return false;
        }
        ++candidats;
        return true;
    });
    s.cles.cases.assign(size_t(candidats + candidats / 2 + 16), 0);
    std::vector<std::pair<quint32, qsizetype>> lot;
    parcourirCandidates(octets_, debut, fin, true, [&](qsizetype ligne) {
        const NomOctets n = analyserOctets(contenuOriginal(ligne));
        if (n.genre != 2) return true;
        lot.emplace_back(hacherLigne(ligne, n.nom, n.ascii, t), ligne);
        if (lot.size() == TailleLot) insererLot(s.cles, lot, t);
        s.derniereCle = ligne;
        return true;
    });
    insererLot(s.cles, lot, t);
    return index_.emplace(entete, std::move(s)).first->second;
}

FichierIni::Lieu FichierIni::chercherCle(QStringView section, QStringView cle) const {
    cle = sansBlancs(cle);
    const Lieu entete = chercherSection(section);
    Lieu lieu;
    if (!entete.trouve() || cle.isEmpty()) return lieu;
    if (entete.original >= 0) {
        const IndexSection& s = indexer(entete.original);
        Tampons t;
        if (chercherDans(s.cles, cle, hacherNom(cle), &lieu.original, t)) {
            const auto reecrite = reecrites_.constFind(lieu.original);
            if (reecrite != reecrites_.cend()) lieu = Lieu{-1, *reecrite};
            return lieu;
        }
        for (int i : s.clesAjoutees) {
            if (memeNom(propres_[size_t(i)].nom, cle)) return Lieu{-1, i};
        }
        return lieu;
    }
    // A section written here: its lines follow its header, up to the next one.
    for (qsizetype k = indiceMorceauPropre(entete.propre) + 1; k < qsizetype(morceaux_.size());
         ++k) {
        const Ligne& l = propres_[size_t(morceaux_[size_t(k)].ligne)];
        if (l.genre == Genre::Section) break;
        if (l.genre == Genre::Cle && memeNom(l.nom, cle))
            return Lieu{-1, morceaux_[size_t(k)].ligne};
    }
    return lieu;
}

QString FichierIni::valeurDe(Lieu ligne) const {
    if (ligne.propre >= 0) return propres_[size_t(ligne.propre)].valeur;
    // Decoded once into the string handed out, then cut in place: a value of megabytes (a
    // saved game) is held once, not twice.
    QString texte = decoderTexte(contenuOriginal(ligne.original));
    const QStringView valeur = analyserTexte(texte).valeur;
    if (valeur.isEmpty()) return QString();
    const qsizetype debut = valeur.data() - texte.constData();
    const qsizetype longueur = valeur.size();
    texte.truncate(debut + longueur);
    texte.remove(0, debut);
    return texte;
}

bool FichierIni::contientSection(QStringView section) const {
    return chercherSection(section).trouve();
}

bool FichierIni::contientCle(QStringView section, QStringView cle) const {
    return chercherCle(section, cle).trouve();
}

QString FichierIni::lireTexteComplet(QStringView section, QStringView cle,
                                     const QString& defaut) const {
    const Lieu ligne = chercherCle(section, cle);
    return ligne.trouve() ? valeurDe(ligne) : defaut;
}

QString FichierIni::lireTexte(QStringView section, QStringView cle, const QString& defaut) const {
    QString valeur = lireTexteComplet(section, cle, defaut);
    if (valeur.size() > LongueurMaxValeur) {
        qsizetype coupe = LongueurMaxValeur;
        // Never leave half of a surrogate pair behind.
        if (valeur[coupe - 1].isHighSurrogate()) --coupe;
        valeur.truncate(coupe);
    }
    return valeur;
}

int FichierIni::lireEntier(QStringView section, QStringView cle, int defaut) const {
    const Lieu ligne = chercherCle(section, cle);
    if (!ligne.trouve()) return defaut;
    return lireNombre(valeurDe(ligne)).value_or(defaut);
}

bool FichierIni::lireBooleen(QStringView section, QStringView cle, bool defaut) const {
    return lireEntier(section, cle, defaut ? 1 : 0) != 0;
}

// --- Editing: runs of original lines are split where a line of our own goes.

qsizetype FichierIni::couperAvant(qsizetype debut) {
    for (qsizetype k = 0; k < qsizetype(morceaux_.size()); ++k) {
        Morceau& m = morceaux_[size_t(k)];
        if (m.ligne >= 0 || debut < m.debut || debut >= m.fin) continue;
        if (debut == m.debut) return k;
        const Morceau suite{debut, m.fin, -1};
        m.fin = debut;
        morceaux_.insert(morceaux_.begin() + k + 1, suite);
        return k + 1;
    }
    return -1;
}

qsizetype FichierIni::indiceMorceauPropre(int ligne) const {
    for (qsizetype k = 0; k < qsizetype(morceaux_.size()); ++k)
        if (morceaux_[size_t(k)].ligne == ligne) return k;
    return qsizetype(morceaux_.size());
}

qsizetype FichierIni::apresLigne(Lieu ligne) {
    if (ligne.original >= 0) {
        const auto reecrite = reecrites_.constFind(ligne.original);
        if (reecrite != reecrites_.cend()) {
            ligne = Lieu{-1, *reecrite};
        } else {
            const qsizetype k = couperAvant(ligne.original);
            const qsizetype fin = finLigne(ligne.original);
            if (fin < morceaux_[size_t(k)].fin) couperAvant(fin);
            return k + 1;
        }
    }
    return indiceMorceauPropre(ligne.propre) + 1;
}

bool FichierIni::finaleSansFin() const {
    return !octets_.isEmpty() && !octets_.endsWith('\n');
}

QByteArray FichierIni::finDeLigne() const {
    for (const Morceau& m : morceaux_) {
        if (m.ligne >= 0) {
            const Ligne& l = propres_[size_t(m.ligne)];
            if (!l.fin.isEmpty()) return l.fin;
            continue;
        }
        const qsizetype saut = octets_.indexOf('\n', m.debut);
        if (saut >= 0 && saut < m.fin) {
            return saut > m.debut && octets_[saut - 1] == '\r' ? QByteArrayLiteral("\r\n")
                                                               : QByteArrayLiteral("\n");
        }
        if (!finAjoutee_.isEmpty()) return finAjoutee_;
    }
    return QByteArrayLiteral("\n");
}

bool FichierIni::derniereLigneBlanche() const {
    const Morceau& m = morceaux_.back();
    QByteArrayView contenu;
    if (m.ligne >= 0) {
        contenu = propres_[size_t(m.ligne)].contenu;
    } else {
        qsizetype fin = m.fin;
        if (octets_[fin - 1] == '\n') --fin;
        // (lastIndexOf from -1 would search from the very end)
        const qsizetype saut = fin > m.debut ? octets_.lastIndexOf('\n', fin - 1) : -1;
        const qsizetype debut = std::max(m.debut, saut + 1);
        contenu = QByteArrayView(octets_.constData() + debut, fin - debut);
    }
    // Blank as decoded text: only these ASCII blanks decode to blanks (a byte-order mark does not).
    return std::all_of(contenu.begin(), contenu.end(), [](char c) {
        return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
    });
}

int FichierIni::insererLigne(qsizetype position, const QByteArray& contenu) {
    const QByteArray fin = finDeLigne();
    // Only the last line can lack an ending, and it needs one now that a line follows it.
    if (position > 0) {
        const Morceau& avant = morceaux_[size_t(position - 1)];
        if (avant.ligne >= 0) {
            Ligne& l = propres_[size_t(avant.ligne)];
            if (l.fin.isEmpty()) l.fin = fin;
        } else if (avant.fin == octets_.size() && finaleSansFin() && finAjoutee_.isEmpty()) {
            finAjoutee_ = fin;
        }
    }
    Ligne ligne;
    ligne.contenu = contenu;
    ligne.fin = fin;
    std::vector<QChar> tampon;
    const Analyse a = analyserTexte(decoder(contenu, tampon));
    ligne.genre = a.genre == 1 ? Genre::Section : a.genre == 2 ? Genre::Cle : Genre::Autre;
    ligne.nom = a.nom.toString();
    ligne.valeur = a.valeur.toString();
    propres_.push_back(std::move(ligne));
    const int indice = int(propres_.size() - 1);
    morceaux_.insert(morceaux_.begin() + position, Morceau{-1, 0, indice});
    return indice;
}

bool FichierIni::remplacerValeur(int indice, const QByteArray& valeurEcrite) {
    Ligne& ligne = propres_[size_t(indice)];
    // Keep the name part as it is (a key line never opens the file, so no byte-order mark
    // here); it is re-encoded only when the line was not UTF-8.
    const QByteArray contenu = partieNom(ligne.contenu) + valeurEcrite;
    if (contenu == ligne.contenu) return false;
    ligne.contenu = contenu;
    ligne.valeur = sansGuillemets(sansBlancs(decoderTexte(valeurEcrite))).toString();
    return true;
}

bool FichierIni::reecrireOriginale(qsizetype debut, const QByteArray& valeurEcrite) {
    // The original line becomes a line of our own, in its place. Only its name is decoded: a
    // value of megabytes is not copied to be thrown away.
    const qsizetype k = couperAvant(debut);
    const qsizetype fin = finLigne(debut);
    if (fin < morceaux_[size_t(k)].fin) couperAvant(fin);
    const QByteArrayView ancien = contenuOriginal(debut);
    Ligne ligne;
    ligne.contenu = partieNom(ancien) + valeurEcrite;
    ligne.fin = octets_.sliced(debut + ancien.size(), fin - debut - ancien.size());
    if (ligne.fin.isEmpty()) ligne.fin = finAjoutee_;
    ligne.genre = Genre::Cle;
    ligne.nom =
        sansBlancs(decoderLigne(ligne.contenu.first(ligne.contenu.indexOf('=')))).toString();
    ligne.valeur = sansGuillemets(sansBlancs(decoderTexte(valeurEcrite))).toString();
    const bool change = ligne.contenu != ancien;
    propres_.push_back(std::move(ligne));
    const int indice = int(propres_.size() - 1);
    morceaux_[size_t(k)] = Morceau{-1, 0, indice};
    reecrites_.insert(debut, indice);
    return change;
}

bool FichierIni::ecrireTexte(QStringView section, QStringView cle, const QString& valeur) {
    section = sansBlancs(section);
    cle = sansBlancs(cle);
    if (!sectionEcrivable(section) || !cleEcrivable(cle)) return false;
    const QByteArray valeurEcrite = protegerValeur(valeur).toUtf8();
    const QByteArray ligneCle = cle.toUtf8() + '=' + valeurEcrite;

    const Lieu entete = chercherSection(section);
    if (entete.trouve()) {
        const Lieu existante = chercherCle(section, cle);
        if (existante.original >= 0) return reecrireOriginale(existante.original, valeurEcrite);
        if (existante.propre >= 0) return remplacerValeur(existante.propre, valeurEcrite);
        if (entete.original >= 0) {
            IndexSection& s = indexer(entete.original);
            const Lieu derniere =
                s.clesAjoutees.empty() ? Lieu{s.derniereCle, -1} : Lieu{-1, s.clesAjoutees.back()};
            s.clesAjoutees.push_back(insererLigne(apresLigne(derniere), ligneCle));
            return true;
        }
        // A section written here: after its last key, or right after its header.
        qsizetype position = indiceMorceauPropre(entete.propre) + 1;
        for (qsizetype k = position; k < qsizetype(morceaux_.size()); ++k) {
            const Ligne& l = propres_[size_t(morceaux_[size_t(k)].ligne)];
            if (l.genre == Genre::Section) break;
            if (l.genre == Genre::Cle) position = k + 1;
        }
        insererLigne(position, ligneCle);
        return true;
    }

    if (!morceaux_.empty() && !derniereLigneBlanche())
        insererLigne(qsizetype(morceaux_.size()), {});
    insererLigne(qsizetype(morceaux_.size()), '[' + section.toUtf8() + ']');
    insererLigne(qsizetype(morceaux_.size()), ligneCle);
    return true;
}

bool FichierIni::ecrireEntier(QStringView section, QStringView cle, int valeur) {
    return ecrireTexte(section, cle, QString::number(valeur));
}

bool FichierIni::effacerSection(QStringView section) {
    section = sansBlancs(section);
    if (section.isEmpty()) return false;
    bool efface = false;
    if (!estEffacee(section)) {
        // Every original section of that name, with the end of each: the next original header.
        std::vector<std::pair<qsizetype, qsizetype>> sections;
        Tampons t;
        parcourirCandidates(octets_, 0, octets_.size(), false, [&](qsizetype debut) {
            if (analyserOctets(contenuOriginal(debut)).genre != 1) return true;
            if (!sections.empty() && sections.back().second < 0) sections.back().second = debut;
            if (nomDeLigneEst(debut, section, t)) sections.emplace_back(debut, -1);
            return true;
        });
        if (!sections.empty() && sections.back().second < 0)
            sections.back().second = octets_.size();
        for (const auto& [entete, fin] : sections) {
            // Its lines, with the lines of our own among them, up to the next header still
            // there: an original one, or the first one written here.
            const qsizetype premier = couperAvant(entete);
            if (premier < 0) continue;
            if (fin < octets_.size()) couperAvant(fin);
            qsizetype apres = premier + 1;
            while (apres < qsizetype(morceaux_.size())) {
                const Morceau& m = morceaux_[size_t(apres)];
                if (m.ligne < 0 ? m.debut >= fin
                                : propres_[size_t(m.ligne)].genre == Genre::Section)
                    break;
                ++apres;
            }
            morceaux_.erase(morceaux_.begin() + premier, morceaux_.begin() + apres);
            efface = true;
        }
        nomsEffaces_.append(section.toString());
    }
    for (qsizetype k = 0; k < qsizetype(morceaux_.size());) {
        const Morceau& m = morceaux_[size_t(k)];
        const bool entete = m.ligne >= 0 && propres_[size_t(m.ligne)].genre == Genre::Section &&
                            memeNom(propres_[size_t(m.ligne)].nom, section);
        if (!entete) {
            ++k;
            continue;
        }
        qsizetype apres = k + 1;
        while (apres < qsizetype(morceaux_.size()) &&
               propres_[size_t(morceaux_[size_t(apres)].ligne)].genre != Genre::Section)
            ++apres;
        morceaux_.erase(morceaux_.begin() + k, morceaux_.begin() + apres);
        efface = true;
    }
    return efface;
}

template <typename F> void FichierIni::pourChaqueTranche(F&& f) const {
    for (const Morceau& m : morceaux_) {
        if (m.ligne >= 0) {
            f(QByteArrayView(propres_[size_t(m.ligne)].contenu));
            f(QByteArrayView(propres_[size_t(m.ligne)].fin));
            continue;
        }
        f(QByteArrayView(octets_.constData() + m.debut, m.fin - m.debut));
        if (m.fin == octets_.size() && finaleSansFin()) f(QByteArrayView(finAjoutee_));
    }
}

qsizetype FichierIni::taille() const {
    qsizetype taille = 0;
    pourChaqueTranche([&](QByteArrayView tranche) { taille += tranche.size(); });
    return taille;
}

QByteArray FichierIni::versOctets() const {
    QByteArray octets;
    octets.reserve(taille());
    pourChaqueTranche([&](QByteArrayView tranche) { octets.append(tranche); });
    return octets;
}

namespace {

// The next start would refuse such a file: better keep the old one.
QString trop(qsizetype taille) {
    return QStringLiteral("%1 bytes would exceed the %2 MiB a file may hold")
        .arg(taille)
        .arg(FichierIni::TailleMax / (1024 * 1024));
}

} // namespace

bool FichierIni::enregistrer(const QString& chemin, QString* erreur) const {
    return sauver(chemin, Liens::Suivis, erreur);
}

bool FichierIni::enregistrerFichierRegulier(const QString& chemin, QString* erreur) const {
    return sauver(chemin, Liens::Refuses, erreur);
}

bool FichierIni::sauver(const QString& chemin, Liens liens, QString* erreur) const {
    const qsizetype total = taille();
    if (total > TailleMax) {
        if (erreur) *erreur = trop(total);
        return false;
    }
    // The pieces go out as they are, without a copy of the whole document.
    EcritureAtomique ecriture(chemin, liens);
    pourChaqueTranche([&](QByteArrayView tranche) { ecriture.ecrire(tranche); });
    return ecriture.terminer(erreur) == Ecriture::Ecrite;
}

} // namespace joyfall
