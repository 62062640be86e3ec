// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Tables of the translated texts and the lookups over them.
#include "shell/textes/Textes.h"

#include "rules/Grille.h"
#include "shell/textes/Adresses.h"

#include <array>
#include <QStringView>

namespace joyfall {

namespace {

// One text per language, in language order: French, English, German, Dutch, Spanish,
// Portuguese, Italian.
using Rangee = std::array<const char16_t*, 7>;

constexpr Rangee LabelAide1Debut = {
    u"Supprimez tous les smileys en formant des rangées de ",
    u"Remove all the smilies by forming identical lines of ",
    u"Schaffen Sie alle smileys ab, indem man Reihen von ",
    u"Schaft alle smileys af door rijen van ",
    u"¡Suprima los todos smileys formando hileras de ",
    u"Suprimam todos os smileys formando alinhamentos de ",
    u"Eliminate tutti i smileys formando file di ",
};
constexpr Rangee LabelAide1Fin = {
    u" couleurs identiques !",
    u" colors !",
    u" identischen Farben bildend !",
    u" identieke kleuren te vormen!",
    u" colores idénticos!",
    u" cores idênticas!",
    u" colori identici !",
};
constexpr Rangee LabelNiveau = {u"NIVEAU", u"LEVEL", u"NIVEAU", u"NIVEAU",
                                u"NIVEL",  u"NIVEL", u"LIVELLO"};
constexpr Rangee LabelSmileys = {u"SMILEYS", u"SMILIES", u"SMILIES", u"SMILIES",
                                 u"SMILIES", u"SMILIES", u"SMILIES"};
constexpr Rangee LabelRecord = {u"Record", u"Record",  u"Rekord", u"Record",
                                u"Marca",  u"Recorde", u"Record"};
constexpr Rangee LienNouveauJeu = {
    u"Nouvelle partie • F2", u"New game • F2",  u"Neues spiel • F2", u"Nieuw spel • F2",
    u"Nuevo juego • F2",     u"Novo jogo • F2", u"Nuovo gioco • F2",
};
constexpr Rangee LienSonOn = {
    u"Son|On • F3",    u"Sound|On • F3", u"Ton|On • F3",   u"Geluid|On • F3",
    u"Sonido|On • F3", u"Som|On • F3",   u"Suono|On • F3",
};
constexpr Rangee LienSonOff = {
    u"Son|Off • F3",    u"Sound|Off • F3", u"Ton|Off • F3",   u"Geluid|Off • F3",
    u"Sonido|Off • F3", u"Som|Off • F3",   u"Suono|Off • F3",
};
constexpr Rangee LienSkin = {u"Skin • F4", u"Skin • F4", u"Haut • F4", u"Huid • F4",
                             u"Piel • F4", u"Pele • F4", u"Pelle • F4"};
constexpr Rangee LienHallOfFame = {
    u"Records • F5", u"Hall of Fame • F5", u"Rekorde • F5", u"Records • F5",
    u"Marcas • F5",  u"Recordes • F5",     u"Record • F5",
};
constexpr Rangee LienPause = {
    u"Pause|On • Entrée", u"Paused|On • Enter", u"Pause|On • Enter", u"Pause|On • Enter",
    u"Pausa|On • Enter",  u"Pausa|On • Enter",  u"Pausa|On • Enter",
};
constexpr Rangee LienPanic = {
    u"Panic • Echap",    u"Panic • Esc",  u"Panik • Esc",  u"Paniek • Esc",
    u"Se atierra • Esc", u"Pânico • Esc", u"Panico • Esc",
};
constexpr Rangee MenuPopupPanicRestaurer = {
    u"Retour au jeu",   u"Back to game",     u"Zurück zu spiel",  u"Terug naar spel",
    u"Vuelta al juego", u"Regresso ao jogo", u"Ritorno al gioco",
};
constexpr Rangee MenuPopupQuitter = {u"Quitter", u"Exit",   u"Ende",    u"Uitgang",
                                     u"Salida",  u"Deixar", u"Lasciare"};
constexpr Rangee LabelSaisieRecord1 = {
    u"Félicitations !", u"Congratulations !", u"Glückwünsche !",    u"Gelukwensen !",
    u"¡Enhorabuena!",   u"Felitações !",      u"Congratulazioni !",
};
constexpr Rangee LabelSaisieRecord2 = {
    u"Vous venez de battre le précédent record !",
    u"You have just beaten the preceding record !",
    u"Sie haben soeben den vorhergehenden rekord geschlagen !",
    u"U komt om het vorige record slaan!",
    u"¡Acaban de pegar la anterior marca!",
    u"Acaba de bater o precedente recorde !",
    u"Avete appena battuto il record precedente !",
};
constexpr Rangee LienSaisieRecordEnvoyer = {
    u":: Envoyer score ::",     u":: Send score ::",       u":: Stand senden ::",
    u":: Stand verzenden ::",   u":: Enviar resultado ::", u":: Enviar contabilizar ::",
    u":: Inviare punteggio ::",
};
constexpr Rangee LienSaisieRecordEnvoyerTxt = {
    LienSaisieRecordEnvoyerTxtFrancais,
    u"(sending by mail to appear in the hall of fame)",
    u"(Sendung durch allee, um in der tabelle der rekorde zu erscheinen)",
    u"(zending per mail om in de tabel van de records voor te komen)",
    u"(envío por correo electrónico para aparecer en el cuadro de las marcas)",
    u"(envio por mail para aparecer no quadro dos recordes)",
    u"(spedizione per mail per apparire nella tabella dei record)",
};
constexpr Rangee TexteVotreNom = {u"Votre nom", u"Your name", u"Ihr name",      u"Uw naam",
                                  u"Su nombre", u"Seu nome",  u"Il vostro nome"};
constexpr Rangee TexteAbandon = {
    u"Voulez-vous abandonner la partie en cours ?",
    u"Do you want to stop the play in progress ?",
    u"Möchten sie das in bewegungspiel stoppen ?",
    u"Wilt u het spel in uitvoering vooruitgang tegenhouden ?",
    u"¿ Usted desea parar el juego en marcha ?",
    u"Você quer parar o jogo em andamento ?",
    u"Desiderate arrestare il gioco in progresso ?",
};
constexpr Rangee TexteNiveauDepart = {
    u"A quel niveau souhaitez-vous démarrer ?",   u"On which level do you want to start ?",
    u"Auf welchem niveau möchten sie beginnen ?", u"Op welk niveau wilt u beginnen ?",
    u"¿ En qué nivel usted desea comenzar ?",     u"Em que nível você quer começar ?",
    u"A quale livello desiderate cominciare ?",
};
constexpr Rangee MessagePauseTexte = {u"Pause", u"Paused", u"Pause", u"Pause",
                                      u"Pausa", u"Pausa",  u"Pausa"};
constexpr Rangee MessagePerduTexte = {
    u"Perdu!",        u"Game over!",  u"Spiel rüber!", u"Spel over!",
    u"Juego encima!", u"Jogo sobre!", u"Gioco sopra!",
};

// A damaged saved game: what happened, in words a player can act on.
constexpr Rangee TexteErreurRegistre = {
    u"La partie sauvegardée n'a pas pu être lue et a été remise à zéro.",
    u"The saved game could not be read and has been reset.",
    u"Das gespeicherte Spiel konnte nicht gelesen werden und wurde zurückgesetzt.",
    u"Het opgeslagen spel kon niet worden gelezen en is opnieuw ingesteld.",
    u"La partida guardada no se pudo leer y se ha restablecido.",
    u"O jogo guardado não pôde ser lido e foi reiniciado.",
    u"Non è stato possibile leggere la partita salvata, che è stata azzerata.",
};
// A skin chosen from the menu that is not a usable bitmap.
constexpr Rangee TexteErreurSkin = {
    u"Ce skin n'a pas pu être chargé : le skin par défaut le remplace.",
    u"This skin could not be loaded: the default skin replaces it.",
    u"Dieser Skin konnte nicht geladen werden: der Standard-Skin ersetzt ihn.",
    u"Deze skin kon niet worden geladen: de standaardskin vervangt hem.",
    u"No se pudo cargar este skin: el skin predeterminado lo sustituye.",
    u"Não foi possível carregar este skin: o skin predefinido substitui-o.",
    u"Impossibile caricare questo skin: lo skin predefinito lo sostituisce.",
};

// Only French has its own e-mail texts; the other languages share the English ones.
constexpr const char16_t* MailIntroFrancaisDebut =
    u"Bonjour. %0D%0A%0D%0AJ'ai réalisé mon nouveau record personnel à Joyfall2. %0D%0AMerci "
    u"de m'inscrire dans le tableau des records sur ";
constexpr const char16_t* MailIntroFrancaisFin = u" %0D%0A%0D%0AMon nom : ";
constexpr const char16_t* MailIntroAutresDebut =
    u"Hello. %0D%0A%0D%0AI carried out my new personal record on Joyfall2. %0D%0AThank you to "
    u"register me in the hall of fame on ";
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
    const std::size_t i = static_cast<std::size_t>(langue - 1);
    const bool francais = langue == 1;

