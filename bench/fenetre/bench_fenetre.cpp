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
#include <QEventLoop>
#include <QFile>
#include <QKeyEvent>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <time.h>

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

// The offscreen screen of 2160 lines (JOYFALL_ECRANS_OFFSCREEN), where x4 fits.
QScreen* ecran2160() {
    for (QScreen* e : QGuiApplication::screens())
        if (e->name() == QLatin1String("2160")) return e;
    return nullptr;
}

// A shown window with the built-in skin and a level on its board, at a zoom factor; its timers
// are stopped so nothing but the measured work paints.
struct Banc {
    QTemporaryDir dossier;
    FenetreJeu fenetre{42};
    CompteurImages compteur;

    explicit Banc(int zoom = 1) {
        QFile f(QString::fromLatin1(ressources::SkinDefaut));
        f.open(QIODevice::ReadOnly);
        if (QScreen* e = ecran2160()) fenetre.setScreen(e);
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
// A factor the screen does not hold would be measured at x1: refused.
bool zoomTenu(benchmark::State& etat, const Banc& banc, int zoom) {
    if (banc.fenetre.Zoom() == zoom) return true;
    etat.SkipWithError("the offscreen screen does not hold this factor");
    return false;
}

void InitImgAvecRepeint(benchmark::State& etat) {
    Banc banc(int(etat.range(0)));
    if (!zoomTenu(etat, banc, int(etat.range(0)))) return;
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
    if (!zoomTenu(etat, banc, int(etat.range(0)))) return;
    long n = 0;
    for (auto _ : etat) {
        banc.fenetre.jeu().InitImg(static_cast<int>(1 + n % 8), static_cast<int>(1 + (n / 8) % 18),
                                   n % 2 ? 22 : -31);
        ++n;
    }
}
BENCHMARK(InitImgSeul)->ArgName("zoom")->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond);

// RedessinerTout: skin, 146 cells, five displays, icons; then the whole window repainted.
void RepeintComplet(benchmark::State& etat) {
    Banc banc(int(etat.range(0)));
    if (!zoomTenu(etat, banc, int(etat.range(0)))) return;
    long n = 0;
    for (auto _ : etat) {
        banc.fenetre.RedessinerTout();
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
    Banc banc(4);
    if (!zoomTenu(etat, banc, 4)) return;
    long n = 0;
    for (auto _ : etat) {
        banc.fenetre.DefinirChoixZoom(n % 2 ? 4 : 1);
        QApplication::processEvents();
        ++n;
    }
}
BENCHMARK(ChangementZoom)->Unit(benchmark::kMillisecond);

// A key of play as the window takes it: the key event through the window's filter, the rules'
// move with its clock brought up to now, the piece's cells composed and repainted. Left and
// right in turn keep the piece where it is; its fall is frozen so that nothing else runs. The
// game is recorded as every game of the window is; with the argument 0 the recorder is taken
// off, the yardstick of what recording costs a key.
void ToucheFenetre(benchmark::State& etat) {
    Banc banc;
    Jeu& jeu = banc.fenetre.jeu();
    if (etat.range(0) == 0) jeu.DefinirEnregistreur(nullptr);
    jeu.PauseDesactiver();
    Ordonnanceur& o = jeu.Minuteries();
    o.AvancerUn(o.Echeance(Minuterie::Jeu)); // the first piece enters
    o.Geler(Minuterie::Jeu);
    QApplication::processEvents();
    long n = 0;
    for (auto _ : etat) {
        QKeyEvent touche(QEvent::KeyPress, ++n % 2 ? Qt::Key_Left : Qt::Key_Right, Qt::NoModifier);
        QApplication::sendEvent(&banc.fenetre, &touche);
        QApplication::processEvents();
    }
    etat.counters["images_par_tour"] = double(banc.compteur.images) / double(n);
    etat.counters["colonne"] = jeu.Etat().PieceX;
}
BENCHMARK(ToucheFenetre)->ArgName("enregistree")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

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

// CPU time of the whole process, in µs.
double tempsProcesseur() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e6 + double(t.tv_nsec) / 1e3;
}

// The event loop for `ms` of wall time; the CPU it took and the pictures painted meanwhile.
struct Mesure {
    double cpu = 0;
    long images = 0;
    double ParImage() const { return images ? cpu / double(images) : 0; }
};
Mesure tourner(Banc& banc, int ms) {
    const long images = banc.compteur.images;
    const double debut = tempsProcesseur();
    QEventLoop boucle;
    QTimer::singleShot(ms, Qt::PreciseTimer, &boucle, &QEventLoop::quit);
    boucle.exec();
    return {tempsProcesseur() - debut, banc.compteur.images - images};
}

// The idle cost of a frame: a game of level 1 left to itself (its piece falls, lands, the next
// enters; the smileys' faces change, the clock ticks) for 6 s, CPU per painted picture; then the
// recording of that game played back in the same window at 8× to its end, CPU per painted
// picture, the game frozen under it. The yardstick is the game's own figure in the same run:
// the target is a ratio of at most 1.
void ImageRelecture(benchmark::State& etat) {
    constexpr int DureeJeu = 6000;
    for (auto _ : etat) {
        Banc banc(1);
        SessionJeu& session = banc.fenetre.session();
        // The display's timers, which the bench's window stops, tick as in play.
        Ordonnanceur& o = banc.fenetre.jeu().Minuteries();
        o.Activer(Minuterie::Anim);
        o.Activer(Minuterie::Chrono);
        banc.fenetre.jeu().InitJeu(false, 0, 0);
        banc.fenetre.jeu().PauseDesactiver(); // the level starts at once
        session.ArmerPilote();
        const Mesure jeu = tourner(banc, DureeJeu);
        const bool perdue = banc.fenetre.jeu().Etat().PartiePerdue;
        session.enregistreur().Interrompre(banc.fenetre.jeu());
        banc.fenetre.LancerRelecture(*session.DernierePartie(), {});
        RelectureFenetre& r = *banc.fenetre.relecture();
        r.DefinirVitesse(8);
        tourner(banc, 50); // the first frames: the view composed again
        Mesure rejeu;
        for (int i = 0; i < 100 && !r.etat().finie; ++i) {
            const Mesure m = tourner(banc, 20);
            rejeu.cpu += m.cpu;
            rejeu.images += m.images;
        }
        const bool finie = r.etat().finie;
        banc.fenetre.TerminerRelecture();
        etat.SetIterationTime(rejeu.cpu / 1e6);
        etat.counters["jeu_images"] = double(jeu.images);
        etat.counters["jeu_us_par_image"] = jeu.ParImage();
        etat.counters["rejeu_images"] = double(rejeu.images);
        etat.counters["rejeu_us_par_image"] = rejeu.ParImage();
        etat.counters["rapport"] = jeu.ParImage() > 0 ? rejeu.ParImage() / jeu.ParImage() : 0;
        // Both must hold for the figures to mean what they say.
        etat.counters["jeu_perdu"] = perdue ? 1 : 0;
        etat.counters["rejeu_fini"] = finie ? 1 : 0;
    }
}
BENCHMARK(ImageRelecture)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // The tests' offscreen screens: x4 fits on the one of 2160 lines.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" JOYFALL_ECRANS_OFFSCREEN);
    QApplication app(argc, argv);
    initialiserRessources();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
