// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Checks the embedded assets: all present, sounds in their exact formats, pictures as the game uses
// them.
#include "assets/Ressources.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QtEndian>
#include <string>
#include <vector>

namespace {

namespace r = joyfall::ressources;

// SetUpTestSuite runs once before the first test of the suite, so the embedded resources are
// registered before a test opens one of their paths.
class Assets : public ::testing::Test {
protected:
    static void SetUpTestSuite() { joyfall::initialiserRessources(); }
};

// A file that cannot be opened and an empty one both give an empty array. Callers notice it
// through a size check, or through lireWave, which refuses fewer than 12 bytes.
QByteArray lire(const char* chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The fixed format gives plain 8-bit ARGB values, so pixels can be compared exactly whatever
// format the file was stored in. A picture that fails to load stays null with size 0x0, which is
// why the tests assert the size before reading pixels.
QImage image(const char* chemin) {
    QImage i(chemin);
    return i.convertToFormat(QImage::Format_ARGB32);
}

// --- WAVE files -------------------------------------------------------------------------------

struct Wave {
    int format = 0, canaux = 0, frequence = 0, bits = 0, octetsParSeconde = 0, alignement = 0;
    std::vector<double> echantillons; // -1..1
};

// Makes no bounds check: the caller must know that i + 4 bytes lie within b.
quint32 mot32(const QByteArray& b, qsizetype i) {
    return qFromLittleEndian<quint32>(b.constData() + i);
}
quint16 mot16(const QByteArray& b, qsizetype i) {
    return qFromLittleEndian<quint16>(b.constData() + i);
}

// Reads a RIFF WAVE image as a player would, chunk by chunk; nullopt with a reason on any flaw.
std::optional<Wave> lireWave(const QByteArray& b, std::string& erreur) {
    // The length test comes first, so the header reads here and in the next check stay within the
    // array.
    if (b.size() < 12 || !b.startsWith("RIFF") || b.mid(8, 4) != "WAVE") {
        erreur = "not a RIFF WAVE file";
        return std::nullopt;
    }
    // The size field counts what follows its own 8 bytes of tag and length: a 1044-byte file must
    // say 1036.
    if (mot32(b, 4) != static_cast<quint32>(b.size() - 8)) {
        erreur = "RIFF size does not match the file size";
        return std::nullopt;
    }
    Wave w;
    bool fmt = false, data = false;
    // Chunks start after the 12-byte header. The condition keeps the next 8 bytes, identifier and
    // length, readable; a tail shorter than that is ignored.
    for (qsizetype i = 12; i + 8 <= b.size();) {
        const QByteArray id = b.mid(i, 4);
        const qsizetype taille = mot32(b, i + 4);
        // Must precede any read of the body, since the length comes from the file itself.
        if (i + 8 + taille > b.size()) {
            erreur = "chunk " + id.toStdString() + " runs past the end";
            return std::nullopt;
        }
        // 16 bytes cover the fields read up to i + 23. A shorter chunk is skipped, so the file is
        // then refused for want of a fmt chunk.
        if (id == "fmt " && taille >= 16) {
            w.format = mot16(b, i + 8);
            w.canaux = mot16(b, i + 10);
            w.frequence = static_cast<int>(mot32(b, i + 12));
            w.octetsParSeconde = static_cast<int>(mot32(b, i + 16));
            w.alignement = mot16(b, i + 20);
            w.bits = mot16(b, i + 22);
            fmt = true;
        } else if (id == "data" && fmt) {
            // Samples are decoded with the bit depth from the fmt chunk, so a data chunk met
            // earlier is passed over. Channels are not separated: samples are appended as stored.
            const char* p = b.constData() + i + 8;
            if (w.bits == 8) {
                // 8-bit WAVE samples are unsigned with silence at 128: 0 gives -1, 128 gives 0 and
                // 255 gives about 0.992.
                for (qsizetype k = 0; k < taille; ++k)
                    w.echantillons.push_back((static_cast<quint8>(p[k]) - 128) / 128.0);
            } else if (w.bits == 16) {
                // 16-bit samples are signed: -32768 gives -1. The condition k + 1 < taille drops a
                // lone last byte instead of reading past the chunk. Other depths leave the samples
                // empty, though data is still set.
                for (qsizetype k = 0; k + 1 < taille; k += 2)
                    w.echantillons.push_back(qFromLittleEndian<qint16>(p + k) / 32768.0);
            }
            data = true;
        }
        // A 5-byte chunk at 12 takes 8 + 5 + 1 bytes, so the next starts at 26.
        i += 8 + taille + (taille & 1); // chunks are padded to an even length
    }
    if (!fmt || !data) {
        erreur = "no fmt chunk before a data chunk";
        return std::nullopt;
    }
    return w;
}

struct Son {
    const char* nom;
    int bits;
    int frequence;
    double duree; // seconds
};

// Expected values for the tests below; the name is the key given to cheminSon. Lengths are
// approximate, the other figures exact.
constexpr Son TableSons[] = {
    {"pose", 16, 11127, 0.04},   {"pause", 16, 11025, 0.74}, {"letsgo", 8, 7092, 0.89},
    {"ohno", 8, 10638, 0.50},    {"suppr1", 16, 24000, 1.0}, {"suppr2", 16, 11025, 0.29},
    {"suppr3", 16, 22050, 0.85}, {"yippee", 8, 10101, 0.45},
};

// --- Colours ----------------------------------------------------------------------------------

enum class Teinte { Noir, Blanc, Rouge, Jaune, Vert, Bleu, Autre };

// The order of the tests matters. Hue means little in dark or pale colours, and Qt reports -1 for
// greys, which becomes -360 here and would pass as red if saturation were not tested first. Mid
// grey (128,128,128) is too dark for white and ends as Autre.
Teinte teinte(QRgb p) {
    const QColor c = QColor::fromRgb(p);
    const double h = c.hsvHueF() * 360, s = c.hsvSaturationF(), v = c.valueF();
    if (v < 0.2) return Teinte::Noir;
    if (s < 0.15 && v > 0.85) return Teinte::Blanc;
    if (s < 0.5) return Teinte::Autre;
    // Red lies on both sides of 0 degrees, hence the two-sided test. The gaps between bands are
    // deliberate misses: a hue of 25 falls through to Autre.
    if (h < 15 || h > 340) return Teinte::Rouge;
    if (h >= 35 && h <= 65) return Teinte::Jaune;
    if (h >= 90 && h <= 170) return Teinte::Vert;
    if (h >= 200 && h <= 260) return Teinte::Bleu;
    return Teinte::Autre;
}

} // namespace

TEST_F(Assets, EveryResourceIsEmbedded) {
    std::vector<const char*> chemins(r::Sons.begin(), r::Sons.end());
    chemins.insert(chemins.end(), r::Drapeaux.begin(), r::Drapeaux.end());
    chemins.insert(chemins.end(), r::DrapeauxGris.begin(), r::DrapeauxGris.end());
    chemins.insert(chemins.end(), {r::CurseurMain, r::IconePanic, r::ImgDialogue, r::SkinDefaut,
                                   r::SkinAccessible});
    // EXPECT rather than ASSERT, so one run names every resource that is missing or empty.
    for (const char* chemin : chemins) {
        EXPECT_GT(lire(chemin).size(), 0) << chemin;
    }
    // The built-in skins must at least be bitmaps the skin loader can read.
    EXPECT_FALSE(QImage(r::SkinDefaut).isNull());
    EXPECT_FALSE(QImage(r::SkinAccessible).isNull());
}

TEST_F(Assets, LookupsByNameAndLanguage) {
    // NomsSons and Sons are parallel arrays: the name at index i must lead to the path at index i.
    for (std::size_t i = 0; i < r::NomsSons.size(); ++i) {
        EXPECT_STREQ(r::cheminSon(r::NomsSons[i]), r::Sons[i]);
        EXPECT_NE(std::string(r::Sons[i]).find(std::string(r::NomsSons[i]) + ".wav"),
                  std::string::npos);
    }
    EXPECT_EQ(r::cheminSon("Pose"), nullptr);
    EXPECT_EQ(r::cheminSon(""), nullptr);
    EXPECT_STREQ(r::cheminDrapeau(1, false), ":/drapeaux/langue1.png");
    EXPECT_STREQ(r::cheminDrapeau(7, true), ":/drapeaux/langue7gris.png");
    // Languages run from 1 to 7; 0 and 8 are the nearest values outside, and must give null rather
    // than a path.
    for (int hors : {0, 8, -1, 9}) {
        EXPECT_EQ(r::cheminDrapeau(hors, false), nullptr) << hors;
        EXPECT_EQ(r::cheminDrapeau(hors, true), nullptr) << hors;
    }
}

TEST_F(Assets, SoundsAreMonoPcmInTheirFormatsAndLengths) {
    for (const Son& son : TableSons) {
        SCOPED_TRACE(son.nom);
        const char* chemin = r::cheminSon(son.nom);
        ASSERT_NE(chemin, nullptr);
        std::string erreur;
        const auto w = lireWave(lire(chemin), erreur);
        ASSERT_TRUE(w.has_value()) << erreur;
        EXPECT_EQ(w->format, 1); // PCM
        EXPECT_EQ(w->canaux, 1);
        EXPECT_EQ(w->bits, son.bits);
        EXPECT_EQ(w->frequence, son.frequence);
        // With one channel a frame is one sample: 2 bytes at 16 bits, 1 at 8 bits.
        EXPECT_EQ(w->alignement, son.bits / 8);
        EXPECT_EQ(w->octetsParSeconde, son.frequence * son.bits / 8);
        // Samples divided by rate is the length in seconds just because the sound is mono; with
        // two channels it would come out doubled.
        const double duree = static_cast<double>(w->echantillons.size()) / son.frequence;
        EXPECT_NEAR(duree, son.duree, son.duree * 0.15);
    }
}

// Loud enough to be heard next to the others, never clipped, and no click at either end.
TEST_F(Assets, SoundsAreLevelledAndFadeInAndOut) {
    for (const Son& son : TableSons) {
        SCOPED_TRACE(son.nom);
        std::string erreur;
        const auto w = lireWave(lire(r::cheminSon(son.nom)), erreur);
        ASSERT_TRUE(w.has_value()) << erreur;
        // Without samples, front() and back() would be undefined and the peak would stay 0, whose
        // logarithm is minus infinity.
        ASSERT_FALSE(w->echantillons.empty());
        double crete = 0;
        for (double e : w->echantillons) crete = std::max(crete, std::abs(e));
        // Decibels relative to full scale: the bounds of -6 and -1 dB correspond to peaks of about
        // 0.50 and 0.89.
        const double dB = 20 * std::log10(crete);
        EXPECT_GT(dB, -6.0);
        EXPECT_LT(dB, -1.0);
        // One quantisation step of the sound's own depth. Two steps from silence means raw values
        // 126 to 130 at 8 bits, -2 to 2 at 16 bits.
        const double pas = son.bits == 8 ? 1 / 128.0 : 1 / 32768.0;
        EXPECT_LE(std::abs(w->echantillons.front()), 2 * pas);
        EXPECT_LE(std::abs(w->echantillons.back()), 2 * pas);
    }
}

TEST_F(Assets, HandCursorIsTwoColouredWithItsFingertipAtTheHotSpot) {
    const QImage c = image(r::CurseurMain);
    ASSERT_EQ(c.size(), QSize(32, 32));
    // hautOpaque starts one past the last row, so a wholly transparent picture leaves it at 32.
    int noirs = 0, blancs = 0, hautOpaque = 32;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const QRgb p = c.pixel(x, y);
            if (p == qRgba(0, 0, 0, 255))
                ++noirs;
            else if (p == qRgba(255, 255, 255, 255))
                ++blancs;
            else
                ASSERT_EQ(qAlpha(p), 0) << "pixel " << x << "," << y << " is neither colour";
            if (qAlpha(p) != 0) hautOpaque = std::min(hautOpaque, y);
        }
    }
    EXPECT_GT(noirs, 0);
    EXPECT_GT(blancs, noirs); // a white hand drawn in black, not the reverse
    // The hot spot is on the topmost row of the picture, on the narrow tip of the finger.
    EXPECT_EQ(hautOpaque, r::CurseurMainY);
    EXPECT_NE(qAlpha(c.pixel(r::CurseurMainX, r::CurseurMainY)), 0);
    int largeurBout = 0;
    // Counts the opaque pixels of the whole hot-spot row, adding 1 for each true comparison.
    for (int x = 0; x < 32; ++x) largeurBout += qAlpha(c.pixel(x, r::CurseurMainY)) != 0;
    EXPECT_LE(largeurBout, 5);
}

