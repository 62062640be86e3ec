// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Skin files that are not what their names promise: FIFOs swapped in, links, dangling links.
#include "skin/BitmapSkin.h"
#include "skin/DescriptionSkin.h"
#include "skin/FichierIni.h"
#include "skin/InstallerSkin.h"
#include "tests/skin/SkinSynthetique.h"
#include "tests/store/ProcessusBorne.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <sys/stat.h>
#include <unistd.h>

using namespace joyfall;
using joyfall::test::SkinSynthetique;

namespace {

std::string nomSysteme(const QString& chemin) {
    return QFile::encodeName(chemin).toStdString();
}

class HostileFiles : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dossier.isValid()); }
    QString chemin(const char* nom) const { return dossier.filePath(QString::fromUtf8(nom)); }
    void ecrire(const QString& c, const QByteArray& octets) const {
        QFile f(c);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << c.toStdString();
        f.write(octets);
    }
    ResultatInstallation installer(const QString& bitmap) const {
        return InstallerSkin(bitmap, chemin("data"), bmp);
    }
    // The default layout as generated: what a skin gets when its description cannot be used.
    static DescriptionSkin descriptionGeneree() {
        FichierIni ini;
        ecrireDescriptionParDefaut(ini);
        return lireDescriptionSkin(ini);
    }

    QTemporaryDir dossier;
    const QByteArray bmp = SkinSynthetique().bmp();
};

} // namespace

// A FIFO swapped in for a skin file between a check by name and an open by name would block the
// game's only thread for good (and SIGTERM cannot end a process stuck there). Each file is
// opened once, without blocking, and judged from what was opened.
TEST_F(HostileFiles, AFifoSwappedWithAFileDoesNotBlock) {
    const QString bitmap = chemin("Swap.bmp");
    EXPECT_EQ(
        test::chargerPendantEchanges(
            nomSysteme(bitmap), bmp.toStdString(), [&] { (void)chargerBitmapSkin(bitmap); }, 1500),
        "");

    const QString avecDescription = chemin("Ini.bmp");
    ecrire(avecDescription, bmp);
    EXPECT_EQ(test::chargerPendantEchanges(
                  nomSysteme(chemin("Ini.ini")), "[Form]\nWidth=200\n",
                  [&] { (void)FichierIni::charger(chemin("Ini.ini")); }, 1500),
              "");
    EXPECT_EQ(test::chargerPendantEchanges(
                  nomSysteme(chemin("Ini.ini")), "[Form]\nWidth=200\n",
                  [&] { (void)installer(avecDescription); }, 300),
              "");
}

// A plain FIFO in place of the bitmap or of its description: the installation goes on at once
// (the bitmap falls back to the default skin; the description takes the defaults and the FIFO
// is left as it is).
TEST_F(HostileFiles, AFifoInPlaceOfASkinFile) {
    ASSERT_EQ(::mkfifo(QFile::encodeName(chemin("Tube.bmp")).constData(), 0600), 0);
    ecrire(chemin("Bon.bmp"), bmp);
    ASSERT_EQ(::mkfifo(QFile::encodeName(chemin("Bon.ini")).constData(), 0600), 0);
    ResultatInstallation tube, bon;
    EXPECT_EQ(test::executerBorne(
                  [&] {
                      tube = installer(chemin("Tube.bmp"));
                      bon = installer(chemin("Bon.bmp"));
                      return tube.repliSurDefaut && !bon.repliSurDefaut &&
                             bon.descriptionNonEcrite && bon.skin.tailleFenetre == QSize(178, 438);
                  },
                  0, 30),
              "");
    struct stat s {};
    ASSERT_EQ(::lstat(QFile::encodeName(chemin("Bon.ini")).constData(), &s), 0);
    EXPECT_TRUE(S_ISFIFO(s.st_mode));
}

// A skin shipping its description file as a dangling link must not make the game create the
// link's target, wherever it points: the description is written only as a new regular file
// beside the bitmap, and a link in its place is left alone.
TEST_F(HostileFiles, ADanglingLinkDoesNotGetItsTargetCreated) {
    const QString cible = chemin("ailleurs/cree-par-le-jeu.txt");
    ASSERT_TRUE(QDir().mkpath(chemin("ailleurs")));
    ecrire(chemin("x.bmp"), bmp);
    ASSERT_TRUE(QFile::link(cible, chemin("x.ini")));

    const ResultatInstallation r = installer(chemin("x.bmp"));
    EXPECT_FALSE(r.repliSurDefaut);
    EXPECT_TRUE(r.descriptionNonEcrite);
    EXPECT_FALSE(QFileInfo::exists(cible));
    EXPECT_TRUE(QFileInfo(chemin("x.ini")).isSymLink());
    EXPECT_EQ(r.skin.paintBoxJeu.topLeft(), QPoint(13, 81)); // the generated defaults

    EXPECT_FALSE(Generer_FichierSkin_INI_DefaultName(chemin("x.bmp")));
    EXPECT_FALSE(QFileInfo::exists(cible));

    // The same in the default skin's folder, which the fall-back rewrites.
    ASSERT_TRUE(QDir().mkpath(chemin("data")));
    ASSERT_TRUE(QFile::link(cible, chemin("data/Joyfall2_DefaultSkin.ini")));
    const ResultatInstallation repli = installer(QString());
    EXPECT_TRUE(repli.repliSurDefaut);
    EXPECT_TRUE(repli.descriptionNonEcrite);
    EXPECT_FALSE(QFileInfo::exists(cible));

    // Without the link, the description is written as a regular file, and nothing else is left.
    ASSERT_TRUE(QFile::remove(chemin("x.ini")));
    EXPECT_FALSE(installer(chemin("x.bmp")).descriptionNonEcrite);
    EXPECT_TRUE(QFileInfo(chemin("x.ini")).isFile());
    EXPECT_FALSE(QFileInfo(chemin("x.ini")).isSymLink());
    EXPECT_EQ(QDir(dossier.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{QStringLiteral("x.bmp"), QStringLiteral("x.ini")}));
}

// The player's own choices go through links (a skin collection linked into place, a linked
// folder); a description file that is a link is not read, even to a good file.
TEST_F(HostileFiles, LinksFollowedAndLinksNot) {
    ASSERT_TRUE(QDir().mkpath(chemin("vrai")));
    ecrire(chemin("vrai/Bleu.bmp"), bmp);
    ecrire(chemin("vrai/Bleu.ini"), "[Form]\nWidth=200\n");
    ASSERT_TRUE(QFile::link(chemin("vrai"), chemin("lie")));
    ASSERT_TRUE(QFile::link(chemin("vrai/Bleu.bmp"), chemin("Lien.bmp")));
    ecrire(chemin("Partage.ini"), "[Form]\nWidth=300\n");
    ASSERT_TRUE(QFile::link(chemin("Partage.ini"), chemin("Lien.ini")));

    const ResultatInstallation parDossier = installer(chemin("lie/Bleu.bmp"));
    EXPECT_FALSE(parDossier.repliSurDefaut);
    EXPECT_EQ(parDossier.skin.tailleFenetre.width(), 200);

    const ResultatInstallation parLien = installer(chemin("Lien.bmp"));
    EXPECT_FALSE(parLien.repliSurDefaut);
    EXPECT_TRUE(parLien.descriptionNonEcrite);
    EXPECT_EQ(parLien.skin.tailleFenetre.width(), descriptionGeneree().largeurFenetre);
    EXPECT_TRUE(QFileInfo(chemin("Lien.ini")).isSymLink());
}
