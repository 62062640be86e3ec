// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Skin sounds: only plain PCM WAVE data of bounded length ever reaches the audio library.
#include "skin/ValidationWav.h"

#include "skin/AccesFichier.h"

#include <cstring>

namespace joyfall {

namespace {

quint32 lire32(const QByteArray& o, qsizetype i) {
    const auto* p = reinterpret_cast<const unsigned char*>(o.constData() + i);
    return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
}

quint16 lire16(const QByteArray& o, qsizetype i) {
    const auto* p = reinterpret_cast<const unsigned char*>(o.constData() + i);
    return quint16(p[0] | p[1] << 8);
}

void ecrire32(QByteArray& o, qsizetype i, quint32 v) {
    for (int k = 0; k < 4; ++k) o[i + k] = char((v >> (8 * k)) & 0xFF);
}

bool estId(const QByteArray& o, qsizetype i, const char* id) {
    return std::memcmp(o.constData() + i, id, 4) == 0;
}

// The tail of KSDATAFORMAT_SUBTYPE_PCM after its leading format tag.
constexpr unsigned char QueueGuidPcm[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                            0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

constexpr quint16 FormatPcm = 1;
constexpr quint16 FormatExtensible = 0xFFFE;

// Block size of a sane PCM "fmt " chunk, or 0.
int blocPcm(const QByteArray& o, qsizetype corps, quint32 longueur) {
    if (longueur < 16) return 0;
    const quint16 format = lire16(o, corps);
    const int canaux = lire16(o, corps + 2);
    const qint64 frequence = lire32(o, corps + 4);
    const int bloc = lire16(o, corps + 12);
    const int bits = lire16(o, corps + 14);
    if (format == FormatExtensible) {
        // cbSize 22: valid bits, channel mask, then the sub-format's GUID.
        if (longueur < 40 || lire16(o, corps + 16) < 22) return 0;
        if (lire16(o, corps + 24) != FormatPcm ||
            std::memcmp(o.constData() + corps + 26, QueueGuidPcm, sizeof QueueGuidPcm) != 0)
            return 0;
        if (lire16(o, corps + 18) > bits) return 0;
    } else if (format != FormatPcm) {
        return 0;
    }
    if (canaux < 1 || canaux > LimitesSon::CanauxMax) return 0;
    if (bits != 8 && bits != 16 && bits != 24 && bits != 32) return 0;
    if (frequence < LimitesSon::FrequenceMin || frequence > LimitesSon::FrequenceMax) return 0;
    if (bloc != canaux * bits / 8) return 0;
    return bloc;
}

} // namespace

std::optional<QByteArray> ValiderWav(const QByteArray& octets) {
    const qsizetype n = octets.size();
    if (n < 12 || !estId(octets, 0, "RIFF") || !estId(octets, 8, "WAVE")) return std::nullopt;
    int bloc = 0;
    qint64 frequence = 0;
    qsizetype position = 12;
    while (position + 8 <= n) {
        const quint32 longueur = lire32(octets, position + 4);
        const qsizetype corps = position + 8;
        if (estId(octets, position, "fmt ")) {
            // A second format chunk would leave it unclear which one a decoder believes.
            if (bloc != 0 || qint64(longueur) > n - corps) return std::nullopt;
            bloc = blocPcm(octets, corps, longueur);
            if (bloc == 0) return std::nullopt;
            frequence = lire32(octets, corps + 4);
        } else if (estId(octets, position, "data")) {
            if (bloc == 0) return std::nullopt; // samples before their format
            // Only whole frames, and only what the file really holds.
            qint64 donnees = std::min<qint64>(longueur, n - corps);
            donnees -= donnees % bloc;
            if (donnees <= 0 || donnees > LimitesSon::OctetsDonneesMax ||
                donnees / bloc > frequence * LimitesSon::DureeMaxSecondes)
                return std::nullopt;
            QByteArray sur = octets.first(corps + donnees);
            ecrire32(sur, position + 4, quint32(donnees));
            ecrire32(sur, 4, quint32(sur.size() - 8));
            return sur;
        }
        // Chunks are padded to an even length.
        const qint64 suivante = qint64(corps) + longueur + (longueur & 1);
        if (suivante > n) break;
        position = qsizetype(suivante);
    }
    return std::nullopt;
}

QByteArray lireSonSkin(const QString& chemin) {
    FichierOuvert fichier =
        FichierOuvert::ouvrir(chemin, LimitesSon::TailleFichierMax, Liens::Refuses);
    const std::optional<QByteArray> octets = fichier.lireTout();
    if (!octets) return {};
    return ValiderWav(*octets).value_or(QByteArray());
}

} // namespace joyfall
