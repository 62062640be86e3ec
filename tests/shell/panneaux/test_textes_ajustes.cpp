// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every text of the seven languages fits the control that shows it, in the shipped fonts.
#include "assets/polices/Polices.h"
#include "shell/panneaux/PanneauHallOfFame.h"
#include "shell/panneaux/PanneauMenu.h"
#include "shell/panneaux/PanneauSaisieRecord.h"
#include "shell/textes/Textes.h"
#include "shell/textes/TextesProfil.h"
#include "tests/shell/panneaux/FixtureFenetrePrincipale.h"

#include <gtest/gtest.h>
#include <QFontInfo>
#include <QFontMetrics>
#include <QTest>

namespace joyfall {
namespace {

// The started window with its menu and record panel shown.
class StartedFenetre : public test::AvecFenetrePrincipale {
protected:
    void SetUp() override {
        AvecFenetrePrincipale::SetUp();
        fenetre_ = creer();
        ASSERT_TRUE(fenetre_->Demarrer());
        fenetre_->panneaux().AfficherMenu();
        fenetre_->panneauSaisieRecord()->Ouvrir({});
        fenetre_->panneauAide(); // the help panel and the first level's hint, drawn in boxes too
        fenetre_->fenetre().show();
    }

    // Every text control of the window: the menu, the record panel, the help panel, the hint
    // and the counter captions.
    QList<EtiquetteAjustee*> controles() const {
        QList<EtiquetteAjustee*> liste = fenetre_->fenetre().findChildren<EtiquetteAjustee*>();
        EXPECT_GE(liste.size(), 60);
        return liste;
    }