    TextesLangue t;
    t.labelAide1 =
        texte(LabelAide1Debut[i]) + QString::number(LongueurAlignement) + texte(LabelAide1Fin[i]);
    t.labelNiveau = texte(LabelNiveau[i]);
    t.labelSmileys = texte(LabelSmileys[i]);
    t.labelRecord = texte(LabelRecord[i]);
    t.lienNouveauJeu = texte(LienNouveauJeu[i]);
    t.lienSonOn = texte(LienSonOn[i]);
    t.lienSonOff = texte(LienSonOff[i]);
    t.lienSkin = texte(LienSkin[i]);
    t.lienHallOfFame = texte(LienHallOfFame[i]);
    t.lienPause = texte(LienPause[i]);
    t.lienPanic = texte(LienPanic[i]);
    t.menuPopupPanicRestaurer = texte(MenuPopupPanicRestaurer[i]);
    t.menuPopupQuitter = texte(MenuPopupQuitter[i]);
    t.labelSaisieRecord1 = texte(LabelSaisieRecord1[i]);
    t.labelSaisieRecord2 = texte(LabelSaisieRecord2[i]);
    t.lienSaisieRecordEnvoyer = texte(LienSaisieRecordEnvoyer[i]);
    t.lienSaisieRecordEnvoyerTxt = texte(LienSaisieRecordEnvoyerTxt[i]);
    t.lienSaisieRecordEnvoyerTxt.replace(QChar(u'\r'), QChar(u'\n'));

