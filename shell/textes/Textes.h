// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The interface texts of each language, read from its catalogue: captions, in-game messages,
// the dialogs' texts; and the record e-mail's texts.
#pragma once

#include "shell/textes/Langues.h"

#include <optional>
#include <QLocale>
#include <QString>
#include <type_traits>

namespace joyfall {

// Every translated text of one language.
struct TextesLangue {
    // Captions of the window, the menu, the tray menu and the record panel.
    QString labelAide1; // help sentence, the line length already filled in
    QString labelNiveau;
    QString labelSmileys;
    QString labelRecord;
    QString lienNouveauJeu;
    QString lienSonOn;
    QString lienSonOff;
    QString lienSkin;
    QString lienHallOfFame;
    QString lienAide;
    QString lienPause;
    QString lienPanic;
    QString menuPopupPanicRestaurer;
    QString menuPopupQuitter;
    QString labelSaisieRecord1;
    QString labelSaisieRecord2;
    QString lienSaisieRecordEnvoyer;
    QString lienSaisieRecordEnvoyerTxt; // line breaks as "\n", ready for a QLabel

    // Text tables for the dialogs and the record panel.
    QString texteVotreNom;
    QString texteErreurRegistre; // a damaged saved game, erased
    QString texteErreurSkin;     // a chosen skin that could not be loaded
    QString texteAbandon;
    QString texteNiveauDepart;
    QString annuler; // the Cancel button of the game's own dialogs
    // The record mail when no mail program could take it: the message to copy instead.
    QString mailImpossible;
    QString mailDestinataire; // "%1": the address
    QString mailSujet;        // "%1": the subject
    QString copier;

    // Words of the message box.
    QString messagePause;
    QString messagePerdu;

    const QString& lienSon(bool sonActif) const { return sonActif ? lienSonOn : lienSonOff; }
};

// The language of a desktop locale among the game's; English for any other.
int langueDuSysteme(const QLocale& locale);

// The language start-up applies: the stored one when it is 1..N, French for any other stored
// value, and the desktop's language when nothing is stored yet (a first start).
int langueDemarrage(std::optional<int> stockee, const QLocale& systeme);

// Texts of a language 1..N, read from its catalogue once; any other value gets a set of empty
// texts.
const TextesLangue& textesLangue(int langue);

// The message box's state, by number: none 0, Pause 1, Perdu 2.
inline constexpr int MessageAucun = 0;
inline constexpr int MessagePause = 1;
inline constexpr int MessagePerdu = 2;

// Word shown for a message state; empty for none, an unknown state or a language outside 1..N.
QString texteMessage(int etatMessage, int langue);

// Same for any enum with the numbering above (the rules' message state).
template <typename Etat>
requires std::is_enum_v<Etat> QString texteMessage(Etat etatMessage, int langue) {
    return texteMessage(static_cast<int>(etatMessage), langue);
}

// The e-mail texts of one language, as the record mail uses them. They hold "%0D%0A", line
// breaks already escaped. The mail goes to the hall of fame's keeper, so it is written in French
// or in English (every other language), not from the catalogues.
struct TextesMail {
    QString intro;
    QString score;
    QString fin;
};

// TexteMailIntro of a language: the body up to the player's name, naming the hall-of-fame page
// (without its scheme) when there is one.
QString texteMailIntro(int langue, const QString& adresseHallOfFame);

// The e-mail texts of a language.
TextesMail textesMail(int langue, const QString& adresseHallOfFame);

} // namespace joyfall
