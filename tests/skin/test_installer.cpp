// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of skin installation: layout figures, cut images, fall-back to the default skin, limits.
#include "skin/BitmapSkin.h"
#include "skin/FichierIni.h"
#include "skin/InstallerSkin.h"
#include "skin/TextesSkinDefaut.h"
#include "tests/skin/SkinSynthetique.h"

#include <functional>
#include <gtest/gtest.h>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <sys/stat.h>

using namespace joyfall;
using joyfall::test::SkinSynthetique;

namespace {

// The file is closed when f goes out of scope, so the bytes are on disk before the caller goes on
// to install from them. A failed ASSERT here returns from this helper only: the calling test is
// marked failed but keeps running.
void ecrire(const QString& chemin, const QByteArray& octets) {
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << chemin.toStdString();
    f.write(octets);
}

// A file that cannot be opened reads as empty bytes, so an empty answer does not tell a missing
// file from an empty one.
QByteArray lireFichier(const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Installs from memory, with no skin file on disk; "/skins" only serves as the folder that
// relative sound paths are resolved against. If the bytes are refused, the failure is recorded and
// an empty SkinInstalle is returned, so that the caller never dereferences an empty optional.
SkinInstalle installer(const SkinSynthetique& skin, const char* ini) {
    auto s = installerDepuisOctets(skin.bmp(), QByteArray(ini), QStringLiteral("/skins"));
    EXPECT_TRUE(s.has_value());
    return s ? *s : SkinInstalle();
}

// Checks every pixel of a cut sprite against the synthetic pattern: pure red is transparent,
// anything else (255,0,1 included) is opaque and unchanged.
void verifierSprite(const QImage& sprite, int c, int r, int largeur, int hauteur) {
    // The size is checked first and ends the function on a mismatch, so that the loops below never
    // read pixels outside the image.
    ASSERT_EQ(sprite.size(), QSize(largeur, hauteur)) << "colour " << c << " row " << r;
    for (int dy = 0; dy < hauteur; ++dy)
        for (int dx = 0; dx < largeur; ++dx) {
            const QRgb attendu = test::pixelSprite(c, r, dx, dy);
            const QRgb lu = sprite.pixel(dx, dy);
            // For the key colour only the alpha counts, because the colour left under a
            // transparent pixel does not matter. Other pixels are compared whole, alpha included.
            if (estCouleurCle(attendu))
                ASSERT_EQ(qAlpha(lu), 0) << c << "," << r << " at " << dx << "," << dy;
            else
                ASSERT_EQ(lu, attendu) << c << "," << r << " at " << dx << "," << dy;
        }
}

// Two regions are the same when no point belongs to just one of them, whatever rectangles each was
// built from.
bool memeRegion(const QRegion& a, const QRegion& b) {
    return a.xored(b).isEmpty();
}

// Installs skins from real files. Each test gets its own temporary folder, removed with the
// fixture, and the default skin's folder lies two levels below it. SetUp does not create that
// folder, so a test that falls back also depends on the installation creating it.
class SkinInstallationFromFiles : public ::testing::Test {
protected:
    QTemporaryDir dossier;
    QString dossierDefaut() const { return dossier.filePath("data/Joyfall2"); }
    QString fichierDefaut() const { return dossierDefaut() + "/Joyfall2_DefaultSkin.bmp"; }
    const QByteArray bmpDefaut = SkinSynthetique().bmp();

    ResultatInstallation installerFichier(const QString& chemin) {
        return InstallerSkin(chemin, dossierDefaut(), bmpDefaut);
    }
    // The default skin as it is installed from memory, for comparisons.
    SkinInstalle reference() const {
        // The generated description is passed rather than an empty one because the two differ: the
        // generated text puts the board's top at 81, while a description without Game/Top gives
        // 80. The default folder is passed too, so that the result can be compared whole with a
        // real fall-back.
        FichierIni ini;
        ecrireDescriptionParDefaut(ini);
        return *installerDepuisOctets(bmpDefaut, ini.versOctets(), dossierDefaut());
    }
};

} // namespace

// No Defaut.ini exists beforehand, so the installation has to write one beside the bitmap and use
// the same figures. This is where the board's top of 81 comes from, against 80 in the tests that
// pass an empty description.
TEST_F(SkinInstallationFromFiles, TheDefaultSkinWithoutADescriptionGivesTheExpectedLayout) {
    const QString chemin = dossier.filePath("Defaut.bmp");
    ecrire(chemin, bmpDefaut);
    const ResultatInstallation r = installerFichier(chemin);
    EXPECT_FALSE(r.repliSurDefaut);
    EXPECT_FALSE(r.descriptionNonEcrite);
    EXPECT_EQ(r.fichierSkin, chemin);
    EXPECT_EQ(r.fichierSkinIni, dossier.filePath("Defaut.ini"));
    EXPECT_TRUE(QFile::exists(r.fichierSkinIni)); // generated beside the bitmap

    const SkinInstalle& s = r.skin;
    EXPECT_EQ(s.tailleFenetre, QSize(178, 438));
    // The board is 8 cells wide and 18 high: with cells of 19 x 19 that is 152 x 342. The
    // next-piece box below is 2 cells by 1, so 38 x 19.
    EXPECT_EQ(s.paintBoxJeu, QRect(13, 81, 152, 342));
    EXPECT_EQ(s.panneaux, s.paintBoxJeu);
    EXPECT_EQ(s.largeurPanelLangue, 152);
    EXPECT_EQ(s.paintBoxSuivant, QRect(70, 58, 38, 19));
    EXPECT_EQ(s.paintBoxNiveau, QRect(16, 32, 40, 16));
    EXPECT_EQ(s.paintBoxSmileys, QRect(125, 32, 40, 16));
    EXPECT_EQ(s.paintBoxScore, QRect(54, 423, 74, 13));
    EXPECT_EQ(s.paintBoxChrono, QRect(64, 33, 50, 16));
    EXPECT_EQ(s.paintBoxMessage, QRect(54, 35, 70, 16));
    EXPECT_EQ(s.labelNiveau, QPoint(14, 22));
    EXPECT_EQ(s.labelSmileys, QPoint(125, 22));
    // Each flag is 18 wide with a gap of 3, hence steps of 21 from 4 to 130. The help area spans
    // the whole row: 130 + 18 - 4 = 144.
    EXPECT_EQ(s.drapeaux.gauches, (std::array<int, 7>{4, 25, 46, 67, 88, 109, 130}));
    EXPECT_EQ(s.drapeaux.aideGauche, 4);
    EXPECT_EQ(s.drapeaux.aideLargeur, 144);
    // A field 112 wide centred in the 152 wide panel: (152 - 112) / 2 = 20.
    EXPECT_EQ(s.gaucheEditRecord, 20);
    EXPECT_EQ(s.icones, (std::array<QRect, 3>{QRect(22, 0, 15, 14), QRect(119, 0, 15, 14),
                                              QRect(140, 0, 15, 14)}));
    // The synthetic bitmap has no pure red pixel inside the window's area, so nothing is taken out
    // of the rectangle.
    EXPECT_TRUE(memeRegion(s.contourFenetre, QRegion(0, 0, 178, 438)));
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(s.couleursTexte[i].rgb(), test::CouleursNuancier[i]) << "TextColor" << i + 1;
    EXPECT_EQ(s.intervalleAnim, 100);
    EXPECT_TRUE(s.animAleatoire && s.supprAleatoire);
    for (const QString& son : s.cheminsSons) EXPECT_TRUE(son.isEmpty());
    // Both credit lines of the built-in skin are plain text.
    EXPECT_EQ(s.lienDesign.libelle, QLatin1String(TexteLienDesignDefaut));
    EXPECT_TRUE(s.lienDesign.adresse.isEmpty());
    EXPECT_TRUE(s.lienSmilies.adresse.isEmpty());
    EXPECT_EQ(s.bitmap.size(), QSize(178, 438)); // the window's area of the 236 x 453 bitmap
}

// Icons are compared pixel for pixel without any key colour: unlike sprites, they are cut as they
// are, and a red pixel must not turn transparent.
TEST(SkinInstallation, IconImages) {
    const SkinInstalle s = installer(SkinSynthetique(), "");
    for (int i = 0; i < 9; ++i) {
        const QImage& im = s.imagesIcones[i];
        ASSERT_EQ(im.size(), QSize(15, 14));
        for (int dy = 0; dy < 14; ++dy)
            for (int dx = 0; dx < 15; ++dx)
                ASSERT_EQ(im.pixel(dx, dy), test::pixelIcone(i, dx, dy)) // red stays red
                    << "icon " << i << " at " << dx << "," << dy;
    }
}

// Checks how a signed cell code is turned into a sprite's colour and row, with codes at the edges
// of each range and in the gaps between them, and which of those sprites the preview may show.
TEST(SkinInstallation, SpriteOfEveryCode) {
    struct Cas {
        int code;
        int couleur, ligne; // 0 = no sprite
        bool dansLApercu;
    };
    // In these cases the tens digit gives the colour and the units the row. Codes 10 to 34 use the
    // units as they are (34 is colour 3, row 4). Codes 61 to 89 take 5 off the tens and add 4 to
    // the units (75 is colour 2, row 9). Negative codes add 13 to the units (-24 is colour 2, row
    // 17). INT32_MIN is there because its opposite does not fit in an int.
    const Cas cas[] = {
        {10, 1, 0, true},    {11, 1, 1, true},         {22, 2, 2, true},   {33, 3, 3, true},
        {34, 3, 4, true},    {61, 1, 5, false},        {64, 1, 8, false},  {75, 2, 9, false},
        {89, 3, 13, false},  {-11, 1, 14, true},       {-24, 2, 17, true}, {-25, 2, 18, false},
        {-39, 3, 22, false}, {98, 0, 0, false},        {99, 0, 0, false},  {0, 0, 0, false},
        {15, 0, 0, false},   {19, 0, 0, false},        {40, 0, 0, false},  {60, 0, 0, false},
        {70, 0, 0, false},   {90, 0, 0, false},        {-10, 0, 0, false}, {-40, 0, 0, false},
        {-1, 0, 0, false},   {INT32_MIN, 0, 0, false},
    };
    const SkinInstalle s = installer(SkinSynthetique(), "");
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.code);
        const QImage* plateau = s.spritePourCode(c.code);
        // The second argument asks for the preview's sprite, which exists for fewer codes: here
        // rows 0 to 4 and 14 to 17, so -24 has one and -25 has none.
        const QImage* apercu = s.spritePourCode(c.code, true);
        if (c.couleur == 0) {
            EXPECT_EQ(plateau, nullptr);
            EXPECT_EQ(apercu, nullptr);
            continue;
        }
        ASSERT_NE(plateau, nullptr);
        verifierSprite(*plateau, c.couleur, c.ligne, 19, 19);
        // Pointers are compared, not pixels: the preview must hand out the very image the board
        // uses.
        EXPECT_EQ(apercu, c.dansLApercu ? plateau : nullptr);
    }
}

