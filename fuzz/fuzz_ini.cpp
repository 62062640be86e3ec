// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzing the INI reader and writer with any bytes.
// They parse and save back unchanged, and an edit touches only the value it writes.
#include "skin/FichierIni.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <QString>

using namespace joyfall;

namespace {

[[noreturn]] void Echec(const char* quoi, const QString& section, const QString& cle) {
    std::fprintf(stderr, "fuzz_ini: %s ([%s] %s)\n", quoi, qPrintable(section), qPrintable(cle));
    std::abort();
}

// A name for an edit: letters, digits and a few signs from the input, never empty.
QString Nom(QByteArrayView octets) {
    QString nom;
    for (char c : octets) {
        const auto u = static_cast<unsigned char>(c);
        if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') ||
            u == ' ' || u == '.' || u == '+' || u == '_' || u == '-')
            nom += QChar(u);
    }
    nom = nom.trimmed();
    return nom.isEmpty() ? QStringLiteral("k") : nom;
}

// What a written value reads back as: line breaks become spaces.
QString Attendu(QString valeur) {
    valeur.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    valeur.replace(u'\r', u' ');
    valeur.replace(u'\n', u' ');
    return valeur;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray octets(reinterpret_cast<const char*>(data), qsizetype(size));
    const FichierIni doc = FichierIni::depuisOctets(octets);
    if (doc.versOctets() != octets) Echec("a document read and saved unchanged lost bytes", {}, {});

    // The tail of the input names an edit: section, key, value.
    const qsizetype n = octets.size();
    const QByteArrayView fin = QByteArrayView(octets).sliced(n - std::min<qsizetype>(n, 48));
    const QString section = Nom(fin.first(fin.size() / 3));
    const QString cle = Nom(fin.sliced(fin.size() / 3, fin.size() / 3));
    const QString valeur = QString::fromLatin1(fin.sliced(2 * (fin.size() / 3)));

    // Reading never changes the document; numbers follow their rules or give the default.
    const QString avant = doc.lireTexte(section, cle, QStringLiteral("\x01"));
    if (avant.size() > FichierIni::LongueurMaxValeur)
        Echec("value longer than the cap", section, cle);
    (void)doc.lireEntier(section, cle, 7);
    (void)doc.lireBooleen(section, cle, true);
    const QString autreCle = cle + QStringLiteral("x");
    const QString autreAvant = doc.lireTexteComplet(section, autreCle, QStringLiteral("\x01"));

    FichierIni edite = doc;
    edite.ecrireTexte(section, cle, valeur);
    const FichierIni relu = FichierIni::depuisOctets(edite.versOctets());
    if (relu.lireTexteComplet(section, cle, QStringLiteral("\x01")) != Attendu(valeur))
        Echec("a written value does not read back", section, cle);
    if (relu.lireTexteComplet(section, autreCle, QStringLiteral("\x01")) != autreAvant)
        Echec("writing one key changed another", section, autreCle);

    FichierIni efface = relu;
    efface.effacerSection(section);
    if (FichierIni::depuisOctets(efface.versOctets()).contientSection(section))
        Echec("an erased section is still there", section, cle);
    return 0;
}
