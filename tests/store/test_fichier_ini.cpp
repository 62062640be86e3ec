// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the INI module: private-profile reading rules, in-place writes, files.
#include "skin/FichierIni.h"
#include "tests/store/FichierIniReference.h"
#include "tests/store/ProcessusBorne.h"

#include <climits>
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <random>

using joyfall::FichierIni;
using joyfall::test::FichierIniReference;

namespace {

// Checks FichierIni from in-memory bytes through reading, editing and saving. The first tests pin
// single rules with small documents; the RandomDocuments fixture then builds documents from
// parser-relevant pieces and checks round trips, isolated writes, and edit sequences against
// FichierIniReference, the line-per-object document. The large inputs run through executerBorne in
// a child process with memory and time limits, and the last tests save to and load from a
// temporary folder. The doc helper takes a C string, so its input ends at the first NUL byte.
FichierIni doc(const char* octets) {
    return FichierIni::depuisOctets(QByteArray(octets));
}

// What a document reads after being saved and loaded again.
FichierIni relu(const FichierIni& ini) {
    // Going through the bytes matters: a check on the edited object alone could pass on a value
    // that the saved text does not hold.
    return FichierIni::depuisOctets(ini.versOctets());
}

// Not empty on purpose, so that a missing key can be told from a key whose value is empty.
const QString Defaut = QStringLiteral("<default>");

} // namespace

// One document carries all the cases, so the rules are also tested against each other: the
// unclosed "[Broken" opens no section, which leaves "Broken=1" inside the second [Form], where it
// is never read.
TEST(FichierIni, ReadsByThePrivateProfileRules) {
    const FichierIni ini = doc("; a skin of old\r\n"
                               "orphan=before any section\r\n"
                               "[Form]\r\n"
                               "  Width = 200  \r\n"
                               "width=999\r\n"
                               "HEIGHT=\t300\r\n"
                               "[ game ]\r\n"
                               "Left='13'\r\n"
                               "Top=\"  81 \"\r\n"
                               "Label=\"half'\r\n"
                               "Quote=\"\r\n"
                               "Note=a ; not a comment\r\n"
                               "junk line without equals\r\n"
                               ";Commented=1\r\n"
                               "=nameless\r\n"
                               "Empty=\r\n"
                               "[Form]\r\n"
                               "Width=1\r\n"
                               "Depth=7\r\n"
                               "[Broken\r\n"
                               "Broken=1\r\n"
                               "[\xC3\x89T\xC3\x89] ; trailing words\n"
                               "Saison=1\n");
    // attendu serves two checks: the text to read and, by being null or not, whether the key must
    // be found at all. "Empty" expects an empty text, not null, because the key exists.
    struct Cas {
        const char16_t* section;
        const char16_t* cle;
        const char16_t* attendu; // nullptr: the default
    };
    // The mismatched quotes of Label and the lone quote of Quote stay as they are, while the
    // blanks inside the quotes of Top survive because trimming comes before unquoting. The last
    // case finds "ÉTÉ" through "été", so case folding has to reach beyond ASCII.
    const Cas cas[] = {
        {u"Form", u"Width", u"200"},      {u"FORM", u"wIdTh", u"200"}, // first duplicate wins
        {u"Form", u"Height", u"300"},     {u" Form ", u" Height ", u"300"},
        {u"Form", u"Depth", nullptr}, // only the first section of a name is read
        {u"Form", u"Broken", nullptr},    {u"Game", u"LEFT", u"13"},
        {u"Game", u"Top", u"  81 "},      {u"Game", u"Label", u"\"half'"},
        {u"Game", u"Quote", u"\""},       {u"Game", u"Note", u"a ; not a comment"},
        {u"Game", u"Commented", nullptr}, {u"Game", u";Commented", nullptr},
        {u"Game", u"", nullptr},          {u"Game", u"junk line without equals", nullptr},
        {u"Game", u"Empty", u""},         {u"", u"orphan", nullptr},
        {u"Form", u"orphan", nullptr},    {u"été", u"saison", u"1"},
    };
    for (const Cas& c : cas) {
        // Names the failing pair in the output, since the loop reports the same source line for
        // each case.
        SCOPED_TRACE(QString::fromUtf16(c.section).toStdString() + "/" +
                     QString::fromUtf16(c.cle).toStdString());
        const QString attendu = c.attendu ? QString::fromUtf16(c.attendu) : Defaut;
        // The names go in as written in the table, blanks included, so " Form " also checks that
        // the arguments of a lookup are trimmed.
        EXPECT_EQ(ini.lireTexte(QString::fromUtf16(c.section), QString::fromUtf16(c.cle), Defaut),
                  attendu);
        // contientCle must agree with the read: a key hidden in a second [Form] counts as absent.
        EXPECT_EQ(ini.contientCle(QString::fromUtf16(c.section), QString::fromUtf16(c.cle)),
                  c.attendu != nullptr);
    }
    EXPECT_TRUE(ini.contientSection(u"form"));
    EXPECT_FALSE(ini.contientSection(u"Broken"));
    // The orphan line before the first header must not create a section with an empty name.
    EXPECT_FALSE(ini.contientSection(u""));
}

