// Sound cues of the game: built-in WAVs and skin replacements, one cue audible at a time.
#pragma once

#include "rules/Hote.h"

#include <array>
#include <cstddef>
#include <QByteArray>
#include <QString>

struct Mix_Chunk;

namespace joyfall {

// The cues are the rules' Son, in the order the built-in sounds are loaded at start-up.
inline constexpr std::size_t NombreSons = 8;
static_assert(static_cast<std::size_t>(Son::Yippee) + 1 == NombreSons);

// Plays the cues through SDL2_mixer on a single channel, so a new cue cuts the one before.
// The audio device is opened once; without a usable device every cue is silent and nothing
// fails. All calls return at once: sounds play in the background.
class LecteurSons {
public:
    using DonneesSons = std::array<QByteArray, NombreSons>; // complete WAVE files
    using CheminsSons = std::array<QString, NombreSons>;    // empty: the built-in cue

    // Opens the device and decodes the built-in sounds, indexed by Son, once for the run.
    explicit LecteurSons(const DonneesSons& sonsIntegres);
    ~LecteurSons();
    LecteurSons(const LecteurSons&) = delete;
    LecteurSons& operator=(const LecteurSons&) = delete;

    // The built-in sounds as packaged in the resources ":/sons/<cue>.wav".
    static DonneesSons lireSonsIntegres();

    // Replaces the skin's sounds (at each skin installation). Each file is decoded now; a
    // missing or unplayable file leaves the built-in cue in its place.
    void definirFichiersSkin(const CheminsSons& chemins);

    void definirSonActif(bool actif) { sonActif_ = actif; }
    bool sonActif() const { return sonActif_; }

    // True when an audio device was opened; false means every cue is silent.
    bool sortieOuverte() const { return sortieOuverte_; }

    // Starts the cue and returns at once; stops any cue still playing. Nothing when the
    // sound switch is off.
    void jouer(Son cue);

private:
    static void liberer(std::array<Mix_Chunk*, NombreSons>& sons);

    bool sousSystemeAudio_ = false;
    bool sortieOuverte_ = false;
    bool sonActif_ = true;
    std::array<Mix_Chunk*, NombreSons> integres_{};
    std::array<Mix_Chunk*, NombreSons> skin_{};
};

} // namespace joyfall
