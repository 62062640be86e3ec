// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Replays a fuzz target's seed corpus and the inputs of past findings through its checks.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> Fichiers(const fs::path& dossier) {
    std::vector<fs::path> fichiers;
    if (!fs::is_directory(dossier)) return fichiers;
    for (const auto& entree : fs::directory_iterator(dossier))
        if (entree.is_regular_file()) fichiers.push_back(entree.path());
    std::sort(fichiers.begin(), fichiers.end());
    return fichiers;
}

// One suite per target (REJEU names it). A failing input aborts with the target's message; its name
// is printed first to find it.
TEST(REJEU, SeedsAndPastFindingsPassTheTargetChecks) {
    const std::vector<fs::path> graines = Fichiers(CORPUS);
    ASSERT_FALSE(graines.empty()) << "no seed corpus in " << CORPUS;
    std::vector<fs::path> tous = graines;
    const std::vector<fs::path> trouvailles = Fichiers(TROUVAILLES);
    tous.insert(tous.end(), trouvailles.begin(), trouvailles.end());
    for (const fs::path& f : tous) {
        std::ifstream in(f, std::ios::binary);
        const std::string octets((std::istreambuf_iterator<char>(in)), {});
        std::fprintf(stderr, "%s\n", f.c_str());
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(octets.data()), octets.size());
    }
    RecordProperty("inputs", int(tous.size()));
}

} // namespace
