// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game's random source: seeded once, identical draws on every platform for one seed.
#pragma once

#include <cstdint>

namespace joyfall {

// splitmix64: small, fast and fully specified, so a seed replays a game exactly anywhere
// (the standard distributions are not specified bit for bit).
class Aleatoire {
public:
    explicit Aleatoire(std::uint64_t graine) : etat_(graine) {}

    // The whole state: a source made from it draws what this one draws next.
    std::uint64_t Etat() const { return etat_; }

    std::uint64_t Suivant() {
        std::uint64_t z = (etat_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // Uniform in 0..n-1 (n >= 1): the high 64 bits of the 128-bit product Suivant() * n. The
    // multiply-shift bias is far below anything a game shows. The product is taken in two 32-bit
    // halves, exact since n < 2^31, so standard C++ gives the same draws as a 128-bit type would.
    int Tirer(int n) {
        const std::uint64_t x = Suivant();
        const std::uint64_t m = static_cast<std::uint32_t>(n);
        const std::uint64_t haut = (x >> 32) * m + (((x & 0xFFFFFFFFull) * m) >> 32);
        return static_cast<int>(haut >> 32);
    }

private:
    std::uint64_t etat_;
};

} // namespace joyfall
