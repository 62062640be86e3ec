// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Tables of the keys dialog's and the hall-of-fame panel's texts.
#include "shell/textes/TextesProfil.h"

#include <QStringView>

namespace joyfall {

namespace {

// French, English, German, Dutch, Spanish, Portuguese, Italian.
using Rangee = std::array<const char16_t*, 7>;

constexpr Rangee TitreTouches = {u"Touches • F6", u"Keys • F6",   u"Tasten • F6", u"Toetsen • F6",
                                 u"Teclas • F6",  u"Teclas • F6", u"Tasti • F6"};
constexpr Rangee ActionGauche = {u"Gauche",    u"Left",     u"Links",   u"Links",
                                 u"Izquierda", u"Esquerda", u"Sinistra"};
constexpr Rangee ActionDroite = {u"Droite",  u"Right",   u"Rechts", u"Rechts",
                                 u"Derecha", u"Direita", u"Destra"};
constexpr Rangee ActionRotation = {u"Rotation", u"Rotate", u"Drehen", u"Draaien",
                                   u"Girar",    u"Rodar",  u"Ruotare"};
constexpr Rangee ActionDescente = {u"Descente", u"Down",   u"Runter", u"Omlaag",
                                   u"Bajar",    u"Descer", u"Giù"};
constexpr Rangee AppuyezTouche = {
    u"Appuyez sur une touche…", u"Press a key…",     u"Taste drücken…",  u"Druk op een toets…",
    u"Pulse una tecla…",        u"Prima uma tecla…", u"Premi un tasto…",
};
constexpr Rangee ToucheReservee = {
    u"Cette touche est réservée au jeu.",        u"This key is kept by the game.",
    u"Diese Taste ist dem Spiel vorbehalten.",   u"Deze toets is voor het spel gereserveerd.",
    u"Esta tecla está reservada para el juego.", u"Esta tecla está reservada ao jogo.",
    u"Questo tasto è riservato al gioco.",
};
constexpr Rangee TouchePrise = {
    u"Cette touche sert déjà : %1.",      u"This key is already used: %1.",
    u"Diese Taste ist schon belegt: %1.", u"Deze toets is al in gebruik: %1.",
    u"Esta tecla ya se usa: %1.",         u"Esta tecla já está em uso: %1.",
    u"Questo tasto è già usato: %1.",
};
constexpr Rangee FlechesToujours = {
    u"Les flèches et le pavé numérique marchent toujours.",
    u"The arrow keys and the numeric keypad always work.",
    u"Pfeiltasten und Ziffernblock funktionieren immer.",
    u"De pijltjestoetsen en het numerieke toetsenblok werken altijd.",
    u"Las flechas y el teclado numérico funcionan siempre.",
    u"As setas e o teclado numérico funcionam sempre.",
    u"Le frecce e il tastierino numerico funzionano sempre.",
};
constexpr Rangee ParDefaut = {u"Par défaut",      u"Defaults",      u"Standard",   u"Standaard",
                              u"Predeterminadas", u"Predefinições", u"Predefiniti"};
constexpr Rangee Annuler = {u"Annuler",  u"Cancel",   u"Abbrechen", u"Annuleren",
                            u"Cancelar", u"Cancelar", u"Annulla"};

constexpr Rangee TitreHallOfFame = {
    u"Tableau des records", u"Hall of Fame",    u"Ruhmeshalle", u"Eregalerij",
    u"Salón de la fama",    u"Galeria da fama", u"Albo d'oro",
};
constexpr Rangee NiveauDate = {
    u"niveau %1 · %2", u"level %1 · %2", u"Niveau %1 · %2",  u"niveau %1 · %2",
    u"nivel %1 · %2",  u"nível %1 · %2", u"livello %1 · %2",
};
constexpr Rangee FormatDate = {u"dd/MM/yyyy", u"dd/MM/yyyy", u"dd.MM.yyyy", u"dd-MM-yyyy",
                               u"dd/MM/yyyy", u"dd/MM/yyyy", u"dd/MM/yyyy"};
constexpr Rangee AucunePartie = {
    u"Aucune partie pour l'instant",
    u"No games yet",
    u"Noch keine Spiele",
    u"Nog geen spellen",
    u"Aún no hay partidas",
    u"Ainda não há jogos",
    u"Nessuna partita per ora",
};
constexpr Rangee LienHallOfFameWeb = {
    u"Records en ligne", u"Online hall of fame", u"Rekorde online", u"Records online",
    u"Marcas en línea",  u"Recordes online",     u"Record online",
};
constexpr Rangee LienFermer = {u"Fermer • F5", u"Close • F5",  u"Schließen • F5", u"Sluiten • F5",
                               u"Cerrar • F5", u"Fechar • F5", u"Chiudi • F5"};

QString texte(const char16_t* s) {
    return QStringView(s).toString();
}

TextesProfil construire(std::size_t i) {
    TextesProfil t;
    t.titreTouches = texte(TitreTouches[i]);
    t.actions = {texte(ActionGauche[i]), texte(ActionDroite[i]), texte(ActionRotation[i]),
                 texte(ActionDescente[i])};
    t.appuyezTouche = texte(AppuyezTouche[i]);
    t.toucheReservee = texte(ToucheReservee[i]);
    t.touchePrise = texte(TouchePrise[i]);
    t.flechesToujours = texte(FlechesToujours[i]);
    t.parDefaut = texte(ParDefaut[i]);
    t.annuler = texte(Annuler[i]);
    t.titreHallOfFame = texte(TitreHallOfFame[i]);
    t.niveauDate = texte(NiveauDate[i]);
    t.formatDate = texte(FormatDate[i]);
    t.aucunePartie = texte(AucunePartie[i]);
    t.lienHallOfFameWeb = texte(LienHallOfFameWeb[i]);
    t.lienFermer = texte(LienFermer[i]);
    return t;
}

} // namespace

const TextesProfil& textesProfil(int langue) {
    static const std::array<TextesProfil, 7> tables = [] {
        std::array<TextesProfil, 7> a;
        for (std::size_t i = 0; i < a.size(); ++i) a[i] = construire(i);
        return a;
    }();
    return tables[langue >= 1 && langue <= 7 ? static_cast<std::size_t>(langue - 1) : 0];
}

} // namespace joyfall
