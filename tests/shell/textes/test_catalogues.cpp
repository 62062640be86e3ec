// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogues against the code: one per language, every text of the code translated in each,
// nothing left unfinished or stale, keys, placeholders and punctuation kept.
#include "shell/textes/Langues.h"
#include "shell/textes/Traductions.h"

#include <gtest/gtest.h>
#include <map>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QResource>
#include <QSet>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>
#include <string>
#include <utility>

namespace joyfall {
namespace {

// Reads Qt TS translation files into flat lists of entries and compares them with the texts found
// in the program's sources. One parser, lire, serves both sides: the catalogues on disk and a
// temporary TS file that lupdate makes from the code. The tests then work on pairs of context and
// source text, because the same words in two contexts are two separate texts to translate. lupdate
// runs at most once per process, and its result is shared by the tests that ask for it. Most
// checks are non-fatal, so a single run lists many faulty entries, each with its language.
struct Entree {
    QString contexte, source, traduction, type;
};

struct Catalogue {
    QString langue; // the TS element's language attribute
    std::vector<Entree> entrees;
};

// Streams through the XML once and keeps the last context name seen, since a TS file gives a
// context's name before its messages. A read or parse failure fails the calling test, yet the
// entries collected so far are still returned.
Catalogue lire(const QString& chemin) {
    Catalogue c;
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly)) {
        // ADD_FAILURE rather than ASSERT, because a fatal assertion can only be used in a function
        // returning void. The caller carries on with an empty catalogue.
        ADD_FAILURE() << "cannot read " << chemin.toStdString();
        return c;
    }
    QXmlStreamReader xml(&fichier);
    QString contexte;
    Entree e;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        const auto nom = xml.name();
        if (nom == u"TS") {
            c.langue = xml.attributes().value(QLatin1String("language")).toString();
        } else if (nom == u"name") {
            contexte = xml.readElementText();
        } else if (nom == u"message") {
            // Starting from a blank entry keeps a message from inheriting the source or type of
            // the one before it.
            e = {contexte, {}, {}, {}};
        } else if (nom == u"source") {
            e.source = xml.readElementText();
        } else if (nom == u"translation") {
            // The attribute has to be read first: readElementText moves the reader on to the
            // closing tag, where the attributes are gone.
            e.type = xml.attributes().value(QLatin1String("type")).toString();
            // Without IncludeChildElements, a nested element inside the translation would put the
            // reader in error and end the loop early.
            e.traduction = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            // The entry is complete here because the translation follows the source in a message.
            // A message with no translation element is not recorded.
            c.entrees.push_back(e);
        }
    }
    // atEnd is also true after a parse error, so leaving the loop does not prove that the whole
    // file was read.
    EXPECT_FALSE(xml.hasError()) << chemin.toStdString() << ": " << xml.errorString().toStdString();
    return c;
}

QString cheminCatalogue(int langue) {
    return QStringLiteral(JOYFALL_DOSSIER_CATALOGUES "/joyfall2_%1.ts")
        .arg(QLatin1String(codeLangue(langue)));
}

// "German (de)", for the messages.
std::string nomLangue(int langue) {
    const QString code = QString::fromLatin1(codeLangue(langue));
    return QLocale::languageToString(QLocale(code).language()).toStdString() + " (" +
           code.toStdString() + ")";
}

std::string decrire(const Entree& e) {
    return "\"" + e.source.toStdString() + "\" (context " + e.contexte.toStdString() + ")";
}

// The texts of the program's code, as lupdate finds them in the folders the catalogues are made
// from (shell/textes/CMakeLists.txt).
const std::vector<Entree>& textesDuCode() {
    // The static is filled by the first call, and later calls reuse it, even when that first run
    // failed and left it empty.
    static const std::vector<Entree> textes = [] {
        QTemporaryDir dossier;
        const QString ts = dossier.filePath(QStringLiteral("code.ts"));
        QProcess lupdate;
        lupdate.setWorkingDirectory(QStringLiteral(JOYFALL_RACINE));
        // Merging the channels puts lupdate's error output into the readAll of the failure message
        // below.
        lupdate.setProcessChannelMode(QProcess::MergedChannels);
        QStringList arguments{QStringLiteral("-source-language"), QStringLiteral("en"),
                              QStringLiteral("-locations"), QStringLiteral("none")};
        // The folders arrive as one comma-separated string, and each must be an argument of its
        // own.
        arguments << QStringLiteral(JOYFALL_DOSSIERS_TEXTES).split(u',');
        arguments << QStringLiteral("-ts") << ts;
        lupdate.start(QStringLiteral(JOYFALL_LUPDATE), arguments);
        // Waits two minutes at most. The result is false on a timeout or if lupdate could not
        // start, and the exit code is then not looked at.
        const bool fini = lupdate.waitForFinished(120000);
        EXPECT_TRUE(fini && lupdate.exitCode() == 0) << lupdate.readAll().toStdString();
        // The file must be parsed before the lambda returns, as the temporary folder is deleted
        // with dossier.
        return lire(ts).entrees;
    }();
    return textes;
}

