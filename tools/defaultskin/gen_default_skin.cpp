// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Writes a built-in skin as a 24-bit BMP file: gen_default_skin [--accessible] <output.bmp>.
#include "tools/defaultskin/DessinSkinDefaut.h"

#include <cstdio>
#include <cstring>
#include <QFile>

namespace {

// The game and other skin tools expect 24 bits per pixel; refuse to leave anything else behind.
bool estBmp24Bits(const QString& chemin) {
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly)) return false;
    const QByteArray entete = fichier.read(30);
    if (entete.size() < 30 || !entete.startsWith("BM")) return false;
    const auto octet = [&entete](int i) { return static_cast<unsigned char>(entete[i]); };
    return (octet(28) | octet(29) << 8) == 24;
}

} // namespace

int main(int argc, char** argv) {
    const bool accessible = argc == 3 && std::strcmp(argv[1], "--accessible") == 0;
    if (argc != 2 && !accessible) {
        std::fprintf(stderr, "usage: %s [--accessible] <output.bmp>\n", argv[0]);
        return 2;
    }
    const char* sortie = argv[argc - 1];
    const QString chemin = QString::fromLocal8Bit(sortie);
    const QImage skin = accessible ? DessinerSkinAccessible() : DessinerSkinDefaut();
    if (!skin.save(chemin, "BMP") || !estBmp24Bits(chemin)) {
        std::fprintf(stderr, "%s: could not write a 24-bit BMP to %s\n", argv[0], sortie);
        QFile::remove(chemin);
        return 1;
    }
    return 0;
}