// Cells of unequal width and height show up any place where the two are swapped, which the default
// 19 x 19 cells would hide.
TEST(SkinInstallation, NonSquareCellsAndASpriteBlockElsewhere) {
    // Sprites 24 x 20 in a block placed at x 0 below the window area.
    SkinSynthetique skin;
    skin.largeurCase = 24;
    skin.hauteurCase = 20;
    skin.origineSprites = QPoint(0, 460);
    // Room for 23 rows of sprites 20 high below y 460, so the bitmap is 920 high.
    skin.taille = QSize(236, 460 + 23 * 20);
    const SkinInstalle s = installer(skin, "[Smilies]\nLeft=0\nTop=460\nWidth=24\nHeight=20\n");
    // 8 x 24 = 192 and 18 x 20 = 360. The top is 80 because this description has no Game/Top.
    EXPECT_EQ(s.paintBoxJeu, QRect(13, 80, 192, 360));
    EXPECT_EQ(s.panneaux, s.paintBoxJeu);
    EXPECT_EQ(s.paintBoxSuivant, QRect(70, 58, 48, 20));
    for (int c = 1; c <= 3; ++c)
        for (int r = 0; r < 23; ++r) verifierSprite(s.sprite(c, r), c, r, 24, 20);

    // Only the description changes here; the bitmap still holds 19 x 19 sprites, so the layout
    // figures are checked and not the pixels. The board becomes 8 x 20 = 160 by 18 x 24 = 432.
    const SkinInstalle t = installer(SkinSynthetique(), "[Smilies]\nWidth=20\nHeight=24\n");
    EXPECT_EQ(t.paintBoxJeu.size(), QSize(160, 432));
    EXPECT_EQ(t.paintBoxSuivant.size(), QSize(40, 24));
    EXPECT_EQ(t.largeurPanelLangue, 160);
    EXPECT_EQ(t.drapeaux, calculerDrapeaux(160, 18));
}