TEST_F(Assets, PanicIconIsAnOrangeSmileyOnTransparency) {
    const QImage i = image(r::IconePanic);
    ASSERT_EQ(i.size(), QSize(32, 32));
    for (QPoint coin : {QPoint(0, 0), QPoint(31, 0), QPoint(0, 31), QPoint(31, 31)})
        EXPECT_EQ(qAlpha(i.pixel(coin)), 0) << coin.x() << "," << coin.y();
    // Most of the face is orange: hue between red and yellow, strongly saturated.
    int opaques = 0, oranges = 0;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const QRgb p = i.pixel(x, y);
            // Partly transparent edge pixels are left out, so smoothing does not dilute the share
            // of orange.
            if (qAlpha(p) < 255) continue;
            ++opaques;
            const QColor c = QColor::fromRgb(p);
            const double h = c.hsvHueF() * 360;
            oranges += h >= 20 && h <= 45 && c.hsvSaturationF() > 0.6 && c.valueF() > 0.7;
        }
    }
    EXPECT_GT(opaques, 600);
    EXPECT_GT(oranges, opaques / 2);
}

TEST_F(Assets, DialogSmileyStandsOnExactMagentaWithoutAPinkFringe) {
    const QImage i = image(r::ImgDialogue);
    ASSERT_EQ(i.size(), QSize(32, 32));
    // The key constant gets full alpha so that it can equal an opaque ARGB32 pixel.
    const QRgb cle = 0xFF000000u | r::CleImgDialogue;
    for (QPoint coin : {QPoint(0, 0), QPoint(31, 0), QPoint(0, 31), QPoint(31, 31)})
        EXPECT_EQ(i.pixel(coin), cle) << coin.x() << "," << coin.y();
    int face = 0;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const QRgb p = i.pixel(x, y);
            EXPECT_EQ(qAlpha(p), 255);
            // Key pixels are skipped before the halo check, which is meant for the face. There,
            // (255,150,220) exceeds green by 105 and 70 and fails, while (255,180,60) exceeds it
            // in red alone and passes.
            if (p == cle) continue;
            ++face;
            // Nothing of the face may lean towards the key colour: once the key is made
            // transparent, such pixels would show as a pink halo.
            EXPECT_FALSE(qRed(p) - qGreen(p) > 60 && qBlue(p) - qGreen(p) > 60)
                << "pixel " << x << "," << y;
        }
    }
    EXPECT_GT(face, 600);
}