// A refused text must yield the default, so 42 is chosen apart from the result of each valid case;
// a parser that stopped at the first bad character would give 12 for "12abc" and be caught.
TEST(FichierIni, IntegersAndBooleans) {
    struct Cas {
        const char* texte;
        int attendu; // 42 is the default passed in
    };
    // The cases sit on both sides of each limit: 2147483647 is accepted and 2147483648 is not,
    // -2147483648 is accepted and -2147483649 is not, and 0xFFFFFFFF fills 32 bits where
    // 0x100000000 needs 33. Hexadecimal "0x1F" is 1 * 16 + 15 = 31, and quotes or blanks around
    // the digits are gone before the number is parsed.
    const Cas cas[] = {
        {"12", 12},
        {"-7", -7},
        {"+5", 5},
        {"0x1F", 31},
        {"0XfF", 255},
        {"$10", 16},
        {"-$10", -16},
        {"0xFFFFFFFF", -1},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        {"'8'", 8},
        {"  9  ", 9},
        {"12abc", 42},
        {"abc", 42},
        {"", 42},
        {"0x", 42},
        {"$", 42},
        {"-", 42},
        {"1 2", 42},
        {"1.5", 42},
        {"2147483648", 42},
        {"-2147483649", 42},
        {"0x100000000", 42},
        {"0x1G", 42},
        {"\xD9\xA3", 42}, // an Arabic-Indic digit is not a decimal digit here
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.texte);
        // Built by concatenation so that each text sits in a real line with its ending and passes
        // through the value rules before the number rules.
        const FichierIni ini = FichierIni::depuisOctets(QByteArray("[N]\nk=") + c.texte + "\n");
        EXPECT_EQ(ini.lireEntier(u"N", u"k", 42), c.attendu);
    }
    // A document with no lines at all takes the same path to the default.
    EXPECT_EQ(FichierIni().lireEntier(u"N", u"k", 42), 42);

    const FichierIni b = doc("[B]\ndeux=2\nmoins=-1\nzero=0\nzerohex=0x0\nmot=yes\nvide=\n");
    // The default passed is the opposite of the expected answer, here and in the next three
    // checks, so falling back to it would fail.
    EXPECT_TRUE(b.lireBooleen(u"B", u"deux", false));
    EXPECT_TRUE(b.lireBooleen(u"B", u"moins", false));
    EXPECT_FALSE(b.lireBooleen(u"B", u"zero", true));
    EXPECT_FALSE(b.lireBooleen(u"B", u"zerohex", true));
    // A word, an empty value and a missing key are no numbers. Asking with both defaults shows
    // that the answer follows the default rather than a fixed value.
    for (const char16_t* cle : {u"mot", u"vide", u"absent"}) {
        EXPECT_TRUE(b.lireBooleen(u"B", cle, true));
        EXPECT_FALSE(b.lireBooleen(u"B", cle, false));
    }
}

// The cap belongs to lireTexte alone: 3000 characters are stored and saved whole, and
// lireTexteComplet gives them all back.
TEST(FichierIni, LongValuesAreCutAt2047Characters) {
    const QString longue(3000, u'x');
    FichierIni ini;
    ini.ecrireTexte(u"S", u"long", longue);
    // A surrogate pair straddling the cut is dropped whole, not split.
    ini.ecrireTexte(u"S", u"emoji", QString(2046, u'a') + QString::fromUtf8("\xF0\x9F\x98\x80"));
    // The text is 2046 + 2 = 2048 UTF-16 units, one over the cap. Cutting at 2047 would keep the
    // high half of the emoji, so 2046 units must remain.
    const FichierIni lu = relu(ini);
    EXPECT_EQ(lu.lireTexte(u"S", u"long", {}), QString(2047, u'x'));
    EXPECT_EQ(lu.lireTexteComplet(u"S", u"long", {}), longue);
    EXPECT_EQ(lu.lireTexte(u"S", u"emoji", {}), QString(2046, u'a'));
}

