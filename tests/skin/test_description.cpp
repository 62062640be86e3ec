// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the skin description file: generated defaults, reading rules, file naming.
#include "skin/DescriptionSkin.h"
#include "skin/FichierIni.h"
#include "skin/TextesSkinDefaut.h"

#include <functional>
#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

using namespace joyfall;

namespace {

// A file that can't be opened gives an empty array, the same as an empty file, so callers see the
// failure through their content checks.
QByteArray lireFichier(const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every "[section]" and "key=value" line, blank lines and line endings dropped.
QStringList lignesUtiles(const QByteArray& octets) {
    QStringList lignes;
    for (const QByteArray& l : octets.split('\n')) {
        // Splitting on '\n' leaves any '\r' at the end of the line; trimming removes it along with
        // outer spaces. Line endings therefore have to be checked on the raw bytes.
        const QString t = QString::fromUtf8(l).trimmed();
        if (!t.isEmpty()) lignes << t;
    }
    return lignes;
}

// The whole default file, in the order it must be written.
QStringList fichierParDefautAttendu() {
    QStringList l;
    // Appends the header, then its keys in the order given. It captures the list by reference, so
    // the position of each call sets the position of the section in the expected file.
    const auto section = [&](const char* nom, std::initializer_list<const char*> cles) {
        l << QStringLiteral("[%1]").arg(QLatin1String(nom));
        for (const char* c : cles) l << QString::fromLatin1(c);
    };
    section("Form", {"Width=178", "Height=438"});
    section("Game", {"Left=13", "Top=81"});
    section("Next", {"Left=70", "Top=58"});
    section("Level", {"Left=16", "Top=32", "Width=40", "Height=16"});
    section("Remaining", {"Left=125", "Top=32", "Width=40", "Height=16"});
    section("Score", {"Left=54", "Top=423", "Width=74", "Height=13"});
    section("Chrono", {"Left=64", "Top=33", "Width=50", "Height=16"});
    section("Message", {"Left=54", "Top=35", "Width=70", "Height=16"});
    section("Smilies", {"Left=179", "Top=0", "Height=19", "Width=19"});
    section("LevelLabel", {"Left=14", "Top=22"});
    section("SmiliesLabel", {"Left=125", "Top=22"});
    // The link texts come from the shared constants instead of being copied here, so changing a
    // default text doesn't break this list.
    l << "[LinkDesign]" << QStringLiteral("Label=") + TexteLienDesignDefaut
      << QStringLiteral("WebSite=") + AdresseLienDesignDefaut;
    l << "[LinkSmilies]" << QStringLiteral("Label=") + TexteLienSmiliesDefaut << "WebSite=";
    section("Animation", {"Random=1", "Interval=100", "SupprRandom=1"});
    // Left edge of each icon's normal image. The hover and click images follow at 17 and 34
    // pixels, so IconQuit has 102, 119 and 136, and the next icon starts 51 further on.
    const int gauches[3] = {0, 51, 102};
    const int surJeu[3] = {22, 119, 140};
    const char* noms[3] = {"IconMenu", "IconReduce", "IconQuit"};
    for (int i = 0; i < 3; ++i) {
        const QString n = QLatin1String(noms[i]);
        l << QStringLiteral("[%1]").arg(n)
          << QStringLiteral("%1Normal_Left_OnSkin=%2").arg(n).arg(gauches[i])
          << QStringLiteral("%1Normal_Top_OnSkin=439").arg(n)
          << QStringLiteral("%1Hover_Left_OnSkin=%2").arg(n).arg(gauches[i] + 17)
          << QStringLiteral("%1Hover_Top_OnSkin=439").arg(n)
          << QStringLiteral("%1Click_Left_OnSkin=%2").arg(n).arg(gauches[i] + 34)
          << QStringLiteral("%1Click_Top_OnSkin=439").arg(n)
          << QStringLiteral("%1_Left_OnGame=%2").arg(n).arg(surJeu[i])
          << QStringLiteral("%1_Top_OnGame=0").arg(n) << QStringLiteral("%1_Width=15").arg(n)
          << QStringLiteral("%1_Height=14").arg(n);
    }
    // The step is 7 except between the fourth and fifth entries, where it is 8 (196 to 204), so
    // these can't be replaced by a single multiplication.
    const int couleurs[9] = {175, 182, 189, 196, 204, 211, 218, 225, 232};
    for (int i = 0; i < 9; ++i)
        l << QStringLiteral("[TextColor%1]").arg(i + 1)
          << QStringLiteral("Left=%1").arg(couleurs[i]) << "Top=450";
    section("Sound", {"Path_Snd_Click=", "Path_Snd_Suppr=", "Path_Snd_SupprSmilies=",
                      "Path_Snd_SupprMultiSmilies=", "Path_Snd_PauseStart=", "Path_Snd_PauseEnd=",
                      "Path_Snd_Failed=", "Path_Snd_Record="});
    return l;
}

// Parses the text straight from memory, so the reading rules are tested without touching the disk.
DescriptionSkin lire(const char* texte) {
    return lireDescriptionSkin(FichierIni::depuisOctets(QByteArray(texte)));
}

} // namespace

TEST(DescriptionSkin, GenerationWritesEveryKeyInOrderAndReadsItBackUnchanged) {
    QTemporaryDir dossier;
    const QString bitmap = dossier.filePath("Blue.bmp");
    // Blue.bmp is never created: only its path is needed, to place Blue.ini beside it. The
    // assertion stops the test here because everything after it needs the written file.
    ASSERT_EQ(Generer_FichierSkin_INI_DefaultName(bitmap), Ecriture::Ecrite);
    const QByteArray octets = lireFichier(dossier.filePath("Blue.ini"));
    // List equality is sensitive to order, so a missing, extra or moved line fails, and so would a
    // comment line.
    EXPECT_EQ(lignesUtiles(octets), fichierParDefautAttendu());
    EXPECT_FALSE(octets.contains('\r'));

    // Read back, the generated file gives the defaults; the board top included (81).
    const DescriptionSkin relue = lireDescriptionSkin(FichierIni::depuisOctets(octets));
    EXPECT_EQ(relue, DescriptionSkin());
    EXPECT_EQ(relue.game.top, 81);
}

TEST(DescriptionSkin, AnEmptyFileGivesTheDefaultsExceptTheGameTop) {
    DescriptionSkin attendue;
    // A missing Top key in [Game] reads as 80, while a default-constructed description holds 81,
    // the value the generator writes. The two must stay distinct: aligning them would break this
    // test or the round trip above.
    attendue.game.top = 80;
    EXPECT_EQ(lireDescriptionSkin(FichierIni()), attendue);
}

TEST(DescriptionSkin, GenerationKeepsTheRestOfAnExistingFile) {
    QTemporaryDir dossier;
    const QString ini = dossier.filePath("Vert.ini");
    QFile f(ini);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("; my skin\r\n[Perso]\r\nfoo=bar\r\n[Form]\r\nWidth=300\r\nExtra=1\r\n");
    // Closing flushes the buffered text to disk, so the generator finds the complete file.
    f.close();
    ASSERT_EQ(Generer_FichierSkin_INI_DefaultName(dossier.filePath("Vert.bmp")), Ecriture::Ecrite);
    const QByteArray octets = lireFichier(ini);
    // Width goes from 300 to 178 on its own line, while the comment, the unknown section and the
    // CRLF endings before it stay as they were.
    EXPECT_TRUE(octets.startsWith("; my skin\r\n[Perso]\r\nfoo=bar\r\n[Form]\r\nWidth=178\r\n"));
    // An unknown key inside a section the generator does fill must survive too.
    EXPECT_TRUE(octets.contains("Extra=1\r\n"));
    EXPECT_EQ(lireDescriptionSkin(FichierIni::depuisOctets(octets)), DescriptionSkin());
}

TEST(DescriptionSkin, GenerationWithoutWriteAccessFailsWithoutCrashing) {
    QTemporaryDir dossier;
    // A regular file stands where the path needs a folder, so a.ini can't be created whatever the
    // user's access rights are.
    QFile fichier(dossier.filePath("pas-un-dossier"));
    ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
    fichier.close();
    EXPECT_EQ(Generer_FichierSkin_INI_DefaultName(dossier.filePath("pas-un-dossier/a.bmp")),
              Ecriture::Echouee);
}

TEST(DescriptionSkin, DescriptionFileName) {
    // Only the last extension of the file name is replaced, whatever its case, so old.Blue.bmp
    // keeps "old.". A name without an extension gets .ini appended.
    const std::pair<const char*, const char*> cas[] = {
        {"/skins/Blue.bmp", "/skins/Blue.ini"},
        {"/skins/Blue.BMP", "/skins/Blue.ini"},
        {"/skins/old.Blue.bmp", "/skins/old.Blue.ini"},
        {"/skins/Blue", "/skins/Blue.ini"},
        {"/my.skins/Blue", "/my.skins/Blue.ini"}, // a dot in the folder is not the extension
        {"Blue.bmp", "Blue.ini"},
    };
    for (const auto& [bitmap, ini] : cas)
        EXPECT_EQ(cheminFichierSkinIni(QString::fromUtf8(bitmap)), QString::fromUtf8(ini))
            << bitmap;
}

TEST(DescriptionSkin, ValuesRead) {
    struct Cas {
        const char* ini;
        // Each case checks just the fields its text is about, through its own function.
        std::function<void(const DescriptionSkin&)> verifier;
    };
    const Cas cas[] = {
        {"[Smilies]\nWidth=24\nHeight=20\n",
         [](const DescriptionSkin& d) {
             // Width and height differ from each other and from the default 19, so swapped or
             // ignored keys would be noticed.
             EXPECT_EQ(d.largeurCase, 24);
             EXPECT_EQ(d.hauteurCase, 20);
         }},
        {"[Animation]\nRandom=2\nSupprRandom=-1\n",
         [](const DescriptionSkin& d) {
             // Any non-zero number counts as true, negative ones included.
             EXPECT_TRUE(d.animAleatoire);
             EXPECT_TRUE(d.supprAleatoire);
         }},
        {"[Animation]\nRandom=0\nInterval=0\nSupprRandom=0\n",
         [](const DescriptionSkin& d) {
             EXPECT_FALSE(d.animAleatoire);
             // Zero is a valid interval and is kept, not replaced by the default 100.
             EXPECT_EQ(d.animIntervalle, 0);
             EXPECT_FALSE(d.supprAleatoire);
         }},
        {"[Animation]\nRandom=yes\nInterval=fast\n", // malformed: defaults
         [](const DescriptionSkin& d) {
             EXPECT_TRUE(d.animAleatoire);
             EXPECT_EQ(d.animIntervalle, 100);
         }},
        {"[GAME]\ntop = 0x10\nLEFT=$20\n",
         [](const DescriptionSkin& d) {
             // Section and key names ignore case, and spaces around '=' are dropped. Both
             // hexadecimal prefixes are accepted: 0x10 gives 16 and $20 gives 32.
             EXPECT_EQ(d.game.top, 16);
             EXPECT_EQ(d.game.left, 32);
         }},
        {"[Form]\nWidth=12abc\nHeight=\n",
         [](const DescriptionSkin& d) {
             // A number followed by letters is rejected as a whole, not read as 12, and an empty
             // value also falls back to the default.
             EXPECT_EQ(d.largeurFenetre, 178);
             EXPECT_EQ(d.hauteurFenetre, 438);
         }},
        {"[LinkDesign]\nLabel=Design : Me\nWebSite=\n",
         [](const DescriptionSkin& d) {
             EXPECT_EQ(d.lienDesign.libelle, "Design : Me");
             EXPECT_TRUE(d.lienDesign.adresse.isEmpty());
             EXPECT_TRUE(d.lienSmilies.adresse.isEmpty());
         }},
        {"[IconQuit]\nIconQuitClick_Left_OnSkin=7\nIconQuit_Height=9\n"
         "[TextColor5]\nTop=3\n[Sound]\nPath_Snd_Record=sons/record.wav\n",
         [](const DescriptionSkin& d) {
             // Keys are read independently: only the left position is given, so the top keeps its
             // default 439.
             EXPECT_EQ(d.icones[IconeQuit].clic, (PositionSkin{7, 439}));
             EXPECT_EQ(d.icones[IconeQuit].height, 9);
             EXPECT_EQ(d.icones[IconeMenu], DescriptionSkin().icones[IconeMenu]);
             // Section numbers start at 1 and the array at 0, so TextColor5 is index 4. Its left
             // stays at the default 204.
             EXPECT_EQ(d.textColors[4], (PositionSkin{204, 3}));
             EXPECT_EQ(d.sons[SonRecord], "sons/record.wav");
             EXPECT_TRUE(d.sons[SonClick].isEmpty());
         }},
    };
    for (const Cas& c : cas) {
        // The INI text itself labels a failure, since the checks run inside functions shared by no
        // other case.
        SCOPED_TRACE(c.ini);
        c.verifier(lire(c.ini));
    }
}