TEST_F(Assets, FlagsAreInLanguageOrderWithDarkenedTwins) {
    struct Sonde {
        int x, y;
        Teinte t;
    };
    struct Drapeau {
        int langue;
        std::vector<Sonde> sondes;
    };
    using enum Teinte;
    // Probes sit inside the areas of an 18x12 picture, away from their edges: vertical thirds are
    // 6 wide, hence x = 2, 9 and 15.
    const std::vector<Drapeau> drapeaux = {
        {1, {{2, 6, Bleu}, {9, 6, Blanc}, {15, 6, Rouge}}},               // France
        {2, {{8, 1, Rouge}, {7, 1, Blanc}, {5, 0, Bleu}, {1, 6, Rouge}}}, // United Kingdom
        {3, {{9, 1, Noir}, {9, 6, Rouge}, {9, 10, Jaune}}},               // Germany
        {4, {{9, 1, Rouge}, {9, 6, Blanc}, {9, 10, Bleu}}},               // Netherlands
        {5, {{15, 1, Rouge}, {15, 6, Jaune}, {15, 10, Rouge}}},           // Spain
        {6, {{1, 1, Vert}, {15, 1, Rouge}, {4, 6, Jaune}}},               // Portugal
        {7, {{2, 6, Vert}, {9, 6, Blanc}, {15, 6, Rouge}}},               // Italy
    };
    for (const Drapeau& d : drapeaux) {
        SCOPED_TRACE(d.langue);
        const QImage couleur = image(r::cheminDrapeau(d.langue, false));
        const QImage gris = image(r::cheminDrapeau(d.langue, true));
        ASSERT_EQ(couleur.size(), QSize(18, 12));
        ASSERT_EQ(gris.size(), QSize(18, 12));
        for (const Sonde& s : d.sondes)
            EXPECT_EQ(teinte(couleur.pixel(s.x, s.y)), s.t) << "at " << s.x << "," << s.y;

        // The twin is the same picture at about 60 % brightness, pixel by pixel.
        double somme = 0, sommeGris = 0;
        for (int y = 0; y < 12; ++y) {
            for (int x = 0; x < 18; ++x) {
                const QRgb p = couleur.pixel(x, y), q = gris.pixel(x, y);
                ASSERT_EQ(qAlpha(p), 255);
                ASSERT_EQ(qAlpha(q), 255);
                for (int decalage : {16, 8, 0}) { // red, green, blue
                    // The tolerance grows with the channel: 200 must become 120 within 12, while 0
                    // may still reach 2 through rounding.
                    const int a = (p >> decalage) & 0xFF, b = (q >> decalage) & 0xFF;
                    EXPECT_NEAR(b, 0.6 * a, 0.05 * a + 2) << "at " << x << "," << y;
                }
                somme += qGray(p);
                sommeGris += qGray(q);
            }
        }
        // Checks the overall brightness too, so small deviations allowed per pixel cannot all add
        // up in one direction.
        EXPECT_NEAR(sommeGris / somme, 0.6, 0.05);
    }
}
