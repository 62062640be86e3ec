// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of each language as read from its catalogue, and the record e-mail's texts.
#include "shell/textes/Textes.h"

#include "rules/Grille.h"
#include "shell/textes/Adresses.h"
#include "shell/textes/Traductions.h"

#include <array>
#include <memory>
#include <QStringView>

namespace joyfall {

namespace {

// The record e-mail (see TextesMail): French for French, English for every other language. The
// hall of fame reads the lines of the name and the score: those stay as they were first sent.
constexpr const char16_t* MailIntroFrancaisDebut =
    u"Bonjour. %0D%0A%0D%0AJ'ai réalisé mon nouveau record personnel à Joyfall2. %0D%0AMerci "
    u"de m'inscrire dans le tableau des records sur ";
constexpr const char16_t* MailIntroFrancaisFin = u" %0D%0A%0D%0AMon nom : ";
constexpr const char16_t* MailIntroAutresDebut =
    u"Hello. %0D%0A%0D%0AI have set a new personal record in Joyfall2. %0D%0APlease add me to "
    u"the hall of fame on ";
constexpr const char16_t* MailIntroAutresFin = u" %0D%0A%0D%0AMy name : ";
constexpr const char16_t* MailScoreFrancais = u" %0D%0AMon score (crypté) : ";
constexpr const char16_t* MailScoreAutres = u" %0D%0AMy score (encrypted) : ";
constexpr const char16_t* MailFinFrancais = u" %0D%0AMon site web : %0D%0ACommentaire : ";
constexpr const char16_t* MailFinAutres = u" %0D%0AMy Web site : %0D%0AComment : ";

QString texte(const char16_t* s) {
    return QStringView(s).toString();
}

// The hall-of-fame address as the mail shows it: no "https://" in front.
QString adresseSansSchema(const QString& adresse) {
    const qsizetype fin = adresse.indexOf(QLatin1String("://"));
    return fin < 0 ? adresse : adresse.mid(fin + 3);
}

TextesLangue construire(int langue) {
    const Traducteur t(langue);
    TextesLangue x;
    //: The help sentence under the flags of the menu, in about four lines of a narrow box. %1 is
    //: the number of cells of one color a line needs (4).
    x.labelAide1 = t.translate("Menu", "Clear every smiley by lining up %1 of the same color!")
                       .arg(LongueurAlignement);
    //: Caption above the level counter, in capitals; a box of about 7 capital letters.
    x.labelNiveau = t.translate("Compteurs", "LEVEL");
    //: Caption above the count of smileys left on the board, in capitals; about 7 letters.
    x.labelSmileys = t.translate("Compteurs", "SMILEYS");
    //: Above the best score and its holder's name, at the bottom of the menu.
    x.labelRecord = t.translate("Menu", "High score");
    //: Menu link; keep " • F2", the key that does the same.
    x.lienNouveauJeu = t.translate("Menu", "New game • F2");
    //: Menu link switching the sound, while it is on: "Sound" and its state, split by "|" (the
    //: menu's style). Keep " • F3".
    x.lienSonOn = t.translate("Menu", "Sound|On • F3");
    //: The same link while the sound is off.
    x.lienSonOff = t.translate("Menu", "Sound|Off • F3");
    //: Menu link choosing the game's skin: its look (a bitmap file), not a person's skin. Keep
    //: " • F4".
    x.lienSkin = t.translate("Menu", "Skin • F4");
    //: Menu link showing the table of the best games. Keep " • F5".
    x.lienHallOfFame = t.translate("Menu", "Hall of Fame • F5");
    //: Menu link showing how to play: the goal and the keys. Keep " • F7".
    x.lienAide = t.translate("Menu", "Help • F7");
    //: Menu link that blinks while the game is paused: the pause is on; the key resumes the
    //: game. Name the Enter key as the language's keyboards print it.
    x.lienPause = t.translate("Menu", "Pause|On • Enter");
    //: Menu link that hides the game at once behind an icon (a boss key). Name the Escape key as
    //: the language's keyboards print it.
    x.lienPanic = t.translate("Menu", "Panic • Esc");
    //: The menu of the notification-area icon while the game hides: shows the game again.
    x.menuPopupPanicRestaurer = t.translate("Panique", "Back to game");
    //: The menu of the notification-area icon: ends the program.
    x.menuPopupQuitter = t.translate("Panique", "Quit");
    //: Title of the panel that opens when a game beats the record; one line, large font.
    x.labelSaisieRecord1 = t.translate("SaisieRecord", "Congratulations!");
    x.labelSaisieRecord2 = t.translate("SaisieRecord", "You just beat the previous record!");
    //: Link that prepares an e-mail with the new record for the online hall of fame. Keep the
    //: "::" around it.
    x.lienSaisieRecordEnvoyer = t.translate("SaisieRecord", ":: Send score ::");
    //: Under the send link, in at most three short lines (line breaks allowed).
    x.lienSaisieRecordEnvoyerTxt =
        t.translate("SaisieRecord", "(by e-mail, to appear in the hall of fame)");
    //: Put into the name box when there is no record holder yet; stored as the name when the
    //: player types nothing.
    x.texteVotreNom = t.translate("SaisieRecord", "Your name");
    //: Message box at start-up: the saved game was damaged and has been erased.
    x.texteErreurRegistre =
        t.translate("Erreurs", "The saved game could not be read and has been reset.");
    //: Message box after choosing a skin file (the game's look) that is not a usable bitmap.
    x.texteErreurSkin =
        t.translate("Erreurs", "This skin could not be loaded; the default skin is used instead.");
    //: Question before a new game replaces the game being played (buttons OK and Cancel).
    x.texteAbandon = t.translate("NouveauJeu", "Do you want to abandon the game in progress?");
    //: Question above the buttons 1, 5, 10, 15 and 20: the level the new game starts at.
    x.texteNiveauDepart = t.translate("NouveauJeu", "Which level do you want to start at?");
    //: Button of the game's dialogs (new game, keys).
    x.annuler = t.translate("Dialogues", "Cancel");
    //: Message box after the record panel's send link when no mail program could be opened;
    //: the mail's text follows in a box the player can select and copy.
    x.mailImpossible = t.translate("Mail", "No mail program could be opened. Copy this message "
                                           "and send it by e-mail yourself.");
    //: Above the mail's text: %1 is the address to send it to.
    x.mailDestinataire = t.translate("Mail", "To: %1");
    //: Above the mail's text: %1 is the mail's subject.
    x.mailSujet = t.translate("Mail", "Subject: %1");
    //: Button putting the mail's text on the clipboard.
    x.copier = t.translate("Mail", "Copy");
    //: The word in the small box over the board while the game is paused; about 8 letters.
    x.messagePause = t.translate("Message", "Paused");
    //: The words in the small box over the board when the game is lost; about 10 letters.
    x.messagePerdu = t.translate("Message", "Game over!");
    return x;
}

} // namespace

int langueDuSysteme(const QLocale& locale) {
    for (int l = PremiereLangue; l <= DerniereLangue; ++l)
        if (QLocale(QString::fromLatin1(codeLangue(l))).language() == locale.language()) return l;
    return numeroLangue("en");
}

int langueDemarrage(std::optional<int> stockee, const QLocale& systeme) {
    if (!stockee) return langueDuSysteme(systeme);
    return langueValide(*stockee) ? *stockee : PremiereLangue;
}

const TextesLangue& textesLangue(int langue) {
    // Each language is read from its catalogue the first time it is asked for: a start reads
    // only the one it speaks.
    static std::array<std::unique_ptr<const TextesLangue>, NombreLangues> tables;
    static const TextesLangue vide;
    if (!langueValide(langue)) return vide;
    auto& t = tables[static_cast<std::size_t>(langue - 1)];
    if (!t) t = std::make_unique<const TextesLangue>(construire(langue));
    return *t;
}

QString texteMessage(int etatMessage, int langue) {
    const TextesLangue& t = textesLangue(langue);
    switch (etatMessage) {
    case MessagePause:
        return t.messagePause;
    case MessagePerdu:
        return t.messagePerdu;
    default:
        return {};
    }
}

QString texteMailIntro(int langue, const QString& adresseHallOfFame) {
    if (!langueValide(langue)) return {};
    const bool francais = codeLangue(langue) == "fr";
    QString debut = texte(francais ? MailIntroFrancaisDebut : MailIntroAutresDebut);
    // Without a page the sentence ends at the hall of fame, without "on" and an address.
    if (adresseHallOfFame.isEmpty()) debut.chop(francais ? 5 : 4); // " sur " / " on "
    return debut + adresseSansSchema(adresseHallOfFame) +
           texte(francais ? MailIntroFrancaisFin : MailIntroAutresFin);
}

TextesMail textesMail(int langue, const QString& adresseHallOfFame) {
    if (!langueValide(langue)) return {};
    const bool francais = codeLangue(langue) == "fr";
    return {texteMailIntro(langue, adresseHallOfFame),
            texte(francais ? MailScoreFrancais : MailScoreAutres),
            texte(francais ? MailFinFrancais : MailFinAutres)};
}

} // namespace joyfall
