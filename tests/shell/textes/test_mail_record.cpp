// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the encoded score line and of the record e-mail address.
#include "rules/Sauvegarde.h"
#include "shell/textes/MailRecord.h"
#include "shell/textes/Textes.h"
#include "tests/shell/textes/ImpressionQString.h"

#include <gtest/gtest.h>
#include <QUrlQuery>
#include <string>

using namespace joyfall;
using namespace Qt::StringLiterals;

namespace {

TEST(CodeScore, PlainLine) {
    struct Cas {
        int score, niveau, chrono;
        const char* attendu;
    };
    const Cas cas[] = {
        {12345, 7, 754, "18012345007000754   "},
        {0, 1, 0, "18000000001000000   "},
        // Past the widths every digit stays, so the line grows.
        {1000000, 12, 3600, "181000000012003600   "},
        {999999, 1000, 1234567, "1899999910001234567   "},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(CodeScoreClair(c.score, c.niveau, c.chrono), QLatin1String(c.attendu))
            << c.score << " " << c.niveau << " " << c.chrono;
}

TEST(CodeScore, HandsThePlainLineToTheCoder) {
    std::string recu;
    const CodeurScore codeur = [&recu](const std::string& clair) {
        recu = clair;
        return std::string(clair.rbegin(), clair.rend());
    };
    EXPECT_EQ(CodeScore(12345, 7, 754, codeur), u"   45700070054321081");
    EXPECT_EQ(recu, "18012345007000754   ");
}

// The line worked out by hand from the scrambler's definition (a = 7, b = 54321, digits
// "h4k0wq7zb2"), as the hall of fame decodes it: the bytes of "18012345007000754   " are 60
// digits (049 056 048 ...), twelve groups; the first, 04905, gives 7 x 4905 + 54321 = 088656,
// written "hbb7q7".
TEST(CodeScore, EncodedLineIsTheHandWorkedText) {
    EXPECT_EQ(CodeScore(12345, 7, 754, Coder_v16),
              u"hbb7q7wzz7b402z7z4h2hhq742bh0402h7qzh2kbw274z7b402hzh7h24wq7427q74kzbqwq");
}

struct CasMail {
    int langue;
    const char16_t* nom;
    const char* adresse;
};

// Addresses as a player's store would set them.
const AdressesLiens Configurees{u"https://scores.example.net/"_s,
                                u"https://scores.example.net/halloffame"_s,
                                u"records@scores.example.net"_s};

// The body's own line breaks stay "%0D%0A"; everything else, the name above all, is escaped.
const CasMail CasMails[] = {
    {1, u"Zoé & Co",
     "mailto:records@scores.example.net?subject=Joyfall2&body="
     "Bonjour.%20%0D%0A%0D%0AJ%27ai%20r%C3%A9alis%C3%A9%20mon%20nouveau%20record%20personnel%20"
     "%C3%A0%20Joyfall2.%20%0D%0AMerci%20de%20m%27inscrire%20dans%20le%20tableau%20des%20records"
     "%20sur%20scores.example.net%2Fhalloffame%20%0D%0A%0D%0AMon%20nom%20%3A%20"
     "Zo%C3%A9%20%26%20Co"
     "%20%0D%0AMon%20score%20%28crypt%C3%A9%29%20%3A%20"
     "k3z9q1a0"
     "%20%0D%0AMon%20site%20web%20%3A%20%0D%0ACommentaire%20%3A%20"},
    {3, u"René & Co #1 ?50%",
     "mailto:records@scores.example.net?subject=Joyfall2&body="
     "Hello.%20%0D%0A%0D%0AI%20have%20set%20a%20new%20personal%20record%20in%20Joyfall2.%20"
     "%0D%0APlease%20add%20me%20to%20the%20hall%20of%20fame%20on%20"
     "scores.example.net%2Fhalloffame%20%0D%0A%0D%0AMy%20name%20%3A%20"
     "Ren%C3%A9%20%26%20Co%20%231%20%3F50%25"
     "%20%0D%0AMy%20score%20%28encrypted%29%20%3A%20"
     "k3z9q1a0"
     "%20%0D%0AMy%20Web%20site%20%3A%20%0D%0AComment%20%3A%20"},
};

TEST(MailRecord, ExactAddress) {
    for (const CasMail& c : CasMails)
        EXPECT_EQ(
            AdresseMailRecord(c.langue, QStringView(c.nom).toString(), u"k3z9q1a0"_s, Configurees),
            QLatin1String(c.adresse))
            << "language " << c.langue;
}

TEST(MailRecord, TheMailClientFindsTheWholeNameInTheBody) {
    for (const CasMail& c : CasMails) {
        const QString nom = QStringView(c.nom).toString();
        const QUrl url = UrlMailRecord(c.langue, nom, u"k3z9q1a0"_s, Configurees);
        ASSERT_TRUE(url.isValid()) << url.errorString().toStdString();
        // The address goes to the system exactly as built.
        EXPECT_EQ(url.toEncoded(), QByteArray(c.adresse));
        EXPECT_EQ(url.scheme(), u"mailto");
        EXPECT_EQ(url.path(), u"records@scores.example.net");

        const QUrlQuery requete(url);
        ASSERT_EQ(requete.queryItems().size(), 2);
        EXPECT_EQ(requete.queryItemValue(u"subject"_s), u"Joyfall2");
        const TextesMail t = textesMail(c.langue, Configurees.hallOfFame);
        QString corps = t.intro + nom + t.score + u"k3z9q1a0"_s + t.fin;
        corps.replace(u"%0D%0A"_s, u"\r\n"_s);
        EXPECT_EQ(requete.queryItemValue(u"body"_s, QUrl::FullyDecoded), corps);
    }
}

// No record address: the mail program opens with subject and body and no recipient, and the
// body keeps its escapes exactly as with an address.
TEST(MailRecord, WithoutAnAddressTheRecipientIsLeftEmpty) {
    AdressesLiens sansDestinataire = Configurees;
    sansDestinataire.envoiRecord.clear();
    for (const CasMail& c : CasMails) {
        const QString nom = QStringView(c.nom).toString();
        const QUrl url = UrlMailRecord(c.langue, nom, u"k3z9q1a0"_s, sansDestinataire);
        ASSERT_TRUE(url.isValid()) << url.errorString().toStdString();
        QByteArray attendu(c.adresse);
        attendu.replace("mailto:records@scores.example.net?", "mailto:?");
        EXPECT_EQ(url.toEncoded(), attendu);
        EXPECT_TRUE(url.path().isEmpty());
        EXPECT_TRUE(url.toEncoded().contains("%0D%0A%0D%0A")) << "the line breaks stay escaped";
        EXPECT_EQ(QUrlQuery(url).queryItemValue(u"subject"_s), u"Joyfall2");
    }
    // Nor a hall-of-fame page: the body does not name one.
    const QUrl url = UrlMailRecord(2, u"Ana"_s, u"k3z9q1a0"_s, AdressesLiens{});
    EXPECT_TRUE(url.toEncoded().startsWith(
        "mailto:?subject=Joyfall2&body=Hello.%20%0D%0A%0D%0AI%20have%20set%20a%20new%20personal%20"
        "record%20in%20Joyfall2.%20%0D%0APlease%20add%20me%20to%20the%20hall%20of%20fame%20"
        "%0D%0A%0D%0AMy%20name%20%3A%20Ana%20"));
}

} // namespace
