// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmarks of hostile skin and settings files: time and memory of reading each shape, as a
// ratio to reading a plain file of the same size in the same run.
#include "shell/store/MagasinReglages.h"
#include "skin/DescriptionSkin.h"
#include "skin/FichierIni.h"
#include "skin/ValidationWav.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstring>
#include <fstream>
#include <functional>
#include <malloc.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace joyfall;

namespace {

constexpr qsizetype Mio = 1024 * 1024;

QTemporaryDir& dossier() {
    static QTemporaryDir d;
    return d;
}

QString poser(const QString& nom, const QByteArray& octets) {
    const QString chemin = dossier().filePath(nom);
    QFile f(chemin);
    if (f.open(QIODevice::WriteOnly)) f.write(octets);
    return chemin;
}

long lireStatut(const char* champ) {
    std::ifstream statut("/proc/self/status");
    std::string ligne;
    while (std::getline(statut, ligne))
        if (ligne.rfind(champ, 0) == 0) return std::stol(ligne.substr(std::strlen(champ)));
    return 0;
}

// How far the resident memory of a child running `travail` rises above where it started, in KiB.
// The child's peak is reset first (it would otherwise start at the parent's), and the memory its
// parent freed is given back, so that nothing is reused without showing.
long picEnfant(const std::function<void()>& travail) {
    int tube[2];
    if (::pipe(tube) != 0) return -1;
    const pid_t enfant = ::fork();
    if (enfant == 0) {
        ::malloc_trim(0); // memory the parent freed would otherwise be reused unseen
        std::ofstream("/proc/self/clear_refs") << "5";
        const long debut = lireStatut("VmRSS:");
        travail();
        const long hausse = lireStatut("VmHWM:") - debut;
        (void)!::write(tube[1], &hausse, sizeof hausse);
        ::_exit(0);
    }
    long hausse = -1;
    (void)!::read(tube[0], &hausse, sizeof hausse);
    ::close(tube[0]);
    ::close(tube[1]);
    int statut = 0;
    ::waitpid(enfant, &statut, 0);
    return hausse;
}

QByteArray lireSimplement(const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Times `travail` against the yardstick (reading the same file plainly) and reports both, their
// ratio, and the rise of resident memory of each, run alone in a child.
void mesurer(benchmark::State& etat, const QString& chemin, const std::function<void()>& travail) {
    using Horloge = std::chrono::steady_clock;
    double etalon = 1e30;
    for (int i = 0; i < 5; ++i) {
        const auto t0 = Horloge::now();
        benchmark::DoNotOptimize(lireSimplement(chemin));
        etalon = std::min(etalon,
                          std::chrono::duration<double, std::milli>(Horloge::now() - t0).count());
    }
    double meilleur = 1e30;
    for (auto _ : etat) {
        const auto t0 = Horloge::now();
        travail();
        meilleur = std::min(meilleur,
                            std::chrono::duration<double, std::milli>(Horloge::now() - t0).count());
    }
    const long picEtalon = picEnfant([&] { benchmark::DoNotOptimize(lireSimplement(chemin)); });
    const long picTravail = picEnfant(travail);
    etat.counters["file_MiB"] = double(QFileInfo(chemin).size()) / Mio;
    etat.counters["yardstick_ms"] = etalon;
    etat.counters["best_ms"] = meilleur;
    etat.counters["time_ratio"] = meilleur / etalon;
    // Peak memory over the start: the plain read's, and this work's.
    etat.counters["yardstick_peak_MiB"] = double(picEtalon) / 1024;
    etat.counters["peak_MiB"] = double(picTravail) / 1024;
}

QByteArray repeter(const QByteArray& ligne, qsizetype taille) {
    return ligne.repeated(taille / ligne.size());
}

QByteArray forme(int n) {
    QByteArray octets;
    switch (n) {
    case 0:
        return repeter("\n", 15 * Mio) + "[Form]\nWidth=200\n";
    case 1:
        return "[Form]\n" + repeter("; comment\njunk\n", 15 * Mio);
    case 2: {
        octets = "[Form]\n";
        for (int k = 0; octets.size() < 15 * Mio; ++k) {
            const QByteArray c = QByteArray::number(k, 36);
            octets += c + '=' + c + '\n';
        }
        return octets;
    }
    case 3: {
        for (int k = 0; octets.size() < 15 * Mio; ++k)
            octets += "[" + QByteArray::number(k, 36) + "]\n";
        return octets;
    }
    case 4:
        return repeter("[Form]\nWidth=1\n", 15 * Mio);
    default:
        return "[Sauvegarde v1.7+]\nSauvegarde=" + QByteArray(15 * Mio, '7') + '\n';
    }
}

const char* const NomsFormes[] = {"blank_lines",       "comments_junk", "distinct_keys",
                                  "distinct_sections", "duplicates",    "one_huge_value"};

// A skin description of each shape, read the way an installation reads it (every key).
void DescriptionHostile(benchmark::State& etat) {
    const int n = int(etat.range(0));
    etat.SetLabel(NomsFormes[n]);
    const QString chemin = poser(QStringLiteral("skin%1.ini").arg(n), forme(n));
    mesurer(etat, chemin, [&] {
        benchmark::DoNotOptimize(lireDescriptionSkin(FichierIni::charger(chemin, Liens::Refuses)));
    });
}
BENCHMARK(DescriptionHostile)->DenseRange(0, 5)->Iterations(3)->Unit(benchmark::kMillisecond);

// The settings store of each shape: the start-up batch, then the shut-down batches saved.
void MagasinHostile(benchmark::State& etat) {
    const int n = int(etat.range(0));
    etat.SetLabel(NomsFormes[n]);
    const QString nom = QStringLiteral("Joyfall2_%1.ini").arg(n);
    const QByteArray octets = forme(n);
    const QString chemin = poser(nom, octets);
    mesurer(etat, chemin, [&] {
        MagasinReglages m = MagasinReglages::ouvrir(nom, dossier().path());
        benchmark::DoNotOptimize(Reglages::lireDemarrage(m));
        Reglages::ecrireSauvegarde(m, QString(900, u'5'));
        Reglages::ecrireLangueEtSon(m, 2, true);
        m.fermer();
        poser(nom, octets); // the next run starts from the same file
    });
}
BENCHMARK(MagasinHostile)->DenseRange(0, 5)->Iterations(3)->Unit(benchmark::kMillisecond);

// Skin sounds: a FLAC under a .wav name, a 1 Hz WAVE claiming 4 GB, the largest accepted one.
QByteArray wav(quint32 frequence, quint16 canaux, qsizetype donnees, quint32 declare) {
    QByteArray o("RIFF");
    const auto a32 = [&](quint32 v) {
        for (int k = 0; k < 4; ++k) o.append(char((v >> (8 * k)) & 0xFF));
    };
    const auto a16 = [&](quint16 v) { o.append(char(v & 0xFF)).append(char(v >> 8)); };
    a32(declare);
    o += "WAVEfmt ";
    a32(16);
    a16(1);
    a16(canaux);
    a32(frequence);
    a32(frequence * canaux * 2);
    a16(quint16(canaux * 2));
    a16(16);
    o += "data";
    a32(declare);
    return o + QByteArray(donnees, '\x01');
}

void SonSkin(benchmark::State& etat) {
    const int n = int(etat.range(0));
    QByteArray octets;
    if (n == 0) {
        etat.SetLabel("flac_442KB");
        octets = "fLaC" + QByteArray(442 * 1024, '\x33');
    } else if (n == 1) {
        etat.SetLabel("1Hz_claims_4GB");
        octets = wav(1, 1, 1000, 0xFFFFFFF0u);
    } else {
        etat.SetLabel("largest_accepted_30s_48k_stereo");
        octets = wav(48000, 2, 30 * 48000 * 4, 30 * 48000 * 4);
    }
    const QString chemin = poser(QStringLiteral("son%1.wav").arg(n), octets);
    mesurer(etat, chemin, [&] { benchmark::DoNotOptimize(lireSonSkin(chemin)); });
}
BENCHMARK(SonSkin)->DenseRange(0, 2)->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
