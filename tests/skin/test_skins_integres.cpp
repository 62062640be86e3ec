// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the second built-in skin written beside the default one: only when missing, never over
// the player's files, and installed from there like any skin.
#include "skin/FichierIni.h"
#include "skin/InstallerSkin.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace joyfall;

namespace {

QByteArray lireFichier(const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void ecrire(const QString& chemin, const QByteArray& octets) {
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << chemin.toStdString();
    f.write(octets);
}

class BuiltInSkins : public ::testing::Test {
protected:
    QTemporaryDir racine;
    const QByteArray bmpDefaut = lireFichier(QStringLiteral(SKIN_INTEGRE));
    const QByteArray bmpAccessible = lireFichier(QStringLiteral(SKIN_ACCESSIBLE));
    QString dossier() const { return racine.filePath("data/Joyfall2"); }
    QString accessible() const { return dossier() + "/Joyfall2_AccessibleSkin.bmp"; }
    QString accessibleIni() const { return dossier() + "/Joyfall2_AccessibleSkin.ini"; }
    Ecriture ecrireAccessible(const QByteArray& octets) const {
        return EcrireSkinIntegre(dossier(), NomFichierSkinAccessible, octets, Reecriture::SiAbsent);
    }
    Ecriture ecrireAccessible() const { return ecrireAccessible(bmpAccessible); }
};

} // namespace

// A first start: both skins and both description files end up side by side in the data folder,
// and the accessible one installs from there with the default layout and its own sprites.
TEST_F(BuiltInSkins, AFirstStartWritesBothSkinsSideBySide) {
    ASSERT_FALSE(bmpAccessible.isEmpty());
    ASSERT_EQ(ecrireAccessible(), Ecriture::Ecrite);
    const ResultatInstallation defaut = InstallerSkin(QString(), dossier(), bmpDefaut);
    ASSERT_TRUE(defaut.repliSurDefaut);

    EXPECT_EQ(QDir(dossier()).entryList(QDir::Files, QDir::Name),
              QStringList({"Joyfall2_AccessibleSkin.bmp", "Joyfall2_AccessibleSkin.ini",
                           "Joyfall2_DefaultSkin.bmp", "Joyfall2_DefaultSkin.ini"}));
    EXPECT_EQ(lireFichier(accessible()), bmpAccessible);
    // The same description as the default skin's: same layout, same keys.
    EXPECT_EQ(lireFichier(accessibleIni()), lireFichier(dossier() + "/Joyfall2_DefaultSkin.ini"));

    const ResultatInstallation r = InstallerSkin(accessible(), dossier(), bmpDefaut);
    EXPECT_FALSE(r.repliSurDefaut);
    EXPECT_EQ(r.fichierSkin, accessible());
    EXPECT_EQ(r.skin.tailleFenetre, defaut.skin.tailleFenetre);
    EXPECT_EQ(r.skin.paintBoxJeu, defaut.skin.paintBoxJeu);
    EXPECT_EQ(r.skin.couleursTexte, defaut.skin.couleursTexte);
    EXPECT_EQ(r.skin.imagesIcones, defaut.skin.imagesIcones);
    for (int couleur = 1; couleur <= 3; ++couleur)
        EXPECT_NE(r.skin.sprite(couleur, 0), defaut.skin.sprite(couleur, 0)) << couleur;
}

// Later starts leave the files alone: the player may have edited the description, or replaced
// the picture; a missing file alone is put back.
TEST_F(BuiltInSkins, FilesAlreadyThereAreLeftAsTheyAre) {
    ASSERT_TRUE(QDir().mkpath(dossier()));
    ecrire(accessible(), "mine");
    ecrire(accessibleIni(), "[Game]\nTop=90\n");
    ASSERT_EQ(ecrireAccessible(), Ecriture::Ecrite);
    EXPECT_EQ(lireFichier(accessible()), QByteArray("mine"));
    EXPECT_EQ(lireFichier(accessibleIni()), QByteArray("[Game]\nTop=90\n"));

    ASSERT_TRUE(QFile::remove(accessible()));
    ASSERT_EQ(ecrireAccessible(), Ecriture::Ecrite);
    EXPECT_EQ(lireFichier(accessible()), bmpAccessible);
    EXPECT_EQ(lireFichier(accessibleIni()), QByteArray("[Game]\nTop=90\n"));

    ASSERT_TRUE(QFile::remove(accessibleIni()));
    ASSERT_EQ(ecrireAccessible(), Ecriture::Ecrite);
    FichierIni attendu;
    ecrireDescriptionParDefaut(attendu);
    EXPECT_EQ(lireFichier(accessibleIni()), attendu.versOctets());
}

// Nothing to write (no embedded bitmap) is no failure; a folder that cannot be made (a file
// stands where it should be) is reported and the game goes on.
TEST_F(BuiltInSkins, NothingToWriteOrAnImpossibleFolder) {
    EXPECT_EQ(ecrireAccessible(QByteArray()), Ecriture::Ecrite);
    EXPECT_FALSE(QDir(dossier()).exists());
    ecrire(racine.filePath("fichier"), "x");
    EXPECT_EQ(EcrireSkinIntegre(racine.filePath("fichier/Joyfall2"), NomFichierSkinAccessible,
                                bmpAccessible, Reecriture::SiAbsent),
              Ecriture::Echouee);
    EXPECT_EQ(lireFichier(racine.filePath("fichier")), QByteArray("x"));
}
