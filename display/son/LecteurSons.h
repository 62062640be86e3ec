// Sound cues of the game: built-in WAVs and skin replacements, one cue audible at a time.
#pragma once

#include "rules/Hote.h"

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <QByteArray>
#include <QString>
#include <thread>

namespace joyfall {

// The cues are the rules' Son, in the order the built-in sounds are loaded at start-up.
inline constexpr std::size_t NombreSons = 8;
static_assert(static_cast<std::size_t>(Son::Yippee) + 1 == NombreSons);

// Plays the cues through SDL2_mixer on a single channel, so a new cue cuts the one before.
//
// Everything that touches the audio library runs on a background thread of its own: the
// caller's thread never waits for a library to load, a device to open or a sound to decode.
// The library is loaded when the thread starts (the window starts it once its first picture
// is on screen, so loading never delays start-up). The device is opened for a cue and closed
// again once nothing has sounded for a moment, so a game waiting for its player keeps no
// audio stream open and the sound server mixes nothing. Without a library or a device every
// cue is silent and nothing fails.
class LecteurSons {
public:
    using DonneesSons = std::array<QByteArray, NombreSons>; // complete WAVE files
    using CheminsSons = std::array<QString, NombreSons>;    // empty: the built-in cue

    // How long the device stays open after the last cue has ended.
    static constexpr std::chrono::milliseconds DelaiFermetureParDefaut{1500};

    // What the background thread has reached.
    enum class Etat {
        Attente,    // not started yet: cues asked for are kept until it starts
        Pret,       // the library is loaded; the device is closed
        Ouvert,     // the device is open
        SansSortie, // no library or no audio system: every cue is silent for the whole run
    };

    explicit LecteurSons(const DonneesSons& sonsIntegres,
                         std::chrono::milliseconds delaiFermeture = DelaiFermetureParDefaut);
    ~LecteurSons();
    LecteurSons(const LecteurSons&) = delete;
    LecteurSons& operator=(const LecteurSons&) = delete;

    // Starts the background thread; later calls do nothing.
    void demarrer();

    // Replaces the skin's sounds (at each skin installation). The files are read now; a
    // missing, unreadable or undecodable file leaves the built-in cue in its place.
    void definirFichiersSkin(const CheminsSons& chemins);

    void definirSonActif(bool actif) { sonActif_ = actif; }
    bool sonActif() const { return sonActif_; }

    // Asks for the cue and returns at once; it cuts any cue still playing. Nothing when the
    // sound switch is off.
    void jouer(Son cue);

    // --- What the background thread did, for tests and diagnostics.
    Etat etat() const { return etat_.load(); }
    bool sortieOuverte() const { return etat() == Etat::Ouvert; }
    // Waits until the library is loaded (or found missing) and every request made before the
    // call has been handled; returns at once when the thread was never started.
    void attendreTraitement();
    // True while a cue is sounding.
    bool cueEnCours();
    // How many times the device was opened since the start.
    int ouverturesSortie() const { return ouvertures_.load(); }

private:
    struct Bibliotheque;

    void boucle();
    void traiter(std::optional<Son> cue, std::unique_ptr<DonneesSons> skin);
    bool ouvrir();
    void fermer();

    const DonneesSons integres_;
    const std::chrono::milliseconds delaiFermeture_;
    std::atomic<bool> sonActif_{true};
    std::atomic<Etat> etat_{Etat::Attente};
    std::atomic<int> ouvertures_{0};

    // Requests, under verrou_.
    std::mutex verrou_;
    std::condition_variable demande_;
    std::condition_variable traite_;
    std::optional<Son> cueDemandee_;
    std::unique_ptr<DonneesSons> skinDemandee_;
    bool fin_ = false;
    std::uint64_t demandes_ = 0;
    std::uint64_t traitees_ = 0;

    // The audio library's state, owned by the background thread; appel_ is held around every
    // call into the library.
    std::mutex appel_;
    std::unique_ptr<Bibliotheque> bib_;
    std::thread fil_;
};

} // namespace joyfall
