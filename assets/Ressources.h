// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Paths of the built-in assets in the Qt resource system, and the call that makes them available.
#pragma once

#include <array>
#include <QByteArray>
#include <string_view>

namespace joyfall {

// Registers the embedded assets with the resource system. The assets sit in a static library, so
// the program must call this once (after creating its Q(Gui)Application, before opening any of the
// paths below); calling it again does nothing.
void initialiserRessources();

// The bytes of an embedded file. A file stored uncompressed is read in place, without a copy:
// its pages are loaded only when the bytes are used. Empty when there is no such file.
QByteArray lireRessource(const char* chemin);

// The eight built-in cues of ressources::Sons, read in place, in that order.
std::array<QByteArray, 8> lireSonsIntegres();

namespace ressources {

// The eight sound cues, complete mono PCM WAVE files, in the order start-up loads them.
inline constexpr std::array<std::string_view, 8> NomsSons = {
    "pose", "pause", "letsgo", "ohno", "suppr1", "suppr2", "suppr3", "yippee"};
inline constexpr std::array<const char*, 8> Sons = {
    ":/sons/pose.wav",   ":/sons/pause.wav",  ":/sons/letsgo.wav", ":/sons/ohno.wav",
    ":/sons/suppr1.wav", ":/sons/suppr2.wav", ":/sons/suppr3.wav", ":/sons/yippee.wav"};

// Path of the cue with that name ("pose" … "yippee"); nullptr for any other name.
const char* cheminSon(std::string_view nom);

// The 32 × 32 two-colour hand cursor (black, white, transparent) and its hot spot, the fingertip.
inline constexpr const char* CurseurMain = ":/curseurs/main.png";
inline constexpr int CurseurMainX = 6;
inline constexpr int CurseurMainY = 0;

// The 32 × 32 orange smiley of the notification-area icon (with alpha).
inline constexpr const char* IconePanic = ":/icones/panic.png";

// The 32 × 32 smiley of the new-game dialogs, without alpha: its background is the key colour.
inline constexpr const char* ImgDialogue = ":/dialogue/smiley.bmp";
inline constexpr unsigned CleImgDialogue = 0xFF00FF; // #FF00FF, drawn transparent

// The built-in skin bitmap, written to the program's folder when no usable skin is set.
inline constexpr const char* SkinDefaut = ":/skin/Joyfall2_DefaultSkin.bmp";
// The second built-in skin (high-contrast colours marked by shapes), written beside the default
// one when it is missing there.
inline constexpr const char* SkinAccessible = ":/skin/Joyfall2_AccessibleSkin.bmp";

// The 18 × 12 flags of languages 1..7 (French, English, German, Dutch, Spanish, Portuguese,
// Italian), and their darkened twins at 60 % brightness shown for the languages not chosen.
inline constexpr std::array<const char*, 7> Drapeaux = {
    ":/drapeaux/langue1.png", ":/drapeaux/langue2.png", ":/drapeaux/langue3.png",
    ":/drapeaux/langue4.png", ":/drapeaux/langue5.png", ":/drapeaux/langue6.png",
    ":/drapeaux/langue7.png"};
inline constexpr std::array<const char*, 7> DrapeauxGris = {
    ":/drapeaux/langue1gris.png", ":/drapeaux/langue2gris.png", ":/drapeaux/langue3gris.png",
    ":/drapeaux/langue4gris.png", ":/drapeaux/langue5gris.png", ":/drapeaux/langue6gris.png",
    ":/drapeaux/langue7gris.png"};

// Path of the flag of a language 1..7, coloured or darkened; nullptr outside 1..7.
const char* cheminDrapeau(int langue, bool gris);

} // namespace ressources
} // namespace joyfall
