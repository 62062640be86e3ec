// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's window end to end, offscreen: start-up, shut-down, the store and the command keys.
#include "assets/polices/Polices.h"
#include "assets/Ressources.h"
#include "display/Zoom.h"
#include "rules/Sauvegarde.h"
#include "shell/FenetrePrincipale.h"
#include "shell/panneaux/PanneauHallOfFame.h"
#include "shell/panneaux/PanneauMenu.h"
#include "shell/panneaux/PanneauSaisieRecord.h"
#include "shell/profil/Profil.h"
#include "shell/store/MagasinReglages.h"
#include "shell/testing/DialoguesTest.h"
#include "shell/textes/Textes.h"
#include "skin/InstallerSkin.h"
#include "tests/shell/panneaux/FixtureFenetrePrincipale.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace joyfall {
namespace {

// The saved-game text with the smileys' faces blanked: the animation changes them at any time.
std::string sansVisages(std::string texte) {
    for (std::size_t i = 0; i + 3 <= 600 && i + 3 <= texte.size(); i += 3)
        if (texte[i] == '-') texte[i + 2] = '?';
    return texte;
}

// A fresh settings folder and data folder for each test, and a window on them, on a French
// desktop.
class FenetrePrincipaleTest : public test::AvecFenetrePrincipale {
protected:
    FenetrePrincipaleTest() { graine_ = 1234; }
    void SetUp() override {
        test::application("fr");
        AvecFenetrePrincipale::SetUp();
    }
};

TEST_F(FenetrePrincipaleTest, FirstStartWritesTheDefaultSkinAndShutDownSavesEverything) {
    emplacements_.bitmapSkinAccessible = lireRessource(ressources::SkinAccessible);
    auto f = creer();
    ASSERT_TRUE(f->Demarrer());
    EXPECT_EQ(f->fenetre().size(), QSize(178, 438));
    const QDir data(emplacements_.dossierSkinDefaut);
    const QString skin = data.filePath("Joyfall2_DefaultSkin.bmp");
    const QStringList fichiers{QDir(emplacements_.dossierReglages).filePath("Joyfall2.ini"), skin,
                               data.filePath("Joyfall2_DefaultSkin.ini"),
                               data.filePath("Joyfall2_AccessibleSkin.bmp"),
                               data.filePath("Joyfall2_AccessibleSkin.ini")};
    // The built-in skin shows from memory; its files, the store and its note of the skin wait
    // for the first picture.
    EXPECT_EQ(f->reglages().fichierSkin, skin);
    EXPECT_EQ(f->fenetre().skin().bitmap.pixel(5, 5),
              installerSkinIntegre(emplacements_.bitmapSkinDefaut).bitmap.pixel(5, 5));
    for (const QString& chemin : fichiers)
        EXPECT_FALSE(QFile::exists(chemin)) << chemin.toStdString();
    EXPECT_EQ(lire(Reglages::SectionSkin, Reglages::CleFichierSkin), QString());
    f->fenetre().show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(fichiers.back()); }, 5000))
        << "the built-in skins are not written once the window shows";
    for (const QString& chemin : fichiers)
        EXPECT_TRUE(QFile::exists(chemin)) << chemin.toStdString();
    QFile ecrit(skin);
    ASSERT_TRUE(ecrit.open(QIODevice::ReadOnly));
    EXPECT_EQ(ecrit.readAll(), emplacements_.bitmapSkinDefaut);
    EXPECT_EQ(lire(Reglages::SectionSkin, Reglages::CleFichierSkin), skin);
    EXPECT_EQ(f->reglages().langue, 1);
    EXPECT_TRUE(f->reglages().son);
    EXPECT_EQ(f->fenetre().jeu().Etat().Niveau, 1);
    EXPECT_TRUE(f->fenetre().jeu().Etat().EnPause);
    EXPECT_FALSE(f->panneaux().MenuVisible());

    const std::string texte = f->fenetre().jeu().TexteSauvegarde();
    f->Arreter();
    EXPECT_EQ(Decoder_v16(lire(Reglages::SectionSauvegarde, Reglages::CleSauvegarde).toStdString())
                  .substr(0, texte.size() - 7),
              texte.substr(0, texte.size() - 7));
    EXPECT_EQ(lire(Reglages::SectionConfiguration, Reglages::CleLangue), "1");
    EXPECT_EQ(lire(Reglages::SectionConfiguration, Reglages::CleSon), "1");

    // The next start resumes the same game.
    auto g = creer();
    ASSERT_TRUE(g->Demarrer());
    EXPECT_EQ(g->fenetre().jeu().TexteSauvegarde(), texte);
    EXPECT_TRUE(g->fenetre().jeu().Etat().PartieRestauree);
}

