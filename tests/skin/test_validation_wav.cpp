// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Skin sounds: only PCM WAVE data within bounds reaches the audio library; files opened once.
#include "skin/AccesFichier.h"
#include "skin/ValidationWav.h"
#include "tests/store/ProcessusBorne.h"

#include <gtest/gtest.h>
#include <optional>
#include <QFile>
#include <QTemporaryDir>

using namespace joyfall;

namespace {

// Low byte first, as RIFF stores numbers; bits above the sixteenth are dropped.
void ajouter16(QByteArray& o, quint32 v) {
    o.append(char(v & 0xFF)).append(char((v >> 8) & 0xFF));
}
void ajouter32(QByteArray& o, quint32 v) {
    ajouter16(o, v & 0xFFFF);
    ajouter16(o, v >> 16);
}

// The defaults describe a valid mono 16-bit PCM sound, so a test sets only the fields it is about.
// The sub-format is written only when extensible is true.
struct Format {
    quint16 format = 1;
    quint16 canaux = 1;
    quint32 frequence = 11025;
    quint16 bits = 16;
    int bloc = -1; // -1: canaux * bits / 8
    bool extensible = false;
    quint16 sousFormat = 1;
};

QByteArray chunkFmt(const Format& f) {
    QByteArray corps;
    // Mono 16-bit gives 1 * 16 / 8 = 2 bytes per frame. Any given value from 0 up replaces the
    // computed one, even a wrong one.
    const quint16 bloc = quint16(f.bloc >= 0 ? f.bloc : f.canaux * f.bits / 8);
    ajouter16(corps, f.extensible ? 0xFFFE : f.format);
    ajouter16(corps, f.canaux);
    ajouter32(corps, f.frequence);
    // The byte rate follows the block size actually written, so a false block size still agrees
    // with the rate and contradicts only the channels and bits.
    ajouter32(corps, f.frequence * bloc);
    ajouter16(corps, bloc);
    ajouter16(corps, f.bits);
    if (f.extensible) {
        // Counts the bytes still to come in the body: 2 + 4 + 2 + 14 = 22.
        ajouter16(corps, 22);
        ajouter16(corps, f.bits);
        ajouter32(corps, 0);
        ajouter16(corps, f.sousFormat);
        // The explicit length is needed because the literal begins with a zero byte: read as a C
        // string it would add nothing.
        corps.append("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 14);
    }
    QByteArray chunk("fmt ");
    ajouter32(chunk, quint32(corps.size()));
    return chunk + corps;
}

// A RIFF WAVE file: the chunks given, in order, with a RIFF size that fits them unless given.
QByteArray riff(const QByteArray& chunks, std::optional<quint32> tailleRiff = std::nullopt) {
    QByteArray o("RIFF");
    // The RIFF size leaves out its own 8-byte header but includes the 4 letters of WAVE.
    ajouter32(o, tailleRiff.value_or(quint32(4 + chunks.size())));
    return o + "WAVE" + chunks;
}

// A declared size different from the real one makes a header that lies while the samples stay as
// given.
QByteArray chunkData(const QByteArray& echantillons, std::optional<quint32> declare = {}) {
    QByteArray o("data");
    ajouter32(o, declare.value_or(quint32(echantillons.size())));
    return o + echantillons;
}

QByteArray wav(const Format& f, qsizetype octetsDonnees) {
    return riff(chunkFmt(f) + chunkData(QByteArray(octetsDonnees, '\x10')));
}

// Going through quint8 matters where char is signed: a byte from 0x80 up would otherwise spread
// its sign over the higher bits. Four bytes must exist from i on.
quint32 lire32(const QByteArray& o, qsizetype i) {
    return quint32(quint8(o[i])) | quint32(quint8(o[i + 1])) << 8 |
           quint32(quint8(o[i + 2])) << 16 | quint32(quint8(o[i + 3])) << 24;
}

} // namespace

TEST(ValiderWav, OnlyPcmWithinTheBoundsPasses) {
    const Format mono16;
    Format stereo8;
    stereo8.canaux = 2;
    stereo8.bits = 8;
    stereo8.frequence = 7092;
    Format pcm24;
    pcm24.bits = 24;
    pcm24.frequence = 48000;
    Format extensible;
    extensible.extensible = true;
    extensible.canaux = 2;
    // Copied once the other fields are set, so it differs from the accepted extensible format in
    // its sub-format alone.
    Format extensibleFlottant = extensible;
    extensibleFlottant.sousFormat = 3;
    Format flottant;
    flottant.format = 3;
    flottant.bits = 32;
    Format adpcm;
    adpcm.format = 2;
    adpcm.bits = 4;
    // Must be given: 4 bits / 8 is 0 in integer division, so the computed block would be 0.
    adpcm.bloc = 256;
    Format unHertz;
    unHertz.frequence = 1;
    Format sansCanal;
    sansCanal.canaux = 0;
    Format neufCanaux;
    neufCanaux.canaux = 9;
    Format bits12;
    bits12.bits = 12;
    Format blocFaux;
    blocFaux.bloc = 3;
    Format stereo48k;
    stereo48k.canaux = 2;
    stereo48k.frequence = 48000;
    Format stereo96k = stereo48k;
    stereo96k.frequence = 96000;

    // The length keeps the zero bytes that would end a C string.
    QByteArray flac("fLaC\0\0\0\x22", 8);
    flac += QByteArray(49700, '\x5A'); // a FLAC stream under a .wav name, as found by the probe

    struct Cas {
        const char* nom;
        QByteArray octets;
        bool accepte;
    };
    // The LIST chunk declares 3 bytes but occupies 4, as RIFF pads odd chunks; a parser that steps
    // by 3 misses the format. Duration is not the only bound: 31 s at 11025 Hz is refused with
    // just 683550 bytes, while 20 s of 96 kHz stereo is refused although shorter than the accepted
    // 30 s.
    const Cas cas[] = {
        {"mono 16-bit", wav(mono16, 22050), true},
        {"stereo 8-bit at 7092 Hz", wav(stereo8, 1000), true},
        {"24-bit", wav(pcm24, 3000), true},
        {"extensible PCM", wav(extensible, 4000), true},
        {"a LIST chunk of odd size before the format",
         riff("LIST" + QByteArray("\x03\0\0\0abc\0", 8) + chunkFmt(mono16) + chunkData("abcd")),
         true},
        {"exactly 30 s of 48 kHz stereo 16-bit", wav(stereo48k, 30 * 48000 * 4), true},
        {"FLAC renamed .wav", flac, false},
        {"RIFF of another kind", QByteArray("RIFF\4\0\0\0AVI "), false},
        {"IEEE float", wav(flottant, 400), false},
        {"extensible float", wav(extensibleFlottant, 400), false},
        {"MS ADPCM", wav(adpcm, 1024), false},
        {"1 Hz claiming 4 GB",
         riff(chunkFmt(unHertz) + chunkData(QByteArray(1000, 'x'), 0xFFFFFFF0u), 0xFFFFFFF0u),
         false},
        {"no channel", wav(sansCanal, 100), false},
        {"nine channels", wav(neufCanaux, 180), false},
        {"12-bit", wav(bits12, 100), false},
        {"block size that lies", wav(blocFaux, 300), false},
        {"31 s at 11025 Hz", wav(mono16, 31 * 11025 * 2), false},
        {"20 s of 96 kHz stereo", wav(stereo96k, 20 * 96000 * 4), false},
        {"samples before their format", riff(chunkData("abcd") + chunkFmt(mono16)), false},
        {"no samples", riff(chunkFmt(mono16)), false},
        {"empty samples", riff(chunkFmt(mono16) + chunkData({})), false},
        {"format cut short", riff(chunkFmt(mono16).first(20)), false},
        {"two formats", riff(chunkFmt(mono16) + chunkFmt(stereo8) + chunkData("abcd")), false},
        {"nothing", QByteArray(), false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const std::optional<QByteArray> sur = ValiderWav(c.octets);
        EXPECT_EQ(sur.has_value(), c.accepte);
        // A case accepted by mistake has already failed above, so its bytes are not compared too.
        if (sur && c.accepte) {
            EXPECT_EQ(*sur, c.octets); // a sound file in order goes as it is
        }
    }
}

// A header may claim more samples than the file holds: the audio library is told what is there,
// so that it never sizes anything from the claim.
TEST(ValiderWav, ClaimedSizesAreCutToWhatTheFileHolds) {
    // With 2-byte frames, 1001 bytes hold 500 whole frames and one stray byte, which must go: 1000
    // remain.
    const Format f;
    const QByteArray echantillons(1001, '\x22'); // not a whole number of 2-byte frames
    const QByteArray menteur =
        riff(chunkFmt(f) + chunkData(echantillons, 0x7FFFFFF0u), 0x7FFFFFF8u) + QByteArray();
    const std::optional<QByteArray> sur = ValiderWav(menteur);
    ASSERT_TRUE(sur.has_value());
    // 12 bytes of RIFF header, 24 of format chunk and 8 of data header put the first sample at
    // byte 44; the data size sits in the 4 bytes just before.
    const qsizetype debutDonnees = 12 + chunkFmt(f).size() + 8;
    EXPECT_EQ(lire32(*sur, debutDonnees - 4), 1000u);
    EXPECT_EQ(sur->size(), debutDonnees + 1000);
    // The outer size must be rewritten as well: 1044 bytes in all give 1036.
    EXPECT_EQ(lire32(*sur, 4), quint32(sur->size() - 8));
    EXPECT_EQ(sur->sliced(debutDonnees), echantillons.first(1000));

    // Chunks after the samples are not handed on.
    const QByteArray suivi = riff(chunkFmt(f) + chunkData("abcd") + "LIST" + QByteArray(4, '\0'));
    ASSERT_TRUE(ValiderWav(suivi).has_value());
    // Comparing with a freshly built file also requires the RIFF size to shrink by the 8 bytes of
    // the dropped chunk.
    EXPECT_EQ(*ValiderWav(suivi), riff(chunkFmt(f) + chunkData("abcd")));
}

// GoogleTest builds a new fixture for each test, so each one starts in its own empty folder,
// removed with the fixture.
class SkinSounds : public ::testing::Test {
protected:
    QString chemin(const char* nom) const { return dossier.filePath(QString::fromUtf8(nom)); }
    void ecrire(const QString& c, const QByteArray& octets) const {
        // The file closes on leaving the function, so the bytes are written out before a test
        // reads them back.
        QFile f(c);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(octets);
    }
    QTemporaryDir dossier;
};

TEST_F(SkinSounds, ReadOnceCheckedAndBounded) {
    const QByteArray bon = wav(Format(), 2000);
    ecrire(chemin("bon.wav"), bon);
    EXPECT_EQ(lireSonSkin(chemin("bon.wav")), bon);

    QByteArray flac("fLaC", 4);
    flac += QByteArray(442 * 1024, '\x11');
    ecrire(chemin("flac.wav"), flac);
    EXPECT_TRUE(lireSonSkin(chemin("flac.wav")).isEmpty());

    // Too big a file is not even read.
    ecrire(chemin("gros.wav"), bon + QByteArray(LimitesSon::TailleFichierMax, '\0'));
    // The front of this file is a valid sound; the added bytes alone push it over the limit.
    EXPECT_TRUE(lireSonSkin(chemin("gros.wav")).isEmpty());

    // A link in place of a skin's own sound is not followed; a missing file reads as nothing.
    ASSERT_TRUE(QFile::link(chemin("bon.wav"), chemin("lien.wav")));
    // The link leads to a sound accepted above, so only being a link can explain the empty result.
    EXPECT_TRUE(lireSonSkin(chemin("lien.wav")).isEmpty());
    EXPECT_TRUE(lireSonSkin(chemin("absent.wav")).isEmpty());
    EXPECT_TRUE(lireSonSkin(dossier.path()).isEmpty());
}

TEST_F(SkinSounds, AFifoSwappedWithTheSoundDoesNotBlock) {
    const QByteArray bon = wav(Format(), 2000);
    const QString son = chemin("swap.wav");
    // What each load returns is discarded, since the content under the name keeps changing; the
    // test asks for an empty string back from the helper.
    EXPECT_EQ(test::chargerPendantEchanges(
                  QFile::encodeName(son).toStdString(), bon.toStdString(),
                  [&] { (void)lireSonSkin(son); }, 1500),
              "");
}

// Opening checks what was opened: a regular file within the limit, whatever the name held a
// moment before; a file that grows past the limit while it is read is refused.
TEST_F(SkinSounds, OpeningIsJudgedOnTheDescriptor) {
    ecrire(chemin("f"), QByteArray(100, 'a'));
    // 100 bytes fit the limit of 150 at opening. The append then brings the same file to 200, so
    // the refusal has to come from the reading.
    FichierOuvert f = FichierOuvert::ouvrir(chemin("f"), 150, Liens::Refuses);
    ASSERT_EQ(f.etat(), FichierOuvert::Etat::Ouvert);
    QFile ajout(chemin("f"));
    ASSERT_TRUE(ajout.open(QIODevice::Append));
    ajout.write(QByteArray(100, 'b'));
    // Closing flushes the added bytes, without which the reader might still find 100.
    ajout.close();
    EXPECT_FALSE(f.lireTout().has_value());
    // Opened anew, the file is already 200 bytes long and is refused at once, before any reading.
    EXPECT_EQ(FichierOuvert::ouvrir(chemin("f"), 150, Liens::Suivis).etat(),
              FichierOuvert::Etat::Refuse);
    // A limit of 300 lets all 200 bytes through; value_or turns a failed read into size 0, a plain
    // mismatch.
    EXPECT_EQ(FichierOuvert::ouvrir(chemin("f"), 300, Liens::Suivis)
                  .lireTout()
                  .value_or(QByteArray())
                  .size(),
              200);
    EXPECT_EQ(FichierOuvert::ouvrir(chemin("absent"), 300, Liens::Suivis).etat(),
              FichierOuvert::Etat::Absent);
    // A path below a regular file counts as absent, not as refused.
    EXPECT_EQ(FichierOuvert::ouvrir(chemin("f/dessous"), 300, Liens::Suivis).etat(),
              FichierOuvert::Etat::Absent);
}
