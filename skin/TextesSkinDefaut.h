// Default credit texts and address of the built-in skin, kept in one place (ASCII only).
#pragma once

namespace joyfall {

// LinkDesign/Label and LinkDesign/WebSite of the built-in skin.
inline constexpr char TexteLienDesignDefaut[] = "Skin : Joyfall2 team";
inline constexpr char AdresseLienDesignDefaut[] = "https://joyfall2.example.org/";

// LinkSmilies/Label of the built-in skin; its WebSite is empty (plain text, not a link).
inline constexpr char TexteLienSmiliesDefaut[] = "Smileys : Joyfall2 team";
inline constexpr char AdresseLienSmiliesDefaut[] = "";

} // namespace joyfall