TEST_F(FenetrePrincipaleTest, LanguageOutsideItsRangeStartsInFrenchAndIsStoredCorrected) {
    for (const char* stocke : {"0", "8", "-3", "9", "x"}) {
        ecrire(Reglages::SectionConfiguration, Reglages::CleLangue, QString::fromLatin1(stocke));
        auto f = creer();
        ASSERT_TRUE(f->Demarrer());
        EXPECT_EQ(f->reglages().langue, 1) << stocke;
        f->Arreter();
        EXPECT_EQ(lire(Reglages::SectionConfiguration, Reglages::CleLangue), "1") << stocke;
    }
    ecrire(Reglages::SectionConfiguration, Reglages::CleLangue, QStringLiteral("3"));
    ecrire(Reglages::SectionConfiguration, Reglages::CleSon, QStringLiteral("0"));
    auto f = creer();
    ASSERT_TRUE(f->Demarrer());
    EXPECT_EQ(f->reglages().langue, 3);
    EXPECT_FALSE(f->reglages().son);
    EXPECT_EQ(f->fenetre().vue().labelNiveau()->text(), textesLangue(3).labelNiveau);
    EXPECT_EQ(f->panneauMenu()->lien("LienSon")->text(), textesLangue(3).lienSonOff);
}

// In every language: the message is the player's, one sentence.
TEST_F(FenetrePrincipaleTest, DamagedSavedGameIsReportedErasedAndNothingElseIsWritten) {
    EXPECT_EQ(
        textesLangue(1).texteErreurRegistre,
        QString::fromUtf8("La partie sauvegardée n'a pas pu être lue et a été remise à zéro."));
    EXPECT_EQ(textesLangue(2).texteErreurRegistre,
              "The saved game could not be read and has been reset.");
    for (int langue = PremiereLangue; langue <= DerniereLangue; ++langue) {
        SCOPED_TRACE(langue);
        // A game saved by a first run, then one letter in the board.
        {
            ecrire(Reglages::SectionConfiguration, Reglages::CleLangue, QString::number(langue));
            auto f = creer();
            ASSERT_TRUE(f->Demarrer());
            f->Arreter();
        }
        std::string texte =
            Decoder_v16(lire(Reglages::SectionSauvegarde, Reglages::CleSauvegarde).toStdString());
        texte[100] = 'A';
        ecrire(Reglages::SectionSauvegarde, Reglages::CleSauvegarde,
               QString::fromStdString(Coder_v16(texte)));
        ecrire(Reglages::SectionRecord, Reglages::CleRecordNom, QStringLiteral("Ancien"));
        QByteArray avant = contenuMagasin();

        erreurs_.clear();
        auto f = creer();
        EXPECT_FALSE(f->Demarrer());
        f->Arreter();
        EXPECT_EQ(erreurs_, QStringList{textesLangue(langue).texteErreurRegistre});
        EXPECT_TRUE(textesLangue(langue).texteErreurRegistre.contains(QLatin1Char('.')));
        EXPECT_FALSE(
            magasin().lireTexte(Reglages::SectionSauvegarde, Reglages::CleSauvegarde).size());
        // Only the saved game went away.
        MagasinReglages m = magasin();
        EXPECT_EQ(m.lireEntier(Reglages::SectionConfiguration, Reglages::CleLangue, 0), langue);
        EXPECT_EQ(m.lireTexte(Reglages::SectionRecord, Reglages::CleRecordNom), "Ancien");
        EXPECT_LT(contenuMagasin().size(), avant.size());
    }
}

