// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the sound cues: what really reaches the audio output, and silence without a device.
#include "display/son/LecteurSons.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace joyfall;
using namespace std::chrono_literals;

namespace {

constexpr int Frequence = 44100; // the device's rate: no resampling, samples come out exact

void ajouter16(QByteArray& o, std::uint16_t v) {
    o.append(char(v & 0xFF));
    o.append(char(v >> 8));
}
void ajouter32(QByteArray& o, std::uint32_t v) {
    ajouter16(o, std::uint16_t(v & 0xFFFF));
    ajouter16(o, std::uint16_t(v >> 16));
}

// A PCM WAVE file of the given samples, channels interleaved (16-bit, or 8-bit unsigned as
// WAVE stores them).
QByteArray wavPcm(const std::vector<int>& echantillons, int frequence, int bits, int canaux) {
    const int octets = bits / 8;
    const auto taille = std::uint32_t(octets * echantillons.size());
    QByteArray o("RIFF");
    ajouter32(o, 36 + taille);
    o.append("WAVEfmt ");
    ajouter32(o, 16);
    ajouter16(o, 1); // PCM
    ajouter16(o, std::uint16_t(canaux));
    ajouter32(o, std::uint32_t(frequence));
    ajouter32(o, std::uint32_t(frequence * octets * canaux));
    ajouter16(o, std::uint16_t(octets * canaux));
    ajouter16(o, std::uint16_t(bits));
    o.append("data");
    ajouter32(o, taille);
    for (int v : echantillons) {
        if (bits == 8)
            o.append(char(std::uint8_t(v + 128)));
        else
            ajouter16(o, std::uint16_t(std::int16_t(v)));
    }
    return o;
}

QByteArray wavMono(const std::vector<int>& echantillons, int frequence = Frequence, int bits = 16) {
    return wavPcm(echantillons, frequence, bits, 1);
}

// A mono 16-bit WAVE file of a square wave: every sample is +amplitude or -amplitude, so the
// output shows which cue is sounding by its level alone.
QByteArray wavCarre(int amplitude, int millisecondes) {
    const int echantillons = Frequence * millisecondes / 1000;
    QByteArray o("RIFF");
    ajouter32(o, std::uint32_t(36 + 2 * echantillons));
    o.append("WAVEfmt ");
    ajouter32(o, 16);
    ajouter16(o, 1); // PCM
    ajouter16(o, 1); // mono
    ajouter32(o, Frequence);
    ajouter32(o, Frequence * 2);
    ajouter16(o, 2);
    ajouter16(o, 16);
    o.append("data");
    ajouter32(o, std::uint32_t(2 * echantillons));
    for (int i = 0; i < echantillons; ++i)
        ajouter16(o, std::uint16_t(std::int16_t((i / 50) % 2 ? -amplitude : amplitude)));
    return o;
}

// Built-in cue k sounds at level 1000 * (k + 1) for one second.
int niveauIntegre(Son cue) {
    return 1000 * (int(cue) + 1);
}

LecteurSons::DonneesSons sonsIntegres(int millisecondes = 1000) {
    LecteurSons::DonneesSons sons;
    for (std::size_t i = 0; i < NombreSons; ++i)
        sons[i] = wavCarre(niveauIntegre(Son(i)), millisecondes);
    return sons;
}

void ecrire(const QString& chemin, const QByteArray& octets) {
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(octets);
}

void attendre(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// The successive sound levels heard in the output, silence left out.
std::vector<int> niveauxEntendus(const QByteArray& brut) {
    std::vector<int> niveaux;
    int courant = 0;
    int longueur = 0;
    auto clore = [&] {
        // A level held for less than a millisecond would be a glitch, not a cue.
        if (courant != 0 && longueur >= 44 && (niveaux.empty() || niveaux.back() != courant))
            niveaux.push_back(courant);
    };
    for (qsizetype i = 0; i + 1 < brut.size(); i += 2) {
        const auto v = std::int16_t(std::uint8_t(brut[i]) | (std::uint8_t(brut[i + 1]) << 8));
        const int niveau = std::abs(int(v));
        if (niveau == 0) continue;
        if (niveau == courant) {
            ++longueur;
            continue;
        }
        clore();
        courant = niveau;
        longueur = 1;
    }
    clore();
    return niveaux;
}

// Runs the player on SDL's "disk" driver, which writes every sample sent to the device into a
// file, at the pace of a real device.
class DiskOutput : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dossier.isValid());
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", QFile::encodeName(dossier.filePath("sortie.raw")).constData(),
               1);
    }

    // Plays the scenario on a started player whose device stays open throughout (SDL's disk
    // driver starts a new file each time the device opens), then reads what came out.
    std::vector<int> entendre(const std::function<void(LecteurSons&)>& scenario,
                              std::chrono::milliseconds delaiFermeture = std::chrono::seconds(30)) {
        {
            LecteurSons lecteur(sonsIntegres(), delaiFermeture);
            lecteur.demarrer();
            lecteur.attendreTraitement();
            EXPECT_EQ(lecteur.etat(), LecteurSons::Etat::Pret);
            scenario(lecteur);
            attendre(250);
        }
        return lireSortie();
    }

    // No file: the device was never opened, so nothing came out.
    std::vector<int> lireSortie() {
        QFile f(dossier.filePath("sortie.raw"));
        sortie = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        return niveauxEntendus(sortie);
    }

    // How long the last output held the given level.
    double secondesAuNiveau(int niveau) const {
        qsizetype n = 0;
        for (qsizetype i = 0; i + 1 < sortie.size(); i += 2)
            n += std::abs(int(std::int16_t(std::uint8_t(sortie[i]) |
                                           (std::uint8_t(sortie[i + 1]) << 8)))) == niveau;
        return double(n) / Canaux / Frequence;
    }

    QString fichier(const char* nom) const { return dossier.filePath(QLatin1String(nom)); }

    // Waits until the device's output holds the given level: the cue is sounding. Scenarios
    // that cut a cue wait for it this way rather than for a fixed time, which a loaded machine
    // may spend before the cue even starts.
    void attendreNiveau(int niveau) {
        const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < limite) {
            QFile f(dossier.filePath("sortie.raw"));
            if (f.open(QIODevice::ReadOnly)) {
                const std::vector<int> entendus = niveauxEntendus(f.readAll());
                if (std::find(entendus.begin(), entendus.end(), niveau) != entendus.end()) return;
            }
            attendre(5);
        }
        ADD_FAILURE() << "level " << niveau << " never came out";
    }

    QTemporaryDir dossier;
    static constexpr int Canaux = 2; // the device is stereo
    QByteArray sortie;
};

