// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A game lost in the real window enters the hall of fame with its replay, which the command
// line's check confirms; a changed copy is refused.
#include "rules/Sauvegarde.h"
#include "shell/FenetrePrincipale.h"
#include "shell/panneaux/PanneauSaisieRecord.h"
#include "shell/rejeux/VerificationRejeu.h"
#include "tests/shell/panneaux/FixtureFenetrePrincipale.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTest>

namespace joyfall {
namespace {

// A saved level 3 one piece from its end: columns 4 and 5 filled from row 2 with lone halves
// that line up nowhere, a smiley left at (1, 18), 150 points, not started yet. The next piece
// enters row 1, lands there and the game is lost, all by the rules' own ticks.
QString SauvegardePresquePerdue() {
    std::string s;
    for (int x = 0; x <= 9; ++x)
        for (int y = 0; y <= 19; ++y) {
            int code = CaseVide;
            if (x == 0 || x == 9 || y == 0 || y == 19)
                code = CaseMur;
            else if ((x == 4 || x == 5) && y >= 2)
                code = ((y + x) % 3 + 1) * 10;
            else if (x == 1 && y == 18)
                code = -15;
            s += CompleterZeros(code, 3);
        }
    // level, smileys, pairs, clock, score, piece (x, y, direction, codes), next, started, best
    s += "003001000000010000150004000002011023031033False000000FINI!!!";
    return QString::fromStdString(Coder_v16(s));
}

class RejeuxFenetre : public test::AvecFenetrePrincipale {};

TEST_F(RejeuxFenetre, ALostGameKeepsAReplayThatTheCheckConfirms) {
    ecrire(u"Configuration", u"Language", QStringLiteral("1"));
    ecrire(u"Sauvegarde v1.7+", u"Sauvegarde", SauvegardePresquePerdue());
    auto f = creer();
    ASSERT_TRUE(f->Demarrer());
    f->fenetre().show();
    QTest::keyClick(&f->fenetre(), Qt::Key_Space); // the level starts
    ASSERT_TRUE(QTest::qWaitFor([&] { return f->fenetre().jeu().Etat().PartiePerdue; }, 5000))
        << "the game was not lost";
    // 150 points beat the empty record: the game enters under the name given.
    ASSERT_TRUE(f->panneaux().SaisieRecordVisible());
    f->panneauSaisieRecord()->EditRecordNom()->setText(QStringLiteral("Ana"));
    f->panneauSaisieRecord()->LienSaisieRecordOKClick();
    ASSERT_EQ(f->profil().hallOfFame.entrees().size(), 1);

    const QString chemin =
        RejeuxHallOfFame(emplacements_.dossierRejeux).Chemin(f->profil().hallOfFame.entrees()[0]);
    ASSERT_TRUE(QFile::exists(chemin)) << chemin.toStdString();
    EXPECT_TRUE(chemin.startsWith(emplacements_.dossierRejeux));
    const RapportVerification v = verifierFichierRejeu(chemin);
    EXPECT_EQ(v.statut, 0) << v.sortie.toStdString() << v.erreur.toStdString();
    EXPECT_TRUE(v.sortie.contains(QStringLiteral("the saved game of level 3 with 150 points")))
        << v.sortie.toStdString();
    EXPECT_TRUE(v.sortie.contains(QStringLiteral("score                    150")))
        << v.sortie.toStdString();

    // One byte changed: refused as damaged, before any replay.
    QFile fichier(chemin);
    ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
    QByteArray octets = fichier.readAll();
    octets[octets.size() / 2] = static_cast<char>(octets[octets.size() / 2] ^ 0x04);
    const QString copie = dossier_.filePath(QStringLiteral("copie.jf2r"));
    QFile sortie(copie);
    ASSERT_TRUE(sortie.open(QIODevice::WriteOnly));
    sortie.write(octets);
    sortie.close();
    const RapportVerification abimee = verifierFichierRejeu(copie);
    EXPECT_EQ(abimee.statut, 1);
    EXPECT_TRUE(abimee.erreur.contains(QStringLiteral("damaged"))) << abimee.erreur.toStdString();
}

} // namespace
} // namespace joyfall