// The encoding is chosen line by line: the "utf" line reads as UTF-8 although the lines after it
// are not valid UTF-8.
TEST(FichierIni, DecodesEachLineAsUtf8ElseAsWindows1252) {
    const FichierIni ini = doc("\xEF\xBB\xBF[S]\n"
                               "utf=Zo\xC3\xAB \xE2\x82\xAC\n"
                               "cp=Zo\xEB \x80\x96\x81\n"
                               "overlong=\xC0\xAF\n"
                               "surrogate=\xED\xA0\x80\n");
    EXPECT_TRUE(ini.contientSection(u"S")); // the byte-order mark does not hide the first section
    EXPECT_EQ(ini.lireTexte(u"S", u"utf", {}), QString::fromUtf8("Zoë €"));
    // Byte 0x81 has no character in Windows-1252 and comes out as U+0081, written here as its
    // UTF-8 bytes C2 81.
    EXPECT_EQ(ini.lireTexte(u"S", u"cp", {}), QString::fromUtf8("Zoë €–\xC2\x81"));
    // C0 AF is an overlong form that UTF-8 forbids, so the line must fall back to two single-byte
    // characters instead of reading as "/".
    EXPECT_EQ(ini.lireTexte(u"S", u"overlong", {}), QString::fromUtf8("À¯"));
    // ED A0 80 would encode a lone surrogate, which UTF-8 also forbids; byte by byte it gives
    // U+00ED, U+00A0 and U+20AC.
    EXPECT_EQ(ini.lireTexte(u"S", u"surrogate", {}), QString::fromUtf8("í\xC2\xA0€"));
}

TEST(FichierIni, WritesInPlaceAndKeepsTheRestByteForByte) {
    // The last line has no ending and the first section closes with a blank line and a comment,
    // the two places where an insertion could go wrong.
    FichierIni ini = doc("; skin\r\n"
                         "[Form]\r\n"
                         "Width = 178 \r\n"
                         "; keep me\r\n"
                         "Height=438\r\n"
                         "\r\n"
                         "; next one\r\n"
                         "[Game]\r\n"
                         "Left=13");
    // The name is matched without regard to case, but the file keeps its own spelling and the
    // blank before '='; the blanks around the old value go with it.
    ini.ecrireEntier(u"form", u"WIDTH", 200);
    // Depth must land right after Height, above the blank line and the comment that lead into
    // [Game].
    ini.ecrireTexte(u"FORM", u"Depth", QStringLiteral("5"));
    // "Left=13" was the last line and had no ending, so it must gain one before "Top=81" can
    // follow, in the CRLF style of the file.
    ini.ecrireEntier(u"Game", u"Top", 81);
    // A null QString is written as an empty value: the key and its new section are still created.
    ini.ecrireTexte(u"Sound", u"Path", QString());
    EXPECT_EQ(ini.versOctets(), QByteArray("; skin\r\n"
                                           "[Form]\r\n"
                                           "Width =200\r\n"
                                           "; keep me\r\n"
                                           "Height=438\r\n"
                                           "Depth=5\r\n"
                                           "\r\n"
                                           "; next one\r\n"
                                           "[Game]\r\n"
                                           "Left=13\r\n"
                                           "Top=81\r\n"
                                           "\r\n"
                                           "[Sound]\r\n"
                                           "Path=\r\n"));

    FichierIni neuf;
    // Started empty, the document has no ending to copy and uses "\n". The blank line comes only
    // before [B], because nothing stands above [A], and the second write to k replaces the value
    // in its place.
    neuf.ecrireTexte(u"A", u"k", QStringLiteral("v"));
    neuf.ecrireEntier(u"B", u"n", -3);
    neuf.ecrireTexte(u"A", u"k", QStringLiteral("w"));
    EXPECT_EQ(neuf.versOctets(), QByteArray("[A]\nk=w\n\n[B]\nn=-3\n"));

    // Only the first of duplicate keys is updated, and a cp1252 line is rewritten whole in UTF-8.
    FichierIni doublons = doc("[S]\nk=1\nk=2\n");
    // The second k stays at 2, which does no harm since reads stop at the first one.
    doublons.ecrireEntier(u"S", u"K", 3);
    EXPECT_EQ(doublons.versOctets(), QByteArray("[S]\nk=3\nk=2\n"));
    FichierIni latin = doc("[S]\ncl\xE9=1\n");
    // The argument is UTF-8 in this source while the line holds the single byte E9. The names
    // match after decoding, so the line is updated rather than a second key added.
    latin.ecrireTexte(u"S", u"clé", QStringLiteral("été"));
    EXPECT_EQ(latin.versOctets(), QByteArray("[S]\ncl\xC3\xA9=\xC3\xA9t\xC3\xA9\n"));
}