TEST(SkinInstallation, FlagLayout) {
    struct Cas {
        int panneau, ecart, marge, premier, aideLargeur;
    };
    // With seven flags of 18, the free width is shared over eight gaps, and half of what remains
    // is the margin. For 152: 152 - 126 = 26, gap 26 / 8 = 3, margin (26 - 24) / 2 = 1, first flag
    // at 1 + 3 = 4, help width 152 - 2 x 4 = 144. For 240 the gap is held at 8, so the margin
    // grows to (114 - 64) / 2 = 25. For 100 the division truncates toward zero: -26 / 8 = -3.
    const Cas cas[] = {
        {152, 3, 1, 4, 144},    // default board
        {240, 8, 25, 33, 174},  // gap 14 capped to 8
        {100, -3, -1, -4, 108}, // narrower than seven flags: negative gap, overlapping flags
        {0, -15, -3, -18, 36},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.panneau);
        const DispositionDrapeaux d = calculerDrapeaux(c.panneau, 18);
        EXPECT_EQ(d.ecart, c.ecart);
        EXPECT_EQ(d.marge, c.marge);
        EXPECT_EQ(d.gauches[0], c.premier);
        // The seventh flag lies six steps of gap plus flag width after the first; with a gap of -3
        // the step is only 15, so the flags overlap.
        EXPECT_EQ(d.gauches[6], c.premier + 6 * (c.ecart + 18));
        EXPECT_EQ(d.aideGauche, c.premier);
        EXPECT_EQ(d.aideLargeur, c.aideLargeur);
    }
    // The odd negative difference is the telling case: (101 - 112) / 2 is -5, where rounding down
    // would give -6.
    EXPECT_EQ(gaucheCentree(152, 112), 20);
    EXPECT_EQ(gaucheCentree(101, 112), -5); // truncated toward zero
}

