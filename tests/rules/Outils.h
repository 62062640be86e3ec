// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Test helpers: a game on the doubles a test needs, and positions drawn as rows of characters.
#pragma once

#include "rules/Jeu.h"
#include "rules/testing/HoteTest.h"

#include <initializer_list>
#include <string_view>
#include <type_traits>

namespace joyfall::test {

// Characters of a drawn row: '.' empty, 'a' 'b' 'c' smileys of colour 1, 2, 3, '1' '2' '3'
// lone halves of that colour, '#' wall.
inline CodeCase CodeDe(char c) {
    switch (c) {
    case 'a':
        return -11;
    case 'b':
        return -21;
    case 'c':
        return -31;
    case '1':
        return 10;
    case '2':
        return 20;
    case '3':
        return 30;
    case '#':
        return CaseMur;
    default:
        return CaseVide;
    }
}

// A game on the doubles a test looks at, reached together as `hote` (HoteTest for all six);
// the ports left out are quiet.
template <class... Doubles> struct BancDe {
    struct Ports : Doubles... {};
    Ports hote;
    PortsMuets muets;
    Aleatoire alea;
    Jeu jeu;

    explicit BancDe(std::uint64_t graine = 1)
        : alea(graine),
          jeu(Hote(port<DessinPlateau>(), port<AffichageCompteurs>(), port<SortieSon>(),
                   port<Panneaux>(), port<StockagePartie>(), port<EnvironnementFenetre>()),
              alea) {
        if constexpr (std::is_base_of_v<BaseDoubleTest, Ports>) hote.Attacher(jeu);
    }
    BancDe(const BancDe&) = delete;
    BancDe& operator=(const BancDe&) = delete;

    template <class Port> Port& port() {
        if constexpr (std::is_base_of_v<Port, Ports>)
            return hote;
        else
            return muets;
    }

    EtatJeu& e() { return jeu.EtatModifiable(); }
    CodeCase g(int x, int y) const { return jeu.Etat().Grille(x, y); }

    // An empty level-1 well with its border, playing (not paused, TimerJeu running), the
    // current piece waiting above the entry and no smiley pair to come.
    void PuitsVide() {
        for (int x = 0; x <= 9; ++x)
            for (int y = 0; y <= 19; ++y)
                jeu.InitImg(x, y, x == 0 || x == 9 || y == 0 || y == 19 ? CaseMur : CaseVide);
        EtatJeu& s = e();
        s.Niveau = 1;
        s.IntervalleChute = 650;
        s.PairesSmileysPermises = 1;
        s.PairesSmileysSorties = 1;
        s.PieceX = 4;
        s.PieceY = 0;
        s.PieceSens = SensHorizontal;
        s.PieceCase1 = 11;
        s.PieceCase2 = 23;
        s.SuivanteCase1 = 21;
        s.SuivanteCase2 = 33;
        s.EnPause = false;
        s.NiveauDemarre = true;
        jeu.Minuteries().DefinirIntervalle(Minuterie::Jeu, 650);
        jeu.Minuteries().Activer(Minuterie::Jeu);
        EffacerJournaux();
    }

    void EffacerJournaux() {
        if constexpr (requires { hote.dessins; }) hote.dessins.clear();
        if constexpr (requires { hote.sons; }) hote.sons.clear();
        if constexpr (requires { hote.commandes; }) hote.commandes.clear();
        if constexpr (requires { hote.delais; }) hote.delais.clear();
    }

    // One tick of timer `m` (started if it was stopped), fired by the scheduler as the window's
    // clock would fire it; ticks of other timers due before it run first.
    void Tick(Minuterie m) {
        Ordonnanceur& o = jeu.Minuteries();
        o.Activer(m);
        o.Avancer(o.Echeance(m));
    }

    // Rows drawn from row `haut` downwards, each 8 characters for columns 1..8.
    void Dessiner(int haut, std::initializer_list<std::string_view> lignes) {
        int y = haut;
        for (std::string_view l : lignes) {
            for (int x = 1; x <= 8 && x <= static_cast<int>(l.size()); ++x)
                jeu.InitImg(x, y, CodeDe(l[x - 1]));
            ++y;
        }
    }

    // A piece placed in the well as Mouvement would leave it.
    void PlacerPiece(int x, int y, int sens, CodeCase c1, CodeCase c2) {
        EtatJeu& s = e();
        s.PieceX = x;
        s.PieceY = y;
        s.PieceSens = sens;
        s.PieceCase1 = c1;
        s.PieceCase2 = c2;
        jeu.InitImg(x, y, c1);
        if (sens == SensHorizontal)
            jeu.InitImg(x + 1, y, c2);
        else
            jeu.InitImg(x, y + 1, c2);
    }

    int Sons(Son s) const {
        int n = 0;
        for (Son v : hote.sons) n += v == s;
        return n;
    }
};

} // namespace joyfall::test
