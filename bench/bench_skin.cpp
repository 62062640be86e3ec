// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmarks of skin installation: the whole default-size skin, and the outline alone.
#include "skin/ContourFenetre.h"
#include "skin/DescriptionSkin.h"
#include "skin/FichierIni.h"
#include "skin/InstallerSkin.h"
#include "tests/skin/SkinSynthetique.h"

#include <benchmark/benchmark.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace joyfall;

namespace {

QByteArray descriptionParDefaut() {
    FichierIni ini;
    ecrireDescriptionParDefaut(ini);
    return ini.versOctets();
}

// Decoding, reading the description, cutting 69 sprites and 9 icons, the outline.
void InstallationEnMemoire(benchmark::State& etat) {
    const QByteArray bmp = test::SkinSynthetique().bmp();
    const QByteArray ini = descriptionParDefaut();
    for (auto _ : etat) benchmark::DoNotOptimize(installerDepuisOctets(bmp, ini));
}
BENCHMARK(InstallationEnMemoire)->Unit(benchmark::kMillisecond);

// The same from files, as at start-up with the default skin already in its folder.
void InstallationDepuisFichiers(benchmark::State& etat) {
    QTemporaryDir dossier;
    const QByteArray bmp = test::SkinSynthetique().bmp();
    const QString chemin = dossier.filePath(QString::fromLatin1(NomFichierSkinDefaut));
    InstallerSkin(QString(), dossier.path(), bmp); // writes the skin and its description
    for (auto _ : etat) benchmark::DoNotOptimize(InstallerSkin(chemin, dossier.path(), bmp));
}
BENCHMARK(InstallationDepuisFichiers)->Unit(benchmark::kMillisecond);

// Outline of a window area with rounded corners (so that rows are not all one run).
void ContourDefaut(benchmark::State& etat) {
    QImage image = test::SkinSynthetique().image();
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3 - y; ++x) {
            image.setPixel(x, y, qRgb(255, 0, 0));
            image.setPixel(177 - x, y, qRgb(255, 0, 0));
        }
    for (auto _ : etat) benchmark::DoNotOptimize(construireContourFenetre(image, QSize(178, 438)));
    etat.SetItemsProcessed(etat.iterations() * 178 * 438);
}
BENCHMARK(ContourDefaut)->Unit(benchmark::kMicrosecond);

// Worst case allowed: a 4096 x 4096 window area striped every other pixel.
void ContourPireCas(benchmark::State& etat) {
    QImage image(4096, 4096, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* ligne = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) ligne[x] = x % 2 ? qRgb(255, 0, 0) : qRgb(0, 0, 0);
    }
    for (auto _ : etat) benchmark::DoNotOptimize(construireContourFenetre(image, image.size()));
}
BENCHMARK(ContourPireCas)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