TEST_F(FenetrePrincipaleTest, CommandKeysRunTheMenuCommands) {
    auto f = creer();
    ASSERT_TRUE(f->Demarrer());
    f->fenetre().show();
    QLabel* son = f->panneauMenu()->lien("LienSon");

    QTest::keyClick(&f->fenetre(), Qt::Key_F3);
    EXPECT_EQ(son->text(), textesLangue(1).lienSonOff);
    QTest::keyClick(&f->fenetre(), Qt::Key_F3);
    EXPECT_EQ(son->text(), textesLangue(1).lienSonOn);
    EXPECT_EQ(contenuMagasin().count("Sound"), 0); // written only at shut-down

    QTest::keyClick(&f->fenetre(), Qt::Key_F1);
    EXPECT_TRUE(f->panneaux().MenuVisible());
    EXPECT_TRUE(f->fenetre().jeu().Etat().EnPause);
    QTest::keyClick(&f->fenetre(), Qt::Key_F1);
    EXPECT_FALSE(f->panneaux().MenuVisible());
    EXPECT_FALSE(f->fenetre().jeu().Etat().EnPause);

    // F5: the local hall of fame over the board, no web page; F5 again closes it.
    QTest::keyClick(&f->fenetre(), Qt::Key_F5);
    EXPECT_TRUE(f->HallOfFameVisible());
    EXPECT_TRUE(adresses_.isEmpty());
    QTest::keyClick(&f->fenetre(), Qt::Key_F5);
    EXPECT_FALSE(f->HallOfFameVisible());

    // F2 in a game in progress asks first (over the window, in its language); Cancel changes
    // nothing.
    const std::string avant = sansVisages(f->fenetre().jeu().TexteSauvegarde());
    QTest::keyClick(&f->fenetre(), Qt::Key_F2);
    ASSERT_EQ(dialogues_.questionsNouveauJeu.size(), 1);
    const ContexteNouveauJeu& question = dialogues_.questionsNouveauJeu.front();
    EXPECT_FALSE(question.partiePerdue);
    EXPECT_EQ(question.langue, 1);
    EXPECT_EQ(question.titre, QString::fromUtf8("Nouvelle partie • F2"));
    EXPECT_EQ(question.fenetre, &f->fenetre());
    EXPECT_EQ(sansVisages(f->fenetre().jeu().TexteSauvegarde()), avant);

    // F4: the chosen bitmap is installed and stored at once.
    const QString autre = dossier_.filePath("Autre.bmp");
    ASSERT_TRUE(QFile::copy(QString::fromLatin1(ressources::SkinDefaut), autre));
    dialogues_.fichierSkin = autre;
    QTest::keyClick(&f->fenetre(), Qt::Key_F4);
    EXPECT_EQ(f->reglages().fichierSkin, autre);
    EXPECT_EQ(lire(Reglages::SectionSkin, Reglages::CleFichierSkin), autre);
    EXPECT_TRUE(QFile::exists(dossier_.filePath("Autre.ini")));
    dialogues_.fichierSkin = std::nullopt;
    QTest::keyClick(&f->fenetre(), Qt::Key_F4);
    EXPECT_EQ(lire(Reglages::SectionSkin, Reglages::CleFichierSkin), autre);

    // Escape: the panic. Offscreen there is no notification area, so the window is minimised.
    QTest::keyClick(&f->fenetre(), Qt::Key_Escape);
    EXPECT_TRUE(f->fenetre().panique().EnPanique());
    f->fenetre().PanicDesactiver();
    EXPECT_FALSE(f->fenetre().panique().EnPanique());
    EXPECT_TRUE(f->fenetre().isVisible());
}

// A window closed before its first picture was shown still leaves the built-in skin written and
// named in the store, for the next start to read.
TEST_F(FenetrePrincipaleTest, AShutDownBeforeTheFirstPictureWritesWhatStartUpLeftForLater) {
    const QString skin = QDir(emplacements_.dossierSkinDefaut).filePath("Joyfall2_DefaultSkin.bmp");
    {
        auto f = creer();
        ASSERT_TRUE(f->Demarrer());
        EXPECT_FALSE(QFile::exists(skin));
        f->Arreter();
    }
    EXPECT_TRUE(QFile::exists(skin));
    EXPECT_EQ(lire(Reglages::SectionSkin, Reglages::CleFichierSkin), skin);
    auto g = creer();
    ASSERT_TRUE(g->Demarrer());
    EXPECT_EQ(g->reglages().fichierSkin, skin);
}