TEST(FichierIni, AWrittenValueReadsBackAsItWas) {
    // Both texts are UTF-8; they differ only where the value held line breaks.
    struct Cas {
        const char* ecrite;
        const char* relue;
    };
    // Reading trims blanks and removes one pair of matching quotes, so padded and quoted values
    // need a protecting pair to survive, while a lone quote does not. "line\r\nbreak" must give
    // one space, not two.
    const Cas cas[] = {
        {"  padded  ", "  padded  "},
        {"'quoted'", "'quoted'"},
        {"\"dq\"", "\"dq\""},
        {"\"\"", "\"\""},
        {"\"", "\""},
        {"a=b ; c", "a=b ; c"},
        {"", ""},
        {"tab\t", "tab\t"},
        {"Zo\xC3\xAB \xE2\x98\x83 \xF0\x9F\x98\x80", "Zo\xC3\xAB \xE2\x98\x83 \xF0\x9F\x98\x80"},
        {"line\r\nbreak\rand\nmore", "line break and more"},
        {"x\n[Evil]\nk=1", "x [Evil] k=1"}, // a value cannot smuggle in a section
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.ecrite);
        // The key after k is there to catch damage: if a line break got through, "[Evil]" would
        // become a header and next would move into that section.
        FichierIni ini = doc("[S]\nk=old\nnext=1\n");
        ini.ecrireTexte(u"S", u"k", QString::fromUtf8(c.ecrite));
        const FichierIni lu = relu(ini);
        EXPECT_EQ(lu.lireTexte(u"S", u"k", Defaut), QString::fromUtf8(c.relue));
        EXPECT_EQ(lu.lireTexte(u"S", u"next", Defaut), QStringLiteral("1"));
        EXPECT_FALSE(lu.contientSection(u"Evil"));
    }
}

// Each name would come back as something else: "k=1" would read as key "k" with value "1=1", and
// ";k" as a comment.
TEST(FichierIni, RefusesNamesThatWouldNotReadBack) {
    FichierIni ini;
    ini.ecrireTexte(u"A]", u"k", QStringLiteral("1"));
    ini.ecrireTexte(u"A", u"k=1", QStringLiteral("1"));
    ini.ecrireTexte(u"A", u";k", QStringLiteral("1"));
    ini.ecrireTexte(u"A", u"[k", QStringLiteral("1"));
    ini.ecrireTexte(u"", u"k", QStringLiteral("1"));
    // Names are trimmed before the test, so two blanks count as an empty name.
    ini.ecrireTexte(u"  ", u"k", QStringLiteral("1"));
    ini.ecrireTexte(u"A\nB", u"k", QStringLiteral("1"));
    ini.ecrireTexte(u"A", u"k\rx", QStringLiteral("1"));
    // Still empty after all the attempts: a refused key must not leave behind the header of the
    // section it was meant for.
    EXPECT_EQ(ini.versOctets(), QByteArray());
}

// A section owns its lines up to the next header, so the blank line after "x=1" goes with [Save]
// while both [Keep] sections stay.
TEST(FichierIni, EffacerSectionRemovesEverySectionOfThatName) {
    FichierIni ini = doc("[Keep]\na=1\n[Save]\nx=1\n\n[keep]\nb=2\n[SAVE]\nx=2\n");
    ini.effacerSection(u"save");
    EXPECT_EQ(ini.versOctets(), QByteArray("[Keep]\na=1\n[keep]\nb=2\n"));
    EXPECT_FALSE(ini.contientSection(u"Save"));
    // Erasing a name that is not there must leave the bytes alone.
    ini.effacerSection(u"absent");
    EXPECT_EQ(ini.versOctets(), QByteArray("[Keep]\na=1\n[keep]\nb=2\n"));
}