    std::unique_ptr<FenetrePrincipale> fenetre_;
};

// Whether a label's text, drawn as the label draws it, stays inside the label. Measured here on
// the label's own drawing font, independently of the fitting code.
::testing::AssertionResult tientDans(const EtiquetteAjustee* e, const char* etat) {
    const QFont police = e->policeAffichee();
    const QFontMetrics fm(police);
    const QRect boite = e->contentsRect();
    const QString texte = e->text();
    QRect occupe;
    if (e->wordWrap())
        occupe = fm.boundingRect(QRect(0, 0, boite.width(), 10000),
                                 int(e->alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignTop |
                                     Qt::TextWordWrap,
                                 texte);
    else
        occupe = QRect(0, 0, fm.horizontalAdvance(texte), 0);
    if (occupe.width() <= boite.width() && occupe.height() <= boite.height() &&
        police.pixelSize() >= TaillePoliceMin)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << e->objectName().toStdString() << " (" << etat << "): \"" << texte.toStdString()
           << "\" needs " << occupe.width() << " x " << occupe.height() << " px at "
           << police.pixelSize() << " px in a box of " << boite.width() << " x " << boite.height();
}

TEST_F(StartedFenetre, ShippedFontsAreTheOnesDrawn) {
    EXPECT_TRUE(initialiserPolices());
    const QLabel* niveau = fenetre_->fenetre().vue().labelNiveau();
    EXPECT_EQ(QFontInfo(static_cast<const EtiquetteAjustee*>(niveau)->policeAffichee()).family(),
              FamilleArial);
    const EtiquetteAjustee* lien = fenetre_->panneauMenu()->lien("LienNouveauJeu");
    EXPECT_EQ(QFontInfo(lien->policeAffichee()).family(), FamilleVerdana);
    QFont gras = policeVerdana(11, true);
    EXPECT_EQ(QFontInfo(gras).family(), FamilleVerdana);
    EXPECT_TRUE(QFontInfo(gras).bold());
    EXPECT_EQ(QFontInfo(fenetre_->fenetre().vue().PoliceAffichee(AffichageScore)).family(),
              FamilleVerdana);
}

TEST_F(StartedFenetre, EveryTextOfEveryLanguageFitsItsControl) {
    PanneauMenu* menu = fenetre_->panneauMenu();
    for (int langue = PremiereLangue; langue <= DerniereLangue; ++langue) {
        for (bool son : {true, false}) {
            menu->AppliquerLangue(langue, son);
            for (EtiquetteAjustee* e : controles()) {
                if (e->text().isEmpty()) continue;
                const std::string etat = "language " + std::to_string(langue);
                EXPECT_TRUE(tientDans(e, etat.c_str()));
                // Links turn bold under the mouse and while they blink.
                if (auto* lien = qobject_cast<Lien*>(e)) {
                    lien->MouseEnter();
                    EXPECT_TRUE(tientDans(e, (etat + ", bold").c_str()));
                    lien->MouseLeave();
                }
            }
        }
    }
}

TEST_F(StartedFenetre, PlaybackTextsFitTheirControls) {
    PanneauMenu* menu = fenetre_->panneauMenu();
    QLabel* details = fenetre_->panneauHallOfFame()->details(0);
    // The game so far, played back: it lasts long enough to change speed and pause.
    Enregistrement partie = fenetre_->fenetre().session().enregistreur().Courant();
    partie.fin.instant = 60000;
    fenetre_->RejouerPartie(partie);
    RelectureFenetre* r = fenetre_->fenetre().relecture();
    ASSERT_TRUE(r);
    const auto banniere = static_cast<EtiquetteAjustee*>(r->bandeau());
    for (int langue = PremiereLangue; langue <= DerniereLangue; ++langue) {
        menu->AppliquerLangue(langue, true);
        const std::string etat = "language " + std::to_string(langue);
        for (bool pause : {false, true}) {
            r->DefinirVitesse(8);
            r->DefinirPause(pause);
            r->MettreAJourBandeau();
            EXPECT_FALSE(banniere->text().isEmpty());
            EXPECT_TRUE(tientDans(banniere, etat.c_str()));
        }
        const TextesProfil& t = textesProfil(langue);
        for (const QString& avis : {t.sansRejeu, t.rejeuIllisible}) {
            details->setText(avis);
            EXPECT_TRUE(tientDans(static_cast<EtiquetteAjustee*>(details), etat.c_str()));
        }
    }
    // Over at once: the end's banner.
    partie.fin.instant = 0;
    fenetre_->RejouerPartie(partie);
    r = fenetre_->fenetre().relecture();
    ASSERT_TRUE(QTest::qWaitFor([&] { return r->etat().finie; }, 5000));
    for (int langue = PremiereLangue; langue <= DerniereLangue; ++langue) {
        menu->AppliquerLangue(langue, true);
        r->MettreAJourBandeau();
        EXPECT_EQ(r->bandeau()->text(), textesProfil(langue).rejeuFini);
        EXPECT_TRUE(tientDans(static_cast<EtiquetteAjustee*>(r->bandeau()),
                              ("language " + std::to_string(langue)).c_str()));
    }
}

TEST_F(StartedFenetre, EveryMessageAndCounterFitsItsBox) {
    PanneauMenu* menu = fenetre_->panneauMenu();
    EtatJeu& etat = fenetre_->fenetre().jeu().EtatModifiable();
    const SkinInstalle& skin = fenetre_->fenetre().skin();
    const auto tient = [&](Affichage a, const QRect& boite, const QString& texte) {
        const QFont police = fenetre_->fenetre().vue().PoliceAffichee(a);
        const int largeur = QFontMetrics(police).horizontalAdvance(texte);
        EXPECT_LE(largeur, boite.width())
            << "\"" << texte.toStdString() << "\" at " << police.pixelSize() << " px";
        EXPECT_GE(police.pixelSize(), TaillePoliceMin);
    };
    for (int langue = PremiereLangue; langue <= DerniereLangue; ++langue) {
        menu->AppliquerLangue(langue, true);
        for (EtatMessage m : {EtatMessage::Pause, EtatMessage::Perdu}) {
            etat.EtatMessage = m;
            fenetre_->fenetre().vue().AfficherMessage();
            tient(AffichageMessage, skin.paintBoxMessage, texteMessage(m, langue));
        }
    }
    // The widest values a long game reaches.
    etat.Niveau = 999;
    etat.SmileysRestants = 999;
    etat.Score = 999999;
    etat.Chrono = 360000 - 1;
    fenetre_->fenetre().RedessinerTout();
    tient(AffichageNiveau, skin.paintBoxNiveau, QStringLiteral("999"));
    tient(AffichageSmileys, skin.paintBoxSmileys, QStringLiteral("999"));
    tient(AffichageScore, skin.paintBoxScore, QStringLiteral("999999"));
    tient(AffichageChrono, skin.paintBoxChrono, VuePlateau::TexteChrono(etat.Chrono));
}

TEST_F(StartedFenetre, OnlyTextsTooWideAreDrawnSmaller) {
    PanneauMenu* menu = fenetre_->panneauMenu();
    EtatJeu& etat = fenetre_->fenetre().jeu().EtatModifiable();
    // The Spanish game-over message is wider than its box at the designed 11 px.
    menu->AppliquerLangue(5, true);
    etat.EtatMessage = EtatMessage::Perdu;
    fenetre_->fenetre().vue().AfficherMessage();
    EXPECT_LT(fenetre_->fenetre().vue().PoliceAffichee(AffichageMessage).pixelSize(), 11);
    // Short texts keep their designed size.
    etat.EtatMessage = EtatMessage::Pause;
    fenetre_->fenetre().vue().AfficherMessage();
    EXPECT_EQ(fenetre_->fenetre().vue().PoliceAffichee(AffichageMessage).pixelSize(), 11);
    EXPECT_EQ(menu->lien("LienSkin")->policeAffichee().pixelSize(), 11);
    EXPECT_EQ(
        fenetre_->panneauSaisieRecord()->lien("LienSaisieRecordOK")->policeAffichee().pixelSize(),
        11);
    // The designed font is what the label keeps: a shorter text is drawn full size again.
    Lien* nouveau = menu->lien("LienNouveauJeu");
    nouveau->setText(QStringLiteral("Nouvelle partie • F2 Nouvelle partie • F2"));
    EXPECT_LT(nouveau->policeAffichee().pixelSize(), 11);
    nouveau->setText(QStringLiteral("F2"));
    EXPECT_EQ(nouveau->policeAffichee().pixelSize(), 11);
    EXPECT_EQ(nouveau->font().pixelSize(), 11);
}

TEST(PoliceAjustee, NeverBelowSevenPixels) {
    test::application();
    const QFont f = policeAjustee(policeVerdana(11), QString(200, QChar(u'W')), QSize(40, 13),
                                  Qt::AlignHCenter | Qt::AlignTop);
    EXPECT_EQ(f.pixelSize(), TaillePoliceMin);
    // An empty box or text changes nothing.
    EXPECT_EQ(policeAjustee(policeVerdana(11), QString(), QSize(40, 13), 0).pixelSize(), 11);
}

} // namespace
} // namespace joyfall