// Sample for sample: a cue at the device's rate comes out unchanged on both channels, and
// nothing after it.
TEST_F(DiskOutput, TheCuesSamplesComeOutIntact) {
    std::vector<int> rampe;
    for (int i = 0; i < Frequence / 4; ++i)
        rampe.push_back((i % 2 ? -1 : 1) * (100 + (i * 37) % 9000));
    ecrire(fichier("rampe.wav"), wavMono(rampe));
    entendre([&](LecteurSons& l) {
        LecteurSons::CheminsSons skin;
        skin[std::size_t(Son::Pose)] = fichier("rampe.wav");
        l.definirFichiersSkin(skin);
        l.jouer(Son::Pose);
        attendre(400);
    });
    std::vector<int> entendu;
    for (qsizetype i = 0; i + 1 < sortie.size(); i += 2)
        entendu.push_back(
            std::int16_t(std::uint8_t(sortie[i]) | (std::uint8_t(sortie[i + 1]) << 8)));
    const auto debut = std::find_if(entendu.begin(), entendu.end(), [](int v) { return v != 0; });
    ASSERT_GE(entendu.end() - debut, std::ptrdiff_t(2 * rampe.size()));
    ASSERT_EQ((debut - entendu.begin()) % Canaux, 0);
    // SDL converts through floating point: a sample may come out one step lower.
    std::size_t differents = 0;
    for (std::size_t i = 0; i < rampe.size(); ++i)
        for (std::ptrdiff_t canal = 0; canal < Canaux; ++canal)
            differents += std::abs(debut[std::ptrdiff_t(2 * i) + canal] - rampe[i]) > 1;
    EXPECT_EQ(differents, 0u);
    EXPECT_TRUE(std::all_of(debut + std::ptrdiff_t(2 * rampe.size()), entendu.end(),
                            [](int v) { return v == 0; })); // then silence
}