// Relative sound paths are joined to the skin's folder, and a backslash in a description counts as
// a folder separator. A key with no value (PauseEnd) and a key that is missing (Suppr) both give
// an empty path, not the bare folder.
TEST(SkinInstallation, SoundPathsAndLinks) {
    const SkinInstalle s = installer(SkinSynthetique(), "[Sound]\n"
                                                        "Path_Snd_Click=clic.wav\n"
                                                        "Path_Snd_Failed=sons/perdu.wav\n"
                                                        "Path_Snd_Record=sons\\record.wav\n"
                                                        "Path_Snd_PauseEnd=\n"
                                                        "[LinkDesign]\nWebSite=\n");
    EXPECT_EQ(s.cheminsSons[SonClick], "/skins/clic.wav");
    EXPECT_EQ(s.cheminsSons[SonFailed], "/skins/sons/perdu.wav");
    EXPECT_EQ(s.cheminsSons[SonRecord], "/skins/sons/record.wav");
    EXPECT_TRUE(s.cheminsSons[SonPauseEnd].isEmpty());
    EXPECT_TRUE(s.cheminsSons[SonSuppr].isEmpty());
    EXPECT_TRUE(s.lienDesign.adresse.isEmpty());
    // The description gives no label for the link, yet one is still there; only the address is
    // emptied by the blank WebSite.
    EXPECT_FALSE(s.lienDesign.libelle.isEmpty());
}

