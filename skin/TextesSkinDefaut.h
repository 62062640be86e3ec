// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Default credit texts and address of the built-in skin, kept in one place (ASCII only).
#pragma once

namespace joyfall {

// LinkDesign/Label and LinkDesign/WebSite of the built-in skin.
inline constexpr char TexteLienDesignDefaut[] = "Skin : Joyfall2 team";
// No address: the game has no public site of its own yet, and a credit line that leads nowhere
// is better as plain text.
inline constexpr char AdresseLienDesignDefaut[] = "";

// LinkSmilies/Label of the built-in skin; its WebSite is empty (plain text, not a link).
inline constexpr char TexteLienSmiliesDefaut[] = "Smileys : Joyfall2 team";
inline constexpr char AdresseLienSmiliesDefaut[] = "";

} // namespace joyfall
