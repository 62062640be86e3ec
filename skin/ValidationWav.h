// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Skin sounds: only plain PCM WAVE data of bounded length ever reaches the audio library.
#pragma once

#include <optional>
#include <QByteArray>
#include <QString>

namespace joyfall {

// Bounds of a skin sound, checked from its header before anything decodes it. Cues last about a
// second; these leave plenty of room and keep the decoded sound within a few megabytes whatever
// the header claims.
namespace LimitesSon {
inline constexpr qint64 TailleFichierMax = 8 * 1024 * 1024;
inline constexpr int DureeMaxSecondes = 30;
// 30 s of 48 kHz stereo 16-bit: the most sample data a cue may hold, whatever its format.
inline constexpr qint64 OctetsDonneesMax = qint64(DureeMaxSecondes) * 48000 * 2 * 2;
inline constexpr int FrequenceMin = 1000;
inline constexpr int FrequenceMax = 192000;
inline constexpr int CanauxMax = 8;
} // namespace LimitesSon

// Checks that `octets` is a RIFF WAVE file of PCM samples (format tag 1, or the extensible
// format with the PCM sub-format) with sane channels, sample size and rate, and sample data
// within the bounds above. Returns the bytes to hand to the audio library: the file up to the
// end of its sample data, with the sizes in its header cut down to what the file really holds
// (a header may claim gigabytes). Nothing for anything else (FLAC, MP3, compressed WAVE, a
// damaged header, too long).
std::optional<QByteArray> ValiderWav(const QByteArray& octets);

// A skin sound file: opened once without blocking and without following a link in its last
// part, checked on the descriptor (a regular file of at most TailleFichierMax), read, then
// checked by ValiderWav. Empty when the file is missing or refused.
QByteArray lireSonSkin(const QString& chemin);

} // namespace joyfall
