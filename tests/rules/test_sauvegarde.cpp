// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The saved game: number format, checked reading, scrambler, layout, restore and damage.
#include "rules/Sauvegarde.h"
#include "rules/testing/Invariants.h"
#include "rules/testing/JoueurAleatoire.h"
#include "rules/testing/PartieSilencieuse.h"
#include "tests/rules/Outils.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <set>

namespace joyfall::test {
namespace {

// The store, the menu panel (for Enter and the menu a game reopens with) and the clock.
using Banc = BancDe<StockagePartieTest, PanneauxTest, HorlogeTest>;
// A damaged saved game: also the cues and counters, to see that nothing more happens.
using BancArret =
    BancDe<StockagePartieTest, PanneauxTest, HorlogeTest, SortieSonTest, AffichageCompteursTest>;

TEST(Format, CompleterZeros) {
    struct Cas {
        std::int64_t v;
        int largeur;
        const char* texte;
    } const cas[] = {
        {98, 3, "098"},        {99, 3, "099"}, {13, 3, "013"},    {-27, 3, "-27"},
        {-7, 3, "-07"},        {0, 3, "000"},  {1234, 3, "1234"}, {5, 6, "000005"},
        {-127, 3, "-27"}, // a negative as wide as its field loses its first digit
        {999995, 6, "999995"},
    };
    for (const Cas& c : cas) EXPECT_EQ(CompleterZeros(c.v, c.largeur), c.texte) << c.v;
    EXPECT_EQ(MaximumChamp(6), 999999);
    EXPECT_EQ(MinimumChamp(3), -99);
}

TEST(Format, VerifierNombre) {
    struct Cas {
        const char* champ;
        std::optional<std::int32_t> v;
    } const cas[] = {
        {"098", 98},
        {"-27", -27},
        {"000", 0},
        {"999999", 999999},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"0a1", std::nullopt},
        {"1-2", std::nullopt},
        {" 12", std::nullopt},
        {"+12", std::nullopt},
        {"99999999999", std::nullopt},
    };
    for (const Cas& c : cas) EXPECT_EQ(VerifierNombre(c.champ), c.v) << '"' << c.champ << '"';
}

TEST(Format, ScramblerIsExactForLengthsMultipleOfFive) {
    Aleatoire a(99);
    for (int n : {0, 5, 20, 100, 660, 1000}) {
        std::string texte;
        for (int i = 0; i < n; ++i) texte += static_cast<char>(a.Tirer(256));
        const std::string code = Coder_v16(texte);
        EXPECT_EQ(code.size(), static_cast<std::size_t>((3 * n + 4) / 5 * 6));
        EXPECT_EQ(Decoder_v16(code), texte) << n;
    }
    // The mailed score line: 20 characters.
    const std::string ligne = "18012345007000754   ";
    EXPECT_EQ(Decoder_v16(Coder_v16(ligne)), ligne);
}

TEST(Format, ScramblerAlphabetAndTolerance) {
    const std::string code = Coder_v16("Joyfall2 keeps its secrets");
    std::set<char> alphabet(code.begin(), code.end());
    EXPECT_LE(alphabet.size(), 10u);
    for (char c : alphabet) EXPECT_TRUE((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z'));
    // Characters outside the alphabet are skipped.
    std::string bruite;
    for (char c : code) (bruite += c) += " \n";
    EXPECT_EQ(Decoder_v16(bruite), Decoder_v16(code));
    // A length that is not a multiple of 5 only spoils the end.
    const std::string texte = "abcdefg";
    EXPECT_EQ(Decoder_v16(Coder_v16(texte)).substr(0, 5), "abcde");
}

// Coded texts worked out by hand from the scrambler's definition with its constants (a = 7,
// b = 54321, digits 0..9 written "h4k0wq7zb2"), never taken from the code: every stored game
// and every mailed score depends on them. "ABCDE": bytes 065 066 067 068 069, groups 06506 60670
// 68069, times 7 plus 54321: 099863 479011 530804, written h22b70 wz2h44 q0hbhw.
TEST(Format, ScramblerGivesTheseExactTexts) {
    struct Cas {
        std::string clair;
        const char* code;
    };
    const Cas cas[] = {
        {"", ""},
        {"ABCDE", "h22b70wz2h44q0hbhw"},
        {"Joyfall2 keeps its secrets",
         "4h742b40kz2bh72hhh4k222474zbk4kz2hzh4kqh2440k47b4q2qwq4kzb2bwbk0z4kz24k74kqhbw72k0hbh7k40"
         "0hqq4k7"},
        // Bytes above 127 and a zero byte; 18 digits leave a last group of 3.
        {std::string("\xe9t\xe9 \xff\0", 6), "k4zw2bw2h704kbh4h7hqw0k4"},
        {"abcdefg", "4kkkbw7k4kqbhqqhkb4kqz24hqw0wk"},
    };
    for (const Cas& c : cas) EXPECT_EQ(Coder_v16(c.clair), c.code) << c.clair;

    EXPECT_EQ(Decoder_v16("h22b70wz2h44q0hbhw"), "ABCDE");
    // The short last group (digits "3") comes back as 00003: the tail is spoilt, as worked out.
    EXPECT_EQ(Decoder_v16("4kkkbw7k4kqbhqqhkb4kqz24hqw0wk"), std::string("abcdefd\0\3", 9));
}

std::unique_ptr<Banc> Restaurer(const std::string& texte, std::int32_t meilleur = 0) {
    auto b = std::make_unique<Banc>(5);
    b->hote.visible = false;
    b->hote.sauvegarde = Coder_v16(texte);
    b->e().MeilleurScore = meilleur;
    b->jeu.InitJeu(true, 0, 0);
    return b;
}

// A level under way: a few cells, the piece in the well.
void PartieEnCours(Banc& b) {
    b.PuitsVide();
    b.Dessiner(17, {"..b.....", "a2c....3"});
    b.jeu.InitImg(6, 18, 21);
    b.jeu.InitImg(7, 18, 13);
    b.PlacerPiece(2, 6, SensVertical, 12, 34);
    EtatJeu& e = b.e();
    e.Niveau = 7;
    e.SmileysRestants = 3;
    e.PairesSmileysSorties = 2;
    e.Chrono = 754;
    e.Score = 12345;
    e.SuivanteCase1 = -21;
    e.SuivanteCase2 = -13;
    e.MeilleurScore = 4321;
    e.NiveauDemarre = true;
}

TEST(Sauvegarde, FieldsAndWidths) {
    Banc b;
    PartieEnCours(b);
    const std::string t = b.jeu.TexteSauvegarde();
    ASSERT_EQ(t.size(), 659u);
    const auto cellule = [&t](int x, int y) { return t.substr((x * 20 + y) * 3, 3); };
    EXPECT_EQ(cellule(0, 0), "099");
    EXPECT_EQ(cellule(1, 18), "-11");
    EXPECT_EQ(cellule(2, 18), "020");
    EXPECT_EQ(cellule(3, 17), "-21");
    EXPECT_EQ(cellule(2, 6), "012");
    EXPECT_EQ(cellule(2, 7), "034");
    EXPECT_EQ(cellule(5, 5), "098");
    EXPECT_EQ(t.substr(600), "007003002000754012345002006001012034-21-13True021605FINI!!!");

    b.e().NiveauDemarre = false;
    const std::string f = b.jeu.TexteSauvegarde();
    ASSERT_EQ(f.size(), 660u);
    EXPECT_EQ(f.substr(642), "False021605FINI!!!");
}

TEST(Sauvegarde, RestoresEverySavedField) {
    Banc b;
    PartieEnCours(b);
    EXPECT_EQ(VerifierAllerRetour(b.jeu), "");
    auto r = Restaurer(b.jeu.TexteSauvegarde());
    const EtatJeu& e = r->jeu.Etat();
    EXPECT_EQ(e.Niveau, 7);
    EXPECT_EQ(e.PairesSmileysPermises, 7); // a restored level allows as many pairs as its number
    EXPECT_EQ(e.MeilleurScore, 4321);
    EXPECT_TRUE(e.PartieRestauree);
    EXPECT_FALSE(e.PartiePerdue);
    // The piece had entered: the preview shows the next one.
    EXPECT_EQ(e.Grille(1, LigneApercu), -21);
    EXPECT_EQ(e.Grille(2, LigneApercu), -13);
    // A level under way reopens paused with the menu.
    EXPECT_TRUE(e.EnPause);
    EXPECT_TRUE(r->hote.menu);
}

TEST(Sauvegarde, AFreshLevelReopensWithoutTheMenuShowingTheWaitingPiece) {
    Banc b;
    b.hote.visible = false;
    b.jeu.InitJeu(false, 4, 100);
    const std::string t = b.jeu.TexteSauvegarde();
    EXPECT_NE(t.find("False"), std::string::npos);
    auto r = Restaurer(t);
    EXPECT_EQ(VerifierAllerRetour(b.jeu), "");
    EXPECT_TRUE(r->e().EnPause);
    EXPECT_FALSE(r->hote.menu);
    EXPECT_EQ(r->g(1, LigneApercu), b.e().PieceCase1);
    EXPECT_EQ(r->g(2, LigneApercu), b.e().PieceCase2);
    // Starting it deals from the restored next piece.
    r->hote.Appuyer('A');
    r->hote.CourirPendant(590);
    EXPECT_EQ(r->g(4, 1), b.e().PieceCase1);
}

TEST(Sauvegarde, ALostGameReopensLost) {
    Banc b;
    b.hote.visible = false;
    b.PuitsVide();
    b.Dessiner(1, {"....c..."});
    b.Dessiner(18, {"a......."});
    b.jeu.FinPiece();
    b.jeu.InitPiece();
    ASSERT_TRUE(b.e().PartiePerdue);
    auto r = Restaurer(b.jeu.TexteSauvegarde());
    EXPECT_TRUE(r->e().PartiePerdue);
    EXPECT_EQ(r->e().EtatMessage, EtatMessage::Perdu);
    EXPECT_FALSE(r->hote.menu);
}

TEST(Sauvegarde, APieceTurnedIntoRowZeroDoesNotReopenLost) {
    Banc b;
    b.PuitsVide();
    b.Dessiner(18, {"a......."});
    b.e().SmileysRestants = 1;
    b.Tick(Minuterie::Jeu); // into row 1
    b.jeu.FormKeyDown(VK_UP, 0);
    ASSERT_EQ(b.e().PieceY, 0);
    ASSERT_EQ(b.g(4, 1), 14); // its bottom half sits in an entry cell
    auto r = Restaurer(b.jeu.TexteSauvegarde());
    EXPECT_FALSE(r->e().PartiePerdue);
    EXPECT_EQ(r->e().EtatMessage, EtatMessage::Pause);
    EXPECT_EQ(r->g(1, LigneApercu), b.e().SuivanteCase1);
    // Resumed, it falls on as before.
    r->hote.Appuyer(VK_RETURN);
    r->hote.CourirPendant(650);
    EXPECT_EQ(r->e().PieceY, 1);
    EXPECT_EQ(r->g(4, 2), 14);
}

TEST(Sauvegarde, ATextWithoutTheBestScoreFieldIsRead) {
    Banc b;
    PartieEnCours(b);
    std::string t = b.jeu.TexteSauvegarde();
    t.erase(t.size() - 7 - 6, 6);
    auto r = Restaurer(t, 77);
    EXPECT_FALSE(r->jeu.Termine());
    EXPECT_EQ(r->e().MeilleurScore, 77);
    EXPECT_EQ(r->e().Score, 12345);
}

TEST(Sauvegarde, ValuesTooWideForTheirFieldAreSavedAtTheLimitAndStayReadable) {
    Banc b;
    PartieEnCours(b);
    b.e().Score = 1234567;
    b.e().Chrono = 2000000;
    b.e().MeilleurScore = 250000;
    const std::string t = b.jeu.TexteSauvegarde();
    ASSERT_EQ(t.size(), 659u);
    EXPECT_EQ(t.substr(609, 12), "999999999999");
    EXPECT_EQ(t.substr(646, 6), "999995");
    auto r = Restaurer(t);
    ASSERT_FALSE(r->jeu.Termine());
    EXPECT_EQ(r->e().Score, 999999);
    EXPECT_EQ(r->e().Chrono, 999999);
    EXPECT_EQ(r->e().MeilleurScore, 199999);
    EXPECT_EQ(r->e().Niveau, 7);
}

std::string LireDonnee(const char* nom) {
    std::ifstream f(std::string(DONNEES_REGLES) + "/" + nom, std::ios::binary);
    std::string s((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
    return s;
}

// A saved game as an earlier build stored it, coded by hand from the format and the scrambler's
// definition (not written by this program): level 7 under way, a vertical 12/34 piece at (2, 6),
// a smiley pair next. It must come back as exactly that state, and saving it again must store
// the very same text.
TEST(Sauvegarde, AGameStoredByAnEarlierBuildComesBackExactly) {
    const std::string stocke = LireDonnee("sauvegarde_niveau7.txt");
    ASSERT_EQ(stocke.size(), 2376u) << "fixture missing or damaged";
    Banc b(5);
    b.hote.visible = false;
    b.hote.sauvegarde = stocke;
    b.jeu.InitJeu(true, 0, 0);
    ASSERT_FALSE(b.jeu.Termine()) << "read as damaged";

    // Walls all round, the two entry cells of row 0 opened by the first piece, and these cells.
    struct Cellule {
        int x, y;
        CodeCase code;
    };
    const Cellule cellules[] = {
        {1, 18, -11}, {2, 18, 20}, {3, 18, -32}, {4, 18, 11}, {5, 18, 23},
        {6, 18, -27}, {7, 18, 14}, {8, 18, 30},  {7, 17, 32}, {3, 17, -35},
        {3, 16, -19}, {2, 6, 12},  {2, 7, 34},   {4, 0, 98},  {5, 0, 98},
    };
    for (int x = 0; x <= 9; ++x)
        for (int y = 0; y <= 19; ++y) {
            CodeCase attendu = x == 0 || x == 9 || y == 0 || y == 19 ? CaseMur : CaseVide;
            for (const Cellule& c : cellules)
                if (c.x == x && c.y == y) attendu = c.code;
            EXPECT_EQ(b.g(x, y), attendu) << "cell (" << x << "," << y << ")";
        }
    const EtatJeu& e = b.jeu.Etat();
    EXPECT_EQ(e.Niveau, 7);
    EXPECT_EQ(e.SmileysRestants, 5);
    EXPECT_EQ(e.PairesSmileysSorties, 2);
    EXPECT_EQ(e.PairesSmileysPermises, 7);
    EXPECT_EQ(e.Chrono, 754);
    EXPECT_EQ(e.Score, 12345);
    EXPECT_EQ(e.PieceX, 2);
    EXPECT_EQ(e.PieceY, 6);
    EXPECT_EQ(e.PieceSens, SensVertical);
    EXPECT_EQ(e.PieceCase1, 12);
    EXPECT_EQ(e.PieceCase2, 34);
    EXPECT_EQ(e.SuivanteCase1, -21);
    EXPECT_EQ(e.SuivanteCase2, -13);
    EXPECT_EQ(b.g(1, LigneApercu), -21);
    EXPECT_EQ(b.g(2, LigneApercu), -13);
    EXPECT_TRUE(e.NiveauDemarre);
    EXPECT_EQ(e.MeilleurScore, 4321);
    EXPECT_TRUE(e.PartieRestauree);
    EXPECT_FALSE(e.PartiePerdue);
    EXPECT_TRUE(e.EnPause);
    EXPECT_TRUE(b.hote.menu);

    b.jeu.SauvegarderPartie();
    EXPECT_EQ(b.hote.sauvegarde, stocke);
}

TEST(Sauvegarde, ShutDownWaitsForTheBoardToSettle) {
    Banc b;
    b.PuitsVide();
    b.Dessiner(15, {"....1...", "........", "........", "aaaa...b"});
    b.jeu.FinPiece();
    b.jeu.SauvegarderPartie();
    EXPECT_EQ(b.hote.ecrituresSauvegarde, 1);
    EXPECT_FALSE(b.jeu.Minuteries().Actif(Minuterie::Effacement));
    EXPECT_FALSE(b.jeu.Minuteries().Actif(Minuterie::Descente));
    EXPECT_EQ(b.jeu.NombrePassages(), 2u);
    for (int ms : b.hote.delais) EXPECT_EQ(ms, 100);
    const std::string t = Decoder_v16(b.hote.sauvegarde);
    // 659 characters do not split into whole groups: only the terminator's end may suffer.
    EXPECT_EQ(t.substr(0, 658), b.jeu.TexteSauvegarde().substr(0, 658));
    EXPECT_EQ(t.substr((5 * 20 + 18) * 3, 3), "010"); // the half fell after the clearing
}

// What must hold once a damaged saved game has been met.
void AttendreArret(BancArret& b) {
    EXPECT_TRUE(b.jeu.Termine());
    EXPECT_EQ(b.hote.endommagee, 1);
    EXPECT_EQ(b.hote.effacementsSauvegarde, 1);
    EXPECT_TRUE(b.hote.sauvegarde.empty());
    EXPECT_EQ(b.jeu.Minuteries().ProchaineEcheance(), Ordonnanceur::Jamais);
    EXPECT_EQ(b.hote.affichagesNiveau, 0); // the game was not started
    const auto sons = b.hote.sons.size();
    EXPECT_FALSE(b.hote.Appuyer(VK_RETURN));
    b.jeu.InitJeu(false, 0, 0);
    b.jeu.PauseDesactiver();
    b.jeu.SauvegarderPartie();
    b.hote.CourirPendant(10000);
    EXPECT_EQ(b.hote.sons.size(), sons);
    EXPECT_EQ(b.hote.ecrituresSauvegarde, 0);
    EXPECT_EQ(b.hote.affichagesNiveau, 0);
}

TEST(Sauvegarde, ADamagedTextIsErasedAndEndsTheProgram) {
    Banc modele;
    PartieEnCours(modele);
    const std::string bon = modele.jeu.TexteSauvegarde();
    struct Cas {
        const char* nom;
        std::string texte;
    };
    const Cas cas[] = {
        {"a letter in the board", bon.substr(0, 100) + "x" + bon.substr(101)},
        {"a letter in the score", bon.substr(0, 612) + "O" + bon.substr(613)},
        {"cut inside the board", bon.substr(0, 300)},
        {"cut before the best score", bon.substr(0, 643)},
        {"a code play never stores", bon.substr(0, 60) + "555" + bon.substr(63)},
        {"a piece code play never stores", bon.substr(0, 630) + "-45" + bon.substr(633)},
        {"a gap in the wall", bon.substr(0, 15) + "098" + bon.substr(18)},
        {"a wall in the well", bon.substr(0, 66) + "099" + bon.substr(69)},
        {"a half without its partner", bon.substr(0, 158 * 3) + "098" + bon.substr(159 * 3)},
        {"a piece that is not where it says", bon.substr(0, 621) + "005" + bon.substr(624)},
        {"an orientation of 3", bon.substr(0, 627) + "003" + bon.substr(630)},
        {"a smiley count the board disagrees with", bon.substr(0, 603) + "004" + bon.substr(606)},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        BancArret b;
        b.hote.visible = false;
        b.hote.sauvegarde = Coder_v16(c.texte);
        bool verifie = false;
        b.hote.SurEndommagee = [&] {
            // Told last: the text is already erased and every timer stopped.
            EXPECT_TRUE(b.hote.sauvegarde.empty());
            EXPECT_TRUE(b.jeu.Termine());
            EXPECT_EQ(b.jeu.Minuteries().ProchaineEcheance(), Ordonnanceur::Jamais);
            verifie = true;
        };
        b.jeu.InitJeu(true, 0, 0);
        EXPECT_TRUE(verifie);
        AttendreArret(b);
    }
    // Text that does not even decode.
    BancArret b;
    b.hote.sauvegarde = "not a saved game";
    b.jeu.InitJeu(true, 0, 0);
    AttendreArret(b);
}

TEST(Sauvegarde, CountersPlayNeverMakesDoNotBreakTheGame) {
    // Digits pass every check, whatever they say: a level of 0 or 999, more smiley pairs dealt
    // than allowed, a clock or score of any size... (The smiley count, at 603, must agree with
    // the board: a damaged case of its own.)
    Banc modele;
    PartieEnCours(modele);
    const std::string bon = modele.jeu.TexteSauvegarde();
    Aleatoire a(2);
    for (int essai = 0; essai < 60; ++essai) {
        std::string t = bon;
        for (int k = 0; k < 6; ++k) {
            int i = 600 + a.Tirer(18);
            if (i >= 603) i += 3;
            t[i] = static_cast<char>('0' + a.Tirer(10));
        }
        PartieSilencieuse partie(essai);
        HoteTest& hote = partie.hote;
        Jeu& jeu = partie.jeu;
        hote.sauvegarde = Coder_v16(t);
        JoueurAleatoire joueur(essai);
        hote.DefinirAgent(&joueur);
        jeu.InitJeu(true, 0, 0);
        ASSERT_FALSE(jeu.Termine()) << t.substr(600);
        hote.CourirPendant(5 * 60 * 1000);
        ASSERT_EQ(VerifierInvariants(jeu), "") << t.substr(600);
        jeu.SauvegarderPartie();
        ASSERT_EQ(hote.ecrituresSauvegarde, 1);
    }
}

TEST(Sauvegarde, AFallingSmileyPairWithOtherFacesOnTheBoardIsRestored) {
    // The smiley animation changes the faces on the board, not the pair's own codes.
    Banc b;
    b.PuitsVide();
    b.Dessiner(18, {"a......."});
    b.e().SmileysRestants = 1; // the falling pair counts once it has landed
    b.PlacerPiece(3, 5, SensHorizontal, -11, -33);
    b.jeu.InitImg(3, 5, -17);
    b.jeu.InitImg(4, 5, -38);
    auto r = Restaurer(b.jeu.TexteSauvegarde());
    ASSERT_FALSE(r->jeu.Termine());
    r->hote.Appuyer(VK_RETURN);
    r->hote.Appuyer(VK_LEFT);
    EXPECT_EQ(r->g(2, 5), -11); // drawn again with the pair's codes
    EXPECT_EQ(r->g(3, 5), -33);
}

TEST(Sauvegarde, NoSavedGameStartsLevelOne) {
    Banc b;
    b.hote.visible = false;
    b.jeu.InitJeu(true, 0, 0);
    EXPECT_FALSE(b.jeu.Termine());
    EXPECT_EQ(b.e().Niveau, 1);
    EXPECT_EQ(b.e().SmileysRestants, 5);
    EXPECT_FALSE(b.e().PartieRestauree);
}

} // namespace
} // namespace joyfall::test
