// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The menu panel: layout, captions of every language, flags, hover styles, links and blinking.
#include "shell/panneaux/PanneauMenu.h"
#include "shell/panneaux/PanneauSaisieRecord.h"
#include "shell/textes/Adresses.h"
#include "shell/textes/Textes.h"
#include "tests/shell/panneaux/FixturePanneaux.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <QTest>

namespace joyfall {
namespace {

using test::couleurTexteTest;

// Fixture for the panel alone in a test window: each callback writes down its call instead of
// acting, sounds in `sons`, addresses in `ouverts`, and the other commands by name in `appels`.
// The constructor fills `rappels` before `construire` hands them to the panel. A test calls
// `construire` first, since `menu` is null until then.
struct MenuTest : ::testing::Test {
    MenuTest() {
        rappels.jouerSon = [this](Son s) { sons.push_back(s); };
        rappels.ouvrirAdresse = [this](const QUrl& u) { ouverts.push_back(u.toString()); };
        rappels.nouveauJeu = [this] { appels.push_back("nouveauJeu"); };
        rappels.choisirSkin = [this] { appels.push_back("choisirSkin"); };
        rappels.hallOfFame = [this] { appels.push_back("hallOfFame"); };
        rappels.aide = [this] { appels.push_back("aide"); };
        rappels.pause = [this] { appels.push_back("pause"); };
        rappels.panique = [this] { appels.push_back("panique"); };
        // The argument goes into the recorded name, so one comparison of `appels` checks the
        // command, its value and its order: switching the sound off gives "son0", applying
        // language 4 gives "langue4".
        rappels.sonChange = [this](bool actif) { appels.push_back(actif ? "son1" : "son0"); };
        rappels.langueAppliquee = [this](int l) { appels.push_back("langue" + std::to_string(l)); };
        rappels.afficherMessage = [this] { appels.push_back("message"); };
    }

    // Builds the panel in the stand-in window with a skin and a language, then shows it all.
    void construire(const SkinInstalle& skin = test::skinTest(), int langue = 1, bool son = true) {
        // The pointer is simply replaced, so a test that builds several panels must delete the
        // previous one itself.
        menu = new PanneauMenu(&fenetre, rappels);
        menu->AppliquerSkin(skin);
        menu->AppliquerLangue(langue, son);
        fenetre.show();
        // Applying the language has already recorded "langue1" and "message" (for language 1).
        // They are dropped so that a test sees just the calls it causes. `sons` and `ouverts` are
        // left as they are.
        appels.clear();
    }

    // EXPECT rather than ASSERT: a fatal assertion returns without a value and so compiles only in
    // a void function. After a failure the null pointer still reaches the caller, most of which
    // use it unchecked.
    Lien* lien(const char* nom) {
        Lien* l = menu->lien(nom);
        EXPECT_NE(l, nullptr) << nom;
        return l;
    }
    // Takes the names of links as well as of plain texts; the layout test looks up both kinds
    // through it.
    QLabel* label(const char* nom) {
        QLabel* l = menu->etiquette(nom);
        EXPECT_NE(l, nullptr) << nom;
        return l;
    }
    bool gras(const QWidget* w) { return w->font().bold(); }

