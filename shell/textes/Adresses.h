// Program settings: web and mail addresses, the menu's fixed credit lines and version line.
#pragma once

namespace joyfall {

// Placeholder domain (.example.org) until the project has a public home.
inline constexpr char AdresseSiteAuteur[] = "https://joyfall2.example.org/";
inline constexpr char AdresseHallOfFame[] = "https://joyfall2.example.org/halloffame";
inline constexpr char AdresseEnvoiRecord[] = "records@joyfall2.example.org";

// Caption of LienKestrin: "prog : " and the author's address without scheme or final slash,
// short enough for the 152-pixel menu at 9 px.
inline constexpr char TexteLienKestrin[] = "prog : joyfall2.example.org";

// Version and author lines under the title (not translated).
inline constexpr char TexteLabelCopyright2[] = "v2.0 - Linux";
inline constexpr char TexteLabelCopyright3[] = "by the Joyfall2 team";

// Credit lines of the built-in skin, the defaults of LinkDesign and LinkSmilies.
inline constexpr char CreditDesignDefaut[] = "design : joyfall2.example.org";
inline constexpr char SiteDesignDefaut[] = "https://joyfall2.example.org/";
inline constexpr char CreditSmiliesDefaut[] = "smileys : the Joyfall2 team";
inline constexpr char SiteSmiliesDefaut[] = ""; // plain text, not a link

} // namespace joyfall
