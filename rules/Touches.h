// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The rules' key vocabulary: one fixed number per key the rules know, and the modifiers held.
#pragma once

namespace joyfall {

// The numbers are the usual virtual-key codes, which the rules' keyboard handling was written
// with. Replay files hold them for every key a game took (docs/REPLAYS.md), so they never
// change: a new key gets a number of its own.

inline constexpr int VK_RETURN = 13;
inline constexpr int VK_CAPITAL = 20; // Caps Lock
inline constexpr int VK_ESCAPE = 27;
inline constexpr int VK_LEFT = 37;
inline constexpr int VK_UP = 38;
inline constexpr int VK_RIGHT = 39;
inline constexpr int VK_DOWN = 40;
inline constexpr int VK_NUMPAD2 = 98;
inline constexpr int VK_NUMPAD4 = 100;
inline constexpr int VK_NUMPAD5 = 101;
inline constexpr int VK_NUMPAD6 = 102;
inline constexpr int VK_NUMPAD8 = 104;
inline constexpr int VK_F1 = 112;
inline constexpr int VK_F2 = 113;
inline constexpr int VK_F3 = 114;
inline constexpr int VK_F4 = 115;
inline constexpr int VK_F5 = 116;
inline constexpr int VK_F6 = 117;
inline constexpr int VK_F7 = 118;
inline constexpr int VK_NUMLOCK = 144;
inline constexpr int VK_SCROLL = 145;

// Modifiers and mouse buttons held when the key went down.
using Modificateurs = unsigned;
inline constexpr Modificateurs ModShift = 1u << 0;
inline constexpr Modificateurs ModAlt = 1u << 1;
inline constexpr Modificateurs ModCtrl = 1u << 2;
inline constexpr Modificateurs ModBoutonGauche = 1u << 3;
inline constexpr Modificateurs ModBoutonDroit = 1u << 4;
inline constexpr Modificateurs ModBoutonMilieu = 1u << 5;

} // namespace joyfall