// Random documents built from the characters that matter to the parser.
class RandomDocuments : public ::testing::Test {
protected:
    // Joins 0 to 40 random pieces, so an empty document can also come up.
    QByteArray document() {
        // Whole headers and key starts stand beside single characters; from single characters
        // alone, valid sections would be rare. The lone bytes E9 and 80 can force the Windows-1252
        // path, and the byte-order mark can land in mid-document, where it is plain text.
        static const char* const morceaux[] = {"[",
                                               "]",
                                               "=",
                                               ";",
                                               "'",
                                               "\"",
                                               " ",
                                               "\t",
                                               "\r",
                                               "\n",
                                               "\r\n",
                                               "a",
                                               "b",
                                               "A",
                                               "k",
                                               "K2",
                                               "\xC3\xA9",
                                               "\xE9",
                                               "\x80",
                                               "\xEF\xBB\xBF",
                                               "[a]",
                                               "[A]\n",
                                               "k=",
                                               "\nk=",
                                               "[C c]\r\n",
                                               "\n[b]\n",
                                               "\n[\xC3\x89]\n",
                                               "\xC3\x89=",
                                               "z="};
        QByteArray octets;
        const int n = std::uniform_int_distribution<int>(0, 40)(gen);
        for (int i = 0; i < n; ++i)
            octets +=
                morceaux[std::uniform_int_distribution<size_t>(0, std::size(morceaux) - 1)(gen)];
        return octets;
    }
    // The fixed seed makes a failure repeatable. GoogleTest builds a new fixture for each test, so
    // each one starts from the same state whatever ran before it.
    std::mt19937 gen{20240615};
};

// Covers what a parser could lose: stray '\r', mixed endings, a missing last ending and invalid
// bytes. The document is printed on failure because the loop index alone would not show it.
TEST_F(RandomDocuments, ReadBackWithoutWritesTheyStayIdentical) {
    for (int i = 0; i < 3000; ++i) {
        const QByteArray octets = document();
        ASSERT_EQ(FichierIni::depuisOctets(octets).versOctets(), octets) << octets.toStdString();
    }
}

TEST_F(RandomDocuments, AWriteChangesOnlyItsKey) {
    // No piece contains the letters of "new", so that choice always adds a section, while the
    // others may or may not be present.
    const char16_t* const sections[] = {u"a", u"B", u"C c", u"new"};
    const char16_t* const cles[] = {u"k", u"K2", u"z"};
    // The values need different handling: " ' " and "\"x\"" must be protected by quotes, the null
    // one is written empty, and the last holds a line break followed by what would be a header.
    const QString valeurs[] = {QStringLiteral("v"), QStringLiteral(" ' "), QString(),
                               QStringLiteral("\"x\""), QStringLiteral("é\n[a]")};
    for (int i = 0; i < 2000; ++i) {
        const QByteArray octets = document();
        FichierIni ini = FichierIni::depuisOctets(octets);
        const auto s = sections[gen() % std::size(sections)];
        const auto c = cles[gen() % std::size(cles)];
        const QString& v = valeurs[gen() % std::size(valeurs)];
        ini.ecrireTexte(s, c, v);
        // Parsed again from the original bytes, because ini has already been changed by the write.
        const FichierIni avant = FichierIni::depuisOctets(octets);
        const FichierIni apres = relu(ini);
        SCOPED_TRACE(octets.toStdString());
        // Of the line breaks only '\n' occurs in the values, so replacing it gives the text
        // expected back: "é\n[a]" reads as "é [a]".
        ASSERT_EQ(apres.lireTexteComplet(s, c, Defaut), QString(v).replace(u'\n', u' '));
        for (auto autreSection : sections) {
            for (auto autreCle : cles) {
                // Skips the pair just written, compared without case as the lookups do; the other
                // pairs must read as before, a missing one still giving the default.
                if (QStringView(autreSection).compare(s, Qt::CaseInsensitive) == 0 &&
                    QStringView(autreCle).compare(c, Qt::CaseInsensitive) == 0)
                    continue;
                ASSERT_EQ(apres.lireTexteComplet(autreSection, autreCle, Defaut),
                          avant.lireTexteComplet(autreSection, autreCle, Defaut));
            }
        }
    }
}

