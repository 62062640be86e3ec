// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the translated texts: every caption and table entry per language, messages, mail texts.
#include "shell/textes/Textes.h"
#include "shell/textes/TextesProfil.h"
#include "tests/shell/textes/ImpressionQString.h"

#include <array>
#include <gtest/gtest.h>
#include <QStringList>

using namespace joyfall;
using namespace Qt::StringLiterals;

namespace {

struct Controle {
    const char* nom;
    QString TextesLangue::*champ;
    std::array<const char16_t*, 7> attendu; // French, English, German, Dutch, Spanish,
                                            // Portuguese, Italian
};

// clang-format off
const Controle Controles[] = {
    {"labelAide1", &TextesLangue::labelAide1, {u"Supprimez tous les smileys en formant des rangées de 4 couleurs identiques !", u"Remove all the smilies by forming identical lines of 4 colors !", u"Schaffen Sie alle smileys ab, indem man Reihen von 4 identischen Farben bildend !", u"Schaft alle smileys af door rijen van 4 identieke kleuren te vormen!", u"¡Suprima los todos smileys formando hileras de 4 colores idénticos!", u"Suprimam todos os smileys formando alinhamentos de 4 cores idênticas!", u"Eliminate tutti i smileys formando file di 4 colori identici !"}},
    {"labelNiveau", &TextesLangue::labelNiveau, {u"NIVEAU", u"LEVEL", u"NIVEAU", u"NIVEAU", u"NIVEL", u"NIVEL", u"LIVELLO"}},
    {"labelSmileys", &TextesLangue::labelSmileys, {u"SMILEYS", u"SMILIES", u"SMILIES", u"SMILIES", u"SMILIES", u"SMILIES", u"SMILIES"}},
    {"labelRecord", &TextesLangue::labelRecord, {u"Record", u"Record", u"Rekord", u"Record", u"Marca", u"Recorde", u"Record"}},
    {"lienNouveauJeu", &TextesLangue::lienNouveauJeu, {u"Nouvelle partie • F2", u"New game • F2", u"Neues spiel • F2", u"Nieuw spel • F2", u"Nuevo juego • F2", u"Novo jogo • F2", u"Nuovo gioco • F2"}},
    {"lienSonOn", &TextesLangue::lienSonOn, {u"Son|On • F3", u"Sound|On • F3", u"Ton|On • F3", u"Geluid|On • F3", u"Sonido|On • F3", u"Som|On • F3", u"Suono|On • F3"}},
    {"lienSonOff", &TextesLangue::lienSonOff, {u"Son|Off • F3", u"Sound|Off • F3", u"Ton|Off • F3", u"Geluid|Off • F3", u"Sonido|Off • F3", u"Som|Off • F3", u"Suono|Off • F3"}},
    {"lienSkin", &TextesLangue::lienSkin, {u"Skin • F4", u"Skin • F4", u"Haut • F4", u"Huid • F4", u"Piel • F4", u"Pele • F4", u"Pelle • F4"}},
    {"lienHallOfFame", &TextesLangue::lienHallOfFame, {u"Records • F5", u"Hall of Fame • F5", u"Rekorde • F5", u"Records • F5", u"Marcas • F5", u"Recordes • F5", u"Record • F5"}},
    {"lienPause", &TextesLangue::lienPause, {u"Pause|On • Entrée", u"Paused|On • Enter", u"Pause|On • Enter", u"Pause|On • Enter", u"Pausa|On • Enter", u"Pausa|On • Enter", u"Pausa|On • Enter"}},
    {"lienPanic", &TextesLangue::lienPanic, {u"Panic • Echap", u"Panic • Esc", u"Panik • Esc", u"Paniek • Esc", u"Se atierra • Esc", u"Pânico • Esc", u"Panico • Esc"}},
    {"menuPopupPanicRestaurer", &TextesLangue::menuPopupPanicRestaurer, {u"Retour au jeu", u"Back to game", u"Zurück zu spiel", u"Terug naar spel", u"Vuelta al juego", u"Regresso ao jogo", u"Ritorno al gioco"}},
    {"menuPopupQuitter", &TextesLangue::menuPopupQuitter, {u"Quitter", u"Exit", u"Ende", u"Uitgang", u"Salida", u"Deixar", u"Lasciare"}},
    {"labelSaisieRecord1", &TextesLangue::labelSaisieRecord1, {u"Félicitations !", u"Congratulations !", u"Glückwünsche !", u"Gelukwensen !", u"¡Enhorabuena!", u"Felitações !", u"Congratulazioni !"}},
    {"labelSaisieRecord2", &TextesLangue::labelSaisieRecord2, {u"Vous venez de battre le précédent record !", u"You have just beaten the preceding record !", u"Sie haben soeben den vorhergehenden rekord geschlagen !", u"U komt om het vorige record slaan!", u"¡Acaban de pegar la anterior marca!", u"Acaba de bater o precedente recorde !", u"Avete appena battuto il record precedente !"}},
    {"lienSaisieRecordEnvoyer", &TextesLangue::lienSaisieRecordEnvoyer, {u":: Envoyer score ::", u":: Send score ::", u":: Stand senden ::", u":: Stand verzenden ::", u":: Enviar resultado ::", u":: Enviar contabilizar ::", u":: Inviare punteggio ::"}},
    {"lienSaisieRecordEnvoyerTxt", &TextesLangue::lienSaisieRecordEnvoyerTxt, {u"(envoi par mail\npour apparaître dans le\ntableau des records)", u"(sending by mail to appear in the hall of fame)", u"(Sendung durch allee, um in der tabelle der rekorde zu erscheinen)", u"(zending per mail om in de tabel van de records voor te komen)", u"(envío por correo electrónico para aparecer en el cuadro de las marcas)", u"(envio por mail para aparecer no quadro dos recordes)", u"(spedizione per mail per apparire nella tabella dei record)"}},
    {"texteVotreNom", &TextesLangue::texteVotreNom, {u"Votre nom", u"Your name", u"Ihr name", u"Uw naam", u"Su nombre", u"Seu nome", u"Il vostro nome"}},
    {"texteAbandon", &TextesLangue::texteAbandon, {u"Voulez-vous abandonner la partie en cours ?", u"Do you want to stop the play in progress ?", u"Möchten sie das in bewegungspiel stoppen ?", u"Wilt u het spel in uitvoering vooruitgang tegenhouden ?", u"¿ Usted desea parar el juego en marcha ?", u"Você quer parar o jogo em andamento ?", u"Desiderate arrestare il gioco in progresso ?"}},
    {"texteNiveauDepart", &TextesLangue::texteNiveauDepart, {u"A quel niveau souhaitez-vous démarrer ?", u"On which level do you want to start ?", u"Auf welchem niveau möchten sie beginnen ?", u"Op welk niveau wilt u beginnen ?", u"¿ En qué nivel usted desea comenzar ?", u"Em que nível você quer começar ?", u"A quale livello desiderate cominciare ?"}},
    {"texteErreurRegistre", &TextesLangue::texteErreurRegistre, {u"La partie sauvegardée n'a pas pu être lue et a été remise à zéro.", u"The saved game could not be read and has been reset.", u"Das gespeicherte Spiel konnte nicht gelesen werden und wurde zurückgesetzt.", u"Het opgeslagen spel kon niet worden gelezen en is opnieuw ingesteld.", u"La partida guardada no se pudo leer y se ha restablecido.", u"O jogo guardado não pôde ser lido e foi reiniciado.", u"Non è stato possibile leggere la partita salvata, che è stata azzerata."}},
    {"texteErreurSkin", &TextesLangue::texteErreurSkin, {u"Ce skin n'a pas pu être chargé : le skin par défaut le remplace.", u"This skin could not be loaded: the default skin replaces it.", u"Dieser Skin konnte nicht geladen werden: der Standard-Skin ersetzt ihn.", u"Deze skin kon niet worden geladen: de standaardskin vervangt hem.", u"No se pudo cargar este skin: el skin predeterminado lo sustituye.", u"Não foi possível carregar este skin: o skin predefinido substitui-o.", u"Impossibile caricare questo skin: lo skin predefinito lo sostituisce."}},
    {"texteMailScore", &TextesLangue::texteMailScore, {u" %0D%0AMon score (crypté) : ", u" %0D%0AMy score (encrypted) : ", u" %0D%0AMy score (encrypted) : ", u" %0D%0AMy score (encrypted) : ", u" %0D%0AMy score (encrypted) : ", u" %0D%0AMy score (encrypted) : ", u" %0D%0AMy score (encrypted) : "}},
    {"texteMailFin", &TextesLangue::texteMailFin, {u" %0D%0AMon site web : %0D%0ACommentaire : ", u" %0D%0AMy Web site : %0D%0AComment : ", u" %0D%0AMy Web site : %0D%0AComment : ", u" %0D%0AMy Web site : %0D%0AComment : ", u" %0D%0AMy Web site : %0D%0AComment : ", u" %0D%0AMy Web site : %0D%0AComment : ", u" %0D%0AMy Web site : %0D%0AComment : "}},
};
// clang-format on

TEST(Textes, EveryControlInEveryLanguage) {
    for (const Controle& c : Controles) {
        for (int langue = 1; langue <= 7; ++langue) {
            const QString attendu = QStringView(c.attendu[langue - 1]).toString();
            EXPECT_EQ(textesLangue(langue).*c.champ, attendu) << c.nom << ", language " << langue;
        }
    }
}

TEST(Textes, NonAsciiCharactersAreTheRightCodePoints) {
    // The bullet is U+2022 (not the code page's byte 149 = U+0095) and é is one U+00E9.
    const QString pause = textesLangue(1).lienPause;
    EXPECT_EQ(pause, u"Pause|On "_s + QChar(0x2022) + u" Entr"_s + QChar(0xE9) + u"e"_s);
}

TEST(Textes, LienSonFollowsTheSoundSwitch) {
    EXPECT_EQ(textesLangue(1).lienSon(true), u"Son|On • F3");
    EXPECT_EQ(textesLangue(1).lienSon(false), u"Son|Off • F3");
    EXPECT_EQ(textesLangue(3).lienSon(true), u"Ton|On • F3");
    EXPECT_EQ(textesLangue(3).lienSon(false), u"Ton|Off • F3");
}

TEST(Textes, TheFrenchSendTextKeepsItsThreeLines) {
    const QString origine = QStringView(LienSaisieRecordEnvoyerTxtFrancais).toString();
    EXPECT_EQ(origine.split(QChar(u'\r')),
              QStringList(
                  {u"(envoi par mail"_s, u"pour apparaître dans le"_s, u"tableau des records)"_s}));
    EXPECT_EQ(textesLangue(1).lienSaisieRecordEnvoyerTxt, QString(origine).replace(u'\r', u'\n'));
}

TEST(Textes, ALanguageOutOfRangeGivesEmptyTexts) {
    for (int langue : {0, 8, -1}) {
        const TextesLangue& t = textesLangue(langue);
        EXPECT_TRUE(t.lienNouveauJeu.isEmpty()) << langue;
        EXPECT_TRUE(texteMailIntro(langue, u"https://a.example.net/"_s).isEmpty()) << langue;
        EXPECT_TRUE(t.labelAide1.isEmpty()) << langue;
    }
}

enum class EtatEssai { Aucun, Pause, Perdu };

TEST(Textes, MessagesByStateAndLanguage) {
    struct Cas {
        int etat, langue;
        const char16_t* attendu;
    };
    const Cas cas[] = {
        {MessagePause, 1, u"Pause"},  {MessagePerdu, 1, u"Perdu!"},
        {MessagePause, 2, u"Paused"}, {MessagePerdu, 2, u"Game over!"},
        {MessagePause, 3, u"Pause"},  {MessagePerdu, 3, u"Spiel rüber!"},
        {MessagePause, 4, u"Pause"},  {MessagePerdu, 4, u"Spel over!"},
        {MessagePause, 5, u"Pausa"},  {MessagePerdu, 5, u"Juego encima!"},
        {MessagePause, 6, u"Pausa"},  {MessagePerdu, 6, u"Jogo sobre!"},
        {MessagePause, 7, u"Pausa"},  {MessagePerdu, 7, u"Gioco sopra!"},
        {MessageAucun, 1, u""},       {3, 1, u""},
        {MessagePause, 0, u""},       {MessagePerdu, 8, u""},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(texteMessage(c.etat, c.langue), QStringView(c.attendu).toString())
            << "state " << c.etat << ", language " << c.langue;

    EXPECT_EQ(texteMessage(EtatEssai::Perdu, 2), u"Game over!");
    EXPECT_EQ(texteMessage(EtatEssai::Aucun, 2), u"");
}

TEST(Textes, RemovingLineBreaksTakesEveryBreakWhateverItsCase) {
    EXPECT_EQ(retirerSautsLigneMail(u"a%0d%0Ab%0D%0ac%0D%0A"_s), u"abc");
    EXPECT_EQ(textesMail(1, true, {}).score, u" Mon score (crypté) : ");
    EXPECT_EQ(textesMail(1, false, {}).score, u" %0D%0AMon score (crypté) : ");
    EXPECT_FALSE(textesMail(2, true, u"https://a.example.net/x"_s)
                     .intro.contains(u"%0D%0A"_s, Qt::CaseInsensitive));
}

// The intro names the hall-of-fame page without its scheme; without a page the sentence ends at
// the hall of fame.
TEST(Textes, MailIntroNamesTheHallOfFamePageWhenThereIsOne) {
    const QString page = u"https://scores.example.net/joyfall2"_s;
    EXPECT_EQ(
        texteMailIntro(1, page),
        u"Bonjour. %0D%0A%0D%0AJ'ai réalisé mon nouveau record personnel à Joyfall2. %0D%0AMerci de m'inscrire dans le tableau des records sur scores.example.net/joyfall2 %0D%0A%0D%0AMon nom : "_s);
    EXPECT_EQ(
        texteMailIntro(1, {}),
        u"Bonjour. %0D%0A%0D%0AJ'ai réalisé mon nouveau record personnel à Joyfall2. %0D%0AMerci de m'inscrire dans le tableau des records %0D%0A%0D%0AMon nom : "_s);
    for (int langue = 2; langue <= 7; ++langue) {
        EXPECT_EQ(
            texteMailIntro(langue, page),
            u"Hello. %0D%0A%0D%0AI carried out my new personal record on Joyfall2. %0D%0AThank you to register me in the hall of fame on scores.example.net/joyfall2 %0D%0A%0D%0AMy name : "_s)
            << langue;
        EXPECT_EQ(
            texteMailIntro(langue, {}),
            u"Hello. %0D%0A%0D%0AI carried out my new personal record on Joyfall2. %0D%0AThank you to register me in the hall of fame %0D%0A%0D%0AMy name : "_s)
            << langue;
    }
    EXPECT_EQ(
        textesMail(2, true, {}).intro,
        u"Hello. I carried out my new personal record on Joyfall2. Thank you to register me in the hall of fame My name : "_s);
}

// Every text of the keys dialog and the hall-of-fame panel exists in every language, and each
// language has its own words (a language left in French or English shows).
TEST(Textes, KeysAndHallOfFameTextsInEveryLanguage) {
    const auto champs = [](const TextesProfil& t) {
        return QStringList{t.titreTouches,      t.actions[0],  t.actions[1],
                           t.actions[2],        t.actions[3],  t.appuyezTouche,
                           t.toucheReservee,    t.touchePrise, t.flechesToujours,
                           t.parDefaut,         t.annuler,     t.titreHallOfFame,
                           t.niveauDate,        t.formatDate,  t.aucunePartie,
                           t.lienHallOfFameWeb, t.lienFermer};
    };
    QStringList vus;
    for (int langue = 1; langue <= 7; ++langue) {
        const TextesProfil& t = textesProfil(langue);
        for (const QString& c : champs(t)) EXPECT_FALSE(c.isEmpty()) << langue;
        EXPECT_TRUE(t.touchePrise.contains(u"%1"_s)) << langue;
        EXPECT_TRUE(t.niveauDate.contains(u"%1"_s) && t.niveauDate.contains(u"%2"_s)) << langue;
        EXPECT_TRUE(t.titreTouches.endsWith(u" • F6"_s)) << langue;
        EXPECT_TRUE(t.lienFermer.endsWith(u" • F5"_s)) << langue;
        EXPECT_FALSE(vus.contains(t.toucheReservee)) << langue;
        EXPECT_FALSE(vus.contains(t.aucunePartie)) << langue;
        vus << t.toucheReservee << t.aucunePartie;
    }
    EXPECT_EQ(textesProfil(0).titreTouches, textesProfil(1).titreTouches);
}

} // namespace
