// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The player's settings without any widget: start-up and shut-down batches on a real store file.
#include "shell/profil/ReglagesJoueur.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

using namespace joyfall;

namespace {

struct MagasinSurDisque {
    QTemporaryDir dossier;
    MagasinReglages ouvrir() const {
        return MagasinReglages::ouvrir(QStringLiteral("Joyfall2"), dossier.path());
    }
    GestionReglages::OuvrirMagasin ouverture() const {
        return [this] { return ouvrir(); };
    }
    ReglagesDemarrage lire() const { return Reglages::lireDemarrage(ouvrir()); }
    QString sauvegarde() const { return Reglages::lireSauvegarde(ouvrir()); }
};

TEST(GestionReglages, StartUpReadsTheStoreAndShutDownWritesItsTwoBatches) {
    MagasinSurDisque disque;
    {
        MagasinReglages m = disque.ouvrir();
        Reglages::ecrireLangueEtSon(m, 3, false);
        Reglages::ecrireFichierSkin(m, QStringLiteral("/skins/vert.bmp"));
        Reglages::ecrireRecord(m, QStringLiteral("Zoé"), 1234);
        ASSERT_TRUE(m.fermer());
    }

    GestionReglages g(disque.ouverture());
    ReglagesDemarrage lus;
    {
        MagasinReglages m = disque.ouvrir();
        lus = g.Charger(m);
        m.fermer();
    }
    EXPECT_EQ(lus.langue, 3);
    EXPECT_FALSE(g.reglages().son);
    EXPECT_EQ(g.reglages().fichierSkin, QStringLiteral("/skins/vert.bmp"));
    EXPECT_EQ(g.reglages().recordNom, QStringLiteral("Zoé"));
    EXPECT_EQ(g.reglages().recordScore, 1234);

    // What the player changes in the menu stays in memory until the shut-down.
    g.DefinirLangue(2);
    g.DefinirSon(true);
    EXPECT_EQ(disque.lire().langue, 3);

    // The first batch: the record waiting in its panel, then the game, in one write.
    bool appelee = false;
    g.EcrireArret(GestionReglages::Record{QStringLiteral("Ana"), 5000}, [&] {
        appelee = true;
        g.EcrireSauvegarde("CODE");
        EXPECT_EQ(disque.sauvegarde(), QString()) << "the game goes into the shut-down's batch";
        EXPECT_EQ(disque.lire().recordScore, 1234) << "nothing written before the batch closes";
    });
    EXPECT_TRUE(appelee);
    EXPECT_EQ(disque.sauvegarde(), QStringLiteral("CODE"));
    EXPECT_EQ(disque.lire().recordNom, QStringLiteral("Ana"));
    EXPECT_EQ(disque.lire().recordScore, 5000);
    EXPECT_EQ(g.reglages().recordScore, 5000);
    EXPECT_EQ(disque.lire().langue, 3);

    g.EcrireLangueEtSon();
    EXPECT_EQ(disque.lire().langue, 2);
    EXPECT_TRUE(disque.lire().son);
}

TEST(GestionReglages, TheSavedGameOutsideTheShutDownIsItsOwnBatch) {
    MagasinSurDisque disque;
    GestionReglages g(disque.ouverture());
    g.EcrireSauvegarde("PARTIE");
    EXPECT_EQ(disque.sauvegarde(), QStringLiteral("PARTIE"));
    EXPECT_EQ(g.LireSauvegarde(), "PARTIE");

    // A shut-down with nothing to save and no record leaves the store's game as it is.
    g.EcrireArret(std::nullopt, {});
    EXPECT_EQ(disque.sauvegarde(), QStringLiteral("PARTIE"));
    EXPECT_EQ(disque.lire().recordScore, Reglages::RecordScoreDefaut);

    g.EffacerSauvegarde();
    EXPECT_EQ(disque.sauvegarde(), QString());
    EXPECT_EQ(g.reglages().sauvegarde, "");

    g.EnregistrerFichierSkin(QStringLiteral("/skins/bleu.bmp"));
    EXPECT_EQ(disque.lire().fichierSkin, QStringLiteral("/skins/bleu.bmp"));
    g.EnregistrerRecord(QStringLiteral("Léa"), 77);
    EXPECT_EQ(disque.lire().recordNom, QStringLiteral("Léa"));
    EXPECT_EQ(g.reglages().recordScore, 77);
}

} // namespace
