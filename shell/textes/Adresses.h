// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Program settings: the web and mail addresses of the links, the menu's fixed credit lines.
#pragma once

#include <QString>

namespace joyfall {

// The author's site, the hall-of-fame page and the record address come from the settings store
// ("Links"), empty by default: an empty address makes its link plain text, and the record mail
// then leaves the recipient to the player.
struct AdressesLiens {
    QString siteAuteur;  // http or https
    QString hallOfFame;  // http or https
    QString envoiRecord; // a plain e-mail address
    bool operator==(const AdressesLiens&) const = default;
};

// Caption of LienKestrin: "prog : " and the author's address without scheme or final slash
// (short enough for the 152-pixel menu at 9 px), or the team when there is no address.
inline constexpr char TexteLienKestrinDebut[] = "prog : ";
inline constexpr char TexteLienKestrinSansAdresse[] = "prog : the Joyfall2 team";

// Version and author lines under the title (not translated).
inline constexpr char TexteLabelCopyright2[] = "v2.0 - Linux";
inline constexpr char TexteLabelCopyright3[] = "by the Joyfall2 team";

} // namespace joyfall
