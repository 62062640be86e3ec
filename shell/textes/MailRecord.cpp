// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Building the score line and the record e-mail address.
#include "shell/textes/MailRecord.h"

#include "rules/Sauvegarde.h"
#include "shell/textes/Adresses.h"
#include "shell/textes/Textes.h"

#include <QByteArray>
#include <QUrlQuery>

namespace joyfall {

namespace {

const QLatin1String SautLigne("%0D%0A");

// Percent-encodes a mail text but keeps its "%0D%0A", which are line breaks already escaped.
QByteArray encoderTexteMail(const QString& texte) {
    // Encodes the stretches between breaks one by one and copies each break through as is, so "a
    // %0D%0Ab" becomes "a%20%0D%0Ab". Encoding the whole text at once would turn each "%" into
    // "%25" and show the breaks as literal text.
    QByteArray sortie;
    qsizetype debut = 0;
    for (;;) {
        const qsizetype saut = texte.indexOf(SautLigne, debut, Qt::CaseInsensitive);
        const qsizetype fin = saut < 0 ? texte.size() : saut;
        sortie += QUrl::toPercentEncoding(texte.mid(debut, fin - debut));
        if (saut < 0) return sortie;
        sortie += "%0D%0A";
        debut = saut + SautLigne.size();
    }
}

} // namespace

QString CodeScoreClair(int score, int niveau, int chrono) {
    // Score 1234, level 5 and 90 seconds give "18001234005000090" and three blanks, 20 characters.
    return QString::fromStdString("18" + CompleterZeros(score, 6) + CompleterZeros(niveau, 3) +
                                  CompleterZeros(chrono, 6) + "   ");
}

QString CodeScore(int score, int niveau, int chrono, const CodeurScore& coder) {
    // The line is plain ASCII, so its bytes are its characters.
    const std::string clair = CodeScoreClair(score, niveau, chrono).toStdString();
    // Latin-1 maps each scrambled byte to one character, so no byte value is lost or merged with
    // its neighbour.
    return QString::fromLatin1(coder(clair));
}

QString AdresseMailRecord(int langue, const QString& nom, const QString& codeScore,
                          const AdressesLiens& adresses) {
    // A language outside 1..N gives three empty texts, leaving only the name and the score in the
    // body.
    const TextesMail textes = textesMail(langue, adresses.hallOfFame);
    QByteArray adresse = QByteArray("mailto:") +
                         QUrl::toPercentEncoding(adresses.envoiRecord, "@+") +
                         "?subject=Joyfall2&body=";
    adresse += encoderTexteMail(textes.intro);
    // Encoded whole, unlike the texts: a typed "%0D%0A" stays literal and cannot start a new line.
    adresse += QUrl::toPercentEncoding(nom);
    adresse += encoderTexteMail(textes.score);
    adresse += QUrl::toPercentEncoding(codeScore);
    adresse += encoderTexteMail(textes.fin);
    return QString::fromLatin1(adresse);
}

MailLu lireMail(const QUrl& mail) {
    const QUrlQuery champs(mail);
    MailLu lu{mail.path(QUrl::FullyDecoded),
              champs.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
              champs.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded)};
    // The escaped breaks decode to CR LF pairs.
    lu.corps.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return lu;
}

QUrl UrlMailRecord(int langue, const QString& nom, const QString& codeScore,
                   const AdressesLiens& adresses) {
    // The address is already percent-encoded ASCII, so it is parsed as encoded.
    return QUrl::fromEncoded(AdresseMailRecord(langue, nom, codeScore, adresses).toLatin1(),
                             QUrl::StrictMode);
}

} // namespace joyfall