TEST(SkinInstallation, PanelBackground) {
    const SkinInstalle s = installer(SkinSynthetique(), "");
    const QImage fond = copierFond(s.bitmap, s.panneaux);
    ASSERT_EQ(fond.size(), QSize(152, 342));
    EXPECT_EQ(fond.pixel(0, 0), test::pixelFenetre(13, 80)); // Game/Top missing: 80
    // The panel's last pixel, taken back to the window: 13 + 151 = 164 and 80 + 341 = 421.
    EXPECT_EQ(fond.pixel(151, 341), test::pixelFenetre(164, 421));
    // Beyond the window's area of the bitmap the panel's own colour shows through.
    const QImage deborde = copierFond(s.bitmap, QRect(170, 0, 10, 1));
    // The copied area starts at x 170 and the kept bitmap is 178 wide, so pixel 7 is its last
    // column, 177, and pixel 9 falls at 179, past the edge. The source bitmap did have pixels
    // there, but only the window's area is kept.
    EXPECT_EQ(qAlpha(deborde.pixel(9, 0)), 0);
    EXPECT_EQ(deborde.pixel(7, 0), test::pixelFenetre(177, 0));
}

// Once the sprites, icons and text colours are cut from beyond the window, only the window's
// area of the bitmap is kept; a window larger than the bitmap keeps what the bitmap has.
TEST(SkinInstallation, KeepsOnlyTheWindowsAreaOfTheBitmap) {
    // The whole bitmap is decoded separately, as the reference that the kept part is compared
    // with.
    const SkinSynthetique synthetique;
    const QImage entier = decoderBitmapSkin(synthetique.bmp());
    ASSERT_EQ(entier.size(), QSize(236, 453));
    struct Cas {
        const char* ini;
        QSize gardee;
    };
    // Each side kept is the smaller of the window's and the bitmap's: 300 x 40 on a 236 x 453
    // bitmap keeps 236 x 40, and 500 x 500 keeps all of it.
    for (const Cas& c :
         {Cas{"", QSize(178, 438)}, Cas{"[Form]\nWidth=300\nHeight=40\n", QSize(236, 40)},
          Cas{"[Form]\nWidth=500\nHeight=500\n", QSize(236, 453)}}) {
        SCOPED_TRACE(c.ini);
        const SkinInstalle s = installer(synthetique, c.ini);
        ASSERT_EQ(s.bitmap.size(), c.gardee);
        EXPECT_TRUE(s.bitmap == entier.copy(QRect(QPoint(0, 0), c.gardee)));
        verifierSprite(s.sprite(3, 22), 3, 22, 19, 19); // the last one, cut beyond the window
        // The last icon and the last text colour are read too, since cropping before they are cut
        // would lose them.
        EXPECT_EQ(s.imagesIcones[8].pixel(14, 13), test::pixelIcone(8, 14, 13));
        EXPECT_EQ(s.couleursTexte[8].rgb(), test::CouleursNuancier[8]);
    }
}

// The installed outline is the window's area of the bitmap, as wide as the description says,
// less its red pixels.
TEST(SkinInstallation, OutlineIsTheWindowLessItsRedPixels) {
    QImage image = SkinSynthetique().image();
    image.setPixel(0, 0, qRgb(255, 0, 0)); // a rounded corner
    // Width 150 is narrower than the bitmap, so the outline must follow the description and not
    // the image.
    const auto s = installerDepuisOctets(SkinSynthetique::versBmp(image), "[Form]\nWidth=150\n");
    ASSERT_TRUE(s);
    ASSERT_EQ(s->tailleFenetre.width(), 150);
    EXPECT_TRUE(memeRegion(s->contourFenetre,
                           QRegion(QRect(QPoint(0, 0), s->tailleFenetre)) - QRegion(0, 0, 1, 1)));
}