// The answer to the new-game questions: the menu goes, then the game starts at the level chosen.
TEST_F(FenetrePrincipaleTest, AnAnsweredNewGameHidesTheMenuAndStartsTheChosenLevel) {
    auto f = creer();
    ASSERT_TRUE(f->Demarrer());
    f->fenetre().show();
    QTest::keyClick(&f->fenetre(), Qt::Key_F1);
    ASSERT_TRUE(f->panneaux().MenuVisible());
    f->fenetre().jeu().EtatModifiable().MeilleurScore = 700;

    dialogues_.nouveauJeu = ArgumentsInitJeu{false, 4, 100};
    QTest::keyClick(&f->fenetre(), Qt::Key_F2);
    ASSERT_EQ(dialogues_.questionsNouveauJeu.size(), 1);
    EXPECT_EQ(dialogues_.questionsNouveauJeu.front().meilleurScore, 700);
    EXPECT_FALSE(f->panneaux().MenuVisible());
    EXPECT_EQ(f->fenetre().jeu().Etat().Niveau, 5);
    EXPECT_EQ(f->fenetre().jeu().Etat().Score, 100);
    f->Arreter();
}

// What the window hears for the shell: the blinking ticks blink the menu, and the mouse moved
// over the window (not over a flag) takes the flags' hover frame away.
TEST_F(FenetrePrincipaleTest, TheWindowsBlinkingAndHoverReachTheMenu) {
    auto f = creer();
    ASSERT_TRUE(f->Demarrer());
    f->fenetre().show();
    QTest::keyClick(&f->fenetre(), Qt::Key_F1); // paused with the menu: its resume entry blinks
    PanneauMenu* menu = f->panneauMenu();
    const int phase = menu->PhaseClignotement();
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu->PhaseClignotement() != phase; }, 2000))
        << "the menu does not blink";

    menu->LangueMouseMove(2);
    QWidget* cadre = menu->LangueShape();
    ASSERT_NE(cadre, nullptr);
    ASSERT_FALSE(cadre->isHidden());
    const QPoint ici(5, 5);
    QMouseEvent survol(QEvent::MouseMove, ici, f->fenetre().mapToGlobal(ici), Qt::NoButton,
                       Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&f->fenetre(), &survol);
    EXPECT_TRUE(cadre->isHidden());
    f->Arreter();
}

TEST_F(FenetrePrincipaleTest, BeatenRecordIsStoredByOkOrByShutDownWithTheNameBoxText) {
    for (const bool parOk : {true, false}) {
        ecrire(Reglages::SectionRecord, Reglages::CleRecordScore, QStringLiteral("10"));
        ecrire(Reglages::SectionRecord, Reglages::CleRecordNom, QString());
        auto f = creer();
        ASSERT_TRUE(f->Demarrer());
        f->fenetre().jeu().EtatModifiable().Score = 25;
        f->fenetre().jeu().EtatModifiable().PartiePerdue = true;
        f->panneaux().OuvrirSaisieRecord();
        ASSERT_TRUE(f->panneaux().SaisieRecordVisible());
        QLineEdit* nom = f->panneauSaisieRecord()->EditRecordNom();
        EXPECT_EQ(nom->text(), textesLangue(1).texteVotreNom);
        nom->setText(QString::fromUtf8("Zoé & Co"));
        if (parOk) {
            f->panneauSaisieRecord()->LienSaisieRecordOKClick();
            EXPECT_FALSE(f->panneaux().SaisieRecordVisible());
            EXPECT_EQ(f->panneaux().ScoreRecordAffiche(), 25);
        } else {
            f->Arreter();
        }
        EXPECT_EQ(lire(Reglages::SectionRecord, Reglages::CleRecordNom),
                  QString::fromUtf8("Zoé & Co"));
        EXPECT_EQ(lire(Reglages::SectionRecord, Reglages::CleRecordScore), "25");
    }
}

// ---------------------------------------------------------------------------------------------
// Keeping the game however the program ends