TEST(Catalogues, EachLanguageHasItsCatalogueAndEachCatalogueALanguage) {
    for (int langue = PremiereLangue; langue <= DerniereLangue; ++langue) {
        SCOPED_TRACE(nomLangue(langue));
        // Fatal, as the checks below read this file. It ends the whole test, not just this
        // language's turn.
        ASSERT_TRUE(QFile::exists(cheminCatalogue(langue)))
            << cheminCatalogue(langue).toStdString();
        // Only the start has to match, so "de" accepts a catalogue marked "de" as well as "de_DE".
        EXPECT_TRUE(
            lire(cheminCatalogue(langue)).langue.startsWith(QLatin1String(codeLangue(langue))));
        // Compiled into the program.
        EXPECT_FALSE(catalogue(langue).isEmpty());
    }
    const QStringList sur = QDir(QStringLiteral(JOYFALL_DOSSIER_CATALOGUES))
                                .entryList({QStringLiteral("joyfall2_*.ts")}, QDir::Files);
    const QStringList compiles =
        QDir(QStringLiteral(":/i18n")).entryList({QStringLiteral("joyfall2_*.qm")});
    // The right count and a known language for each name, on top of the loop above, rule out a
    // surplus catalogue both on disk and among the compiled resources.
    for (const QStringList& fichiers : {sur, compiles}) {
        EXPECT_EQ(fichiers.size(), NombreLangues) << fichiers.join(u' ').toStdString();
        for (const QString& f : fichiers) {
            // "joyfall2_" has 9 characters and both extensions have 3: "joyfall2_de.qm" becomes
            // "de.qm", then "de".
            const QString code = f.mid(9).chopped(3);
            EXPECT_NE(numeroLangue(code.toStdString()), 0)
                << f.toStdString() << ": a catalogue of a language Langues.h does not list";
        }
    }
}

TEST(Catalogues, EveryTextOfTheCodeIsTranslatedInEveryLanguage) {
    const std::vector<Entree>& code = textesDuCode();
    // With an empty list, each catalogue entry would be reported as gone from the code, hiding the
    // real cause.
    ASSERT_FALSE(code.empty());
    QSet<std::pair<QString, QString>> duCode;
    for (const Entree& e : code) duCode.insert({e.contexte, e.source});
    for (int langue = PremiereLangue; langue <= DerniereLangue; ++langue) {
        const std::string nom = nomLangue(langue);
        QSet<std::pair<QString, QString>> presents;
        for (const Entree& e : lire(cheminCatalogue(langue)).entrees) {
            presents.insert({e.contexte, e.source});
            // The chain gives an entry one failure at most: absent from the code first, then a
            // type mark such as "unfinished", then an empty translation.
            if (!duCode.contains({e.contexte, e.source}))
                ADD_FAILURE() << nom << ": " << decrire(e)
                              << " is no longer in the code: run `make translations`";
            else if (!e.type.isEmpty())
                ADD_FAILURE() << nom << ": " << decrire(e) << " is marked " << e.type.toStdString();
            else if (e.traduction.isEmpty())
                ADD_FAILURE() << nom << ": " << decrire(e) << " has an empty translation";
        }
        // The opposite direction: texts the code has and the catalogue lacks, which the loop over
        // the catalogue cannot notice.
        for (const Entree& e : code)
            if (!presents.contains({e.contexte, e.source}))
                ADD_FAILURE() << nom << ": " << decrire(e)
                              << " is not in the catalogue: run `make translations`, then "
                                 "translate it in "
                              << cheminCatalogue(langue).toStdString();
    }
}

// What a translation must keep of its source text.
TEST(Catalogues, TranslationsKeepKeysPlaceholdersAndTypography) {
    const QRegularExpression touche(QStringLiteral(" • (\\S.*)$"));
    const QRegularExpression toucheF(QStringLiteral(" • F\\d+$"));
    const QRegularExpression marque(QStringLiteral("%\\d"));
    // A blank of any kind before "!", "?" or a lone ":" (not the "::" around a link).
    const QRegularExpression blancAvant(QStringLiteral("\\s[!?]|\\s:(?!:)"));
    // Sorted, so a translation may change the order of its placeholders but may not lose, add or
    // repeat one: "%2, %1" and "%1 · %2" both give "%1", "%2".
    const auto marques = [&](const QString& t) {
        QStringList m;
        for (const auto& r : marque.globalMatch(t)) m << r.captured();
        m.sort();
        return m;
    };
    for (int langue = PremiereLangue; langue <= DerniereLangue; ++langue) {
        const std::string nom = nomLangue(langue);
        const bool francais = codeLangue(langue) == "fr";
        for (const Entree& e : lire(cheminCatalogue(langue)).entrees) {
            const QString& t = e.traduction;
            const std::string ici = nom + ": " + decrire(e) + " -> \"" + t.toStdString() + "\"";
            // The same key after the bullet: an F key as it is, Enter and Escape as the
            // language's keyboards name them.
            if (const auto f = toucheF.match(e.source); f.hasMatch())
                EXPECT_TRUE(t.endsWith(f.captured())) << ici;
            else if (touche.match(e.source).hasMatch())
                EXPECT_TRUE(touche.match(t).hasMatch()) << ici;
            else
                EXPECT_FALSE(t.contains(u'•')) << ici;
            EXPECT_EQ(marques(t), marques(e.source)) << ici;
            if (e.source.startsWith(u"::")) {
                EXPECT_TRUE(t.startsWith(u":: ") && t.endsWith(u" ::")) << ici;
            }
            // French sets "!", "?" and ":" off with a space that never breaks a line; the other
            // languages write them right after the word.
            if (francais) {
                // The first captured character is the blank itself, so an ordinary space before
                // the mark fails.
                for (const auto& r : blancAvant.globalMatch(t))
                    EXPECT_TRUE(r.captured().front() == QChar(0x202F) ||
                                r.captured().front() == QChar(0xA0))
                        << ici;
            } else {
                EXPECT_FALSE(blancAvant.match(t).hasMatch()) << ici;
            }
            EXPECT_EQ(t, t.trimmed()) << ici;
        }
    }
}

} // namespace
} // namespace joyfall