    // Declared before the window because members are built in this order and destroyed in reverse:
    // a QWidget needs a living QApplication from its creation to its end.
    test::AvecApplication application_;
    test::FenetreTest fenetre;
    RappelsMenu rappels;
    PanneauMenu* menu = nullptr;
    std::vector<Son> sons;
    std::vector<QString> ouverts;
    std::vector<std::string> appels;
};

// Places are relative to the panel, except for LabelAide1, which is relative to PanelLangue.
// Visibility is read with isHidden(), a widget's own flag, because isVisible() would be false for
// every child while the panel itself is hidden.
TEST_F(MenuTest, DefaultSkinPlacesEveryControlWithItsFontAndColour) {
    const SkinInstalle skin = test::skinTest();
    construire(skin);
    EXPECT_EQ(menu->geometry(), QRect(13, 81, 152, 342));
    // The window has been shown by now, so the panel stays out of sight through its own hidden
    // flag and not because of its parent.
    EXPECT_TRUE(menu->isHidden()) << "the menu opens only with a pause";

    struct Ligne {
        const char* nom;
        QRect place;
        int pixels; // 0: no font to check
        bool gras;
        int couleur; // TextColor n, 0: none
    };
    // The rows stack without overlap: each top is the previous top plus its height, such as 18 +
    // 18 = 36 for LabelCopyright2. Two gaps stand out: 96 to 168 holds the spacer (4) and the flag
    // panel (68), and 281 to 285 sets the record apart. The last row ends at 324 + 18 = 342, the
    // panel's height.
    const Ligne lignes[] = {
        {"MargeHaut", {0, 0, 152, 18}, 16, true, 0},
        {"LabelCopyright1", {0, 18, 152, 18}, 16, true, 1},
        {"LabelCopyright2", {0, 36, 152, 12}, 9, false, 2},
        {"LabelCopyright3", {0, 48, 152, 12}, 9, false, 3},
        {"LienKestrin", {0, 60, 152, 12}, 9, false, 4},
        {"LienDesign", {0, 72, 152, 12}, 9, false, 4},
        {"LienSmilies", {0, 84, 152, 12}, 9, false, 4},
        {"LabelAide2", {0, 168, 152, 11}, 11, true, 8},
        {"LienNouveauJeu", {0, 179, 152, 13}, 11, false, 6},
        {"LienSon", {0, 192, 152, 13}, 11, false, 6},
        {"LienSkin", {0, 205, 152, 13}, 11, false, 6},
        {"LienHallOfFame", {0, 218, 152, 13}, 11, false, 6},
        {"LienAide", {0, 231, 152, 13}, 11, false, 6},
        {"LabelAide3", {0, 244, 152, 11}, 11, true, 8},
        {"LienPause", {0, 255, 152, 13}, 11, false, 6},
        {"LienPanic", {0, 268, 152, 13}, 11, false, 6},
        {"LabelRecord", {0, 285, 152, 13}, 11, false, 8},
        {"LabelRecordNom", {0, 298, 152, 13}, 11, true, 9},
        {"LabelRecordScore", {0, 311, 152, 13}, 11, true, 9},
        {"MargeBas", {0, 324, 152, 18}, 0, false, 0},
        {"LabelAide1", {4, 16, 144, 52}, 11, false, 8}, // inside PanelLangue
    };
    for (const Ligne& l : lignes) {
        SCOPED_TRACE(l.nom);
        const QLabel* c = label(l.nom);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->geometry(), l.place);
        // A zero in the table means not checked, so MargeBas can have any font and MargeHaut any
        // colour.
        if (l.pixels) {
            EXPECT_EQ(c->font().pixelSize(), l.pixels);
            EXPECT_EQ(c->font().bold(), l.gras);
            EXPECT_EQ(c->font().family(), FamilleVerdana);
        }
        if (l.couleur) {
            EXPECT_EQ(couleurTexte(c), couleurTexteTest(l.couleur));
        }
        EXPECT_TRUE(c->alignment() & Qt::AlignHCenter);
    }
    EXPECT_TRUE(label("LabelAide1")->wordWrap());
    EXPECT_TRUE(label("LabelAide3")->alignment() & Qt::AlignBottom);
    // The spacer ends at 96 + 4 = 100, where the flag panel starts, and that panel ends at 100 +
    // 68 = 168, where LabelAide2 starts.
    EXPECT_EQ(menu->findChild<QWidget*>("EspaceurLangues")->geometry(), QRect(0, 96, 152, 4));
    EXPECT_EQ(menu->findChild<QWidget*>("PanelLangue")->geometry(), QRect(0, 100, 152, 68));
    // This link shares the pause command with LienPause, yet starts hidden.
    EXPECT_TRUE(lien("LienMenu")->isHidden());

    // Flag n starts at 4 + 21 × (n - 1): 18 pixels of flag and 3 of gap. The seventh ends at 130 +
    // 18 = 148, which leaves 4 pixels on the right as on the left.
    const int gauches[7] = {4, 25, 46, 67, 88, 109, 130};
    for (int n = 1; n <= 7; ++n)
        for (const char* suffixe : {"", "gris"}) {
            // Both variants, such as Langue3 and Langue3gris, must have the same rectangle,
            // because the coloured one is laid over the grey one.
            const QString nom = QString("Langue%1%2").arg(n).arg(suffixe);
            const QWidget* d = menu->findChild<QWidget*>(nom);
            ASSERT_NE(d, nullptr) << nom.toStdString();
            EXPECT_EQ(d->geometry(), QRect(gauches[n - 1], 1, 18, 12)) << nom.toStdString();
            EXPECT_FALSE(static_cast<const QLabel*>(d)->pixmap().isNull()) << nom.toStdString();
            EXPECT_EQ(d->cursor().shape(), Qt::BitmapCursor) << "the built-in hand";
        }