class ArretsTest : public FenetrePrincipaleTest {
protected:
    std::string partie() const {
        return Decoder_v16(
            lire(Reglages::SectionSauvegarde, Reglages::CleSauvegarde).toStdString());
    }
    // Started and shown, the level under way.
    std::unique_ptr<FenetrePrincipale> enJeu() {
        auto f = creer();
        EXPECT_TRUE(f->Demarrer());
        f->fenetre().show();
        QTest::keyClick(&f->fenetre(), Qt::Key_Space);
        EXPECT_FALSE(f->fenetre().jeu().Etat().EnPause);
        return f;
    }
    // Four lone halves of one colour in row 10, above the level's smileys: a clearing of about
    // a second and a half starts.
    static void LancerEffacement(FenetrePrincipale& f) {
        for (int x = 1; x <= 4; ++x) f.fenetre().jeu().InitImg(x, 10, 10);
        f.fenetre().jeu().FinPiece();
        ASSERT_TRUE(f.fenetre().jeu().Minuteries().Actif(Minuterie::Effacement));
    }
    static int Smileys(const std::string& clair) {
        int n = 0;
        for (std::size_t i = 0; i + 3 <= 600 && i + 3 <= clair.size(); i += 3) n += clair[i] == '-';
        return n;
    }
};

TEST_F(ArretsTest, EveryPauseSavesTheGameAloneAtOnce) {
    auto f = enJeu();
    QTest::qWait(50);              // an absence: the event loop runs a while and writes nothing
    EXPECT_TRUE(partie().empty()); // playing: nothing written
    QTest::keyClick(&f->fenetre(), Qt::Key_F1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !partie().empty(); }, 1000))
        << "a pause did not save the game";
    EXPECT_EQ(partie().substr(0, 658), f->fenetre().jeu().TexteSauvegarde().substr(0, 658));
    EXPECT_EQ(contenuMagasin().count("Language"), 0); // language and sound wait for the end
    EXPECT_EQ(contenuMagasin().count("Sound"), 0);
}

TEST_F(ArretsTest, ASessionSavePointKeepsEverythingAndTheGameGoesOn) {
    auto f = enJeu();
    for (int fois = 0; fois < 2; ++fois) {
        SCOPED_TRACE(fois);
        QTest::keyClick(&f->fenetre(), Qt::Key_F3); // sound off, then on again
        const int y = f->fenetre().jeu().Etat().PieceY;
        f->Enregistrer();
        EXPECT_FALSE(f->Arrete());
        EXPECT_EQ(partie().substr(0, 658), f->fenetre().jeu().TexteSauvegarde().substr(0, 658));
        EXPECT_EQ(lire(Reglages::SectionConfiguration, Reglages::CleSon), fois == 0 ? "0" : "1");
        EXPECT_EQ(lire(Reglages::SectionConfiguration, Reglages::CleLangue), "1");
        // Still playing: the piece falls on, keys still move it, a pause still saves.
        ASSERT_TRUE(QTest::qWaitFor([&] { return f->fenetre().jeu().Etat().PieceY > y; }, 2000))
            << "the game stopped";
        const int x = f->fenetre().jeu().Etat().PieceX;
        QTest::keyClick(&f->fenetre(), Qt::Key_Right);
        EXPECT_EQ(f->fenetre().jeu().Etat().PieceX, x + 1);
    }
    // A pause still saves: at once, or at the end of the shortest gap between two saves.
    const std::string avant = partie();
    QTest::keyClick(&f->fenetre(), Qt::Key_F1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return partie() != avant; }, IntervalleSauvegardes + 4000))
        << "the pause did not save the game";
    EXPECT_EQ(partie().substr(0, 658), f->fenetre().jeu().TexteSauvegarde().substr(0, 658));
}

