// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's error messages: an unusable skin chosen from the menu, a damaged saved game.
#include "rules/Sauvegarde.h"
#include "shell/textes/Textes.h"
#include "tests/shell/panneaux/FixtureFenetrePrincipale.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>

namespace joyfall {
namespace {

using MessagesTest = test::AvecFenetrePrincipale;

TEST_F(MessagesTest, AChosenSkinThatCannotBeLoadedIsReportedAndTheDefaultOneInstalled) {
    ecrire(Reglages::SectionConfiguration, Reglages::CleLangue, QStringLiteral("5"));
    auto f = creer();
    ASSERT_TRUE(f->Demarrer());
    const QString defaut = f->reglages().fichierSkin;
    ASSERT_TRUE(erreurs_.isEmpty()); // the first start's fall-back is silent

    // A good skin: installed without a word.
    const QString bon = dossier_.filePath("bon.bmp");
    ASSERT_TRUE(QFile::copy(QString::fromLatin1(ressources::SkinDefaut), bon));
    dialogues_.fichierSkin = bon;
    f->LienSkinClick();
    EXPECT_TRUE(erreurs_.isEmpty());
    EXPECT_EQ(f->reglages().fichierSkin, bon);

    // A file that is no bitmap: one message in the player's language, the default skin.
    const QString mauvais = dossier_.filePath("mauvais.bmp");
    QFile fichier(mauvais);
    ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
    fichier.write("not a bitmap");
    fichier.close();
    dialogues_.fichierSkin = mauvais;
    f->LienSkinClick();
    EXPECT_EQ(erreurs_, QStringList{textesLangue(5).texteErreurSkin});
    EXPECT_EQ(f->reglages().fichierSkin, defaut);
    EXPECT_EQ(lire(Reglages::SectionSkin, Reglages::CleFichierSkin), defaut);
    EXPECT_EQ(f->fenetre().size(), QSize(178, 438));
}

TEST_F(MessagesTest, ADamagedSavedGameSaysWhatHappenedInThePlayersLanguage) {
    for (int langue = PremiereLangue; langue <= DerniereLangue; ++langue) {
        SCOPED_TRACE(langue);
        ecrire(Reglages::SectionConfiguration, Reglages::CleLangue, QString::number(langue));
        {
            auto f = creer();
            ASSERT_TRUE(f->Demarrer());
            f->Arreter();
        }
        std::string texte =
            Decoder_v16(lire(Reglages::SectionSauvegarde, Reglages::CleSauvegarde).toStdString());
        texte[100] = 'A';
        ecrire(Reglages::SectionSauvegarde, Reglages::CleSauvegarde,
               QString::fromStdString(Coder_v16(texte)));
        erreurs_.clear();
        auto f = creer();
        EXPECT_FALSE(f->Demarrer());
        f->Arreter();
        ASSERT_EQ(erreurs_.size(), 1);
        EXPECT_EQ(erreurs_.front(), textesLangue(langue).texteErreurRegistre);
        EXPECT_TRUE(erreurs_.front().contains(QLatin1Char('.')));
    }
    EXPECT_EQ(textesLangue(2).texteErreurRegistre,
              "The saved game could not be read and has been reset.");
}

} // namespace
} // namespace joyfall