// A cue at another rate and width, like most built-in ones (8-bit at 11025 Hz), is converted:
// it sounds for its own length.
TEST_F(DiskOutput, AConvertedCueKeepsItsLength) {
    std::vector<int> carre;
    for (int i = 0; i < 11025 / 2; ++i) carre.push_back((i / 20) % 2 ? -100 : 100);
    ecrire(fichier("huit.wav"), wavMono(carre, 11025, 8));
    entendre([&](LecteurSons& l) {
        LecteurSons::CheminsSons skin;
        skin[std::size_t(Son::OhNo)] = fichier("huit.wav");
        l.definirFichiersSkin(skin);
        l.jouer(Son::OhNo);
        attendre(700);
    });
    qsizetype premier = -1, dernier = -1;
    for (qsizetype i = 0; i + 1 < sortie.size(); i += 2) {
        if (sortie[i] == 0 && sortie[i + 1] == 0) continue;
        if (premier < 0) premier = i;
        dernier = i;
    }
    ASSERT_GE(premier, 0);
    EXPECT_NEAR(double(dernier - premier) / 2 / Canaux / Frequence, 0.5, 0.01);
}

// A cue in another format is converted in pieces: whatever the rates, the widths and the
// channels, it comes out as the same tone, from its first frame to its very last one, for as
// many frames as its length at the device's rate and not one more. The tone never reaches zero,
// so silence shows exactly where the cue ends.
TEST_F(DiskOutput, AConvertedCueComesOutWholeAndInTune) {
    struct Cas {
        int frequence;
        int bits;
        int canaux;
    };
    const Cas cas[] = {
        {7092, 8, 1},      // like the opening cue: resampled up, unsigned samples
        {10101, 16, 1},    // resampled up by an awkward ratio
        {48000, 16, 2},    // resampled down
        {22050, 16, 1},    // twice the frames
        {Frequence, 8, 1}, // same rate: the width and the channels alone
    };
    constexpr double Ton = 1000, Amplitude = 6000, Milieu = 12000, Secondes = 0.4;
    const auto ideal = [&](double t) { return Milieu + Amplitude * std::cos(2 * M_PI * Ton * t); };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(c.frequence) + " Hz, " + std::to_string(c.bits) + " bits, " +
                     std::to_string(c.canaux) + " channel(s)");
        const int trames = int(c.frequence * Secondes);
        std::vector<int> echantillons;
        for (int i = 0; i < trames; ++i)
            for (int canal = 0; canal < c.canaux; ++canal) {
                const double v = ideal(double(i) / c.frequence);
                echantillons.push_back(c.bits == 8 ? int(std::lround(v / 256))
                                                   : int(std::lround(v)));
            }
        ecrire(fichier("ton.wav"), wavPcm(echantillons, c.frequence, c.bits, c.canaux));
        entendre([&](LecteurSons& l) {
            LecteurSons::CheminsSons skin;
            skin[std::size_t(Son::Pose)] = fichier("ton.wav");
            l.definirFichiersSkin(skin);
            l.jouer(Son::Pose);
            l.attendreTraitement(); // queued whole
            const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (l.cueEnCours() && std::chrono::steady_clock::now() < limite) attendre(10);
        });

        // The output's frames, left channel; both channels carry the same tone.
        std::vector<int> gauche;
        std::size_t canauxDifferents = 0;
        for (qsizetype i = 0; i + 3 < sortie.size(); i += 4) {
            const auto lire = [&](qsizetype k) {
                return int(
                    std::int16_t(std::uint8_t(sortie[k]) | (std::uint8_t(sortie[k + 1]) << 8)));
            };
            gauche.push_back(lire(i));
            canauxDifferents += std::abs(lire(i) - lire(i + 2)) > 1;
        }
        EXPECT_EQ(canauxDifferents, 0u);
        const auto debut = std::find_if(gauche.begin(), gauche.end(), [](int v) { return v != 0; });
        const auto fin = std::find_if(gauche.rbegin(), gauche.rend(), [](int v) { return v != 0; });
        ASSERT_NE(debut, gauche.end());
        const auto entendues = std::ptrdiff_t(gauche.rend() - fin) - (debut - gauche.begin());
        const auto attendues = std::ptrdiff_t(std::int64_t(trames) * Frequence / c.frequence);
        EXPECT_EQ(entendues, attendues); // no frame lost at the end, no frame added
        EXPECT_TRUE(std::all_of(debut, debut + entendues, [](int v) { return v != 0; }));

        // In tune throughout, the joints between pieces included: no further from the tone
        // than the source's own rounding and the resampler's error (a whole conversion's).
        // Only the filter blurs the first and last frames, where the tone starts and stops.
        const std::ptrdiff_t bord = 64;
        const double tolerance = (c.bits == 8 ? 128 : 0) + 80;
        double ecartMax = 0;
        std::ptrdiff_t pire = 0;
        for (std::ptrdiff_t k = bord; k < entendues - bord; ++k) {
            const double ecart = std::abs(debut[k] - ideal(double(k) / Frequence));
            if (ecart > ecartMax) {
                ecartMax = ecart;
                pire = k;
            }
        }
        EXPECT_LT(ecartMax, tolerance) << "at output frame " << pire << " of " << entendues;
        // The last frames are still the tone, the silence after it out of the filter's reach
        // but for the very last few, which ring as the tone stops.
        for (std::ptrdiff_t k = entendues - bord; k < entendues - 5; ++k)
            ASSERT_NEAR(debut[k], ideal(double(k) / Frequence), Amplitude / 2) << "frame " << k;
    }
}