TEST_F(ArretsTest, NoKeyOrClickReachesTheGameWhileTheShutDownWaits) {
    auto f = enJeu();
    QTest::keyClick(&f->fenetre(), Qt::Key_F1); // paused with the menu, a game worth keeping
    LancerEffacement(*f);
    Grille attendue = f->fenetre().jeu().Etat().Grille;
    for (int x = 1; x <= 4; ++x) attendue.Placer(x, 10, CaseVide);

    // The new-game question would be answered yes, as by a player who typed F2 then Enter.
    dialogues_.nouveauJeu = ArgumentsInitJeu{};
    bool envoyes = false;
    QTimer::singleShot(300, [&] {
        QTest::keyClick(&f->fenetre(), Qt::Key_F2);
        QTest::mouseClick(f->fenetre().icones().Widget(IconeMenu), Qt::LeftButton);
        QTest::keyClick(&f->fenetre(), Qt::Key_F3);
        envoyes = true;
    });
    f->fenetre().close();
    ASSERT_TRUE(envoyes) << "the shut-down did not wait for the clearing";
    EXPECT_TRUE(f->Arrete());
    EXPECT_TRUE(dialogues_.questionsNouveauJeu.isEmpty())
        << "F2 opened the new-game dialog during the shut-down";
    EXPECT_TRUE(f->panneaux().MenuVisible());
    EXPECT_EQ(lire(Reglages::SectionConfiguration, Reglages::CleSon), "1");
    // The player's game, settled.
    const std::string clair = partie();
    ASSERT_GE(clair.size(), 659u);
    EXPECT_EQ(clair.substr(600, 3), "001");
    EXPECT_EQ(clair.substr(642, 4), "True");
    for (int x = 0; x <= 9; ++x)
        for (int y = 0; y <= 19; ++y) {
            const CodeCase code = std::stoi(clair.substr((x * 20 + y) * 3, 3));
            EXPECT_EQ(code < 0 ? -(-code / 10) : code,
                      attendue(x, y) < 0 ? -(-attendue(x, y) / 10) : attendue(x, y))
                << x << "," << y;
        }
}

TEST_F(ArretsTest, ACloseDuringALevelSetUpWaitsForTheLevelToBeWhole) {
    auto f = enJeu();
    // The request comes while the smileys of a level-10 game are being placed, 1.3 s.
    QTimer::singleShot(150, [&] {
        ASSERT_TRUE(f->fenetre().jeu().Etat().NiveauEnPreparation);
        f->fenetre().close();
    });
    f->fenetre().jeu().InitJeu(false, 9, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return f->Arrete(); }, 3000)) << "the window never closed";
    const std::string clair = partie();
    EXPECT_EQ(clair.substr(600, 6), "010050");
    EXPECT_EQ(Smileys(clair), 50);
    auto g = creer();
    ASSERT_TRUE(g->Demarrer());
    EXPECT_EQ(g->fenetre().jeu().Etat().Niveau, 10);
}

TEST_F(ArretsTest, ASignalDuringTheDamagedGameMessageEndsTheProgramWritingNothing) {
    {
        auto f = creer();
        ASSERT_TRUE(f->Demarrer());
        f->Arreter();
    }
    std::string texte = partie();
    texte[100] = 'A';
    ecrire(Reglages::SectionSauvegarde, Reglages::CleSauvegarde,
           QString::fromStdString(Coder_v16(texte)));
    ecrire(Reglages::SectionConfiguration, Reglages::CleLangue, QStringLiteral("2"));
    QByteArray avant = contenuMagasin();

    auto f = creer();
    f->DefinirDialogues(nullptr); // the real message box
    bool vue = false, resteOuverte = false;
    QTimer::singleShot(200, [&] {
        vue = QApplication::activeModalWidget() != nullptr;
        f->fenetre().close(); // what SIGTERM does
    });
    QTimer::singleShot(3000, [&] {
        if (QWidget* boite = QApplication::activeModalWidget()) {
            resteOuverte = true;
            boite->close();
        }
    });
    EXPECT_FALSE(f->Demarrer());
    EXPECT_TRUE(vue);
    EXPECT_FALSE(resteOuverte) << "the message box ignored the request to end";
    f->Arreter();
    EXPECT_TRUE(partie().empty());
    EXPECT_EQ(lire(Reglages::SectionConfiguration, Reglages::CleLangue), "2");
    EXPECT_LT(contenuMagasin().size(), avant.size());
}

