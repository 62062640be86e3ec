// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the one file writer: links left alone or followed, whole files or nothing, no leftovers.
#include "skin/AccesFichier.h"

#include <functional>
#include <gtest/gtest.h>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <sys/stat.h>
#include <unistd.h>

using namespace joyfall;

namespace {

class EcritureAtomiqueTest : public ::testing::Test {
public:
    void SetUp() override { ASSERT_TRUE(tmp.isValid()); }
    QString chemin(const QString& nom) const { return tmp.filePath(nom); }
    static void ecrire(const QString& c, const QByteArray& octets) {
        QFile f(c);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << c.toStdString();
        f.write(octets);
    }
    static QByteArray lire(const QString& c) {
        QFile f(c);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
    }
    static bool estLien(const QString& c) { return QFileInfo(c).isSymLink(); }
    // Every name in the folder and its sub-folders, to see that no temporary file is left.
    QStringList tout() const {
        QStringList noms;
        for (const QString& sousDossier : {QString(), QStringLiteral("reel")})
            for (const QString& nom : QDir(chemin(sousDossier))
                                          .entryList(QDir::AllEntries | QDir::Hidden |
                                                     QDir::System | QDir::NoDotAndDotDot))
                noms << sousDossier + u'/' + nom;
        noms.sort();
        return noms;
    }

    QTemporaryDir tmp;
};

} // namespace