TEST_F(DiskOutput, ABuiltInCueIsHeard) {
    EXPECT_EQ(entendre([](LecteurSons& l) { l.jouer(Son::Suppr2); }),
              std::vector<int>{niveauIntegre(Son::Suppr2)});
}

TEST_F(DiskOutput, ANewCueCutsThePreviousOne) {
    // Losing a game: "pause" then "ohno" at once; only "ohno" may go on, never both mixed.
    EXPECT_EQ(entendre([this](LecteurSons& l) {
                  l.jouer(Son::Pause);
                  attendreNiveau(niveauIntegre(Son::Pause));
                  l.jouer(Son::OhNo);
                  attendreNiveau(niveauIntegre(Son::OhNo));
                  l.jouer(Son::Pose);
              }),
              (std::vector<int>{niveauIntegre(Son::Pause), niveauIntegre(Son::OhNo),
                                niveauIntegre(Son::Pose)}));
}

// The cut is at once: the first cue stops where the second begins, and is not heard to its
// end before or after the second.
TEST_F(DiskOutput, ACutCueStopsWhereTheNextOneBegins) {
    entendre([this](LecteurSons& l) {
        l.jouer(Son::Pause);
        attendreNiveau(niveauIntegre(Son::Pause));
        attendre(200);
        l.jouer(Son::OhNo);
        attendre(1100);
    });
    // Cut: well short of its second, however late the cut came on a loaded machine.
    EXPECT_GT(secondesAuNiveau(niveauIntegre(Son::Pause)), 0.0);
    EXPECT_LT(secondesAuNiveau(niveauIntegre(Son::Pause)), 0.7);
    EXPECT_NEAR(secondesAuNiveau(niveauIntegre(Son::OhNo)), 1.0, 0.05);
}

TEST_F(DiskOutput, TheSameCueStartsAgainFromTheBeginning) {
    // The mouse running over several links: each one restarts "pose" (one second here).
    EXPECT_EQ(entendre([this](LecteurSons& l) {
                  l.jouer(Son::Pose);
                  attendreNiveau(niveauIntegre(Son::Pose));
                  attendre(300);
                  l.jouer(Son::Pose);
                  attendre(1100);
              }),
              std::vector<int>{niveauIntegre(Son::Pose)});
    EXPECT_GT(secondesAuNiveau(niveauIntegre(Son::Pose)), 1.15);
}

TEST_F(DiskOutput, WithSoundOffNothingComesOut) {
    ecrire(fichier("record.wav"), wavCarre(15000, 500));
    EXPECT_TRUE(entendre([&](LecteurSons& l) {
                    LecteurSons::CheminsSons skin;
                    skin[std::size_t(Son::Yippee)] = fichier("record.wav");
                    l.definirFichiersSkin(skin);
                    l.definirSonActif(false);
                    l.jouer(Son::Pose);
                    l.jouer(Son::Yippee);
                    l.attendreTraitement();
                    EXPECT_EQ(l.ouverturesSortie(), 0); // not even a silent stream
                }).empty());
}

