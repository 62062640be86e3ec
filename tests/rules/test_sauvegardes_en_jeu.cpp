// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Saves made while playing, and the shut-down's save during a level set-up.
#include "rules/Sauvegarde.h"
#include "rules/testing/Invariants.h"
#include "tests/rules/Outils.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace joyfall::test {
namespace {

// The store keeping every text written (in plain) with the virtual time of the write, on a
// clock able to act from inside a Delay as an event handled there would.
class JournalSauvegardes : public StockagePartieTest, public HorlogeTest {
public:
    struct Ecriture {
        std::int64_t t;
        std::string clair;
    };
    std::vector<Ecriture> ecritures;
    std::function<void()> pendantDelay;

    void EcrireSauvegarde(const std::string& texte) override {
        StockagePartieTest::EcrireSauvegarde(texte);
        ecritures.push_back({Maintenant(), Decoder_v16(texte)});
    }
    void Delay(int ms) override {
        HorlogeTest::Delay(ms);
        if (pendantDelay) pendantDelay();
    }
};

// The saves, and the menu panel through which Enter pauses and resumes.
struct BancJournal : BancDe<JournalSauvegardes, PanneauxTest> {
    explicit BancJournal(std::uint64_t graine = 3) : BancDe(graine) {}
    // A level under way: level 1 set up, started, the first piece a few rows down.
    void NiveauEnCours() {
        hote.visible = false;
        jeu.InitJeu(false, 0, 0);
        hote.visible = true;
        hote.Appuyer('A');
        hote.CourirPendant(2000);
        ASSERT_GE(jeu.Etat().PieceY, 1);
    }
};

// A position to copy from.
using Modele = BancDe<>;

// The 658 characters of a saved text that always come back from the scrambler.
std::string Debut(const std::string& clair) {
    return clair.substr(0, 658);
}

TEST(SauvegardesDuringPlay, OffUntilTurnedOnThenEveryPauseIsWrittenAtMostOnceASecond) {
    BancJournal b;
    b.NiveauEnCours();
    b.hote.Appuyer(VK_RETURN); // a pause with the menu...
    b.hote.CourirPendant(5000);
    EXPECT_TRUE(b.hote.ecritures.empty()); // ...writes nothing until the host asks for it

    b.jeu.DefinirSauvegardeAuto(true);
    b.hote.Appuyer(VK_RETURN); // resume
    b.hote.CourirPendant(700);
    const std::int64_t t0 = b.hote.Maintenant();
    b.hote.Appuyer(VK_RETURN); // pause
    EXPECT_TRUE(b.hote.ecritures.empty()) << "written from inside the key's handler";
    b.hote.CourirPendant(1);
    ASSERT_EQ(b.hote.ecritures.size(), 1u);
    EXPECT_EQ(b.hote.ecritures[0].t, t0 + 1);
    EXPECT_EQ(Debut(b.hote.ecritures[0].clair), Debut(b.jeu.TexteSauvegarde()));
    EXPECT_EQ(b.hote.ecritures[0].clair.substr(642, 4), "True");

    // Two more pauses within the second: one write, a second after the first, of the state then.
    b.hote.CourirJusqua(t0 + 300);
    b.hote.Appuyer(VK_RETURN);
    b.hote.CourirJusqua(t0 + 600);
    b.hote.Appuyer(VK_RETURN); // the piece moved between the two: the later state counts
    b.hote.CourirJusqua(t0 + 1000);
    EXPECT_EQ(b.hote.ecritures.size(), 1u);
    b.hote.CourirJusqua(t0 + 1001);
    ASSERT_EQ(b.hote.ecritures.size(), 2u);
    EXPECT_EQ(Debut(b.hote.ecritures[1].clair), Debut(b.jeu.TexteSauvegarde()));
    b.hote.CourirPendant(10000);
    EXPECT_EQ(b.hote.ecritures.size(), 2u); // a long pause is written once

    // Turned off, a save still asked for is dropped.
    b.hote.Appuyer(VK_RETURN);
    b.hote.CourirPendant(300);
    b.hote.Appuyer(VK_RETURN);
    b.jeu.DefinirSauvegardeAuto(false);
    b.hote.CourirPendant(5000);
    EXPECT_EQ(b.hote.ecritures.size(), 2u);
}

TEST(SauvegardesDuringPlay, ALostGameIsWrittenOnceTheNextPieceIsDealt) {
    // The loss pauses the game from inside the landing, before the next piece is dealt: a save
    // written right there would hold the landed piece as the one still falling.
    BancJournal b;
    b.hote.visible = false;
    b.jeu.InitJeu(false, 0, 0);
    b.jeu.DefinirSauvegardeAuto(true);
    b.hote.Appuyer('A');
    b.jeu.InitImg(4, 2, 10); // the entry blocked one row down
    b.jeu.InitImg(5, 2, 30);
    b.hote.CourirPendant(650 * 3);
    ASSERT_TRUE(b.jeu.Etat().PartiePerdue);
    ASSERT_EQ(b.hote.ecritures.size(), 1u);
    EXPECT_EQ(b.hote.ecritures[0].clair.substr(624, 3), "000"); // PieceY: the next one waits
    BancDe<StockagePartieTest, HorlogeTest> r;
    r.hote.visible = false;
    r.hote.sauvegarde = Coder_v16(b.hote.ecritures[0].clair);
    r.jeu.InitJeu(true, 0, 0);
    ASSERT_FALSE(r.jeu.Termine());
    EXPECT_TRUE(r.e().PartiePerdue);
}

TEST(SauvegardesDuringPlay, APauseDuringAClearingIsWrittenOnceTheBoardHasSettled) {
    BancJournal b;
    {
        Modele modele;
        modele.PuitsVide();
        modele.Dessiner(15, {"....1...", "........", "........", "aaaa...b"});
        b.e() = modele.jeu.Etat();
    }
    b.e().SmileysRestants = 5;
    b.jeu.DefinirSauvegardeAuto(true);
    b.jeu.FinPiece();
    b.jeu.PauseActiver(true);
    b.hote.CourirPendant(800);
    ASSERT_TRUE(b.jeu.Minuteries().Actif(Minuterie::Effacement));
    EXPECT_TRUE(b.hote.ecritures.empty());
    b.hote.CourirPendant(5000);
    ASSERT_EQ(b.hote.ecritures.size(), 1u);
    const std::string& clair = b.hote.ecritures[0].clair;
    EXPECT_EQ(Debut(clair), Debut(b.jeu.TexteSauvegarde()));
    EXPECT_EQ(clair.substr((5 * 20 + 18) * 3, 3), "010"); // the half fell after the clearing
    EXPECT_EQ(clair.substr(603, 3), "001");
}

TEST(SauvegardesDuringPlay, NeverWhileCellsClearOrFallNorWhileTheNextLevelIsBuilt) {
    // The last four smileys of a level cleared while the game is paused (the window lost the
    // focus): the save waits for the clearing, the fall and the next level's set-up, whose
    // smileys are placed one by one with events in between, and writes the whole new level.
    BancJournal b;
    {
        Modele modele;
        modele.PuitsVide();
        b.e() = modele.jeu.Etat();
    }
    for (int x = 1; x <= 4; ++x) b.jeu.InitImg(x, 18, -(10 + x));
    b.e().SmileysRestants = 4;
    b.jeu.DefinirSauvegardeAuto(true);

    b.jeu.FinPiece();
    ASSERT_TRUE(b.jeu.Minuteries().Actif(Minuterie::Effacement));
    b.jeu.PauseActiver(true);
    bool enPreparation = false;
    b.hote.pendantDelay = [&] { enPreparation = enPreparation || b.e().NiveauEnPreparation; };
    b.hote.CourirPendant(10000);
    ASSERT_TRUE(enPreparation) << "the next level was not built with waits";
    ASSERT_EQ(b.e().Niveau, 2);

    ASSERT_EQ(b.hote.ecritures.size(), 1u);
    const std::string& clair = b.hote.ecritures[0].clair;
    EXPECT_EQ(clair.substr(600, 6), "002010"); // level 2, its 10 smileys
    EXPECT_EQ(clair.substr(642, 5), "False");  // the new level's opening pause
    int smileys = 0;
    for (std::size_t i = 0; i < 600; i += 3) {
        smileys += clair[i] == '-';
        EXPECT_FALSE(EstEnEffacement(std::stoi(clair.substr(i, 3)))) << i / 3;
    }
    EXPECT_EQ(smileys, 10);
    const Restauration r = RestaurerSauvegarde(Coder_v16(clair), 1);
    EXPECT_FALSE(r.endommagee);
    EXPECT_EQ(r.invariants, "");
}

TEST(SauvegardesDuringPlay, AShutDownInsideALevelSetUpWritesNothingHalfBuilt) {
    // A close request handled inside the set-up's Delay: the window had saved a level with
    // 21 of its 40 smileys, restored as if whole, and during a new game the old piece over an
    // empty well. The store keeps the last whole game; a half-built level reads as damaged.
    struct Cas {
        const char* quoi;
        std::function<void(Jeu&)> preparer;
    };
    const Cas cas[] = {
        // A level ends with the next piece waiting above the well, as here.
        {"the next level's set-up", [](Jeu& j) { j.InitNiveau(false); }},
        {"a new game's set-up", [](Jeu& j) { j.InitJeu(false, 0, 0); }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        BancJournal b;
        b.NiveauEnCours();
        b.hote.Appuyer(VK_RETURN);
        b.hote.CourirPendant(2000);
        b.hote.Appuyer(VK_RETURN);
        b.hote.CourirPendant(650 * 20); // the first piece landed, the second waits
        b.jeu.PauseActiver(false);
        ASSERT_EQ(b.e().PieceY, 0);
        std::string moitie;
        int delais = 0;
        b.hote.pendantDelay = [&] {
            if (++delais != 3) return;
            moitie = b.jeu.TexteSauvegarde();
            b.jeu.SauvegarderPartie();
        };
        c.preparer(b.jeu);
        b.hote.pendantDelay = nullptr;
        EXPECT_TRUE(b.hote.ecritures.empty());
        ASSERT_FALSE(moitie.empty());
        EXPECT_TRUE(RestaurerSauvegarde(Coder_v16(moitie), 1).endommagee) << moitie.substr(600);

        // Once built, the level is saved whole.
        b.jeu.SauvegarderPartie();
        ASSERT_EQ(b.hote.ecritures.size(), 1u);
        EXPECT_FALSE(RestaurerSauvegarde(Coder_v16(b.hote.ecritures[0].clair), 1).endommagee);
    }
}

} // namespace
} // namespace joyfall::test
