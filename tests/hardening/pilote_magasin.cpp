// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Helper for the kill test: record and skin writes of the store, over and over, until killed.
#include "shell/store/MagasinReglages.h"

#include <cstdlib>
#include <QString>

// Usage: pilote_magasin <folder> <first number>. Batch k writes the record "Joueur k" with score
// k, then the skin "/skins/k.bmp", each batch opened and closed as the game does.
int main(int argc, char** argv) {
    using namespace joyfall;
    if (argc < 3) return 2;
    const QString dossier = QString::fromLocal8Bit(argv[1]);
    const QString nom = MagasinReglages::NomConfiguration({});
    for (long k = std::atol(argv[2]);; ++k) {
        {
            MagasinReglages m = MagasinReglages::ouvrir(nom, dossier);
            Reglages::ecrireRecord(m, QStringLiteral("Joueur %1").arg(k), int(k));
            if (!m.fermer()) return 1;
        }
        {
            MagasinReglages m = MagasinReglages::ouvrir(nom, dossier);
            Reglages::ecrireFichierSkin(m, QStringLiteral("/skins/%1.bmp").arg(k));
            if (!m.fermer()) return 1;
        }
    }
}