TEST_F(DiskOutput, ASkinReplacesOnlyItsOwnCues) {
    ecrire(fichier("record.wav"), wavCarre(15000, 500));
    EXPECT_EQ(entendre([&, this](LecteurSons& l) {
                  LecteurSons::CheminsSons skin;
                  skin[std::size_t(Son::Yippee)] = fichier("record.wav");
                  l.definirFichiersSkin(skin);
                  l.jouer(Son::Yippee);
                  attendreNiveau(15000);
                  l.jouer(Son::Suppr2);
              }),
              (std::vector<int>{15000, niveauIntegre(Son::Suppr2)}));
}

TEST_F(DiskOutput, AnUnreadableSkinFileLeavesTheBuiltInCue) {
    ecrire(fichier("abime.wav"), QByteArray("RIFF\x10\0\0\0WAVEfmt garbage", 23));
    ecrire(fichier("vide.wav"), {});
    ASSERT_EQ(mkfifo(QFile::encodeName(fichier("tube.wav")).constData(), 0600), 0);
    const std::vector<std::pair<Son, QString>> illisibles{
        {Son::Pose, fichier("absent.wav")}, {Son::Pause, fichier("abime.wav")},
        {Son::LetsGo, fichier("vide.wav")}, {Son::OhNo, dossier.path()},
        {Son::Suppr1, fichier("tube.wav")},
    };
    std::vector<int> attendus;
    for (const auto& [cue, chemin] : illisibles) attendus.push_back(niveauIntegre(cue));
    EXPECT_EQ(entendre([&](LecteurSons& l) {
                  LecteurSons::CheminsSons skin;
                  for (const auto& [cue, chemin] : illisibles) skin[std::size_t(cue)] = chemin;
                  l.definirFichiersSkin(skin);
                  for (const auto& [cue, chemin] : illisibles) {
                      l.jouer(cue);
                      attendreNiveau(niveauIntegre(cue));
                  }
              }),
              attendus);
}

TEST_F(DiskOutput, ANextSkinWithoutSoundsBringsBackTheBuiltInCues) {
    ecrire(fichier("record.wav"), wavCarre(15000, 500));
    EXPECT_EQ(entendre([&, this](LecteurSons& l) {
                  LecteurSons::CheminsSons skin;
                  skin[std::size_t(Son::Yippee)] = fichier("record.wav");
                  l.definirFichiersSkin(skin);
                  l.definirFichiersSkin({});
                  l.jouer(Son::Yippee);
              }),
              std::vector<int>{niveauIntegre(Son::Yippee)});
}

// The device is open only around cues: it closes once the last cue has ended and the delay
// has passed, never cutting a cue, and opens again for the next one.
TEST_F(DiskOutput, TheDeviceClosesAfterTheCuesAndOpensAgain) {
    LecteurSons lecteur(sonsIntegres(600), 200ms);
    lecteur.jouer(Son::Pose); // asked for before the start: kept until then
    EXPECT_EQ(lecteur.etat(), LecteurSons::Etat::Attente);
    lecteur.demarrer();
    lecteur.attendreTraitement();
    EXPECT_EQ(lecteur.etat(), LecteurSons::Etat::Ouvert);
    attendre(400); // past the delay, but the cue still sounds
    EXPECT_EQ(lecteur.etat(), LecteurSons::Etat::Ouvert);
    EXPECT_TRUE(lecteur.cueEnCours());
    for (int i = 0; i < 100 && lecteur.etat() != LecteurSons::Etat::Pret; ++i) attendre(20);
    ASSERT_EQ(lecteur.etat(), LecteurSons::Etat::Pret);
    EXPECT_FALSE(lecteur.cueEnCours());
    EXPECT_EQ(lireSortie(), std::vector<int>{niveauIntegre(Son::Pose)});
    EXPECT_NEAR(secondesAuNiveau(niveauIntegre(Son::Pose)), 0.6, 0.05); // heard to its end

    lecteur.jouer(Son::OhNo);
    lecteur.attendreTraitement();
    EXPECT_EQ(lecteur.etat(), LecteurSons::Etat::Ouvert);
    EXPECT_EQ(lecteur.ouverturesSortie(), 2);
    attendre(250);
    const std::vector<int> ensuite = lireSortie();
    ASSERT_FALSE(ensuite.empty());
    EXPECT_EQ(ensuite.back(), niveauIntegre(Son::OhNo));
}