    // The background is the skin's board area, pixel for pixel.
    menu->show();
    // Both sides are brought to one format first, since QImage's comparison also fails on a
    // difference of format.
    const QImage fond = menu->ImgMenu().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(fond, skin.bitmap.copy(13, 81, 152, 342).convertToFormat(QImage::Format_RGB32));
    // Same point in two coordinate systems: the panel lies at (13, 81) in the skin, so its pixel
    // (10, 300) is the skin's (23, 381).
    EXPECT_EQ(menu->grab().toImage().pixel(10, 300), skin.bitmap.pixel(23, 381))
        << "the panel paints its picture";
}

// Language x control -> caption: each control must take its own text of the right language.
// The words themselves are pinned once, by the texts module's test.
TEST_F(MenuTest, EveryLanguageSetsItsCaptions) {
    construire();
    PanneauSaisieRecord record(&fenetre);
    // `champ` is a pointer to a member of TextesLangue, so one table serves all languages: the
    // loop picks the language's texts and reads this field from them.
    struct Controle {
        const QWidget* panneau;
        const char* nom;
        QString TextesLangue::*champ;
    };
    // Built after `construire`, because the rows copy the value of `menu`. LienSon is paired with
    // the "on" caption since the loop applies each language with the sound on.
    const Controle controles[] = {
        {menu, "LienNouveauJeu", &TextesLangue::lienNouveauJeu},
        {menu, "LienSon", &TextesLangue::lienSonOn},
        {menu, "LienSkin", &TextesLangue::lienSkin},
        {menu, "LienHallOfFame", &TextesLangue::lienHallOfFame},
        {menu, "LienAide", &TextesLangue::lienAide},
        {menu, "LienPause", &TextesLangue::lienPause},
        {menu, "LienPanic", &TextesLangue::lienPanic},
        {menu, "LabelRecord", &TextesLangue::labelRecord},
        {menu, "LabelAide1", &TextesLangue::labelAide1},
        {&record, "LabelSaisieRecord1", &TextesLangue::labelSaisieRecord1},
        {&record, "LabelSaisieRecord2", &TextesLangue::labelSaisieRecord2},
        {&record, "LienSaisieRecordEnvoyer", &TextesLangue::lienSaisieRecordEnvoyer},
        {&record, "LienSaisieRecordEnvoyerTxt", &TextesLangue::lienSaisieRecordEnvoyerTxt},
    };
    for (int langue = 1; langue <= 7; ++langue) {
        SCOPED_TRACE(langue);
        menu->AppliquerLangue(langue, true);
        // The record panel has to be told separately: the menu's language callback merely records
        // the call in this fixture.
        record.AppliquerLangue(langue);
        EXPECT_EQ(menu->Langue(), langue);
        for (const Controle& c : controles) {
            const QLabel* l = c.panneau->findChild<const QLabel*>(QString::fromLatin1(c.nom));
            ASSERT_NE(l, nullptr) << c.nom;
            EXPECT_EQ(l->text(), textesLangue(langue).*c.champ) << c.nom;
        }
        // This caption is the same in all seven languages, so it has no field in the table.
        EXPECT_EQ(record.lien("LienSaisieRecordOK")->text(), ":: OK ::");
    }
}

TEST_F(MenuTest, LanguageChangeTellsTheWindowThenRefreshesTheMessage) {
    construire();
    menu->AppliquerLangue(4, true);
    // The comparison fixes the order too: the window hears of the language first, and the message
    // is refreshed afterwards. Nothing from the construction is left in the list.
    EXPECT_EQ(appels, (std::vector<std::string>{"langue4", "message"}));
    // Outside 1..7 (never from a flag, but from a damaged setting) the menu speaks French.
    menu->AppliquerLangue(9, true);
    // The panel reports the language it fell back to, not the 9 it was given, and its captions
    // agree with that.
    EXPECT_EQ(menu->Langue(), 1);
    EXPECT_EQ(lien("LienSkin")->text(), textesLangue(1).lienSkin);
}

TEST_F(MenuTest, SoundSwitchRewritesItsCaption) {
    construire(test::skinTest(), 1, true);
    EXPECT_EQ(lien("LienSon")->text(), textesLangue(1).lienSonOn);
    QTest::mouseClick(lien("LienSon"), Qt::LeftButton);
    EXPECT_FALSE(menu->SonActif());
    EXPECT_EQ(lien("LienSon")->text(), textesLangue(1).lienSonOff);
    // One click gives three calls: the new sound state, then the two calls of a language change,
    // with the language still 1. Code that handles the language callback must therefore expect it
    // without a change of language.
    EXPECT_EQ(appels, (std::vector<std::string>{"son0", "langue1", "message"}));
    menu->LienSonClick(); // F3
    EXPECT_TRUE(menu->SonActif());
    EXPECT_EQ(lien("LienSon")->text(), textesLangue(1).lienSonOn);

    // Repeats the switch in another language: the new caption must come from the language in
    // force, and the switch must not bring back the first one.
    menu->AppliquerLangue(3, true);
    menu->LienSonClick();
    EXPECT_EQ(lien("LienSon")->text(), textesLangue(3).lienSonOff);
    EXPECT_EQ(menu->Langue(), 3);
}

TEST_F(MenuTest, FlagsShowTheCurrentLanguageInColour) {
    construire(test::skinTest(), 3, false);
    // The panel is not shown in this test, so isHidden() is used: it tells what the panel decided
    // for each flag, whatever its parent's state.
    const auto visible = [&](const QString& nom) {
        return !menu->findChild<QWidget*>(nom)->isHidden();
    };
    // The grey flags stay unhidden for all seven languages, including the current one; the
    // coloured flag simply covers its twin.
    const auto verifier = [&](int courante) {
        for (int n = 1; n <= 7; ++n) {
            EXPECT_EQ(visible(QString("Langue%1").arg(n)), n == courante) << n;
            EXPECT_TRUE(visible(QString("Langue%1gris").arg(n))) << n;
        }
        // The coloured flag lies above its grey twin.
        QWidget* rangee = menu->findChild<QWidget*>("PanelLangue");
        // childAt() skips hidden children and returns the topmost one at the point, so it tests
        // the stacking order. A flag's geometry is already in the row's coordinates: flag 3 at
        // (46, 1), 18 by 12, has its centre at (54, 6).
        QWidget* dessus = rangee->childAt(
            menu->findChild<QWidget*>(QString("Langue%1").arg(courante))->geometry().center());
        ASSERT_NE(dessus, nullptr);
        EXPECT_EQ(dessus->objectName(), QString("Langue%1").arg(courante));
    };
    verifier(3);

    // Clicking a grey flag applies its language, keeping the sound switch.
    QTest::mouseClick(menu->findChild<QWidget*>("Langue5gris"), Qt::LeftButton);
    EXPECT_EQ(menu->Langue(), 5);
    verifier(5);
    // The panel was built with the sound off, so the "off" caption in the new language shows that
    // the click kept the switch.
    EXPECT_EQ(lien("LienSon")->text(), textesLangue(5).lienSonOff);
    // The current language's own flag applies it again, texts unchanged.
    QTest::mouseClick(menu->findChild<QWidget*>("Langue5"), Qt::LeftButton);
    EXPECT_EQ(menu->Langue(), 5);
    verifier(5);
}

TEST_F(MenuTest, HoverFrameFollowsTheFlagsAndLeavesWithTheMouse) {
    construire();
    QWidget* cadre = menu->LangueShape();
    EXPECT_TRUE(cadre->isHidden());
    // The frame covers a flag exactly. Without this attribute it would take the mouse from the
    // flag below as soon as it appeared, and clicks would no longer reach the flag.
    EXPECT_TRUE(cadre->testAttribute(Qt::WA_TransparentForMouseEvents));

    test::survoler(menu->findChild<QWidget*>("Langue2gris"));
    EXPECT_FALSE(cadre->isHidden());
    // The frame takes the rectangle of the flag, 4 + 21 = 25 for the second one. A grey flag and a
    // coloured flag both move it.
    EXPECT_EQ(cadre->geometry(), QRect(25, 1, 18, 12));
    test::survoler(menu->findChild<QWidget*>("Langue7"));
    EXPECT_EQ(cadre->geometry(), QRect(130, 1, 18, 12));

    // Over the help sentence the frame goes and the window hears the move (its icons reset).
    fenetre.recus.clear();
    test::survoler(label("LabelAide1"));
    EXPECT_TRUE(cadre->isHidden());
    // Exactly one event is expected, so the label must pass the move on once and send nothing else
    // to the window.
    EXPECT_EQ(fenetre.recus, std::vector<QEvent::Type>{QEvent::MouseMove});
}

// Static texts drag the window; links, flags and the spacer keep the mouse.
TEST_F(MenuTest, PressesOnStaticTextsReachTheWindow) {
    construire();
    menu->show();
    struct Cas {
        const char* nom;
        bool glisse;
    };
    for (const Cas& c :
         {Cas{"LabelCopyright1", true}, Cas{"LabelRecordNom", true}, Cas{"LabelAide1", true},
          Cas{"PanelLangue", true}, Cas{"MargeBas", true}, Cas{"LienSon", false},
          Cas{"LienDesign", false}, Cas{"EspaceurLangues", false}, Cas{"Langue1", false}}) {
        SCOPED_TRACE(c.nom);
        QWidget* w = menu->findChild<QWidget*>(c.nom);
        ASSERT_NE(w, nullptr);
        fenetre.recus.clear();
        // The right button leaves the links' commands alone, which answer to the left one, while
        // the press still shows whether a widget keeps the mouse or lets the window have it.
        QTest::mousePress(w, Qt::RightButton, {}, QPoint(1, 1));
        QTest::mouseRelease(w, Qt::RightButton, {}, QPoint(1, 1));
        // The list is checked for being empty before front() is read. The press must come first;
        // what follows it, such as the release, does not matter.
        const bool atteint =
            !fenetre.recus.empty() && fenetre.recus.front() == QEvent::MouseButtonPress;
        EXPECT_EQ(atteint, c.glisse);
    }
}

// Colours 6 and 7 are the normal and hover colours of these command links; the small credit links
// use 4 and 5 and stay silent.
TEST_F(MenuTest, NormalLinksHoverBoldWithTheCueAndBackOnLeave) {
    construire();
    for (const char* nom : {"LienNouveauJeu", "LienSon", "LienSkin", "LienHallOfFame", "LienAide",
                            "LienPause", "LienPanic"}) {
        SCOPED_TRACE(nom);
        Lien* l = lien(nom);
        // Cleared for each link, so the comparison below proves one sound per entry and not a sum
        // over the loop.
        sons.clear();
        test::entrer(l);
        EXPECT_TRUE(gras(l));
        EXPECT_EQ(couleurTexte(l), couleurTexteTest(7));
        EXPECT_EQ(sons, std::vector<Son>{Son::Pose});
        test::sortir(l);
        EXPECT_FALSE(gras(l));
        EXPECT_EQ(couleurTexte(l), couleurTexteTest(6));
        EXPECT_EQ(l->font().pixelSize(), 11) << "only the style changes";
        EXPECT_EQ(l->cursor().shape(), Qt::BitmapCursor) << "the built-in hand";
    }
}

TEST_F(MenuTest, SmallLinksHoverSilentlyAndOnlyWithAnAddress) {
    // Each credit of the skin is a text and an address. LienSmilies gets a text without an
    // address, the case that must behave as plain text.
    DescriptionSkin d;
    d.lienDesign = {"design : quelqu'un", "https://design.example.org/"};
    d.lienSmilies = {"smileys : personne", ""};
    construire(test::skinTest(d));
    menu->DefinirAdresseAuteur(QStringLiteral("https://joyfall.example.net/"));
    EXPECT_EQ(lien("LienDesign")->text(), "design : quelqu'un");
    // The author's caption is made from the address and shows just the host, without the scheme or
    // the final slash.
    EXPECT_EQ(lien("LienKestrin")->text(), "prog : joyfall.example.net");

    for (const char* nom : {"LienKestrin", "LienDesign"}) {
        SCOPED_TRACE(nom);
        Lien* l = lien(nom);
        test::entrer(l);
        EXPECT_TRUE(gras(l));
        EXPECT_EQ(couleurTexte(l), couleurTexteTest(5));
        test::sortir(l);
        EXPECT_FALSE(gras(l));
        EXPECT_EQ(couleurTexte(l), couleurTexteTest(4));
        EXPECT_NE(l->cursor().shape(), Qt::ArrowCursor);
    }
    // Checked after both links were entered and left, so it covers the whole loop.
    EXPECT_TRUE(sons.empty());

    Lien* smilies = lien("LienSmilies");
    test::entrer(smilies);
    EXPECT_FALSE(gras(smilies));
    EXPECT_EQ(couleurTexte(smilies), couleurTexteTest(4));
    EXPECT_EQ(smilies->cursor().shape(), Qt::ArrowCursor);
    QTest::mouseClick(smilies, Qt::LeftButton);
    EXPECT_TRUE(ouverts.empty());
}

TEST_F(MenuTest, SkinAddressesOpenOnlyAsWebPages) {
    struct Cas {
        const char* adresse;
        bool ouvert;
    };
    const Cas cas[] = {
        {"https://design.example.org/page", true}, {"HTTP://design.example.org", true},
        {"file:///usr/bin/xterm", false},          {"/usr/bin/xterm", false},
        {"C:\\Programmes\\jeu.exe", false},        {"javascript:alert(1)", false},
        {"mailto:x@example.org", false},           {"https://", false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.adresse);
        DescriptionSkin d;
        d.lienDesign = {"design", c.adresse};
        construire(test::skinTest(d));
        // The list is kept across the cases, so without this the page opened by the first case
        // would be counted in the later ones.
        ouverts.clear();
        QTest::mouseClick(lien("LienDesign"), Qt::LeftButton);
        EXPECT_EQ(ouverts.size(), c.ouvert ? 1u : 0u);
        // Still a link: hand cursor and hover style, since the address is not empty.
        EXPECT_NE(lien("LienDesign")->cursor().shape(), Qt::ArrowCursor);
        // The next case builds another panel in the same window, so this one goes first.
        delete menu;
    }
    // The last panel is deleted too; the member must not keep pointing at it.
    menu = nullptr;
}

TEST_F(MenuTest, LinksRunTheirCommands) {
    construire();
    struct Cas {
        const char* lien;
        std::string appel;
    };
    // LienPause and LienMenu both run the pause command. Comparing the whole list also proves that
    // a click runs one command and no other.
    for (const Cas& c :
         {Cas{"LienNouveauJeu", "nouveauJeu"}, Cas{"LienSkin", "choisirSkin"},
          Cas{"LienHallOfFame", "hallOfFame"}, Cas{"LienAide", "aide"}, Cas{"LienPause", "pause"},
          Cas{"LienMenu", "pause"}, Cas{"LienPanic", "panique"}}) {
        SCOPED_TRACE(c.lien);
        appels.clear();
        QTest::mouseClick(lien(c.lien), Qt::LeftButton);
        EXPECT_EQ(appels, std::vector<std::string>{c.appel});
    }
    // A right click, or a press released elsewhere, is not a click.
    appels.clear();
    QTest::mouseClick(lien("LienPanic"), Qt::RightButton);
    QTest::mousePress(lien("LienPanic"), Qt::LeftButton);
    // The release point is in the link's own coordinates, so (-5, -5) lies outside it, although
    // the press was inside.
    QTest::mouseRelease(lien("LienPanic"), Qt::LeftButton, {}, QPoint(-5, -5));
    EXPECT_TRUE(appels.empty());

    menu->DefinirAdresseAuteur(QStringLiteral("https://joyfall.example.net/prog"));
    QTest::mouseClick(lien("LienKestrin"), Qt::LeftButton);
    // The address opens whole, path included, even though the caption shows only its host.
    EXPECT_EQ(ouverts, std::vector<QString>{"https://joyfall.example.net/prog"});
}

// No author address (the default): the credit line is plain text, as a skin's credit without
// an address.
TEST_F(MenuTest, AuthorLinkWithoutAnAddressIsInert) {
    construire();
    menu->DefinirAdresseAuteur(QStringLiteral("https://joyfall.example.net/"));
    Lien* kestrin = lien("LienKestrin");
    test::entrer(kestrin); // hovered when the address goes away
    ASSERT_TRUE(gras(kestrin));
    // An empty address must undo the hover style at once. The mouse has not left the link, so no
    // leave event would do it.
    menu->DefinirAdresseAuteur({});
    EXPECT_EQ(kestrin->text(), "prog : the Joyfall2 team");
    EXPECT_FALSE(gras(kestrin));
    EXPECT_EQ(kestrin->cursor().shape(), Qt::ArrowCursor);
    // Entering again checks that the link now ignores the mouse, and not just that its style was
    // reset once.
    test::entrer(kestrin);
    EXPECT_FALSE(gras(kestrin));
    EXPECT_EQ(couleurTexte(kestrin), couleurTexteTest(4));
    QTest::mouseClick(kestrin, Qt::LeftButton);
    EXPECT_TRUE(ouverts.empty());
    EXPECT_TRUE(sons.empty());
}

// The phase alternates between 0 and 1 at each tick while the menu is shown, and the blinking
// entry is bold in phase 1. The argument chooses the entry: false for LienPause, true for
// LienNouveauJeu once the game is lost.
TEST_F(MenuTest, BlinkingEntryFollowsTheGameState) {
    construire();
    Lien* pause = lien("LienPause");
    Lien* nouveau = lien("LienNouveauJeu");

    // Menu hidden: nothing blinks and the phase stands still.
    menu->TimerClgtTimer(false);
    EXPECT_EQ(menu->PhaseClignotement(), 0);
    EXPECT_FALSE(gras(pause));

    menu->show();
    std::vector<bool> vu;
    for (int i = 0; i < 4; ++i) {
        menu->TimerClgtTimer(false);
        vu.push_back(gras(pause));
        EXPECT_EQ(couleurTexte(pause), couleurTexteTest(6)) << "only the weight blinks";
    }
    // From phase 0 the four ticks give phases 1, 0, 1, 0, hence bold, normal, bold, normal. The
    // test goes on from phase 0, and the ticks below depend on that count.
    EXPECT_EQ(vu, (std::vector<bool>{true, false, true, false}));
    EXPECT_FALSE(gras(nouveau));

    // Left bold, then the game is lost: the new-game entry blinks and the resume entry is
    // cleared, unless the mouse is over it.
    menu->TimerClgtTimer(false);
    ASSERT_TRUE(gras(pause));
    // The phase runs on when the entry changes: this tick takes it from 1 to 0, so the new-game
    // entry starts normal and turns bold at the next one.
    menu->TimerClgtTimer(true);
    EXPECT_FALSE(gras(pause));
    EXPECT_FALSE(gras(nouveau)) << "phase 0 after phase 1";
    menu->TimerClgtTimer(true);
    EXPECT_TRUE(gras(nouveau));

    test::entrer(pause);
    menu->TimerClgtTimer(true);
    EXPECT_TRUE(gras(pause)) << "hovered: keeps the hover style";
    // This tick is back in phase 0, so the new-game entry is normal while the hovered link stays
    // bold for a reason of its own.
    EXPECT_FALSE(gras(nouveau));

    // Hidden, the menu keeps its phase, yet a bold resume entry is still cleared.
    test::sortir(pause);
    // Back to a running game to make LienPause bold again in phase 1, the state in which the menu
    // is then hidden.
    menu->TimerClgtTimer(false);
    ASSERT_TRUE(gras(pause));
    const int phase = menu->PhaseClignotement();
    menu->hide();
    menu->TimerClgtTimer(true);
    EXPECT_EQ(menu->PhaseClignotement(), phase);
    EXPECT_FALSE(gras(pause));
}

TEST_F(MenuTest, RecordLabelsHoldTheRecord) {
    construire();
    EXPECT_EQ(menu->RecordAffiche().score, 0);
    menu->DefinirRecord("<b>Zoé</b>", 123456);
    // The name comes back with its tags as typed. Together with the plain text format of the
    // label, this means that they are displayed as characters.
    EXPECT_EQ(menu->RecordAffiche().nom, "<b>Zoé</b>");
    EXPECT_EQ(label("LabelRecordNom")->textFormat(), Qt::PlainText) << "a name is never markup";
    EXPECT_EQ(menu->RecordAffiche().texteScore, "123456");
    EXPECT_EQ(menu->RecordAffiche().score, 123456);
}

// The window makes its menu's controls only when the menu first shows (the first picture does
// not show it). Whatever the panel was told before, the controls made late show exactly what
// controls made at once show.
TEST_F(MenuTest, ControlsMadeWhenFirstShownMatchControlsMadeAtOnce) {
    // Declared before the table because the lambdas hold it by reference and run later, in the
    // loop.
    const SkinInstalle skin = test::skinTest();
    struct Cas {
        const char* nom;
        std::function<void(PanneauMenu&)> avant; // told to both panels, the late one unmade
    };
    const Cas cas[] = {
        {"nothing told", [](PanneauMenu&) {}},
        {"skin, address, record, two languages",
         [&](PanneauMenu& m) {
             // Record and language are each given twice, so controls made late must show the last
             // values. The tick at the end reaches a panel that has no entry to make bold yet, and
             // it must cope with that.
             m.DefinirAdresseAuteur(QStringLiteral("https://exemple.org/jeux/"));
             m.DefinirRecord(QStringLiteral("Zoé"), 4321);
             m.AppliquerSkin(skin);
             m.AppliquerLangue(5, true);
             m.DefinirRecord(QStringLiteral("Ana"), 98765);
             m.AppliquerLangue(3, false);
             m.TimerClgtTimer(true);
         }},
        {"language before the skin, sound switched",
         [&](PanneauMenu& m) {
             // The sound is switched through the panel while no link exists, so the state has to
             // be kept by the panel itself and not read from a caption.
             m.AppliquerLangue(7, true);
             m.LienSonClick();
             m.AppliquerSkin(skin);
         }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        test::FenetreTest fenetreImmediate, fenetreDifferee;
        std::vector<std::string> appelsImmediats, appelsDifferes;
        // Copies, so that each panel reports language and sound to a list of its own. The
        // callbacks not replaced below, such as the message one, still go to the fixture and are
        // not compared.
        RappelsMenu ri = rappels, rd = rappels;
        ri.langueAppliquee = [&](int l) {
            appelsImmediats.push_back("langue" + std::to_string(l));
        };
        rd.langueAppliquee = [&](int l) { appelsDifferes.push_back("langue" + std::to_string(l)); };
        ri.sonChange = [&](bool a) { appelsImmediats.push_back(a ? "son1" : "son0"); };
        rd.sonChange = [&](bool a) { appelsDifferes.push_back(a ? "son1" : "son0"); };
        auto* immediat = new PanneauMenu(&fenetreImmediate, ri);
        auto* differe = new PanneauMenu(&fenetreDifferee, rd, curseurMain(),
                                        PanneauMenu::Controles::AuPremierBesoin);
        ASSERT_TRUE(immediat->ControlesConstruits());
        c.avant(*immediat);
        c.avant(*differe);
        // None of the calls may build the controls on the way. Being told something is not a need
        // for them; showing the panel is.
        EXPECT_FALSE(differe->ControlesConstruits());
        EXPECT_TRUE(differe->findChildren<QWidget*>().isEmpty());
        // The hover frame is one of the controls, so this accessor returns null until they are
        // made, and callers must allow for it.
        EXPECT_EQ(differe->LangueShape(), nullptr);
        // What the panel holds is there before its controls.
        EXPECT_EQ(differe->Langue(), immediat->Langue());
        EXPECT_EQ(differe->SonActif(), immediat->SonActif());
        EXPECT_EQ(differe->RecordAffiche().nom, immediat->RecordAffiche().nom);
        EXPECT_EQ(differe->RecordAffiche().score, immediat->RecordAffiche().score);
        EXPECT_EQ(differe->geometry(), immediat->geometry());
        // Both order and number of calls must match: a late panel reports when it is told, and not
        // a second time when its controls are made.
        EXPECT_EQ(appelsDifferes, appelsImmediats) << "the window hears the same either way";

        fenetreImmediate.show();
        fenetreDifferee.show();
        immediat->show();
        differe->show();
        ASSERT_TRUE(differe->ControlesConstruits());
        const QList<QWidget*> attendus = immediat->findChildren<QWidget*>();
        // Equal counts complete the search by name below: that finds what the late panel lacks,
        // this finds what it has in excess.
        EXPECT_EQ(differe->findChildren<QWidget*>().size(), attendus.size());
        for (const QWidget* a : attendus) {
            SCOPED_TRACE(a->objectName().toStdString());
            const QWidget* d = differe->findChild<QWidget*>(a->objectName());
            ASSERT_NE(d, nullptr);
            EXPECT_EQ(d->geometry(), a->geometry());
            // Compares each control's own flag, which covers the choice of the coloured flag and
            // the hidden LienMenu.
            EXPECT_EQ(d->isHidden(), a->isHidden());
            // Tells whether a cursor was set on the widget itself or is inherited, which sets
            // active links apart from inert ones.
            EXPECT_EQ(d->testAttribute(Qt::WA_SetCursor), a->testAttribute(Qt::WA_SetCursor));
            EXPECT_EQ(d->font(), a->font());
            EXPECT_EQ(couleurTexte(d), couleurTexte(a));
            if (const auto* la = qobject_cast<const QLabel*>(a)) {
                const auto* ld = qobject_cast<const QLabel*>(d);
                ASSERT_NE(ld, nullptr);
                EXPECT_EQ(ld->text(), la->text());
                EXPECT_EQ(ld->alignment(), la->alignment());
                EXPECT_EQ(ld->wordWrap(), la->wordWrap());
                // QPixmap has no comparison of contents, so the images are compared.
                EXPECT_EQ(ld->pixmap().toImage(), la->pixmap().toImage());
            }
        }
        // The picture as a whole catches what the properties above do not tell, such as the
        // stacking order and the painted background.
        EXPECT_EQ(differe->grab().toImage(), immediat->grab().toImage());
    }
}

} // namespace
} // namespace joyfall
