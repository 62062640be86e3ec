// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmarks of the window's drawing on the offscreen platform: one cell, and the full repaint,
// at x1 and at the zoom's largest factor (x4).
#include "assets/Ressources.h"
#include "display/FenetreJeu.h"
#include "skin/InstallerSkin.h"

#include <array>
#include <benchmark/benchmark.h>
#include <cstring>
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

using namespace joyfall;

namespace {

// Counts the paint events that reach the window, to show each round really repaints.
class CompteurImages : public QObject {
public:
    long images = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++images;
        return false;
    }
};

// A shown window with the built-in skin and a level on its board, at a zoom factor; its timers
// are stopped so nothing but the measured work paints.
struct Banc {
    QTemporaryDir dossier;
    FenetreJeu fenetre{42};
    CompteurImages compteur;

    explicit Banc(int zoom = 1) {
        QFile f(QString::fromLatin1(ressources::SkinDefaut));
        f.open(QIODevice::ReadOnly);
        fenetre.DefinirChoixZoom(zoom);
        fenetre.AppliquerSkin(InstallerSkin({}, dossier.path(), f.readAll()).skin);
        fenetre.jeu().InitJeu(false, 5, 0);
        fenetre.show();
        fenetre.jeu().Minuteries().ArreterTout();
        QApplication::processEvents();
        fenetre.installEventFilter(&compteur);
    }
};

// One cell stored and drawn, and the window repainting that cell.
void InitImgAvecRepeint(benchmark::State& etat) {
    Banc banc(int(etat.range(0)));
    constexpr std::array<CodeCase, 6> codes{11, CaseVide, -23, 34, 65, -17};
    long n = 0;
    for (auto _ : etat) {
        banc.fenetre.jeu().InitImg(static_cast<int>(1 + n % 8), static_cast<int>(1 + (n / 8) % 18),
                                   codes[n % codes.size()]);
        QApplication::processEvents();
        ++n;
    }
    etat.counters["images_par_tour"] = double(banc.compteur.images) / double(n);
}
// Target at x4: under 40 µs.
BENCHMARK(InitImgAvecRepeint)->ArgName("zoom")->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond);

// The same without the window's repaint: the cost of storing and composing one cell.
void InitImgSeul(benchmark::State& etat) {
    Banc banc(int(etat.range(0)));
    long n = 0;
    for (auto _ : etat) {
        banc.fenetre.jeu().InitImg(static_cast<int>(1 + n % 8), static_cast<int>(1 + (n / 8) % 18),
                                   n % 2 ? 22 : -31);
        ++n;
    }
}
BENCHMARK(InitImgSeul)->ArgName("zoom")->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond);

// FormPaint: skin, 146 cells, five displays, icons; then the whole window repainted.
void RepeintComplet(benchmark::State& etat) {
    Banc banc(int(etat.range(0)));
    long n = 0;
    for (auto _ : etat) {
        banc.fenetre.FormPaint();
        QApplication::processEvents();
        ++n;
    }
    etat.counters["images_par_tour"] = double(banc.compteur.images) / double(n);
}
// Target at x4: under 4 ms.
BENCHMARK(RepeintComplet)->ArgName("zoom")->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond);

// The floor of a full repaint: copying the window's picture once, as many pixels as the
// window has at that factor (the repaint copies it twice: composed, then to the screen).
void CopieImageFenetre(benchmark::State& etat) {
    const int k = int(etat.range(0));
    QImage source(178 * k, 438 * k, QImage::Format_ARGB32_Premultiplied);
    source.fill(0xff52638f);
    QImage cible(source.size(), source.format());
    for (auto _ : etat) {
        std::memcpy(cible.bits(), source.constBits(), std::size_t(source.sizeInBytes()));
        benchmark::DoNotOptimize(cible.bits());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(CopieImageFenetre)->ArgName("zoom")->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond);

// Changing the factor: the skin enlarged, the window resized and drawn again.
void ChangementZoom(benchmark::State& etat) {
    Banc banc;
    long n = 0;
    for (auto _ : etat) {
        banc.fenetre.DefinirChoixZoom(n % 2 ? 1 : 4);
        QApplication::processEvents();
        ++n;
    }
}
BENCHMARK(ChangementZoom)->Unit(benchmark::kMillisecond);

// One random animation tick with a full board of smileys: six cells redrawn and repainted.
void TickAnimation(benchmark::State& etat) {
    Banc banc;
    for (int x = 1; x <= LargeurGrille; ++x)
        for (int y = 1; y <= HauteurGrille; ++y) banc.fenetre.jeu().InitImg(x, y, -21);
    banc.fenetre.jeu().EtatModifiable().SmileysRestants = 144;
    QApplication::processEvents();
    for (auto _ : etat) {
        banc.fenetre.session().TimerAnimTimer();
        QApplication::processEvents();
    }
}
BENCHMARK(TickAnimation)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    initialiserRessources();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