// Without a usable device nothing fails and nothing waits; a blocking play would take the
// full three seconds of each cue.
TEST(LecteurSonsSansSortie, SilentAndImmediate) {
    for (const char* pilote : {"dummy", "nonexistent"}) {
        SCOPED_TRACE(pilote);
        setenv("SDL_AUDIODRIVER", pilote, 1);
        QElapsedTimer chrono;
        chrono.start();
        {
            LecteurSons lecteur(sonsIntegres(3000));
            lecteur.demarrer();
            lecteur.definirFichiersSkin({QStringLiteral("/nonexistent/pose.wav")});
            for (std::size_t i = 0; i < NombreSons; ++i) lecteur.jouer(Son(i));
            lecteur.attendreTraitement();
            const bool factice = std::string(pilote) == "dummy";
            EXPECT_EQ(lecteur.etat(),
                      factice ? LecteurSons::Etat::Ouvert : LecteurSons::Etat::SansSortie);
            EXPECT_EQ(lecteur.cueEnCours(), factice); // the last one, still sounding
            lecteur.jouer(Son::Pose);                 // dropped at once without a device
        }
        EXPECT_LT(chrono.elapsed(), 2000);
    }
}

// Damaged sound data, built in or from a skin, is refused without harm: nothing plays.
TEST(LecteurSonsSansSortie, DamagedDataIsRefused) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    QByteArray tronque = wavCarre(1000, 100);
    tronque.truncate(30);
    QByteArray sansCanal = wavCarre(1000, 10);
    sansCanal[22] = 0;
    QByteArray bits7 = wavCarre(1000, 10);
    bits7[34] = 7;
    const std::vector<QByteArray> abimes{{},      "RIFF",    QByteArray(500, '\x7F'),
                                         tronque, sansCanal, bits7};
    QTemporaryDir dossier;
    for (std::size_t k = 0; k < abimes.size(); ++k) {
        SCOPED_TRACE(k);
        LecteurSons::DonneesSons integres;
        integres.fill(abimes[k]);
        LecteurSons lecteur(integres);
        lecteur.demarrer();
        const QString chemin = dossier.filePath(QStringLiteral("abime%1.wav").arg(k));
        ecrire(chemin, abimes[k]);
        LecteurSons::CheminsSons skin;
        skin.fill(chemin);
        lecteur.definirFichiersSkin(skin);
        for (std::size_t i = 0; i < NombreSons; ++i) {
            lecteur.jouer(Son(i));
            lecteur.attendreTraitement();
            ASSERT_TRUE(lecteur.sortieOuverte());
            EXPECT_FALSE(lecteur.cueEnCours());
        }
    }
}

// A cue that would last more than half a minute at the device's rate is refused before it is
// converted: a header claiming a low rate would otherwise turn a small file into megabytes of
// queued sound. Just below the limit, it plays.
TEST(LecteurSonsSansSortie, ACueTooLongOnceConvertedIsRefused) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    for (const auto& [secondes, joue] : {std::pair{31, false}, std::pair{29, true}}) {
        SCOPED_TRACE(secondes);
        LecteurSons::DonneesSons integres;
        integres.fill(wavMono(std::vector<int>(std::size_t(secondes) * 1000, 50), 1000, 8));
        LecteurSons lecteur(integres);
        lecteur.demarrer();
        lecteur.jouer(Son::Pose);
        lecteur.attendreTraitement();
        ASSERT_TRUE(lecteur.sortieOuverte());
        EXPECT_EQ(lecteur.cueEnCours(), joue);
    }
}