    t.texteVotreNom = texte(TexteVotreNom[i]);
    t.texteErreurRegistre = texte(TexteErreurRegistre[i]);
    t.texteErreurSkin = texte(TexteErreurSkin[i]);
    t.texteMailScore = texte(francais ? MailScoreFrancais : MailScoreAutres);
    t.texteMailFin = texte(francais ? MailFinFrancais : MailFinAutres);
    t.texteAbandon = texte(TexteAbandon[i]);
    t.texteNiveauDepart = texte(TexteNiveauDepart[i]);

    t.messagePause = texte(MessagePauseTexte[i]);
    t.messagePerdu = texte(MessagePerduTexte[i]);
    return t;
}

bool langueValide(int langue) {
    return langue >= PremiereLangue && langue <= DerniereLangue;
}

} // namespace

int langueDuSysteme(const QLocale& locale) {
    switch (locale.language()) {
    case QLocale::French:
        return 1;
    case QLocale::German:
        return 3;
    case QLocale::Dutch:
        return 4;
    case QLocale::Spanish:
        return 5;
    case QLocale::Portuguese:
        return 6;
    case QLocale::Italian:
        return 7;
    default:
        return 2;
    }
}

int langueDemarrage(std::optional<int> stockee, const QLocale& systeme) {
    if (!stockee) return langueDuSysteme(systeme);
    return langueValide(*stockee) ? *stockee : PremiereLangue;
}

const TextesLangue& textesLangue(int langue) {
    static const std::array<TextesLangue, 7> tables = [] {
        std::array<TextesLangue, 7> a;
        for (int l = PremiereLangue; l <= DerniereLangue; ++l) a[l - 1] = construire(l);
        return a;
    }();
    static const TextesLangue vide;
    return langueValide(langue) ? tables[static_cast<std::size_t>(langue - 1)] : vide;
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

bool incredimailInstalle() {
    return false;
}

QString retirerSautsLigneMail(QString texte) {
    return texte.remove(QLatin1String("%0D%0A"), Qt::CaseInsensitive);
}

QString texteMailIntro(int langue, const QString& adresseHallOfFame) {
    if (!langueValide(langue)) return {};
    const bool francais = langue == 1;
    QString debut = texte(francais ? MailIntroFrancaisDebut : MailIntroAutresDebut);
    // Without a page the sentence ends at the hall of fame, without "on" and an address.
    if (adresseHallOfFame.isEmpty()) debut.chop(francais ? 5 : 4); // " sur " / " on "
    return debut + adresseSansSchema(adresseHallOfFame) +
           texte(francais ? MailIntroFrancaisFin : MailIntroAutresFin);
}

TextesMail textesMail(int langue, bool sansSautsLigne, const QString& adresseHallOfFame) {
    const TextesLangue& t = textesLangue(langue);
    const QString intro = texteMailIntro(langue, adresseHallOfFame);
    if (!sansSautsLigne) return {intro, t.texteMailScore, t.texteMailFin};
    return {retirerSautsLigneMail(intro), retirerSautsLigneMail(t.texteMailScore),
            retirerSautsLigneMail(t.texteMailFin)};
}

} // namespace joyfall