// Fall-back to the default skin: each case spoils the chosen skin in its own way.
TEST_F(SkinInstallationFromFiles, FallsBackToTheDefaultSkin) {
    // Works on a copy: data() detaches it, so bmpDefaut stays intact for the fall-back itself.
    QByteArray enTeteGeant = bmpDefaut;
    // Offsets 18 and 22 hold the width and height in a BMP header, in little-endian order. The
    // pixel data is not enlarged, so the header claims far more than the file contains.
    qToLittleEndian<qint32>(60000, enTeteGeant.data() + 18);
    qToLittleEndian<qint32>(60000, enTeteGeant.data() + 22);
    QByteArray png;
    {
        QBuffer b(&png);
        b.open(QIODevice::WriteOnly);
        SkinSynthetique().image().save(&b, "PNG");
    }
    struct Cas {
        const char* nom;
        // Run inside the loop, just before the installation, because the cases share one temporary
        // folder and the last one also spoils the default files.
        std::function<QString()> preparer; // returns the skin path to install
    };
    const Cas cas[] = {
        {"empty path", [] { return QString(); }},
        {"missing file", [&] { return dossier.filePath("absent.bmp"); }},
        {"PNG named .bmp",
         [&] {
             ecrire(dossier.filePath("png.bmp"), png);
             return dossier.filePath("png.bmp");
         }},
        {"text",
         [&] {
             ecrire(dossier.filePath("texte.bmp"), "not a picture");
             return dossier.filePath("texte.bmp");
         }},
        {"header claims 60000 x 60000",
         [&] {
             ecrire(dossier.filePath("geant.bmp"), enTeteGeant);
             return dossier.filePath("geant.bmp");
         }},
        {"a folder", [&] { return dossier.path(); }},
        {"a named pipe",
         [&] {
             // An ordinary blocking open for reading on a pipe with no writer would never return,
             // so this case would hang rather than fail if the bitmap were opened that way.
             const QString tube = dossier.filePath("tube.bmp");
             EXPECT_EQ(mkfifo(QFile::encodeName(tube).constData(), 0600), 0);
             return tube;
         }},
        {"deleted since, stale default files",
         [&] {
             // An earlier default skin whose files were since spoiled: both are rewritten.
             QDir().mkpath(dossierDefaut());
             // Neither the old bitmap bytes nor the old figures (Width 99, Top 3) may survive the
             // fall-back. The chosen file, efface.bmp, is never created.
             ecrire(fichierDefaut(), "old");
             ecrire(dossierDefaut() + "/Joyfall2_DefaultSkin.ini",
                    "[Perso]\nx=1\n[Form]\nWidth=99\n[Game]\nTop=3\n");
             return dossier.filePath("efface.bmp");
         }},
    };
    const SkinInstalle attendu = reference();
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const ResultatInstallation r = installerFichier(c.preparer());
        EXPECT_TRUE(r.repliSurDefaut);
        // Falling back is not a failure to write: both default files could be stored, so these two
        // flags stay false while repliSurDefaut is true.
        EXPECT_FALSE(r.skinIntegreNonEcrit);
        EXPECT_FALSE(r.descriptionNonEcrite);
        EXPECT_EQ(r.fichierSkin, fichierDefaut());
        EXPECT_EQ(r.fichierSkinIni, dossierDefaut() + "/Joyfall2_DefaultSkin.ini");
        EXPECT_EQ(lireFichier(fichierDefaut()), bmpDefaut);
        const FichierIni ini = FichierIni::charger(r.fichierSkinIni);
        // Read back from disk, the description must equal the built-in defaults, which fails if a
        // stale figure was kept.
        EXPECT_EQ(lireDescriptionSkin(ini), DescriptionSkin());
        EXPECT_TRUE(r.skin == attendu);
        // Removed so that the next case has to generate the description again instead of finding
        // this one already right.
        QFile::remove(r.fichierSkinIni);
    }
    // Other content of a rewritten default description stays.
    ecrire(dossierDefaut() + "/Joyfall2_DefaultSkin.ini", "[Perso]\nx=1\n");
    // The description is added after what the file already held, so the player's own section keeps
    // its place at the start.
    installerFichier(QString());
    EXPECT_TRUE(
        lireFichier(dossierDefaut() + "/Joyfall2_DefaultSkin.ini").startsWith("[Perso]\nx=1\n"));
}

