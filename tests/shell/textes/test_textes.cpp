// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the translated texts: every caption and table entry per language as the catalogues
// give it, messages, mail texts.
#include "shell/textes/Textes.h"
#include "shell/textes/TextesAide.h"
#include "shell/textes/TextesProfil.h"
#include "tests/shell/textes/ImpressionQString.h"

#include <array>
#include <gtest/gtest.h>
#include <QStringList>

using namespace joyfall;
using namespace Qt::StringLiterals;

namespace {

// Compares the texts handed out per language with tables of expected strings, one row per text and
// one column per language. Languages are numbered from 1, so language n is found in column n - 1
// of a row. Three tables cover textesLangue, textesProfil and textesAide, and each has a test that
// walks all its rows in all languages. The remaining tests cover what a table cannot show: exact
// code points, the choice of a text by sound switch or game state, the mail introduction, and
// language numbers out of range. The tables are constant and the tests share nothing else, so
// their order does not matter.
struct Controle {
    // Printed when a comparison fails, since a member pointer has no readable name of its own.
    // Nothing ties it to champ, so a copied row needs both changed.
    const char* nom;
    // A pointer to a member, not to a string: it says which field to read, and the test applies it
    // to the texts of each language in turn.
    QString TextesLangue::*champ;
    // A row with too many texts does not compile, but a row with too few does: the missing places
    // become null pointers, which QStringView turns into an empty string. A new language therefore
    // needs a new column in each row of the three tables, or the comparison fails for that
    // language.
    std::array<const char16_t*, NombreLangues> attendu; // in the order of Langues.h
};

// What the catalogues give each control, as a reviewer fluent in the language reads it. French
// puts a narrow no-break space (U+202F) before "!" and "?", a no-break space (U+00A0) before ":".
// clang-format off
const Controle Controles[] = {
    {"labelAide1", &TextesLangue::labelAide1, {u"Supprimez tous les smileys en formant des rangées de 4 couleurs identiques\u202f!", u"Clear every smiley by lining up 4 of the same color!", u"Entfernen Sie alle Smileys, indem Sie Reihen aus 4 gleichen Farben bilden!", u"Verwijder alle smileys door 4 gelijke kleuren op een rij te zetten!", u"¡Elimina todos los smileys formando líneas de 4 colores iguales!", u"Elimine todos os smileys com linhas de 4 cores iguais!", u"Elimina tutti gli smiley formando file di 4 colori uguali!"}},
    {"labelNiveau", &TextesLangue::labelNiveau, {u"NIVEAU", u"LEVEL", u"LEVEL", u"NIVEAU", u"NIVEL", u"NÍVEL", u"LIVELLO"}},
    {"labelSmileys", &TextesLangue::labelSmileys, {u"SMILEYS", u"SMILEYS", u"SMILEYS", u"SMILEYS", u"SMILEYS", u"SMILEYS", u"SMILEY"}},
    {"labelRecord", &TextesLangue::labelRecord, {u"Record", u"High score", u"Rekord", u"Record", u"Récord", u"Recorde", u"Record"}},
    {"lienNouveauJeu", &TextesLangue::lienNouveauJeu, {u"Nouvelle partie • F2", u"New game • F2", u"Neues Spiel • F2", u"Nieuw spel • F2", u"Nueva partida • F2", u"Novo jogo • F2", u"Nuova partita • F2"}},
    {"lienSonOn", &TextesLangue::lienSonOn, {u"Son|On • F3", u"Sound|On • F3", u"Ton|An • F3", u"Geluid|Aan • F3", u"Sonido|Sí • F3", u"Som|Ligado • F3", u"Audio|Sì • F3"}},
    {"lienSonOff", &TextesLangue::lienSonOff, {u"Son|Off • F3", u"Sound|Off • F3", u"Ton|Aus • F3", u"Geluid|Uit • F3", u"Sonido|No • F3", u"Som|Desligado • F3", u"Audio|No • F3"}},
    {"lienSkin", &TextesLangue::lienSkin, {u"Skin • F4", u"Skin • F4", u"Skin • F4", u"Skin • F4", u"Skin • F4", u"Skin • F4", u"Skin • F4"}},
    {"lienHallOfFame", &TextesLangue::lienHallOfFame, {u"Records • F5", u"Hall of Fame • F5", u"Bestenliste • F5", u"Topscores • F5", u"Récords • F5", u"Recordes • F5", u"Record • F5"}},
    {"lienPause", &TextesLangue::lienPause, {u"Pause|On • Entrée", u"Pause|On • Enter", u"Pause|An • Enter", u"Pauze|Aan • Enter", u"Pausa|Sí • Intro", u"Pausa|Ativa • Enter", u"Pausa|Sì • Invio"}},
    {"lienPanic", &TextesLangue::lienPanic, {u"Panique • Échap", u"Panic • Esc", u"Panik • Esc", u"Paniek • Esc", u"Pánico • Esc", u"Pânico • Esc", u"Panico • Esc"}},
    {"menuPopupPanicRestaurer", &TextesLangue::menuPopupPanicRestaurer, {u"Retour au jeu", u"Back to game", u"Zurück zum Spiel", u"Terug naar het spel", u"Volver al juego", u"Voltar ao jogo", u"Torna al gioco"}},
    {"menuPopupQuitter", &TextesLangue::menuPopupQuitter, {u"Quitter", u"Quit", u"Beenden", u"Afsluiten", u"Salir", u"Sair", u"Esci"}},
    {"labelSaisieRecord1", &TextesLangue::labelSaisieRecord1, {u"Félicitations\u202f!", u"Congratulations!", u"Glückwunsch!", u"Gefeliciteerd!", u"¡Enhorabuena!", u"Parabéns!", u"Complimenti!"}},
    {"labelSaisieRecord2", &TextesLangue::labelSaisieRecord2, {u"Vous venez de battre le précédent record\u202f!", u"You just beat the previous record!", u"Sie haben den bisherigen Rekord gebrochen!", u"Je hebt het vorige record verbroken!", u"¡Acabas de batir el récord anterior!", u"Acabou de bater o recorde anterior!", u"Hai appena battuto il record precedente!"}},
    {"lienSaisieRecordEnvoyer", &TextesLangue::lienSaisieRecordEnvoyer, {u":: Envoyer score ::", u":: Send score ::", u":: Punktzahl senden ::", u":: Score versturen ::", u":: Enviar puntuación ::", u":: Enviar pontuação ::", u":: Invia punteggio ::"}},
    {"lienSaisieRecordEnvoyerTxt", &TextesLangue::lienSaisieRecordEnvoyerTxt, {u"(envoi par mail\npour apparaître dans le\ntableau des records)", u"(by e-mail, to appear in the hall of fame)", u"(per E-Mail, um in die Bestenliste zu kommen)", u"(per e-mail, om in de topscores te komen)", u"(por correo, para aparecer en la tabla de récords)", u"(por e-mail, para entrar no quadro de honra)", u"(via e-mail, per entrare nell'albo d'oro)"}},
    {"texteVotreNom", &TextesLangue::texteVotreNom, {u"Votre nom", u"Your name", u"Ihr Name", u"Je naam", u"Tu nombre", u"O seu nome", u"Il tuo nome"}},
    {"texteAbandon", &TextesLangue::texteAbandon, {u"Voulez-vous abandonner la partie en cours\u202f?", u"Do you want to abandon the game in progress?", u"Möchten Sie das laufende Spiel abbrechen?", u"Wil je het huidige spel opgeven?", u"¿Quieres abandonar la partida en curso?", u"Deseja abandonar o jogo em curso?", u"Vuoi abbandonare la partita in corso?"}},
    {"texteNiveauDepart", &TextesLangue::texteNiveauDepart, {u"À quel niveau souhaitez-vous démarrer\u202f?", u"Which level do you want to start at?", u"Auf welchem Level möchten Sie beginnen?", u"Op welk niveau wil je beginnen?", u"¿En qué nivel quieres empezar?", u"Em que nível deseja começar?", u"Da quale livello vuoi iniziare?"}},
    {"texteErreurRegistre", &TextesLangue::texteErreurRegistre, {u"La partie sauvegardée n'a pas pu être lue et a été remise à zéro.", u"The saved game could not be read and has been reset.", u"Das gespeicherte Spiel konnte nicht gelesen werden und wurde zurückgesetzt.", u"Het opgeslagen spel kon niet worden gelezen en is gewist.", u"No se pudo leer la partida guardada y se ha borrado.", u"Não foi possível ler o jogo guardado, que foi apagado.", u"Non è stato possibile leggere la partita salvata, che è stata azzerata."}},
    {"texteErreurSkin", &TextesLangue::texteErreurSkin, {u"Ce skin n'a pas pu être chargé\u00a0: le skin par défaut le remplace.", u"This skin could not be loaded; the default skin is used instead.", u"Dieser Skin konnte nicht geladen werden; stattdessen wird der Standard-Skin verwendet.", u"Deze skin kon niet worden geladen; in plaats daarvan wordt de standaardskin gebruikt.", u"No se pudo cargar esta skin; se usa la predeterminada en su lugar.", u"Não foi possível carregar esta skin; é usada a predefinida.", u"Impossibile caricare questa skin: al suo posto viene usata quella predefinita."}},
    {"annuler", &TextesLangue::annuler, {u"Annuler", u"Cancel", u"Abbrechen", u"Annuleren", u"Cancelar", u"Cancelar", u"Annulla"}},
    {"lienAide", &TextesLangue::lienAide, {u"Aide • F7", u"Help • F7", u"Hilfe • F7", u"Help • F7", u"Ayuda • F7", u"Ajuda • F7", u"Aiuto • F7"}},
    {"mailImpossible", &TextesLangue::mailImpossible, {u"Aucun logiciel de messagerie n'a pu être ouvert. Copiez ce message et envoyez-le vous-même par e-mail.", u"No mail program could be opened. Copy this message and send it by e-mail yourself.", u"Es konnte kein E-Mail-Programm geöffnet werden. Kopieren Sie diese Nachricht und senden Sie sie selbst per E-Mail.", u"Er kon geen e-mailprogramma worden geopend. Kopieer dit bericht en stuur het zelf per e-mail.", u"No se pudo abrir ningún programa de correo. Copia este mensaje y envíalo tú mismo por correo electrónico.", u"Não foi possível abrir um programa de e-mail. Copie esta mensagem e envie-a por e-mail.", u"Non è stato possibile aprire un programma di posta. Copia questo messaggio e invialo tu via e-mail."}},
    {"mailDestinataire", &TextesLangue::mailDestinataire, {u"À\u00a0: %1", u"To: %1", u"An: %1", u"Aan: %1", u"Para: %1", u"Para: %1", u"A: %1"}},
    {"mailSujet", &TextesLangue::mailSujet, {u"Objet\u00a0: %1", u"Subject: %1", u"Betreff: %1", u"Onderwerp: %1", u"Asunto: %1", u"Assunto: %1", u"Oggetto: %1"}},
    {"copier", &TextesLangue::copier, {u"Copier", u"Copy", u"Kopieren", u"Kopiëren", u"Copiar", u"Copiar", u"Copia"}},
    {"messagePause", &TextesLangue::messagePause, {u"Pause", u"Paused", u"Pause", u"Pauze", u"Pausa", u"Pausa", u"Pausa"}},
    {"messagePerdu", &TextesLangue::messagePerdu, {u"Perdu\u202f!", u"Game over!", u"Verloren!", u"Verloren!", u"¡Has perdido!", u"Perdeu!", u"Hai perso!"}},
};
// clang-format on

TEST(Textes, EveryControlInEveryLanguage) {
    // A field is checked only if it has a row in the table, so a text added to TextesLangue needs
    // its own row here. The expectations are non-fatal, and one run shows every wrong text.
    for (const Controle& c : Controles) {
        for (int langue = PremiereLangue; langue <= DerniereLangue; ++langue) {
            // Language numbers start at 1 and array indexes at 0. For labelNiveau in language 7,
            // attendu[6] is "LIVELLO".
            const QString attendu = QStringView(c.attendu[langue - 1]).toString();
            // The member access with "." binds tighter than ".*", so this reads the field c.champ
            // designates in the texts of that language. The PrintTo overload of the included
            // header makes both strings readable in a failure.
            EXPECT_EQ(textesLangue(langue).*c.champ, attendu) << c.nom << ", language " << langue;
        }
    }
}

// Spells two characters by number instead of typing them. A table and a catalogue damaged by the
// same wrong encoding would still agree with each other, and only a comparison with numeric code
// points would reveal it.
TEST(Textes, NonAsciiCharactersAreTheRightCodePoints) {
    // The bullet is U+2022 (not the code page's byte 149 = U+0095) and é is one U+00E9.
    const QString pause = textesLangue(1).lienPause;
    // QString compares code units, so an "e" followed by a combining accent would fail although it
    // looks the same on screen. The typed parts around the two QChar values are plain ASCII and do
    // not depend on the encoding of the source.
    EXPECT_EQ(pause, u"Pause|On "_s + QChar(0x2022) + u" Entr"_s + QChar(0xE9) + u"e"_s);
}

// The function has to choose between the two captions that the table lists as lienSonOn and
// lienSonOff. Trying both positions in two languages catches a choice that ignores the switch as
// well as one that ignores the language.
TEST(Textes, LienSonFollowsTheSoundSwitch) {
    EXPECT_EQ(textesLangue(1).lienSon(true), u"Son|On • F3");
    // The caption names the current state of the sound, not what a click would do: false gives
    // "Off".
    EXPECT_EQ(textesLangue(1).lienSon(false), u"Son|Off • F3");
    EXPECT_EQ(textesLangue(3).lienSon(true), u"Ton|An • F3");
    // German has its own words for the states, "An" and "Aus", so the on/off part belongs to the
    // translated caption and is not added afterwards.
    EXPECT_EQ(textesLangue(3).lienSon(false), u"Ton|Aus • F3");
}

// textesLangue does not fall back to a default language: a number outside the range gives a set of
// empty texts, and the call stays valid. This differs from textesProfil and textesAide, which
// answer with the first language's texts.
TEST(Textes, ALanguageOutOfRangeGivesEmptyTexts) {
    // The values lie just below the first language, just past the last one and below zero. With
    // the seven columns of the tables, DerniereLangue + 1 is 8.
    for (int langue : {0, DerniereLangue + 1, -1}) {
        const TextesLangue& t = textesLangue(langue);
        EXPECT_TRUE(t.lienNouveauJeu.isEmpty()) << langue;
        // A page is passed on purpose: the introduction must be empty as a whole, not a sentence
        // cut down to the address.
        EXPECT_TRUE(texteMailIntro(langue, u"https://a.example.net/"_s).isEmpty()) << langue;
        EXPECT_TRUE(t.labelAide1.isEmpty()) << langue;
    }
}

// An enum of the test's own, to show that texteMessage takes a state of a type it does not know
// beforehand, besides the plain numbers used in the loop. The enumerators count from zero: Aucun
// is 0, Pause 1 and Perdu 2. Keep their names and order, as a template that accepts them can
// depend on either.
enum class EtatEssai { Aucun, Pause, Perdu };

// Checks which text is chosen for a state, not its wording: the expected value comes from
// textesLangue, whose texts are compared word for word in the table test. The two literals at the
// end keep the check from resting on textesLangue alone.
TEST(Textes, MessagesByStateAndLanguage) {
    for (int langue = PremiereLangue; langue <= DerniereLangue; ++langue) {
        EXPECT_EQ(texteMessage(MessagePause, langue), textesLangue(langue).messagePause) << langue;
        EXPECT_EQ(texteMessage(MessagePerdu, langue), textesLangue(langue).messagePerdu) << langue;
        // A game with nothing to announce gives an empty string, in each language.
        EXPECT_EQ(texteMessage(MessageAucun, langue), u"") << langue;
        // 3 is a state without a message, and it gives an empty text rather than the nearest known
        // message.
        EXPECT_EQ(texteMessage(3, langue), u"") << langue;
    }
    // A valid state does not make up for a bad language. Both ends of the range are tried, 0 here
    // and one past the last language below, and each gives an empty text.
    EXPECT_EQ(texteMessage(MessagePause, 0), u"");
    EXPECT_EQ(texteMessage(MessagePerdu, DerniereLangue + 1), u"");
    // The second column of the messagePerdu row, written out: the enum value has to lead to the
    // same text as MessagePerdu does.
    EXPECT_EQ(texteMessage(EtatEssai::Perdu, 2), u"Game over!");
    // The enum's empty state is checked too, so a conversion that gave a message for any enum
    // value would fail.
    EXPECT_EQ(texteMessage(EtatEssai::Aucun, 2), u"");
}

// The intro names the hall-of-fame page without its scheme; without a page the sentence ends at
// the hall of fame.
TEST(Textes, MailIntroNamesTheHallOfFamePageWhenThereIsOne) {
    const QString page = u"https://scores.example.net/joyfall2"_s;
    // The line breaks are already escaped as %0D%0A, while accents, apostrophes and spaces are
    // still plain. Whoever builds the mail address from this text must escape the rest and leave
    // those sequences alone: escaping them again would turn "%0D" into "%250D", and the mail would
    // show the codes instead of new lines.
    EXPECT_EQ(
        texteMailIntro(1, page),
        u"Bonjour. %0D%0A%0D%0AJ'ai réalisé mon nouveau record personnel à Joyfall2. %0D%0AMerci de m'inscrire dans le tableau des records sur scores.example.net/joyfall2 %0D%0A%0D%0AMon nom : "_s);
    // The word "sur" disappears together with the page, and a single space is left before the line
    // break. Removing only the address would leave the sentence hanging on its preposition.
    EXPECT_EQ(
        texteMailIntro(1, {}),
        u"Bonjour. %0D%0A%0D%0AJ'ai réalisé mon nouveau record personnel à Joyfall2. %0D%0AMerci de m'inscrire dans le tableau des records %0D%0A%0D%0AMon nom : "_s);
    // Only language 1 has a French introduction; each language from 2 on gets the same English
    // one, whatever the language of its captions. A language given its own mail text would have to
    // leave this loop.
    for (int langue = 2; langue <= DerniereLangue; ++langue) {
        // The exact string matters up to its last space, because the player's name is appended
        // directly after "My name : ". Without that space the name would stick to the colon.
        EXPECT_EQ(
            texteMailIntro(langue, page),
            u"Hello. %0D%0A%0D%0AI have set a new personal record in Joyfall2. %0D%0APlease add me to the hall of fame on scores.example.net/joyfall2 %0D%0A%0D%0AMy name : "_s)
            << langue;
        // In English it is "on" that goes away with the page, so the sentence ends at "hall of
        // fame", followed by one space and the line breaks.
        EXPECT_EQ(
            texteMailIntro(langue, {}),
            u"Hello. %0D%0A%0D%0AI have set a new personal record in Joyfall2. %0D%0APlease add me to the hall of fame %0D%0A%0D%0AMy name : "_s)
            << langue;
    }
}

// Works like Controle, except that the text is reached through a function. Some rows check
// elements of the array t.actions, and a pointer to a QString member cannot designate one element
// of an array member.
struct ControleProfil {
    // For the array rows the index is part of the label, as in "actions[2]", so a failure tells
    // which of the actions is wrong.
    const char* nom;
    // Each row supplies a lambda, which converts to this plain function pointer only because it
    // captures nothing. It returns a copy of the text, so the result does not depend on how long
    // the TextesProfil object lives.
    QString (*champ)(const TextesProfil&);
    // Same column order as in Controle, with language 1 first. In the "actions[0]" row, columns 2
    // and 3 both hold "Links": German and Dutch share the word, so it is not a copying slip.
    std::array<const char16_t*, NombreLangues> attendu;
};

// The keys dialog's and the hall-of-fame panel's texts, as the catalogues give them.
// clang-format off
const ControleProfil ControlesProfil[] = {
    {"titreTouches", [](const TextesProfil& t) { return t.titreTouches; }, {u"Touches • F6", u"Keys • F6", u"Tasten • F6", u"Toetsen • F6", u"Teclas • F6", u"Teclas • F6", u"Tasti • F6"}},
    {"actions[0]", [](const TextesProfil& t) { return t.actions[0]; }, {u"Gauche", u"Left", u"Links", u"Links", u"Izquierda", u"Esquerda", u"Sinistra"}},
    {"actions[1]", [](const TextesProfil& t) { return t.actions[1]; }, {u"Droite", u"Right", u"Rechts", u"Rechts", u"Derecha", u"Direita", u"Destra"}},
    {"actions[2]", [](const TextesProfil& t) { return t.actions[2]; }, {u"Rotation", u"Rotate", u"Drehen", u"Draaien", u"Girar", u"Rodar", u"Rotazione"}},
    {"actions[3]", [](const TextesProfil& t) { return t.actions[3]; }, {u"Descente", u"Down", u"Nach unten", u"Omlaag", u"Bajar", u"Descer", u"Giù"}},
    {"appuyezTouche", [](const TextesProfil& t) { return t.appuyezTouche; }, {u"Appuyez sur une touche…", u"Press a key…", u"Taste drücken…", u"Druk op een toets…", u"Pulsa una tecla…", u"Prima uma tecla…", u"Premi un tasto…"}},
    {"toucheReservee", [](const TextesProfil& t) { return t.toucheReservee; }, {u"Cette touche est réservée au jeu.", u"This key is reserved by the game.", u"Diese Taste ist für das Spiel reserviert.", u"Deze toets is gereserveerd voor het spel.", u"Esta tecla está reservada para el juego.", u"Esta tecla está reservada ao jogo.", u"Questo tasto è riservato al gioco."}},
    {"touchePrise", [](const TextesProfil& t) { return t.touchePrise; }, {u"Cette touche est déjà utilisée\u00a0: %1.", u"This key is already used: %1.", u"Diese Taste ist bereits belegt: %1.", u"Deze toets is al in gebruik: %1.", u"Esta tecla ya está en uso: %1.", u"Esta tecla já está em uso: %1.", u"Questo tasto è già in uso: %1."}},
    {"flechesToujours", [](const TextesProfil& t) { return t.flechesToujours; }, {u"Les flèches et le pavé numérique fonctionnent toujours.", u"The arrow keys and the numeric keypad always work.", u"Pfeiltasten und Ziffernblock funktionieren immer.", u"De pijltjestoetsen en het numerieke toetsenblok werken altijd.", u"Las teclas de flecha y el teclado numérico siempre funcionan.", u"As teclas de seta e o teclado numérico funcionam sempre.", u"I tasti freccia e il tastierino numerico funzionano sempre."}},
    {"parDefaut", [](const TextesProfil& t) { return t.parDefaut; }, {u"Par défaut", u"Defaults", u"Standard", u"Standaard", u"Predeterminadas", u"Predefinições", u"Predefiniti"}},
    {"annuler", [](const TextesProfil& t) { return t.annuler; }, {u"Annuler", u"Cancel", u"Abbrechen", u"Annuleren", u"Cancelar", u"Cancelar", u"Annulla"}},
    {"titreHallOfFame", [](const TextesProfil& t) { return t.titreHallOfFame; }, {u"Tableau des records", u"Hall of Fame", u"Bestenliste", u"Topscores", u"Tabla de récords", u"Quadro de honra", u"Albo d'oro"}},
    {"niveauDate", [](const TextesProfil& t) { return t.niveauDate; }, {u"niveau %1 · %2", u"level %1 · %2", u"Level %1 · %2", u"niveau %1 · %2", u"nivel %1 · %2", u"nível %1 · %2", u"livello %1 · %2"}},
    {"aucunePartie", [](const TextesProfil& t) { return t.aucunePartie; }, {u"Aucune partie pour l'instant", u"No games yet", u"Noch keine Spiele", u"Nog geen spellen", u"Aún no hay partidas", u"Ainda não há jogos", u"Nessuna partita per ora"}},
    {"lienHallOfFameWeb", [](const TextesProfil& t) { return t.lienHallOfFameWeb; }, {u"Records en ligne", u"Online hall of fame", u"Bestenliste online", u"Topscores online", u"Récords en línea", u"Recordes online", u"Record online"}},
    {"lienFermer", [](const TextesProfil& t) { return t.lienFermer; }, {u"Fermer • F5", u"Close • F5", u"Schließen • F5", u"Sluiten • F5", u"Cerrar • F5", u"Fechar • F5", u"Chiudi • F5"}},
    {"rejeuVitesse", [](const TextesProfil& t) { return t.rejeuVitesse; }, {u"Rejeu ×%1 · Échap", u"Replay ×%1 · Esc", u"Replay ×%1 · Esc", u"Herhaling ×%1 · Esc", u"Repetición ×%1 · Esc", u"Repetição ×%1 · Esc", u"Replay ×%1 · Esc"}},
    {"rejeuPause", [](const TextesProfil& t) { return t.rejeuPause; }, {u"Rejeu en pause", u"Replay paused", u"Replay pausiert", u"Herhaling gepauzeerd", u"Repetición en pausa", u"Repetição em pausa", u"Replay in pausa"}},
    {"rejeuFini", [](const TextesProfil& t) { return t.rejeuFini; }, {u"Rejeu terminé · Échap", u"Replay over · Esc", u"Replay beendet · Esc", u"Einde herhaling · Esc", u"Fin de repetición · Esc", u"Fim da repetição · Esc", u"Replay finito · Esc"}},
    {"sansRejeu", [](const TextesProfil& t) { return t.sansRejeu; }, {u"Pas de rejeu pour cette partie", u"No replay of this game", u"Keine Aufzeichnung vorhanden", u"Geen opname van dit spel", u"No hay repetición de esta partida", u"Não há repetição deste jogo", u"Nessun replay per questa partita"}},
    {"rejeuIllisible", [](const TextesProfil& t) { return t.rejeuIllisible; }, {u"Ce rejeu est illisible", u"This replay cannot be read", u"Aufzeichnung nicht lesbar", u"Deze opname is onleesbaar", u"No se puede leer esta repetición", u"Não é possível ler esta repetição", u"Questo replay non è leggibile"}},
};
// clang-format on

TEST(Textes, KeysAndHallOfFameTextsInEveryLanguage) {
    // Every row is called for every language, and the label with the language number pins down a
    // failure. A field of TextesProfil without a row is not covered.
    for (const ControleProfil& c : ControlesProfil)
        for (int langue = PremiereLangue; langue <= DerniereLangue; ++langue)
            EXPECT_EQ(c.champ(textesProfil(langue)), QStringView(c.attendu[langue - 1]).toString())
                << c.nom << ", language " << langue;
    // Any other number gets the first language's texts.
    EXPECT_EQ(textesProfil(0).titreTouches, textesProfil(1).titreTouches);
    // Past the last language the texts are those of language 1, here "Fermer • F5", where
    // textesLangue would give an empty string. The two checks use different numbers and different
    // fields, one on each side of the range.
    EXPECT_EQ(textesProfil(DerniereLangue + 1).lienFermer, textesProfil(1).lienFermer);
}

// The help panel's and the hint's texts as the catalogues give them.
// clang-format off
const struct {
    // Serves only the failure message, as in the other tables. The struct itself has no name
    // because this single array is its only use, which is why the test below takes the rows with
    // auto.
    const char* nom;
    // Member pointers are enough here, since each help text in the table is a plain QString field
    // and none is an array element.
    QString TextesAide::*champ;
    // The expected texts hold the special characters exactly, such as the no-break space before
    // the French colons and the line feed between the two sentences of "but". A text that differs
    // only in one of them fails.
    std::array<const char16_t*, NombreLangues> attendu;
} ControlesAide[] = {
    {"indiceDemarrer", &TextesAide::indiceDemarrer, {u"Appuyez sur une touche pour jouer", u"Press any key to start", u"Beliebige Taste zum Starten", u"Druk op een toets om te starten", u"Pulsa una tecla para empezar", u"Prima uma tecla para começar", u"Premi un tasto per iniziare"}},
    {"indiceTouches", &TextesAide::indiceTouches, {u"F1\u00a0: menu · F7\u00a0: aide", u"F1: menu · F7: help", u"F1: Menü · F7: Hilfe", u"F1: menu · F7: help", u"F1: menú · F7: ayuda", u"F1: menu · F7: ajuda", u"F1: menu · F7: aiuto"}},
    {"titre", &TextesAide::titre, {u"Comment jouer", u"How to play", u"Spielanleitung", u"Zo speel je", u"Cómo jugar", u"Como jogar", u"Come si gioca"}},
    {"but", &TextesAide::but, {u"Alignez 4 cases d'une même couleur, en ligne, en colonne ou en diagonale, pour les effacer.\nEffacez tous les smileys pour finir le niveau.", u"Line up 4 of one color across, down or diagonally to clear them.\nClear every smiley to finish the level.", u"Reihen Sie 4 Felder einer Farbe waagrecht, senkrecht oder diagonal auf, um sie aufzulösen.\nEntfernen Sie alle Smileys, um das Level zu schaffen.", u"Zet 4 vakjes van één kleur op een rij, horizontaal, verticaal of diagonaal, om ze weg te spelen.\nVerwijder alle smileys om het niveau te halen.", u"Alinea 4 casillas de un color en horizontal, vertical o diagonal para eliminarlas.\nElimina todos los smileys para superar el nivel.", u"Alinhe 4 casas da mesma cor na horizontal, vertical ou diagonal para as eliminar.\nElimine todos os smileys para passar o nível.", u"Allinea 4 caselle dello stesso colore in orizzontale, verticale o diagonale per eliminarle.\nElimina tutti gli smiley per superare il livello."}},
    {"deplacer", &TextesAide::deplacer, {u"Déplacer", u"Move", u"Bewegen", u"Verplaatsen", u"Mover", u"Mover", u"Sposta"}},
    {"tourner", &TextesAide::tourner, {u"Tourner", u"Rotate", u"Drehen", u"Draaien", u"Girar", u"Rodar", u"Ruota"}},
    {"descendre", &TextesAide::descendre, {u"Descendre", u"Drop", u"Fallen lassen", u"Laten vallen", u"Bajar", u"Descer", u"Fai cadere"}},
    {"pauseMenu", &TextesAide::pauseMenu, {u"Pause, menu", u"Pause, menu", u"Pause, Menü", u"Pauze, menu", u"Pausa, menú", u"Pausa, menu", u"Pausa, menu"}},
    {"nouvellePartie", &TextesAide::nouvellePartie, {u"Nouvelle partie", u"New game", u"Neues Spiel", u"Nieuw spel", u"Nueva partida", u"Novo jogo", u"Nuova partita"}},
    {"son", &TextesAide::son, {u"Son on/off", u"Sound on/off", u"Ton an/aus", u"Geluid aan/uit", u"Sonido sí/no", u"Som on/off", u"Audio sì/no"}},
    {"skin", &TextesAide::skin, {u"Skin", u"Skin", u"Skin", u"Skin", u"Skin", u"Skin", u"Skin"}},
    {"hallOfFame", &TextesAide::hallOfFame, {u"Records", u"Hall of fame", u"Bestenliste", u"Topscores", u"Récords", u"Recordes", u"Albo d'oro"}},
    {"touches", &TextesAide::touches, {u"Vos touches", u"Your keys", u"Eigene Tasten", u"Je toetsen", u"Tus teclas", u"As suas teclas", u"I tuoi tasti"}},
    {"aide", &TextesAide::aide, {u"Aide", u"Help", u"Hilfe", u"Help", u"Ayuda", u"Ajuda", u"Aiuto"}},
    {"panique", &TextesAide::panique, {u"Cacher le jeu", u"Hide the game", u"Spiel verstecken", u"Spel verbergen", u"Ocultar el juego", u"Esconder o jogo", u"Nascondi il gioco"}},
    {"zoom", &TextesAide::zoom, {u"Zoom", u"Zoom", u"Zoom", u"Zoomen", u"Zoom", u"Zoom", u"Zoom"}},
    {"toucheEntree", &TextesAide::toucheEntree, {u"Entrée", u"Enter", u"Enter", u"Enter", u"Intro", u"Enter", u"Invio"}},
    {"toucheEchap", &TextesAide::toucheEchap, {u"Échap", u"Esc", u"Esc", u"Esc", u"Esc", u"Esc", u"Esc"}},
    {"touchesZoom", &TextesAide::touchesZoom, {u"Ctrl +/−/0", u"Ctrl +/−/0", u"Strg +/−/0", u"Ctrl +/−/0", u"Ctrl +/−/0", u"Ctrl +/−/0", u"Ctrl +/−/0"}},
    {"manette", &TextesAide::manette, {u"Manette\u00a0: croix ou stick pour déplacer, A pour tourner, Start pour la pause.", u"Gamepad: d-pad or stick to move, A to rotate, Start to pause.", u"Gamepad: Steuerkreuz oder Stick zum Bewegen, A zum Drehen, Start für Pause.", u"Gamepad: d-pad of stick om te bewegen, A om te draaien, Start voor pauze.", u"Mando: cruceta o stick para mover, A para girar, Start para pausar.", u"Comando: direcional ou analógico para mover, A para rodar, Start para pausa.", u"Gamepad: croce o levetta per spostare, A per ruotare, Start per la pausa."}},
    {"lienFermer", &TextesAide::lienFermer, {u"Fermer • F7", u"Close • F7", u"Schließen • F7", u"Sluiten • F7", u"Cerrar • F7", u"Fechar • F7", u"Chiudi • F7"}},
};
// clang-format on

TEST(Textes, HelpTextsInEveryLanguage) {
    // The field is picked by member pointer, as for the controls. The check after the loop covers
    // number 0, which must give the first language's title, "Comment jouer", rather than an empty
    // one.
    for (const auto& c : ControlesAide)
        for (int langue = PremiereLangue; langue <= DerniereLangue; ++langue)
            EXPECT_EQ(textesAide(langue).*c.champ, QStringView(c.attendu[langue - 1]).toString())
                << c.nom << ", language " << langue;
    // Any other number gets the first language's texts.
    EXPECT_EQ(textesAide(0).titre, textesAide(1).titre);
}

} // namespace
