// The game's random source: seeded once, identical draws on every platform for one seed.
#pragma once

#include <cstdint>

namespace joyfall {

// splitmix64: small, fast and fully specified, so a seed replays a game exactly anywhere
// (the standard distributions are not specified bit for bit).
class Aleatoire {
public:
    explicit Aleatoire(std::uint64_t graine) : etat_(graine) {}

    std::uint64_t Suivant() {
        std::uint64_t z = (etat_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // Uniform in 0..n-1 (n >= 1). The multiply-shift bias is far below anything a game shows.
    int Tirer(int n) {
        return static_cast<int>(
            (static_cast<unsigned __int128>(Suivant()) * static_cast<unsigned>(n)) >> 64);
    }

private:
    std::uint64_t etat_;
};

} // namespace joyfall
