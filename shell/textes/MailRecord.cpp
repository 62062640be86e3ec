// Building the score line and the record e-mail address.
#include "MailRecord.h"

#include "Adresses.h"
#include "Textes.h"

#include <QByteArray>

namespace joyfall {

namespace {

// Fixed-width decimal: zeros in front up to the width, a longer number keeps every digit;
// for a negative value the first character of that text becomes "-".
QString zerosDevant(long long valeur, int largeur) {
    const unsigned long long absolue = valeur < 0 ? 0ULL - static_cast<unsigned long long>(valeur)
                                                  : static_cast<unsigned long long>(valeur);
    QString t = QString::number(absolue).rightJustified(largeur, QLatin1Char('0'));
    if (valeur < 0) t[0] = QLatin1Char('-');
    return t;
}

const QLatin1String SautLigne("%0D%0A");

// Percent-encodes a mail text but keeps its "%0D%0A", which are line breaks already escaped.
QByteArray encoderTexteMail(const QString& texte) {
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
    return QLatin1String("18") + zerosDevant(score, 6) + zerosDevant(niveau, 3) +
           zerosDevant(chrono, 6) + QLatin1String("   ");
}

QString CodeScore(int score, int niveau, int chrono, const CodeurScore& coder) {
    // The line is plain ASCII, so its bytes are its characters.
    const std::string clair = CodeScoreClair(score, niveau, chrono).toStdString();
    return QString::fromLatin1(coder(clair));
}

QString AdresseMailRecord(int langue, const QString& nom, const QString& codeScore,
                          bool sansSautsLigne) {
    const TextesMail textes = textesMail(langue, sansSautsLigne);
    QByteArray adresse = QByteArray("mailto:") + AdresseEnvoiRecord + "?subject=Joyfall2&body=";
    adresse += encoderTexteMail(textes.intro);
    adresse += QUrl::toPercentEncoding(nom);
    adresse += encoderTexteMail(textes.score);
    adresse += QUrl::toPercentEncoding(codeScore);
    adresse += encoderTexteMail(textes.fin);
    return QString::fromLatin1(adresse);
}

QUrl UrlMailRecord(int langue, const QString& nom, const QString& codeScore, bool sansSautsLigne) {
    return QUrl::fromEncoded(AdresseMailRecord(langue, nom, codeScore, sansSautsLigne).toLatin1(),
                             QUrl::StrictMode);
}

} // namespace joyfall
