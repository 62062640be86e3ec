// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What one save made while playing costs: the game's text, scrambled, into the settings store
// in one atomic write; against the bare durable write of the same file as the yardstick.
#include "rules/Jeu.h"
#include "rules/Sauvegarde.h"
#include "rules/testing/HoteTest.h"
#include "shell/store/MagasinReglages.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <QFile>
#include <QTemporaryDir>
#include <unistd.h>

using namespace joyfall;

namespace {

// A store as a player's looks after a few games, its folder on the disk of the build.
struct Magasin {
    QTemporaryDir dossier;
    HoteTest hote;
    Aleatoire alea{7};
    Jeu jeu{hote, alea};

    Magasin() {
        hote.Attacher(jeu);
        hote.visible = false;
        jeu.InitJeu(false, 9, 1234);
        MagasinReglages m = ouvrir();
        Reglages::ecrireLangueEtSon(m, 2, true);
        Reglages::ecrireFichierSkin(m, QStringLiteral("/home/joueur/.local/share/Joyfall2/"
                                                      "Joyfall2_DefaultSkin.bmp"));
        Reglages::ecrireRecord(m, QStringLiteral("Joueur"), 4321);
        Reglages::ecrireSauvegarde(m, QString::fromStdString(Coder_v16(jeu.TexteSauvegarde())));
        m.fermer();
    }
    MagasinReglages ouvrir() const {
        return MagasinReglages::ouvrir(QStringLiteral("Joyfall2.ini"), dossier.path());
    }
};

// What the window does for one save: the text, the scrambler, open, write, atomic close. The
// smiley count changes each time so that the store really has something new to write.
void SauvegardeEnJeu(benchmark::State& etat) {
    Magasin magasin;
    int n = 0;
    for (auto _ : etat) {
        magasin.jeu.EtatModifiable().Chrono = ++n % 100000;
        MagasinReglages m = magasin.ouvrir();
        Reglages::ecrireSauvegarde(
            m, QString::fromStdString(Coder_v16(magasin.jeu.TexteSauvegarde())));
        if (!m.fermer()) etat.SkipWithError("the store could not be written");
    }
}
BENCHMARK(SauvegardeEnJeu)->Unit(benchmark::kMicrosecond)->UseRealTime();

// Yardstick: the same bytes written durably with nothing around it (open, write, fsync, close).
void EcritureDurableNue(benchmark::State& etat) {
    Magasin magasin;
    const QString chemin = magasin.ouvrir().chemin();
    QFile f(chemin);
    f.open(QIODevice::ReadOnly);
    const QByteArray octets = f.readAll();
    const QByteArray cible = (chemin + QStringLiteral(".nu")).toLocal8Bit();
    for (auto _ : etat) {
        const int fd = ::open(cible.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd < 0 || ::write(fd, octets.constData(), octets.size()) != octets.size() ||
            ::fsync(fd) != 0)
            etat.SkipWithError("the file could not be written");
        ::close(fd);
    }
    etat.SetBytesProcessed(etat.iterations() * octets.size());
}
BENCHMARK(EcritureDurableNue)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The part of a save that is not the file: the text and the scrambler.
void TexteEtBrouillage(benchmark::State& etat) {
    Magasin magasin;
    for (auto _ : etat) benchmark::DoNotOptimize(Coder_v16(magasin.jeu.TexteSauvegarde()));
}
BENCHMARK(TexteEtBrouillage)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