TEST_F(ArretsTest, ALostDisplayRunsTheShutDownsWritesWithoutWaiting) {
    auto f = enJeu();
    f->SurveillerAffichage();
    QTest::keyClick(&f->fenetre(), Qt::Key_F3);
    // What Qt's xcb plugin says just before it ends the process.
    qWarning("The X11 connection broke (error 1). Did the X11 server die?");
    EXPECT_EQ(partie().substr(0, 658), f->fenetre().jeu().TexteSauvegarde().substr(0, 658));
    EXPECT_EQ(partie().substr(642, 4), "True");
    EXPECT_EQ(lire(Reglages::SectionConfiguration, Reglages::CleSon), "0");

    // Cells clearing: nothing can wait now, so the store keeps the last whole game; language
    // and sound are still written.
    f.reset();
    auto g = creer();
    ASSERT_TRUE(g->Demarrer());
    g->fenetre().show();
    g->SurveillerAffichage();
    const std::string avant = partie();
    QTest::keyClick(&g->fenetre(), Qt::Key_F3);
    LancerEffacement(*g);
    qWarning("The X11 connection broke (error 1). Did the X11 server die?");
    EXPECT_TRUE(g->fenetre().jeu().Minuteries().Actif(Minuterie::Effacement)) << "it waited";
    EXPECT_EQ(partie(), avant);
    EXPECT_EQ(lire(Reglages::SectionConfiguration, Reglages::CleSon), "1");
    qWarning("Any other warning");
}

// ---------------------------------------------------------------------------------------------
// Zoom

// A zoom key (without QTest's separate presses of each modifier).
void toucheZoom(QWidget* w, int cle, Qt::KeyboardModifiers mods = Qt::ControlModifier) {
    QKeyEvent appui(QEvent::KeyPress, cle, mods);
    QApplication::sendEvent(w, &appui);
}