TEST_F(SkinInstallationFromFiles, AnUnusableDefaultFolderStillShowsTheBuiltInSkin) {
    ecrire(dossier.filePath("fichier"), "x"); // a file where a folder should be
    // Two folders that cannot be used: one whose parent is a regular file, and an empty name. In
    // both cases nothing can be stored and the skin has to come from memory.
    for (const QString& dossierImpossible : {dossier.filePath("fichier/Joyfall2"), QString()}) {
        SCOPED_TRACE(dossierImpossible.toStdString());
        const ResultatInstallation r = InstallerSkin(QString(), dossierImpossible, bmpDefaut);
        EXPECT_TRUE(r.repliSurDefaut);
        EXPECT_TRUE(r.skinIntegreNonEcrit);
        EXPECT_TRUE(r.descriptionNonEcrite);
        EXPECT_EQ(r.skin.tailleFenetre, QSize(178, 438));
        // The top of 81 shows that the generated description is applied even though it could not
        // be written.
        EXPECT_EQ(r.skin.paintBoxJeu, QRect(13, 81, 152, 342));
        EXPECT_TRUE(r.skin.bitmap == reference().bitmap);
    }
    // Even unusable built-in bytes leave a usable window.
    const ResultatInstallation r = InstallerSkin(QString(), QString(), QByteArray("junk"));
    EXPECT_EQ(r.skin.tailleFenetre, QSize(178, 438));
    // Bytes that cannot be decoded still end in an image that is not null, so code that draws the
    // window has something to draw.
    EXPECT_FALSE(r.skin.bitmap.isNull());
}

TEST_F(SkinInstallationFromFiles, AChosenSkinWithItsDescription) {
    QDir().mkpath(dossier.filePath("Bleu"));
    const QString chemin = dossier.filePath("Bleu/Bleu.bmp");
    ecrire(chemin, bmpDefaut);
    // A partial description: the height is absent and takes its default of 438, and the sound path
    // is relative to the bitmap's own folder.
    const QByteArray ini = "[Form]\nWidth=170\n[Sound]\nPath_Snd_Click=sons/clic.wav\n";
    ecrire(dossier.filePath("Bleu/Bleu.ini"), ini);
    const ResultatInstallation r = installerFichier(chemin);
    EXPECT_FALSE(r.repliSurDefaut);
    EXPECT_EQ(r.skin.tailleFenetre, QSize(170, 438));
    // The missing key gives 80, not the 81 of a generated description: a description that exists
    // is used as it is and not completed.
    EXPECT_EQ(r.skin.paintBoxJeu.top(), 80); // Game/Top missing
    EXPECT_EQ(r.skin.cheminsSons[SonClick], dossier.filePath("Bleu/sons/clic.wav"));
    EXPECT_EQ(lireFichier(dossier.filePath("Bleu/Bleu.ini")), ini); // never changed
    // The default skin's files are written only on a fall-back, and none happened here.
    EXPECT_FALSE(QFile::exists(fichierDefaut()));
}

// The bitmap the program ships, with no description file, gives the default window.
TEST(SkinInstallation, TheShippedBitmapGivesTheDefaultWindow) {
    QFile fichier(QStringLiteral(SKIN_INTEGRE));
    // The test stops here if the file cannot be read. Going on with empty bytes would blur the
    // cause, since the installation gives a usable window even from bytes it cannot decode.
    ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
    QTemporaryDir dossier;
    // The empty path forces the fall-back, so the bytes passed as the built-in skin are the ones
    // installed.
    const ResultatInstallation r = InstallerSkin(QString(), dossier.path(), fichier.readAll());
    EXPECT_FALSE(r.skinIntegreNonEcrit);
    const SkinInstalle& s = r.skin;
    EXPECT_EQ(s.bitmap.size(), QSize(178, 438));
    EXPECT_TRUE(memeRegion(s.contourFenetre, QRegion(0, 0, 178, 438)));
    // QRgb serves only as a 32-bit holder here; red is in the low byte, the reverse of the usual
    // QRgb layout, so these values must not go to qRed() or to QColor directly.
    const QRgb couleurs[9] = {0x8098AE, 0xA4A4A4, 0x8098AE, 0xA4A4A4, 0xBBBBBB,
                              0xBFBFBF, 0xFFFFFF, 0x8C8C8C, 0x8098AE}; // as 0x00BBGGRR
    for (int i = 0; i < 9; ++i) {
        const QRgb bgr = couleurs[i];
        // For 0x8098AE this gives red 0xAE, green 0x98 and blue 0x80. The last shift needs no mask
        // because the top byte is zero.
        EXPECT_EQ(s.couleursTexte[i], QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, bgr >> 16))
            << "TextColor" << i + 1;
    }
}