// Sequences of writes and erasures give, byte for byte and read for read, what the first
// implementation (one object per line, every rule applied line by line) gave.
TEST_F(RandomDocuments, EditSequencesMatchTheReferenceDocument) {
    // " A " and "a" name the same section once trimmed, and the accented names differ in case from
    // some of the pieces, so trimming and non-ASCII case folding are compared as well.
    const char16_t* const sections[] = {u"a", u"B", u"C c", u"new", u"\u00E9", u" A "};
    const char16_t* const cles[] = {u"k", u"K2", u"z", u"\u00C9"};
    const QString valeurs[] = {QStringLiteral("v"), QStringLiteral(" ' "), QString(),
                               QStringLiteral("\"x\""), QStringLiteral("\u00E9\n[a]")};
    for (int i = 0; i < 3000; ++i) {
        const QByteArray octets = document();
        FichierIni ini = FichierIni::depuisOctets(octets);
        // Both documents start from the same bytes and receive the same edits, so a difference
        // comes from how they apply them.
        FichierIniReference reference = FichierIniReference::depuisOctets(octets);
        SCOPED_TRACE(octets.toStdString());
        // Several edits in a row test state that a single write would not, such as a lookup after
        // a section was erased and added again.
        const int operations = std::uniform_int_distribution<int>(1, 8)(gen);
        for (int o = 0; o < operations; ++o) {
            const auto s = sections[gen() % std::size(sections)];
            // About one edit in four erases, which leaves enough writes between erasures to
            // rebuild sections.
            if (gen() % 4 == 0) {
                const QByteArray avant = ini.versOctets();
                // effacerSection must return true exactly when bytes were removed. The lambda
                // erases in the reference and hands back its new bytes; avant was copied earlier,
                // so the order in which the two arguments are evaluated does not matter.
                EXPECT_EQ(
                    ini.effacerSection(s), avant != [&] {
                        reference.effacerSection(s);
                        return reference.versOctets();
                    }());
            } else {
                const auto c = cles[gen() % std::size(cles)];
                const QString& v = valeurs[gen() % std::size(valeurs)];
                const QByteArray avant = reference.versOctets();
                reference.ecrireTexte(s, c, v);
                // The result of ecrireTexte must tell whether the document changed, so writing the
                // value already there, in the same form, has to return false.
                EXPECT_EQ(ini.ecrireTexte(s, c, v), reference.versOctets() != avant);
            }
            // Compared after each edit, and ASSERT stops at the first difference, so the message
            // names the edit that caused it.
            ASSERT_EQ(ini.versOctets(), reference.versOctets()) << "after edit " << o;
            // Equal bytes do not prove equal lookups: what the edited object answers must also
            // match after each step.
            for (auto section : sections) {
                ASSERT_EQ(ini.contientSection(section), reference.contientSection(section));
                for (auto cle : cles)
                    ASSERT_EQ(ini.lireTexteComplet(section, cle, Defaut),
                              reference.lireTexteComplet(section, cle, Defaut));
            }
        }
    }
}

namespace {

constexpr qsizetype Mio = 1024 * 1024;

// Lines repeated up to about `taille` bytes.
QByteArray repeter(const QByteArray& ligne, qsizetype taille) {
    // The division rounds down: for a 9-byte ligne and 15 MiB it gives 1747626 copies, 6 bytes
    // short. ligne must not be empty, or this divides by zero.
    return ligne.repeated(taille / ligne.size());
}

// Writes k0=0, k1=1 and so on under one header and stores the number of keys in nombre, which must
// not be null; the last key is therefore numbered one less.
QByteArray clesDistinctes(qsizetype taille, int* nombre) {
    QByteArray octets("[S]\n");
    int k = 0;
    // The size is tested before each append, so the result passes taille by less than one line.
    for (; octets.size() < taille; ++k) {
        const QByteArray n = QByteArray::number(k);
        octets += 'k' + n + '=' + n + '\n';
    }
    *nombre = k;
    return octets;
}

} // namespace