// The factor chosen with the keys is in the store at once and comes back at the next start:
// the window, the menu, its flags, fonts and hand cursor, and the panels made later, at x2.
TEST_F(FenetrePrincipaleTest, TheZoomSurvivesARestartWithEveryPanelAtItsFactor) {
    QSize curseur1;
    {
        auto f = creer();
        ASSERT_TRUE(f->Demarrer());
        EXPECT_EQ(f->fenetre().ChoixZoom(), ZoomAutomatique);
        EXPECT_EQ(f->fenetre().Zoom(), 1); // the first offscreen screen is 1024 lines high
        curseur1 = f->panneauMenu()->lien("LienSon")->cursor().pixmap().size();
        toucheZoom(&f->fenetre(), Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(f->fenetre().Zoom(), 2);
        EXPECT_EQ(lire(ReglagesProfil::SectionAffichage, ReglagesProfil::CleZoom), "2");
        f->Arreter();
    }
    auto f = creer();
    ASSERT_TRUE(f->Demarrer());
    EXPECT_EQ(f->fenetre().ChoixZoom(), 2);
    EXPECT_EQ(f->fenetre().size(), QSize(356, 876));
    const QRect plateau(f->fenetre().skin().paintBoxJeu.topLeft() * 2,
                        f->fenetre().skin().paintBoxJeu.size() * 2);

    toucheZoom(&f->fenetre(), Qt::Key_F1, {}); // the menu
    PanneauMenu* menu = f->panneauMenu();
    ASSERT_TRUE(f->panneaux().MenuVisible());
    EXPECT_EQ(menu->geometry(), plateau);
    EXPECT_EQ(menu->etiquette("Langue1gris")->size(), QSize(36, 24));
    EXPECT_EQ(menu->lien("LienSon")->cursor().pixmap().size(), curseur1 * 2);
    for (const char* nom : {"LienNouveauJeu", "LienSon", "LabelCopyright1", "LabelAide1"}) {
        SCOPED_TRACE(nom);
        auto* e = static_cast<EtiquetteAjustee*>(menu->etiquette(nom));
        EXPECT_TRUE(texteTient(e->policeAffichee(), e->text(), e->contentsRect().size(),
                               e->drapeauxTexte()));
        EXPECT_GE(e->policeAffichee().pixelSize(), 18); // 9 to 16 pixels at x1
    }
    EXPECT_EQ(menu->lien("LienSon")->font().pixelSize(), 22);
    EXPECT_EQ(menu->lien("LienSon")->height(), 26);

    PanneauSaisieRecord* record = f->panneauSaisieRecord();
    EXPECT_EQ(record->geometry(), plateau);
    EXPECT_EQ(record->findChild<QLineEdit*>()->size(), QSize(224, 38));
    EXPECT_EQ(record->lien("LienSaisieRecordOK")->height(), 26);
    EXPECT_EQ(f->panneauHallOfFame()->geometry(), plateau);
    EXPECT_EQ(f->panneauHallOfFame()->lienFermer()->font().pixelSize(), 22);
    f->LienHallOfFameClick();
    for (QLabel* l : {static_cast<QLabel*>(f->panneauHallOfFame()->lienFermer()),
                      f->panneauHallOfFame()->titre()}) {
        auto* e = static_cast<EtiquetteAjustee*>(l);
        EXPECT_GE(e->policeAffichee().pixelSize(), 22) << qPrintable(e->text());
        EXPECT_GE(e->height(), 26) << qPrintable(e->text());
    }
    f->FermerHallOfFame();

    // Back to x1 and to the automatic choice: everything as at a first start.
    toucheZoom(&f->fenetre(), Qt::Key_0);
    EXPECT_EQ(lire(ReglagesProfil::SectionAffichage, ReglagesProfil::CleZoom), "0");
    EXPECT_EQ(f->fenetre().size(), QSize(178, 438));
    EXPECT_EQ(menu->geometry(), f->fenetre().skin().paintBoxJeu);
    EXPECT_EQ(menu->lien("LienSon")->font().pixelSize(), 11);
    EXPECT_EQ(menu->etiquette("Langue1gris")->size(), QSize(18, 12));
    EXPECT_EQ(menu->lien("LienSon")->cursor().pixmap().size(), curseur1);
    EXPECT_EQ(record->findChild<QLineEdit*>()->size(), QSize(112, 19));
    EXPECT_EQ(record->lien("LienSaisieRecordOK")->height(), 13);
    EXPECT_EQ(f->panneauHallOfFame()->lienFermer()->height(), 13);
    f->Arreter();
}

// A stored zoom is one digit 0..4; anything else (not a whole number, a sign, a zero in front,
// a blank kept in quotes, out of range) is the automatic choice.
TEST_F(FenetrePrincipaleTest, ADamagedStoredZoomIsAutomatic) {
    for (const char* valeur : {"abc", "2.5", "5", "-1", "", "+2", "02", " 2", "2"}) {
        SCOPED_TRACE(valeur);
        ecrire(ReglagesProfil::SectionAffichage, ReglagesProfil::CleZoom,
               QString::fromLatin1(valeur));
        auto f = creer();
        ASSERT_TRUE(f->Demarrer());
        const bool bon = QByteArray(valeur) == "2";
        EXPECT_EQ(f->fenetre().ChoixZoom(), bon ? 2 : ZoomAutomatique);
        EXPECT_EQ(f->fenetre().size(), QSize(178, 438) * (bon ? 2 : 1));
        f->Arreter();
    }
}

// The dialogs are placed on the window as the player sees it: the new-game question is centred
// on the enlarged window (kept on the screen).
TEST_F(FenetrePrincipaleTest, TheNewGameQuestionIsCentredOnTheZoomedWindow) {
    ecrire(ReglagesProfil::SectionAffichage, ReglagesProfil::CleZoom, QStringLiteral("2"));
    auto f = creer();
    f->DefinirDialogues(nullptr); // the real question
    ASSERT_TRUE(f->Demarrer());
    f->fenetre().move(150, 0);
    f->fenetre().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f->fenetre()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return f->fenetre().pos() == QPoint(150, 0); }, 5000));
    QRect dialogue;
    QString texte;
    QTimer::singleShot(0, [&] {
        if (auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            dialogue = boite->frameGeometry();
            texte = boite->text();
            boite->reject();
        }
    });
    QTest::keyClick(&f->fenetre(), Qt::Key_F2);
    ASSERT_FALSE(dialogue.isEmpty()) << "no question";
    EXPECT_EQ(texte, textesLangue(1).texteAbandon);
    const QRect fenetre = f->fenetre().frameGeometry();
    ASSERT_EQ(fenetre.size(), QSize(356, 876));
    // The message box settles its width once shown: a pixel or two either way. At x1 the
    // centre would be 89 pixels further left.
    EXPECT_NEAR(dialogue.center().x(), fenetre.center().x(), 4);
    const QRect ecran = f->fenetre().screen()->availableGeometry();
    if (dialogue.height() < ecran.height()) {
        EXPECT_TRUE(ecran.contains(dialogue));
    }
    f->Arreter();
}

} // namespace
} // namespace joyfall