// What stands at the name decides, for a file the game generates (links refused) and for the
// settings store (links followed to the player's own file).
TEST_F(EcritureAtomiqueTest, WhatStandsAtTheName) {
    struct Cas {
        const char* nom;
        std::function<void(EcritureAtomiqueTest&)> preparer;
        Liens liens;
        Ecriture attendue;
        const char* contenuNom;   // what reading the name gives afterwards
        const char* contenuCible; // what reading reel/notes.txt gives afterwards
        bool resteLien;
    };
    const auto lienVers = [](const char* cible) {
        return [cible](EcritureAtomiqueTest& t) {
            ASSERT_TRUE(QFile::link(QString::fromUtf8(cible), t.chemin("f")));
        };
    };
    const Cas cas[] = {
        {"nothing there", [](EcritureAtomiqueTest&) {}, Liens::Refuses, Ecriture::Ecrite, "neuf",
         "notes", false},
        {"a regular file", [](EcritureAtomiqueTest& t) { ecrire(t.chemin("f"), "vieux"); },
         Liens::Refuses, Ecriture::Ecrite, "neuf", "notes", false},
        {"a link to the player's file", lienVers("reel/notes.txt"), Liens::Refuses,
         Ecriture::Laissee, "notes", "notes", true},
        {"a dangling link", lienVers("reel/cree.txt"), Liens::Refuses, Ecriture::Laissee,
         "<absent>", "notes", true},
        {"a FIFO",
         [](EcritureAtomiqueTest& t) {
             ASSERT_EQ(mkfifo(QFile::encodeName(t.chemin("f")).constData(), 0600), 0);
         },
         Liens::Refuses, Ecriture::Laissee, nullptr, "notes", false},
        {"a folder", [](EcritureAtomiqueTest& t) { ASSERT_TRUE(QDir().mkdir(t.chemin("f"))); },
         Liens::Suivis, Ecriture::Laissee, nullptr, "notes", false},
        // The store: the player's link is followed, and stays a link.
        {"a followed link", lienVers("reel/notes.txt"), Liens::Suivis, Ecriture::Ecrite, "neuf",
         "neuf", true},
        {"a followed absolute link",
         [](EcritureAtomiqueTest& t) {
             ASSERT_TRUE(QFile::link(t.chemin("reel/notes.txt"), t.chemin("f")));
         },
         Liens::Suivis, Ecriture::Ecrite, "neuf", "neuf", true},
        {"a chain of links",
         [](EcritureAtomiqueTest& t) {
             ASSERT_TRUE(QFile::link(QStringLiteral("notes.txt"), t.chemin("reel/etape")));
             ASSERT_TRUE(QFile::link(QStringLiteral("reel/etape"), t.chemin("f")));
         },
         Liens::Suivis, Ecriture::Ecrite, "neuf", "neuf", true},
        {"a followed dangling link", lienVers("reel/nouveau.ini"), Liens::Suivis, Ecriture::Ecrite,
         "neuf", "notes", true},
        {"a loop of links",
         [](EcritureAtomiqueTest& t) {
             ASSERT_TRUE(QFile::link(QStringLiteral("f"), t.chemin("f")));
         },
         Liens::Suivis, Ecriture::Laissee, nullptr, "notes", true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        QDir(tmp.path()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(chemin("reel")));
        ecrire(chemin("reel/notes.txt"), "notes");
        c.preparer(*this);
        const QStringList avant = tout();

        QString erreur;
        EXPECT_EQ(ecrireFichierAtomique(chemin("f"), "neuf", c.liens, &erreur), c.attendue);
        EXPECT_EQ(erreur.isEmpty(), c.attendue == Ecriture::Ecrite) << erreur.toStdString();
        if (c.contenuNom) {
            EXPECT_EQ(lire(chemin("f")), QByteArray(c.contenuNom));
        }
        EXPECT_EQ(lire(chemin("reel/notes.txt")), QByteArray(c.contenuCible));
        EXPECT_EQ(estLien(chemin("f")), c.resteLien);
        EXPECT_FALSE(QFileInfo::exists(chemin("reel/cree.txt")));
        // The same names as before, plus only what was created on purpose.
        QStringList attendus = avant;
        if (!attendus.contains(QStringLiteral("/f"))) attendus << QStringLiteral("/f");
        if (QString(c.nom) == QLatin1String("a followed dangling link"))
            attendus << QStringLiteral("reel/nouveau.ini");
        attendus.sort();
        if (c.attendue == Ecriture::Ecrite) {
            EXPECT_EQ(tout(), attendus);
        } else {
            EXPECT_EQ(tout(), avant);
        }
    }
}

// A replaced file keeps its permissions; a write that fails or is dropped leaves the old file
// and nothing beside it.
TEST_F(EcritureAtomiqueTest, WholeFilesOrNothing) {
    const QString f = chemin("store.ini");
    ecrire(f, "vieux");
    ASSERT_EQ(chmod(QFile::encodeName(f).constData(), 0640), 0);
    ASSERT_EQ(ecrireFichierAtomique(f, "neuf", Liens::Suivis), Ecriture::Ecrite);
    struct stat s {};
    ASSERT_EQ(stat(QFile::encodeName(f).constData(), &s), 0);
    EXPECT_EQ(s.st_mode & 07777, 0640u);

    {
        EcritureAtomique abandonnee(f, Liens::Suivis);
        EXPECT_TRUE(abandonnee.ecrire("a moitie"));
    } // dropped before terminer(): a kill in the middle of a save
    EXPECT_EQ(lire(f), QByteArray("neuf"));
    EXPECT_EQ(tout(), QStringList{QStringLiteral("/store.ini")});

    // In pieces, as the INI document saves itself.
    EcritureAtomique morceaux(f, Liens::Refuses);
    for (const char* m : {"[a]\n", "", "k=1\n"}) EXPECT_TRUE(morceaux.ecrire(m));
    EXPECT_EQ(morceaux.terminer(), Ecriture::Ecrite);
    EXPECT_EQ(lire(f), QByteArray("[a]\nk=1\n"));

    QString erreur;
    EXPECT_EQ(ecrireFichierAtomique(chemin("absent/x.ini"), "x", Liens::Refuses, &erreur),
              Ecriture::Echouee);
    EXPECT_FALSE(erreur.isEmpty());
    EXPECT_EQ(tout(), QStringList{QStringLiteral("/store.ini")});

    // What a write killed before its rename left is removed by the next one, once it is older
    // than any write lasts; nothing else of a similar name.
    const auto poser = [&](const char* nom, int ageSecondes) {
        ecrire(chemin(nom), "reste");
        QFile reste(chemin(nom));
        ASSERT_TRUE(reste.open(QIODevice::ReadWrite));
        ASSERT_TRUE(reste.setFileTime(QDateTime::currentDateTime().addSecs(-ageSecondes),
                                      QFileDevice::FileModificationTime));
    };
    poser("store.ini.3w5e11264sgsf.tmp", 3600);
    poser("store.ini.k2.tmp", 5); // a write of another game may be under way
    for (const char* nom : {"store.ini.backup", "store.ini.ABC.tmp", "store.ini.a.b.tmp",
                            "autre.ini.3w5e11264sgsf.tmp"})
        poser(nom, 3600);
    ASSERT_EQ(ecrireFichierAtomique(f, "encore", Liens::Suivis), Ecriture::Ecrite);
    EXPECT_EQ(tout(),
              (QStringList{"/autre.ini.3w5e11264sgsf.tmp", "/store.ini", "/store.ini.ABC.tmp",
                           "/store.ini.a.b.tmp", "/store.ini.backup", "/store.ini.k2.tmp"}));
}

// The real place of a file, whatever path leads to it: the key of the store's lock.
TEST_F(EcritureAtomiqueTest, TheRealPlaceOfAFile) {
    ASSERT_TRUE(QDir().mkpath(chemin("reel")));
    ASSERT_TRUE(QFile::link(chemin("reel"), chemin("dossier-lie")));
    ASSERT_TRUE(QFile::link(QStringLiteral("dossier-lie/Joyfall2.ini"), chemin("lien.ini")));
    const QString attendu = QFileInfo(chemin("reel")).canonicalFilePath() + "/Joyfall2.ini";
    for (const QString& c : {chemin("reel/Joyfall2.ini"), chemin("dossier-lie/Joyfall2.ini"),
                             chemin("reel/./../reel/Joyfall2.ini"), chemin("lien.ini")})
        EXPECT_EQ(cheminReel(c), attendu) << c.toStdString(); // missing, yet the same answer
    ecrire(chemin("reel/Joyfall2.ini"), "x");
    EXPECT_EQ(cheminReel(chemin("lien.ini")), attendu);
}
