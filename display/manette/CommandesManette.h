// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a gamepad's buttons and left stick mean as keys, and the keyboard's auto-repeat for them.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

namespace joyfall {

// The keys a gamepad can press, one bit each.
enum ToucheManette : std::uint8_t {
    ManetteGauche = 1 << 0,
    ManetteDroite = 1 << 1,
    ManetteRotation = 1 << 2, // the up direction and A
    ManetteDescente = 1 << 3,
    ManetteEntree = 1 << 4, // Start
    ManetteAide = 1 << 5,   // Back / Select: the menu key
};
using TouchesManette = std::uint8_t;

// The Qt key a gamepad key stands for, as the keyboard would send it.
int CleQt(ToucheManette touche);

// The left stick as a direction: a dead zone around the centre, the larger axis wins, and a
// direction once taken holds until the stick falls back below a lower threshold, so a stick
// resting near the edge of the zone does not chatter.
enum class DirectionStick { Aucune, Gauche, Droite, Haut, Bas };
inline constexpr int SeuilStickEnfonce = 16000; // of 32767
inline constexpr int SeuilStickRelache = 11000;
DirectionStick DirectionDuStick(int x, int y, DirectionStick avant);
TouchesManette ToucheDuStick(DirectionStick direction);

// The keyboard's auto-repeat for the keys held on the pads: a press sends its key at once; the
// last direction pressed repeats after a first delay, then at a steady pace, until it is
// released or another direction is pressed (as a keyboard repeats only its last key). Start and
// Back never repeat: a held Enter would open and close the menu in turn. Time is passed in.
class RepetitionManette {
public:
    using Instant = std::chrono::steady_clock::time_point;
    static constexpr std::chrono::milliseconds PremierDelaiParDefaut{200};
    static constexpr std::chrono::milliseconds PeriodeParDefaut{60};

    explicit RepetitionManette(std::chrono::milliseconds premierDelai = PremierDelaiParDefaut,
                               std::chrono::milliseconds periode = PeriodeParDefaut)
        : premierDelai_(premierDelai), periode_(periode) {}

    // The keys held now (on every pad together); appends the keys newly pressed to `envoyer`.
    void DefinirTenues(TouchesManette tenues, Instant maintenant, std::vector<int>& envoyer);
    // Appends a repeat of the held direction when one is due.
    void Avancer(Instant maintenant, std::vector<int>& envoyer);
    // When the next repeat is due; none when no direction repeats.
    std::optional<Instant> ProchaineRepetition() const;
    TouchesManette Tenues() const { return tenues_; }

private:
    std::chrono::milliseconds premierDelai_;
    std::chrono::milliseconds periode_;
    TouchesManette tenues_ = 0;
    TouchesManette repetee_ = 0; // 0: nothing repeats
    Instant echeance_{};
};

} // namespace joyfall
