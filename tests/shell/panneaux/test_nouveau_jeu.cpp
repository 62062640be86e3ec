// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The new-game questions: which appear, their buttons, answers, cancelling and placing.
#include "shell/panneaux/DialogueNouveauJeu.h"
#include "shell/panneaux/DialogueSkin.h"
#include "shell/textes/Textes.h"
#include "tests/shell/panneaux/FixturePanneaux.h"
#include "tests/store/ProcessusBorne.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace joyfall {
namespace {

// What a message box showed when it came up.
struct VueDialogue {
    QString titre;
    QString texte;
    QStringList boutons; // left to right
    // Filled in the same loop as `boutons`, as are `largeurs` and `places`, so one index means the
    // same button in all four.
    std::vector<bool> actifs;
    std::vector<int> largeurs;
    QStringList ordreTab; // from the first button on
    Qt::WindowFlags drapeaux;
    // In screen coordinates, taken from pos(), which counts the window frame; `taille` comes from
    // size(), which does not.
    QPoint place;
    QSize taille;
    bool image = false;
    QImage rendu;              // the dialog's client area as drawn
    std::vector<QRect> places; // the buttons in the client area, left to right
};

// Answers the modal message boxes as they come up, one answer each: a button caption, or
// "Escape". A box with no answer left is cancelled with Escape, and shows in `vues` all the same.
class Repondeur : public QObject {
public:
    // Build it before the call that opens the box. That call does not return until the box closes,
    // so the answer has to come from this timer, which fires inside the box's own event loop.
    explicit Repondeur(QStringList reponses) : reponses_(std::move(reponses)) {
        connect(&minuterie_, &QTimer::timeout, this, [this] { regarder(); });
        minuterie_.start(5);
    }
    std::vector<VueDialogue> vues;

private:
    void regarder() {
        auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // The timer may fire again while an answered box is still up; comparing with `vue_` gives
        // each box one answer and one entry in `vues`.
        if (!boite || boite == vue_ || !boite->isVisible()) return;
        vue_ = boite;
        VueDialogue v;
        v.titre = boite->windowTitle();
        v.texte = boite->text();
        v.drapeaux = boite->windowFlags();
        v.place = boite->pos();
        v.taille = boite->size();
        v.image = !boite->iconPixmap().isNull();
        v.rendu = boite->grab().toImage();
        // findChildren() follows the object tree, not the layout, so the buttons are sorted by
        // their x in the window. mapTo() makes the positions comparable even if the buttons have
        // different parents.
        QList<QPushButton*> boutons = boite->findChildren<QPushButton*>();
        std::sort(boutons.begin(), boutons.end(), [](QPushButton* a, QPushButton* b) {
            return a->mapTo(a->window(), QPoint()).x() < b->mapTo(b->window(), QPoint()).x();
        });
        for (QPushButton* b : boutons) {
            v.boutons << b->text();
            v.actifs.push_back(b->isEnabled());
            v.largeurs.push_back(b->width());
            v.places.push_back(QRect(b->mapTo(boite, QPoint()), b->size()));
        }
        // Follows the focus chain from the leftmost button for as many steps as there are buttons.
        // Another kind of widget in between shows as "?", so a comparison with the captions fails
        // instead of skipping over it.
        if (!boutons.isEmpty()) {
            QWidget* w = boutons.front();
            for (int i = 0; i < boutons.size(); ++i, w = w->nextInFocusChain())
                v.ordreTab << (qobject_cast<QPushButton*>(w) ? static_cast<QPushButton*>(w)->text()
                                                             : QString("?"));
        }
        // Stored before the answer is given, because the box may be gone once it has closed.
        vues.push_back(v);

        // Answers are used up in order. Falling back to Escape keeps an unexpected extra box from
        // blocking the test; the caller notices it by the size of `vues`.
        const QString reponse = reponses_.isEmpty() ? QString("Escape") : reponses_.takeFirst();
        if (reponse == "Escape") {
            QTest::keyClick(boite, Qt::Key_Escape);
            return;
        }
        // Captions are compared exactly, in the language of the box. An answer must name an
        // enabled button: click() does nothing on a disabled one, and the box, already marked as
        // seen, would get no second answer.
        for (QPushButton* b : boutons)
            if (b->text() == reponse) {
                b->click();
                return;
            }
        // A wrong caption fails the test but still closes the box, so the blocked call can return.
        ADD_FAILURE() << "no button " << reponse.toStdString();
        QTest::keyClick(boite, Qt::Key_Escape);
    }

