// Tests that the packaged built-in sounds are found and decoded by the sound player.
#include "display/son/LecteurSons.h"
#include "Ressources.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <SDL_mixer.h>

using namespace joyfall;

namespace {

TEST(SonsIntegres, ChaqueCueSeDecodeEtSeJoue) {
    int argc = 1;
    char nom[] = "test_lecteur_sons";
    char* argv[] = {nom, nullptr};
    QCoreApplication app(argc, argv);
    initialiserRessources();
    setenv("SDL_AUDIODRIVER", "dummy", 1);

    const LecteurSons::DonneesSons sons = LecteurSons::lireSonsIntegres();
    LecteurSons lecteur(sons);
    ASSERT_TRUE(lecteur.sortieOuverte());
    for (std::size_t i = 0; i < NombreSons; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(sons[i].isEmpty());
        lecteur.jouer(Son(i));
        EXPECT_EQ(Mix_Playing(0), 1); // decoded: a chunk is sounding
    }
}

} // namespace
