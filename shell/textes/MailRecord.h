// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The encoded score line and the "mailto:" address that sends a new record.
#pragma once

#include "shell/textes/Adresses.h"

#include <functional>
#include <QString>
#include <QUrl>
#include <string>

namespace joyfall {

// Scrambler for the score line: plain text in, scrambled text out (the saved game's coder).
using CodeurScore = std::function<std::string(const std::string&)>;

// The score line before encoding: "18", score on 6 digits, level on 3, seconds of play on 6,
// then three blanks. A number longer than its width keeps all its digits.
QString CodeScoreClair(int score, int niveau, int chrono);

// The score line encoded with the given scrambler.
QString CodeScore(int score, int niveau, int chrono, const CodeurScore& coder);

// The mail address of a record: the recipient (adresses.envoiRecord; none when it is empty, so
// the player chooses it in the mail program), subject "Joyfall2" and a body made of the
// language's mail texts (naming adresses.hallOfFame), the name and the encoded score.
// Everything but the texts' own "%0D%0A" escapes is percent-encoded as UTF-8, so a name with
// "&", "#", "%" or "?" cannot cut the body short.
QString AdresseMailRecord(int langue, const QString& nom, const QString& codeScore,
                          const AdressesLiens& adresses);

// A "mailto:" address as the player would write the mail by hand: the recipient (may be empty),
// the subject and the body, every escape undone and line breaks as "\n".
struct MailLu {
    QString destinataire;
    QString sujet;
    QString corps;
};
MailLu lireMail(const QUrl& mail);

// The same address ready for QDesktopServices::openUrl.
QUrl UrlMailRecord(int langue, const QString& nom, const QString& codeScore,
                   const AdressesLiens& adresses);

} // namespace joyfall