    QStringList reponses_;
    QTimer minuterie_;
    // A QPointer turns null when its box is destroyed, so a later box that happens to get the same
    // address is still seen as new.
    QPointer<QMessageBox> vue_;
};

struct NouveauJeuTest : ::testing::Test {
    // The window gets a known place and is shown, since the dialogs are centred over its frame.
    NouveauJeuTest() {
        fenetre.move(100, 50);
        fenetre.show();
    }
    // The title stays French whatever `langue` is; a test that looks at the title in another
    // language sets `titre` itself.
    ContexteNouveauJeu contexte(bool perdue, int meilleur, int langue = 1) {
        return {perdue, meilleur, langue, QString::fromUtf8("Nouvelle partie • F2"), &fenetre};
    }
    // Declared before the window: members are built in order and destroyed in reverse, and a
    // widget needs the application object for its whole life.
    test::AvecApplication application_;
    test::FenetreTest fenetre;
};

// Serves as both the left-to-right order and the Tab order of the level question, in language 1.
const QStringList BoutonsNiveau = {"1", "5", "10", "15", "20", "Annuler"};

TEST_F(NouveauJeuTest, QuestionsAndAnswersByBestScoreAndGameState) {
    using Args = std::optional<ArgumentsInitJeu>;
    struct Cas {
        const char* nom;
        bool perdue;
        int meilleur;
        QStringList reponses;
        std::vector<QStringList> boutons; // per dialog shown
        // Read only when a six-button box comes up, so it stays empty in the cases without a level
        // question.
        std::vector<bool> niveauxActifs;  // the level question's five levels
        // std::nullopt when the player cancelled either question; then no game is to be started.
        Args resultat;
    };
    // The second value of the result is the chosen level less one, and the third goes with the
    // level: "10" gives 9 and 500, "20" gives 19 and 2500. The best score decides which levels are
    // enabled: 500 reaches level 5, 1200 level 10, 2500 level 15 and 5000 level 20. At 499 the
    // level question is not asked at all, and a lost game needs no confirmation.
    const Cas cas[] = {
        {"no record, game running: confirm only",
         false,
         0,
         {"OK"},
         {{"OK", "Annuler"}},
         {},
         ArgumentsInitJeu{false, 0, 0}},
        {"499, game lost: no question", true, 499, {}, {}, {}, ArgumentsInitJeu{false, 0, 0}},
        {"1200, game lost: level 10",
         true,
         1200,
         {"10"},
         {BoutonsNiveau},
         {true, true, true, false, false},
         ArgumentsInitJeu{false, 9, 500}},
        {"5000, running: level 20",
         false,
         5000,
         {"OK", "20"},
         {{"OK", "Annuler"}, BoutonsNiveau},
         {true, true, true, true, true},
         ArgumentsInitJeu{false, 19, 2500}},
        {"2500, lost: level 15",
         true,
         2500,
         {"15"},
         {BoutonsNiveau},
         {true, true, true, true, false},
         ArgumentsInitJeu{false, 14, 1000}},
        {"500, lost: level 5",
         true,
         500,
         {"5"},
         {BoutonsNiveau},
         {true, true, false, false, false},
         ArgumentsInitJeu{false, 4, 100}},
        {"level question cancelled after OK",
         false,
         5000,
         {"OK", "Annuler"},
         {{"OK", "Annuler"}, BoutonsNiveau},
         {true, true, true, true, true},
         std::nullopt},
        {"confirmation cancelled", false, 5000, {"Annuler"}, {{"OK", "Annuler"}}, {}, std::nullopt},
        {"Escape on the confirmation", false, 0, {"Escape"}, {{"OK", "Annuler"}}, {}, std::nullopt},
        {"Escape on the level question",
         true,
         1200,
         {"Escape"},
         {BoutonsNiveau},
         {true, true, true, false, false},
         std::nullopt},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // A new one for each case, so neither unused answers nor recorded boxes pass from one case
        // to the next.
        Repondeur repondeur(c.reponses);
        const Args resultat = DialogueNouveauJeu::Demander(contexte(c.perdue, c.meilleur));
        EXPECT_EQ(resultat, c.resultat);
        // Stops here on a mismatch, because the loop below indexes `vues` by the expected count.
        ASSERT_EQ(repondeur.vues.size(), c.boutons.size());
        for (std::size_t i = 0; i < c.boutons.size(); ++i) {
            const VueDialogue& v = repondeur.vues[i];
            EXPECT_EQ(v.boutons, c.boutons[i]);
            EXPECT_EQ(v.titre, QString::fromUtf8("Nouvelle partie • F2"));
            // The button count tells the two questions apart: five levels and Cancel make six, the
            // confirmation has two.
            if (v.boutons.size() == 6) {
                EXPECT_EQ(v.texte, textesLangue(1).texteNiveauDepart);
                // The sixth value is Cancel, which stays enabled whatever the best score.
                EXPECT_EQ(v.actifs, (std::vector<bool>{c.niveauxActifs[0], c.niveauxActifs[1],
                                                       c.niveauxActifs[2], c.niveauxActifs[3],
                                                       c.niveauxActifs[4], true}));
                EXPECT_EQ(v.largeurs, (std::vector<int>{40, 40, 40, 40, 40, 80}));
                EXPECT_EQ(v.ordreTab, BoutonsNiveau);
            } else {
                EXPECT_EQ(v.texte, textesLangue(1).texteAbandon);
                EXPECT_EQ(v.ordreTab, (QStringList{"OK", "Annuler"}));
            }
        }
    }
}

TEST_F(NouveauJeuTest, DialogLooksAndCancelCaptionFollowTheLanguage) {
    Repondeur repondeur({"Cancel"});
    ContexteNouveauJeu c = contexte(false, 0, 2);
    // The box shows the caller's title as given, so the English one has to be passed in along with
    // language 2.
    c.titre = "New game • F2";
    EXPECT_EQ(DialogueNouveauJeu::Demander(c), std::nullopt);
    ASSERT_EQ(repondeur.vues.size(), 1u);
    const VueDialogue& v = repondeur.vues[0];
    EXPECT_EQ(v.boutons, (QStringList{"OK", "Cancel"}));
    EXPECT_EQ(v.texte, textesLangue(2).texteAbandon);
    EXPECT_EQ(v.titre, "New game • F2");
    // CustomizeWindowHint turns off the default title bar, leaving just the parts asked for: a
    // title, but no close button and no system menu.
    EXPECT_TRUE(v.drapeaux & Qt::CustomizeWindowHint);
    EXPECT_TRUE(v.drapeaux & Qt::WindowTitleHint);
    EXPECT_FALSE(v.drapeaux & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(v.drapeaux & Qt::WindowSystemMenuHint);
    EXPECT_TRUE(v.image) << "the smiley replaces the question icon";
    // Centred over the window, which stands well inside the screen.
    const QRect f = fenetre.frameGeometry();
    EXPECT_EQ(v.place, QPoint(f.left() + (f.width() - v.taille.width()) / 2,
                              f.top() + (f.height() - v.taille.height()) / 2));
}

// Every language names its own Cancel, on both questions.
TEST_F(NouveauJeuTest, EveryLanguageNamesItsOwnCancel) {
    for (int langue = PremiereLangue; langue <= DerniereLangue; ++langue) {
        SCOPED_TRACE(langue);
        const QString annuler = textesLangue(langue).annuler;
        // A best score of 5000 in a running game brings up both questions; OK on the first leads
        // to the second, which is cancelled by its own caption.
        Repondeur deux({"OK", annuler});
        EXPECT_EQ(DialogueNouveauJeu::Demander(contexte(false, 5000, langue)), std::nullopt);
        ASSERT_EQ(deux.vues.size(), 2u);
        EXPECT_EQ(deux.vues[0].boutons, (QStringList{"OK", annuler}));
        EXPECT_EQ(deux.vues[1].boutons.back(), annuler);
    }
}

// Left edges of the buttons as drawn: along a row just under the buttons' top, the columns where
// a drawn button begins after the dialog's plain background.
std::vector<int> gauchesDessinees(const QImage& rendu, int ligne) {
    // Pixel 1 of the row stands for the background, so the row must begin outside any button.
    const QRgb fond = rendu.pixel(1, ligne);
    std::vector<int> gauches;
    bool dansBouton = false;
    for (int x = 0; x < rendu.width(); ++x) {
        const bool different = rendu.pixel(x, ligne) != fond;
        // A run of differing pixels counts once, at its first column: a button over columns 10 to
        // 49 adds just 10. A pixel of the background colour inside a button would start a second
        // run, so the row has to pass above the captions.
        if (different && !dansBouton) gauches.push_back(x);
        dansBouton = different;
    }
    return gauches;
}

TEST_F(NouveauJeuTest, LevelQuestionButtonsStandAtTheirFixedPlaces) {
    // These scores enable five, three and two levels, which shows that disabled buttons keep their
    // places too.
    for (int meilleur : {5000, 1200, 500}) {
        SCOPED_TRACE(meilleur);
        for (int langue : {1, 3}) {
            SCOPED_TRACE(langue);
            // With no answers given, the box is cancelled with Escape, hence the std::nullopt and
            // the single view.
            Repondeur repondeur({});
            EXPECT_EQ(DialogueNouveauJeu::Demander(contexte(true, meilleur, langue)), std::nullopt);
            ASSERT_EQ(repondeur.vues.size(), 1u);
            const VueDialogue& v = repondeur.vues[0];
            ASSERT_EQ(v.boutons.size(), 6);
            EXPECT_EQ(v.taille.width(), 330);
            // The picture must be as wide as the dialog, one pixel per unit, or the columns found
            // below would not be dialog coordinates.
            ASSERT_EQ(v.rendu.width(), 330);
            // Set this variable to keep the pictures for a look by eye. save() does not create the
            // folder, and its result is not checked, so the test's outcome does not depend on it.
            if (qEnvironmentVariableIsSet("JOYFALL_GRAB"))
                v.rendu.save(QString("/tmp/paquet/dialog_%1_%2.png").arg(meilleur).arg(langue));
            // Buttons 40 wide with gaps of 5 start every 45 pixels from 10: 10, 55, 100, 145, 190,
            // then Cancel at 235.
            EXPECT_EQ(gauchesDessinees(v.rendu, v.places[0].top() + 3),
                      (std::vector<int>{10, 55, 100, 145, 190, 235}));
            EXPECT_EQ(v.largeurs, (std::vector<int>{40, 40, 40, 40, 40, 80}));
            // All on one row, below the message, inside the dialog.
            for (const QRect& r : v.places) {
                EXPECT_EQ(r.top(), v.places[0].top());
                // QRect::bottom() is top + height - 1, the last row inside, hence the - 1 on the
                // height too.
                EXPECT_LE(r.bottom(), v.taille.height() - 1);
            }
        }
    }
}

TEST_F(NouveauJeuTest, DialogStaysOnScreenBesideTheRightEdge) {
    const QRect ecran = fenetre.screen()->availableGeometry();
    // Leaves about 60 pixels of the window on screen, so a dialog centred over it would run past
    // the right edge.
    fenetre.move(ecran.right() - 60, ecran.top() + 10);
    Repondeur repondeur({"Annuler"});
    DialogueNouveauJeu::Demander(contexte(false, 0));
    ASSERT_EQ(repondeur.vues.size(), 1u);
    const VueDialogue& v = repondeur.vues[0];
    // The dialog is pushed back just far enough to touch the edge. The sum left + width is used
    // because QRect::right() is one less.
    EXPECT_EQ(v.place.x() + v.taille.width(), ecran.left() + ecran.width());
}

TEST(PlacerDialogue, CentresThenKeepsOnScreen) {
    const QRect ecran(0, 0, 1024, 768);
    const QSize d(330, 121);
    struct Cas {
        QRect fenetre;
        QPoint attendu;
    };
    // First case: x is 100 + (178 - 330) / 2 = 24, y is 100 + (438 - 121) / 2 = 258. Third: the
    // limits are 1024 - 330 = 694 and 768 - 121 = 647. In the last, rounding down instead of
    // toward zero would give 124, not 125.
    for (const Cas& c : {
             Cas{{100, 100, 178, 438}, {24, 258}},  // centred
             Cas{{-300, -400, 178, 438}, {0, 0}},   // off the top-left corner
             Cas{{950, 700, 178, 438}, {694, 647}}, // beyond the right and bottom edges
             Cas{{200, 0, 179, 438}, {125, 158}},   // (179 - 330) / 2 is -75, toward zero
         })
        EXPECT_EQ(placerDialogue(c.fenetre, d, ecran), c.attendu) << c.fenetre.x();
    // A work area that does not start at 0 (a panel on the left).
    EXPECT_EQ(placerDialogue({-50, 100, 178, 438}, d, QRect(40, 0, 1000, 768)).x(), 40);
}

TEST(ImageDialogue, MagentaBecomesTransparent) {
    test::application();
    QImage smiley(32, 32, QImage::Format_RGB32);
    // Magenta everywhere but a yellow square from 8 to 23, so the corners and the centre show the
    // two outcomes.
    smiley.fill(QColor(255, 0, 255));
    for (int y = 8; y < 24; ++y)
        for (int x = 8; x < 24; ++x) smiley.setPixel(x, y, qRgb(255, 220, 0));
    const QImage image = imageDialogueTransparente(QPixmap::fromImage(smiley))
                             .toImage()
                             .convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(image.pixel(31, 31)), 0);
    EXPECT_EQ(image.pixel(16, 16), qRgba(255, 220, 0, 255));
    EXPECT_TRUE(imageDialogueTransparente(QPixmap()).isNull());
    // The built-in picture: its magenta corner goes, its smiley stays.
    const QImage integree = imageDialogueTransparente(QPixmap(ressources::ImgDialogue))
                                .toImage()
                                .convertToFormat(QImage::Format_ARGB32);
    // Checked first, as the pixel at (16, 16) must lie inside the picture.
    ASSERT_EQ(integree.size(), QSize(32, 32));
    EXPECT_EQ(qAlpha(integree.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(integree.pixel(16, 16)), 255);
}

TEST(DialogueSkin, ReturnsTheFullPathOfAnExistingBitmapOrNothing) {
    test::application();
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString chemin = QDir(dossier.path()).filePath("peau.bmp");
    // Written before the dialog opens: in ExistingFile mode it does not accept a name that is not
    // there.
    QImage(4, 4, QImage::Format_RGB32).save(chemin, "BMP");

    const auto repondre = [&](bool accepter) {
        // Queued before the dialog is opened, then run by the dialog's own event loop. `accepter`
        // is captured by value because the parameter is gone by the time the timer fires.
        QTimer::singleShot(0, [&, accepter] {
            auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            EXPECT_EQ(d->fileMode(), QFileDialog::ExistingFile);
            EXPECT_EQ(d->nameFilters(), QStringList{"Skins (*.bmp)"});
            EXPECT_EQ(d->windowTitle(), u"Choose a skin");
            // Selecting the bitmap shows its preview.
            auto* apercu = d->findChild<QLabel*>("ApercuSkin");
            EXPECT_NE(apercu, nullptr);
            if (accepter) {
                d->selectFile(chemin);
                // QFileDialog::accept() is protected, so it is called through QDialog; being
                // virtual, it still runs the file dialog's version.
                static_cast<QDialog*>(d)->accept();
            } else {
                d->reject();
            }
        });
    };
    repondre(false);
    EXPECT_EQ(DemanderFichierSkin(nullptr, dossier.path()), std::nullopt);
    repondre(true);
    EXPECT_EQ(DemanderFichierSkin(nullptr, dossier.path()), QFileInfo(chemin).absoluteFilePath());
}

TEST(DialogueSkin, PreviewShowsABitmapScaledDownAndNothingForOtherFiles) {
    test::application();
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString bmp = QDir(dossier.path()).filePath("grande.bmp");
    // 400 x 600 comes out as 160 x 240: both sides times 0.4, the proportions kept.
    QImage grande(400, 600, QImage::Format_RGB32);
    grande.fill(Qt::blue);
    ASSERT_TRUE(grande.save(bmp, "BMP"));
    // The name ends in .bmp but the content is text, so the null preview must come from reading
    // the file, not from its suffix.
    const QString texte = QDir(dossier.path()).filePath("faux.bmp");
    QFile f(texte);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a bitmap");
    f.close();

    const QPixmap apercu = apercuSkin(bmp);
    ASSERT_FALSE(apercu.isNull());
    EXPECT_EQ(apercu.size(), QSize(160, 240));
    EXPECT_EQ(apercu.toImage().pixelColor(80, 120), QColor(Qt::blue));
    EXPECT_TRUE(apercuSkin(texte).isNull());
    EXPECT_TRUE(apercuSkin(dossier.path()).isNull());
}

// A FIFO swapped with a file under one name blocks whoever opens it by name at the wrong moment,
// for good. Neither what the dialog shows of a file (its icon, its type) nor the preview of the
// selected one may block: the icons come from what the listing knows, the preview opens once
// without blocking.
TEST(DialogueSkin, NothingBlocksOnAFifoSwappedWithAFile) {
    test::application();
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    QFileDialog dialogue;
    // The dialog is prepared but not opened; the test needs just the icon provider installed on
    // it.
    preparerDialogueSkin(dialogue);
    const QAbstractFileIconProvider* icones = dialogue.iconProvider();
    ASSERT_NE(icones, nullptr);
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bmp;
    QBuffer tampon(&bmp);
    ASSERT_TRUE(tampon.open(QIODevice::WriteOnly) && image.save(&tampon, "BMP"));

    // Without a suffix, Qt's own provider reads the first bytes to tell the type.
    const QString sansSuffixe = dossier.filePath(QStringLiteral("piege"));
    EXPECT_EQ(test::chargerPendantEchanges(
                  QFile::encodeName(sansSuffixe).toStdString(), "x",
                  [&] {
                      // Made anew inside the call, since a QFileInfo caches what it learned about
                      // the file and an old one would miss the swaps.
                      const QFileInfo info(sansSuffixe);
                      (void)icones->icon(info);
                      (void)icones->type(info);
                  },
                  20000),
              "");
    // A real bitmap this time, so that the preview has something to decode when it meets the file
    // and not the FIFO.
    const QString bitmap = dossier.filePath(QStringLiteral("piege.bmp"));
    EXPECT_EQ(test::chargerPendantEchanges(
                  QFile::encodeName(bitmap).toStdString(), bmp.toStdString(),
                  [&] { (void)apercuSkin(bitmap); }, 20000),
              "");
}

} // namespace
} // namespace joyfall