// Files as large as a store or description file may be, shaped to hurt a reader that keeps an
// object per line or searches line by line: each is read right, edited right, and within a
// memory ceiling far below what one object per line costs (the first reader took 2.1 GB and
// 54 s on the first of them). Run in a child process so that failing costs the run nothing.
TEST(HostileFichierIni, LargeFilesAreReadAndEditedWithinBounds) {
    // verification returns a bool because it runs in a forked child: a GoogleTest failure recorded
    // there would not reach the parent, which sees only the exit status.
    struct Cas {
        const char* nom;
        std::function<bool()> verification;
    };
    const Cas cas[] = {
        {"15 MiB of blank lines, then a section",
         [] {
             const QByteArray octets = repeter("\n", 15 * Mio) + "[Form]\r\nWidth=200\r\n";
             FichierIni ini = FichierIni::depuisOctets(octets);
             if (ini.lireEntier(u"form", u"WIDTH", 0) != 200 || ini.contientSection(u"Game"))
                 return false;
             // The line added ends in "\n" although its neighbours use CRLF, because the first
             // ending in the document, that of a blank line, decides.
             ini.ecrireEntier(u"Form", u"Height", 5);
             return ini.versOctets() == octets + "Height=5\n" &&
                    FichierIni::depuisOctets(ini.versOctets()).lireEntier(u"Form", u"Height", 0) ==
                        5;
         }},
        {"15 MiB of comments and junk around a key",
         [] {
             // About 3.5 million lines separate the header from its key, and they must neither
             // hide the key nor be altered.
             const QByteArray octets = "[S]\n" + repeter("; c\njunk\n", 15 * Mio) + "k=1\n";
             const FichierIni ini = FichierIni::depuisOctets(octets);
             return ini.lireEntier(u"S", u"k", 0) == 1 && ini.versOctets() == octets;
         }},
        {"one section of a million distinct keys",
         [] {
             int n = 0;
             const QByteArray octets = clesDistinctes(15 * Mio, &n);
             FichierIni ini = FichierIni::depuisOctets(octets);
             // Looks up the first key, one in another case, the last one, and the number just past
             // it, which must be absent. The default -1 cannot be mistaken for the value 0 of k0.
             if (ini.lireEntier(u"S", u"k0", -1) != 0 || ini.lireEntier(u"s", u"K777", -1) != 777 ||
                 ini.lireEntier(u"S", QStringLiteral("k%1").arg(n - 1), -1) != n - 1 ||
                 ini.contientCle(u"S", QStringLiteral("k%1").arg(n)))
                 return false;
             // One key is replaced near the top and one appended at the far end; the reparsed
             // bytes must show both, with the neighbour k6 unchanged.
             ini.ecrireEntier(u"S", u"k5", -5);
             ini.ecrireEntier(u"S", u"new", 1);
             const FichierIni relu = FichierIni::depuisOctets(ini.versOctets());
             return relu.lireEntier(u"S", u"k5", 0) == -5 &&
                    relu.lireEntier(u"S", u"new", 0) == 1 && relu.lireEntier(u"S", u"k6", 0) == 6 &&
                    ini.versOctets().endsWith("new=1\n");
         }},
        {"the same key and section again and again",
         [] {
             // Each repeat is 8 bytes, so 1966080 further [s] sections follow the first. The first
             // k must still win, and [T] must be found behind them.
             const QByteArray octets =
                 "[S]\nk=1\n" + repeter("[s]\nK=2\n", 15 * Mio) + "[T]\nk=3\n";
             FichierIni ini = FichierIni::depuisOctets(octets);
             if (ini.lireEntier(u"S", u"k", 0) != 1 || ini.lireEntier(u"T", u"k", 0) != 3)
                 return false;
             // One call must drop them all, which takes far too long if the search starts over and
             // the remaining lines are shifted for each section.
             ini.effacerSection(u"S");
             return ini.versOctets() == "[T]\nk=3\n";
         }},
        {"a million distinct sections",
         [] {
             QByteArray octets;
             int k = 0;
             while (octets.size() < 15 * Mio) octets += "[s" + QByteArray::number(k++) + "]\n";
             const FichierIni ini = FichierIni::depuisOctets(octets);
             // k has already moved one past the last section written, so k - 1 must be present and
             // k absent.
             return ini.contientSection(QStringLiteral("S%1").arg(k - 1)) &&
                    ini.contientSection(u"s0") &&
                    !ini.contientSection(QStringLiteral("s%1").arg(k));
         }},
        {"one value of 15 MiB",
         [] {
             // The value runs to the end of the data without a line ending.
             const QByteArray octets =
                 "[Sauvegarde v1.7+]\nSauvegarde=" + QByteArray(15 * Mio, '7');
             const FichierIni ini = FichierIni::depuisOctets(octets);
             // The full read returns the 15 MiB, the capped one exactly LongueurMaxValeur
             // characters.
             return ini.lireTexteComplet(u"Sauvegarde v1.7+", u"Sauvegarde", {}).size() ==
                        15 * Mio &&
                    ini.lireTexte(u"Sauvegarde v1.7+", u"Sauvegarde", {}).size() ==
                        FichierIni::LongueurMaxValeur;
         }},
        {"15 MiB of blank lines read from a file",
         [] {
             QTemporaryDir dossier;
             const QString chemin = dossier.filePath(QStringLiteral("x.ini"));
             QFile f(chemin);
             if (!f.open(QIODevice::WriteOnly)) return false;
             f.write(repeter("\r\n", 15 * Mio) + "[Form]\r\nWidth=200\r\n");
             // Closing flushes what QFile still buffers, so the load below sees the whole file.
             f.close();
             const FichierIni ini = FichierIni::charger(chemin);
             return ini.existe() && ini.lireEntier(u"Form", u"Width", 0) == 200;
         }},
    };
    // Each case gets its own child with 250 MiB of extra address space and 120 seconds, so one
    // that runs out does not keep the others from running. The ceiling is not applied under
    // AddressSanitizer; the time limit is.
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // The file itself, a copy or two of it, and room for the indexes.
        EXPECT_EQ(joyfall::test::executerBorne(c.verification, 250 * Mio, 120), "");
    }
}