// Everything written to stderr (fd 2, where libasound and the game print) while it lives.
class CaptureErreurs {
public:
    CaptureErreurs() {
        std::fflush(stderr);
        ancien_ = dup(2);
        const QByteArray nom = QFile::encodeName(dossier_.filePath(QStringLiteral("stderr")));
        const int fd = ::open(nom.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(fd, 2);
        ::close(fd);
    }
    ~CaptureErreurs() { rendre(); }
    QByteArray texte() {
        rendre();
        QFile f(dossier_.filePath(QStringLiteral("stderr")));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
    }

private:
    void rendre() {
        if (ancien_ < 0) return;
        std::fflush(stderr);
        dup2(ancien_, 2);
        ::close(ancien_);
        ancien_ = -1;
    }
    QTemporaryDir dossier_;
    int ancien_ = -1;
};

// A machine without a sound card: SDL's ALSA driver loads, every device fails to open. The
// game tells it once, leaves the device alone for a while, and keeps libasound quiet. Run with
// an empty ALSA configuration and with the machine's own, when it has no card either.
TEST(LecteurSonsSansPeripherique, OneLineAndSpacedOutRetries) {
    QTemporaryDir dossier;
    const QString vide = dossier.filePath(QStringLiteral("vide.conf"));
    ecrire(vide, {});
    const QString systeme; // the machine's configuration
    for (const QString& configuration : {vide, systeme}) {
        SCOPED_TRACE(configuration.toStdString());
        if (configuration.isEmpty() && QFileInfo::exists(QStringLiteral("/dev/snd"))) continue;
        setenv("SDL_AUDIODRIVER", "alsa", 1);
        if (configuration.isEmpty())
            unsetenv("ALSA_CONFIG_PATH");
        else
            setenv("ALSA_CONFIG_PATH", QFile::encodeName(configuration).constData(), 1);
        CaptureErreurs capture;
        {
            LecteurSons lecteur(sonsIntegres(100), 1500ms, 2s);
            lecteur.demarrer();
            for (int i = 0; i < 50; ++i) {
                lecteur.jouer(Son(i % NombreSons));
                lecteur.attendreTraitement();
            }
            EXPECT_EQ(lecteur.etat(), LecteurSons::Etat::SansPeripherique);
            EXPECT_EQ(lecteur.essaisOuverture(), 1);

            attendre(2100); // past the delay: the next cue tries again
            lecteur.jouer(Son::Pose);
            lecteur.attendreTraitement();
            EXPECT_EQ(lecteur.essaisOuverture(), 2);
            lecteur.jouer(Son::Pose);
            lecteur.attendreTraitement();
            EXPECT_EQ(lecteur.essaisOuverture(), 2);

            // The switch turned on again: maybe the player plugged something in.
            lecteur.definirSonActif(false);
            lecteur.jouer(Son::Pose);
            lecteur.definirSonActif(true);
            lecteur.jouer(Son::Pose);
            lecteur.attendreTraitement();
            EXPECT_EQ(lecteur.essaisOuverture(), 3);
            EXPECT_EQ(lecteur.ouverturesSortie(), 0);
        }
        EXPECT_EQ(capture.texte().toStdString(), std::string(MessageSansSon) + "\n");
    }
    unsetenv("ALSA_CONFIG_PATH");
}

// A sound server that takes the connection and never answers: the sound thread hangs inside
// the audio library (libpulse waits 30 s for the server's reply). The player's end must not
// wait for it, and the thread, once the server lets go, must still find everything it uses.
TEST(LecteurSonsSilentServer, TheEndDoesNotWaitForTheStuckThread) {
    QTemporaryDir dossier;
    const QByteArray chemin = QFile::encodeName(dossier.filePath(QStringLiteral("pulse")));
    const int serveur = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(serveur, 0);
    sockaddr_un adresse{};
    adresse.sun_family = AF_UNIX;
    ASSERT_LT(std::size_t(chemin.size()), sizeof adresse.sun_path);
    std::memcpy(adresse.sun_path, chemin.constData(), std::size_t(chemin.size()));
    ASSERT_EQ(bind(serveur, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse), 0);
    ASSERT_EQ(listen(serveur, 8), 0); // connections wait in the backlog, never answered
    setenv("SDL_AUDIODRIVER", "pulseaudio", 1);
    setenv("PULSE_SERVER", ("unix:" + chemin).constData(), 1);

    ASSERT_EQ(LecteurSons::filsEnCours(), 0);
    QElapsedTimer chrono;
    {
        LecteurSons lecteur(sonsIntegres(100));
        lecteur.demarrer();
        lecteur.jouer(Son::Pose);
        attendre(500);
        if (lecteur.etat() == LecteurSons::Etat::SansSortie) {
            ::close(serveur);
            unsetenv("PULSE_SERVER");
            GTEST_SKIP() << "SDL's PulseAudio driver cannot be loaded here";
        }
        EXPECT_EQ(lecteur.etat(), LecteurSons::Etat::Attente); // still connecting
        chrono.start();
    }
    EXPECT_LT(chrono.elapsed(), 4000);
    EXPECT_EQ(LecteurSons::filsEnCours(), 1); // left behind, still inside the library

    // The server goes away: the thread comes back from the library, finds the end asked for
    // and quits, on the state its player no longer owns.
    ::close(serveur);
    unsetenv("PULSE_SERVER");
    for (int i = 0; i < 500 && LecteurSons::filsEnCours() > 0; ++i) attendre(20);
    EXPECT_EQ(LecteurSons::filsEnCours(), 0);
}

// SDL2 is the one audio library, opened by name when the sound starts: the build and the
// installer name no SDL2_mixer, the game links no SDL (nothing of it loads at start-up), and a cue
// played maps SDL2 and nothing of the mixer.
TEST(AudioLibrary, OnlySdl2IsOpenedWhenNeeded) {
    const QDir racine(QStringLiteral(JOYFALL_SOURCES));
    QStringList fichiers{racine.filePath(QStringLiteral("scripts/install-deps"))};
    QDirIterator it(racine.path(), {QStringLiteral("CMakeLists.txt"), QStringLiteral("*.cmake")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString chemin = it.next();
        const QString relatif = racine.relativeFilePath(chemin);
        if (!relatif.startsWith(QLatin1String("build")) && !relatif.startsWith(QLatin1String(".")))
            fichiers << chemin;
    }
    ASSERT_GT(fichiers.size(), 5);
    // Put together at run time, so that this test's own binary does not hold the name.
    const QByteArray mixer = QByteArray("SDL2") + "_mixer";
    for (const QString& chemin : fichiers) {
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << chemin.toStdString();
        const QByteArray texte = f.readAll().toLower();
        EXPECT_FALSE(texte.contains(mixer.toLower()) || texte.contains("libsdl2-mixer"))
            << chemin.toStdString();
    }

    // The game itself where it is built, else this test, which links the player the same way.
#ifdef JOYFALL2_BINAIRE
    const QString binaire = QStringLiteral(JOYFALL2_BINAIRE);
#else
    const QString binaire = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
#endif
    SCOPED_TRACE(binaire.toStdString());
    QProcess readelf;
    readelf.start(QStringLiteral("readelf"), {QStringLiteral("-d"), binaire});
    ASSERT_TRUE(readelf.waitForFinished(30000));
    const QByteArray dynamique = readelf.readAllStandardOutput();
    ASSERT_TRUE(dynamique.contains("(NEEDED)")) << dynamique.toStdString();
    EXPECT_FALSE(dynamique.toLower().contains("sdl")) << dynamique.toStdString();
    QFile fichierBinaire(binaire);
    ASSERT_TRUE(fichierBinaire.open(QIODevice::ReadOnly));
    const QByteArray octets = fichierBinaire.readAll();
    EXPECT_TRUE(octets.contains(QByteArray(BibliothequeSdl) + '\0'));
    EXPECT_FALSE(octets.contains(mixer));

    setenv("SDL_AUDIODRIVER", "dummy", 1);
    LecteurSons lecteur(sonsIntegres(100));
    lecteur.demarrer();
    lecteur.jouer(Son::Pose);
    lecteur.attendreTraitement();
    ASSERT_TRUE(lecteur.cueEnCours());
    QFile cartes(QStringLiteral("/proc/self/maps"));
    ASSERT_TRUE(cartes.open(QIODevice::ReadOnly));
    const QByteArray memoire = cartes.readAll();
    EXPECT_TRUE(memoire.contains(BibliothequeSdl));
    EXPECT_FALSE(memoire.contains(mixer));
}

} // namespace
