// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Tests that the packaged built-in sounds are found and decoded by the sound player.
#include "assets/Ressources.h"
#include "display/son/LecteurSons.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <QCoreApplication>

using namespace joyfall;

namespace {

TEST(SonsIntegres, EveryCueDecodesAndPlays) {
    int argc = 1;
    char nom[] = "test_lecteur_sons";
    char* argv[] = {nom, nullptr};
    QCoreApplication app(argc, argv);
    initialiserRessources();
    setenv("SDL_AUDIODRIVER", "dummy", 1);

    const LecteurSons::DonneesSons sons = lireSonsIntegres();
    LecteurSons lecteur(sons);
    lecteur.demarrer();
    for (std::size_t i = 0; i < NombreSons; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(sons[i].isEmpty());
        lecteur.jouer(Son(i));
        lecteur.attendreTraitement();
        ASSERT_TRUE(lecteur.sortieOuverte());
        EXPECT_TRUE(lecteur.cueEnCours()); // decoded: a chunk is sounding
    }
}

} // namespace
