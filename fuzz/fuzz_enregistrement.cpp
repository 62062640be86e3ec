// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzing the replay file: any bytes are read within the reader's bounds; a file that reads is
// written back to one that reads the same, and a short one replays to an end without breaking
// the rules.
#include "rules/FichierEnregistrement.h"
#include "rules/Relecture.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

using namespace joyfall;

namespace {

[[noreturn]] void Echec(const char* quoi) {
    std::fprintf(stderr, "fuzz_enregistrement: %s\n", quoi);
    std::abort();
}

bool Meme(const Enregistrement& a, const Enregistrement& b) {
    // The start's state is compared through what the file holds of it.
    return a.versionRegles == b.versionRegles && a.sauvegarde == b.sauvegarde &&
           a.entrees == b.entrees && a.reponses == b.reponses && a.fin == b.fin &&
           a.depart.alea == b.depart.alea && a.depart.minuteries == b.depart.minuteries &&
           a.depart.etat.Grille == b.depart.etat.Grille &&
           a.depart.etat.Score == b.depart.etat.Score;
}

// Replays longer than this are only read: a replay's cost grows with its length (the reader
// bounds it at a day of play), and the fuzzer looks for faults, not for slow inputs.
constexpr std::int64_t DureeRejouee = 60 * 1000;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A file's checksum stops almost every change of its bytes at the door: an input that starts
    // like a replay file and does not read as it is gets its checksum appended, so that the
    // reader's deeper checks meet the fuzzer's bytes too.
    std::string octets(reinterpret_cast<const char*>(data), size);
    if (octets.starts_with(EnteteRejeu.substr(0, EnteteRejeu.size() - 1)) &&
        !LireEnregistrement(octets)) {
        std::uint64_t h = 1469598103934665603ull;
        for (unsigned char c : octets) h = (h ^ c) * 1099511628211ull;
        for (int i = 0; i < 8; ++i, h >>= 8) octets += static_cast<char>(h & 0xFF);
    }
    std::string erreur;
    const auto e = LireEnregistrement(octets, &erreur);
    if (!e) {
        if (erreur.empty()) Echec("a file refused without a reason");
        return 0;
    }
    const auto ecrit = EcrireEnregistrement(*e);
    if (!ecrit) Echec("a recording read from a file cannot be written");
    const auto relu = LireEnregistrement(*ecrit, &erreur);
    if (!relu || !Meme(*e, *relu)) Echec("a recording written back reads differently");

    if (e->fin.instant > DureeRejouee) return 0;
    Relecture r(*e);
    r.CourirJusquaLaFin();
    if (!r.Finie()) Echec("a replay ran to the recording's end without ending");
    if (r.Maintenant() > e->fin.instant) Echec("a replay went past the recording's end");
    const EtatJeu& s = r.jeu().Etat();
    if (s.SmileysRestants < 0 || s.Score < 0) Echec("a replayed game holds impossible counters");
    return 0;
}
