// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Skin files that are not what their names promise: FIFOs swapped in, links, dangling links.
#include "skin/BitmapSkin.h"
#include "skin/DescriptionSkin.h"
#include "skin/FichierIni.h"
#include "skin/InstallerSkin.h"
#include "tests/skin/SkinSynthetique.h"
#include "tests/store/ProcessusBorne.h"

#include <cstdio>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <sys/stat.h>
#include <sys/wait.h>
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

    EXPECT_EQ(Generer_FichierSkin_INI_DefaultName(chemin("x.bmp")), Ecriture::Laissee);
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

// A skin pack unpacked into the data folder may ship the built-in skins' names as links to any
// file of the player. The game never writes through them: the links stay, the player's file keeps
// its bytes, a dangling link's target is never created, the built-in skin shows from memory, and
// stderr says so once for the whole run. Run in a child process, whose stderr is a file here and
// whose "once" starts afresh.
TEST_F(HostileFiles, ABuiltInSkinNameThatIsALinkIsLeftAlone) {
    const QString data = chemin("data");
    const QString notes = chemin("notes.txt");
    const QString cree = chemin("cree-par-le-jeu.bmp");
    ASSERT_TRUE(QDir().mkpath(data));
    ecrire(notes, "my notes");
    ASSERT_TRUE(QFile::link(notes, data + "/Joyfall2_DefaultSkin.bmp"));
    ASSERT_TRUE(QFile::link(cree, data + "/Joyfall2_AccessibleSkin.bmp"));
    ASSERT_TRUE(QFile::link(notes, data + "/Joyfall2_DefaultSkin.ini"));
    const QString erreurs = chemin("stderr.txt");

    std::fflush(nullptr);
    const pid_t enfant = fork();
    ASSERT_GE(enfant, 0);
    if (enfant == 0) {
        const int fd = ::open(QFile::encodeName(erreurs).constData(), O_WRONLY | O_CREAT, 0600);
        ::dup2(fd, STDERR_FILENO);
        // Twice, as a start and a later skin choice that falls back would.
        const ResultatInstallation r = InstallerSkin(QString(), data, bmp);
        (void)InstallerSkin(chemin("absent.bmp"), data, bmp);
        const Ecriture accessible =
            EcrireSkinIntegre(data, NomFichierSkinAccessible, bmp, Reecriture::SiAbsent);
        std::fflush(stderr);
        const bool memoire = r.skin == installerSkinIntegre(bmp, data);
        ::_exit((r.repliSurDefaut ? 1 : 0) | (r.skinIntegreNonEcrit ? 2 : 0) |
                (r.descriptionNonEcrite ? 4 : 0) | (accessible == Ecriture::Laissee ? 8 : 0) |
                (memoire ? 16 : 0));
    }
    int statut = 0;
    ASSERT_EQ(waitpid(enfant, &statut, 0), enfant);
    ASSERT_TRUE(WIFEXITED(statut));
    EXPECT_EQ(WEXITSTATUS(statut), 31) << "fall-back, bitmap and description left alone, "
                                          "accessible skin left alone, skin from memory";

    QFile f(notes);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("my notes"));
    EXPECT_FALSE(QFileInfo::exists(cree));
    for (const char* nom :
         {"Joyfall2_DefaultSkin.bmp", "Joyfall2_AccessibleSkin.bmp", "Joyfall2_DefaultSkin.ini"})
        EXPECT_TRUE(QFileInfo(data + "/" + nom).isSymLink()) << nom;
    QFile sortie(erreurs);
    ASSERT_TRUE(sortie.open(QIODevice::ReadOnly));
    const QByteArray lignes = sortie.readAll();
    EXPECT_EQ(lignes.count('\n'), 1) << lignes.constData();
    EXPECT_TRUE(lignes.contains("left alone and the built-in skin is used from memory"))
        << lignes.constData();
}
