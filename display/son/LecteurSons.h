// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Sound cues of the game: built-in WAVs and skin replacements, one cue audible at a time.
#pragma once

#include "display/son/ChargeurSdl.h"
#include "rules/Hote.h"

#include <array>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <QByteArray>
#include <QString>
#include <thread>

namespace joyfall {

// The cues are the rules' Son, in the order the built-in sounds are loaded at start-up.
inline constexpr std::size_t NombreSons = 8;
static_assert(static_cast<std::size_t>(Son::Yippee) + 1 == NombreSons);

// The one line the game prints when it has no sound device.
inline constexpr const char* MessageSansSon = "no sound device; playing silently";

// Plays the cues through SDL2's own audio: each cue is decoded and converted to the device's
// format, and queued on the device after the queue is emptied, so a new cue cuts the one before.
//
// Everything that touches the audio library runs on a background thread of its own: the
// caller's thread never waits for a library to load, a device to open or a sound to decode.
// The library is loaded when the thread starts (the window starts it once its first picture
// is on screen, so loading never delays start-up). The device is opened for a cue and closed
// again once nothing has sounded for a moment, so a game waiting for its player keeps no
// audio stream open and the sound server mixes nothing. Without a library or a device every
// cue is silent and nothing fails: the game says so once on stderr, and after a device failed
// to open it waits a while (or for the sound switch to be turned on) before it tries again,
// with the audio system's own complaints kept off stderr.
//
// The thread shares its state with the player through a shared pointer. The destructor waits
// a bounded time for the thread to end; a thread stuck inside the audio library (a sound
// server that never answers) is left behind with its own reference to that state, and the
// process ends without it.
class LecteurSons {
public:
    using DonneesSons = std::array<QByteArray, NombreSons>; // complete WAVE files
    using CheminsSons = std::array<QString, NombreSons>;    // empty: the built-in cue

    // How long the device stays open after the last cue has ended.
    static constexpr std::chrono::milliseconds DelaiFermetureParDefaut{1500};
    // After a device failed to open, how long cues stay silent before the next try.
    static constexpr std::chrono::milliseconds DelaiNouvelEssaiParDefaut{30000};
    // How long the destructor waits for the thread.
    static constexpr std::chrono::milliseconds AttenteFinFil{2000};

    // What the background thread has reached.
    enum class Etat {
        Attente,          // not started yet: cues asked for are kept until it starts
        Pret,             // the library is loaded; the device is closed
        Ouvert,           // the device is open
        SansPeripherique, // the device failed to open: silent until the next try
        SansSortie,       // no library or no audio system: every cue is silent for the whole run
    };

    // The thread's clock, for the delays above; tests move it on to pass a delay at once.
    using Horloge = std::function<std::chrono::steady_clock::time_point()>;

    explicit LecteurSons(const DonneesSons& sonsIntegres,
                         std::chrono::milliseconds delaiFermeture = DelaiFermetureParDefaut,
                         std::chrono::milliseconds delaiNouvelEssai = DelaiNouvelEssaiParDefaut,
                         Horloge horloge = std::chrono::steady_clock::now);
    ~LecteurSons();
    LecteurSons(const LecteurSons&) = delete;
    LecteurSons& operator=(const LecteurSons&) = delete;

    // Starts the background thread; later calls do nothing.
    void demarrer();

    // Replaces the skin's sounds (at each skin installation). The files are read now; a
    // missing, unreadable or undecodable file leaves the built-in cue in its place.
    void definirFichiersSkin(const CheminsSons& chemins);

    // Turning the sound on also lets the next cue try a device that failed before.
    void definirSonActif(bool actif);

    // Asks for the cue and returns at once; it cuts any cue still playing. Nothing when the
    // sound switch is off.
    void jouer(Son cue);

    // --- What the background thread did, for tests and diagnostics.
    Etat etat() const;
    bool sortieOuverte() const { return etat() == Etat::Ouvert; }
    // Waits until the library is loaded (or found missing) and every request made before the
    // call has been handled; returns at once when the thread was never started.
    void attendreTraitement();
    // True while a cue is sounding.
    bool cueEnCours();
    // How many times the device was opened since the start, and how many times that was tried.
    int ouverturesSortie() const;
    int essaisOuverture() const;
    // Sound threads of every player still running, those left behind by a destructor included.
    static int filsEnCours();

private:
    struct Partage;

    std::shared_ptr<Partage> partage_;
    std::thread fil_;
};

} // namespace joyfall