// Nothing is saved that the next load would refuse.
TEST(FichierIni, SavesNothingItWouldNotReadBack) {
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("store.ini"));
    FichierIni ini;
    // Header, "k=" and two line endings add 7 bytes, so the document is 57 bytes under TailleMax
    // and must still be saved and loaded.
    ini.ecrireTexte(u"S", u"k", QString(FichierIni::TailleMax - 64, u'x'));
    ASSERT_TRUE(ini.enregistrer(chemin));
    EXPECT_TRUE(FichierIni::charger(chemin).existe());
    // "k2=", 64 characters and an ending add 68 bytes, which takes the document 11 bytes over the
    // limit.
    ini.ecrireTexte(u"S", u"k2", QString(64, u'y'));
    QString erreur;
    EXPECT_FALSE(ini.enregistrer(chemin, &erreur));
    // The other way of saving must apply the same limit, here without an error text to fill.
    EXPECT_FALSE(ini.enregistrerFichierRegulier(chemin));
    EXPECT_FALSE(erreur.isEmpty());
    // The refused saves must leave the earlier file in place, so it still loads and lacks k2. This
    // local hides the helper of the same name.
    const FichierIni relu = FichierIni::charger(chemin);
    EXPECT_TRUE(relu.existe());
    EXPECT_FALSE(relu.contientCle(u"S", u"k2"));
}

TEST(FichierIni, LoadsAndSavesAFile) {
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString chemin = dossier.filePath(QStringLiteral("skin.ini"));

    // A missing file is an ordinary start: both flags are false and the document is empty, unlike
    // the folder case further down.
    const FichierIni absent = FichierIni::charger(chemin);
    EXPECT_FALSE(absent.existe());
    EXPECT_FALSE(absent.illisible());
    EXPECT_EQ(absent.versOctets(), QByteArray());

    FichierIni ini = doc("[Form]\r\nWidth=178\r\n");
    ini.ecrireEntier(u"Form", u"Height", 438);
    ASSERT_TRUE(ini.enregistrer(chemin));
    const FichierIni lu = FichierIni::charger(chemin);
    EXPECT_TRUE(lu.existe());
    // The added line follows the CRLF endings, and they reach the disk and come back without
    // translation.
    EXPECT_EQ(lu.versOctets(), QByteArray("[Form]\r\nWidth=178\r\nHeight=438\r\n"));

    // A folder where the file should be is neither read nor taken for a missing file.
    const FichierIni dossierALaPlace = FichierIni::charger(dossier.path());
    EXPECT_FALSE(dossierALaPlace.existe());
    // illisible tells a caller that something occupies the path, which existe() alone would not
    // show.
    EXPECT_TRUE(dossierALaPlace.illisible());

    // The parent of this path is a regular file: no save can succeed there.
    QString erreur;
    EXPECT_FALSE(ini.enregistrer(chemin + QStringLiteral("/inside.ini"), &erreur));
    EXPECT_FALSE(erreur.isEmpty());
    // The failed save must not have touched the file that stands where a folder was needed.
    EXPECT_EQ(FichierIni::charger(chemin).versOctets(), lu.versOctets());
}
