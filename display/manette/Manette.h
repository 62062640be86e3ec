// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Gamepads through SDL2's game controller API, read on a background thread and sent as keys.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <QObject>
#include <thread>

namespace joyfall {

// Reads every game controller SDL knows (the d-pad and the left stick move, A or up rotates,
// down drops, Start is Enter, Back is F1) and emits the keys the keyboard would send, with its
// auto-repeat, for the window's key handler.
//
// Everything runs on a background thread started once the window's first picture is on screen,
// with the SDL2 the sound cues load (the same copy). While no controller is attached the thread
// sleeps without a timer: it wakes for a device appearing under /dev/input (then asks SDL for a
// few seconds whether a controller came) or for one SDL announces itself (a virtual one). An
// attached controller wakes it through its own device node when it has news; only one without a
// node (a virtual controller) is read at a steady pace, slower while nobody touches it. Without
// SDL2 it does nothing.
class Manette : public QObject {
    Q_OBJECT

public:
    // How often SDL is read while a controller without a device node is attached: at this pace
    // while it is in use (a key held, or news within the last two seconds), slower at rest.
    static constexpr int PeriodeLectureMs = 16;
    static constexpr int PeriodeReposMs = 100;
    static constexpr int DureeActiviteMs = 2000;
    // After a device appears under /dev/input, how long SDL is read for a controller to show.
    static constexpr int AttenteBranchementMs = 3000;

    // The repeat's first delay can be lengthened (tests that tap buttons on a busy machine).
    explicit Manette(
        std::chrono::milliseconds premierDelaiRepetition = std::chrono::milliseconds(200),
        QObject* parent = nullptr);
    ~Manette() override;

    // Starts the background thread; later calls do nothing.
    void demarrer();

    // --- What the thread reached, for tests and diagnostics.
    // Waits until the thread has SDL's game controllers running (true) or knows it never will.
    bool attendrePret();
    // Controllers open now.
    int manettesOuvertes() const;
    // The keys held on the pads as the thread last read them (ToucheManette bits).
    unsigned tenues() const;
    // Turns of the thread's loop since it started: it stays still while nothing is attached.
    std::uint64_t tours() const;

signals:
    // A key pressed on a pad (a Qt key code); `repetition` for the auto-repeat's presses.
    // Emitted from the background thread.
    void touche(int cleQt, bool repetition);

private:
    struct Partage;
    std::shared_ptr<Partage> partage_;
    std::thread fil_;
};

} // namespace joyfall
