// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Command-line access to the saved-game scrambler, for the end-to-end scripts.
#include "rules/Sauvegarde.h"

#include <cstdio>
#include <string_view>

// outil_sauvegarde coder|decoder TEXT: prints the scrambled or the plain text.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s coder|decoder TEXT\n", argv[0]);
        return 2;
    }
    const std::string_view commande = argv[1];
    std::string sortie;
    if (commande == "coder")
        sortie = joyfall::Coder_v16(argv[2]);
    else if (commande == "decoder")
        sortie = joyfall::Decoder_v16(argv[2]);
    else
        return 2;
    std::printf("%s\n", sortie.c_str());
    return 0;
}
