// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the settings store: names, defaults, representations, batches and failed saves.
#include "shell/store/MagasinReglages.h"
#include "tests/store/ProcessusBorne.h"

#include <csignal>
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <sys/resource.h>
#include <sys/stat.h>

using joyfall::MagasinReglages;
namespace R = joyfall::Reglages;

namespace {

// Exercises the settings store against real files in a temporary folder that gtest builds anew for
// each fixture test and removes afterwards. The usual path is to put raw bytes on disk, open a
// store, read or change it through the helpers of the Reglages namespace, close it, then compare
// the bytes on disk or the values a second store reads. Changes stay in memory until fermer() or
// the end of the store's scope, so many tests use inner braces to force a save before the next
// check. Later tests make saving fail and check that the old content survives and that fermer()
// returns false.
class Magasin : public ::testing::Test {
protected:
    // A fatal failure here makes gtest skip the test body, so no test runs against an invalid
    // folder.
    void SetUp() override { ASSERT_TRUE(racine.isValid()); }

    QString dossier() const { return racine.filePath(QStringLiteral("Joyfall2")); }
    QString chemin(const QString& nom = QStringLiteral("Joyfall2.ini")) const {
        return dossier() + u'/' + nom;
    }
    MagasinReglages ouvrir(const QString& nom = QStringLiteral("Joyfall2.ini")) const {
        return MagasinReglages::ouvrir(nom, dossier());
    }
    // The folder is created first because QFile::open does not create missing parents. The bytes
    // are written as given, with no text mode, so line endings reach the store exactly as the test
    // spells them. The file is flushed and closed when f goes out of scope.
    void poser(const QByteArray& contenu, const QString& nom = QStringLiteral("Joyfall2.ini")) {
        QDir().mkpath(dossier());
        QFile f(chemin(nom));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenu);
    }
    // Returns a marker text when the file cannot be opened, so a missing file is not mistaken for
    // an empty one.
    QByteArray contenu(const QString& nom = QStringLiteral("Joyfall2.ini")) const {
        QFile f(chemin(nom));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    // Identifies the file behind a path, so that a test can tell a replaced file from one
    // rewritten in place, which keeps its number. Gives 0 when stat fails.
    static ino_t inode(const QString& chemin) {
        struct stat s {};
        return ::stat(QFile::encodeName(chemin).constData(), &s) == 0 ? s.st_ino : 0;
    }

    QTemporaryDir racine;
};

} // namespace

// A null argument gives the plain name. Other text goes between "Joyfall2_" and ".ini" unchanged,
// outer spaces included, as nothing is trimmed or escaped at this stage.
TEST(NomConfiguration, FromTheFirstArgument) {
    EXPECT_EQ(MagasinReglages::NomConfiguration({}), QStringLiteral("Joyfall2.ini"));
    EXPECT_EQ(MagasinReglages::NomConfiguration(QStringLiteral("player2")),
              QStringLiteral("Joyfall2_player2.ini"));
    EXPECT_EQ(MagasinReglages::NomConfiguration(QStringLiteral(" x ")),
              QStringLiteral("Joyfall2_ x .ini"));
}

TEST_F(Magasin, TrickArgumentsGiveDistinctFilesInTheFolder) {
    // A high and a low surrogate, each alone: neither is valid UTF-16 by itself, so a plain
    // conversion to UTF-8 would turn both into the same replacement character.
    const QChar seul[] = {QChar(0xD800), QChar(0xDC00)};
    // Several entries spell out the escaped form of another, such as "a/b" and "a%2Fb": escaping
    // the slash but not the percent sign would give both the same file. The long ones share their
    // first 299 or 300 characters, so plain truncation would merge them too. The 150 accented
    // letters take 300 bytes in UTF-8, which shows that the limit has to be counted in bytes, not
    // characters.
    const QStringList arguments = {
        QString(),
        QStringLiteral("player2"),
        QStringLiteral("a/b"),
        QStringLiteral("a%2Fb"),
        QStringLiteral("a%b"),
        QStringLiteral("%"),
        QStringLiteral("%25"),
        QStringLiteral(".."),
        QStringLiteral("../.."),
        QStringLiteral("../../etc/passwd"),
        QStringLiteral("/"),
        QStringLiteral("//"),
        QStringLiteral("a\\b"),
        QStringLiteral("a\nb"),
        QStringLiteral("a\tb"),
        QStringLiteral("\x01"),
        QStringLiteral("%01"),
        QStringLiteral("\x7F"),
        QStringLiteral(" "),
        QStringLiteral("  "),
        QString::fromUtf8("\xC3\xBCmlaut"),
        QString::fromUtf8("\xF0\x9F\x98\x80"),
        QString(seul[0]),
        QString(seul[1]),
        QStringLiteral("%uD800"),
        QStringLiteral("%~"),
        QStringLiteral("a%~b"),
        QStringLiteral("--help"),
        QStringLiteral("x.ini"),
        QString(300, u'a'),
        QString(300, u'a') + u'b',
        QString(299, u'a') + u'/',
        QString(299, u'a') + QStringLiteral("%2F"),
        QString(150, QChar(0xE9)),
        QString(200, u'/'),
    };
    QSet<QString> fichiers;
    for (const QString& argument : arguments) {
        const QString fichier =
            MagasinReglages::nomFichier(MagasinReglages::NomConfiguration(argument));
        SCOPED_TRACE(fichier.toStdString());
        fichiers.insert(fichier);
        EXPECT_FALSE(fichier.contains(u'/'));
        EXPECT_NE(fichier, QStringLiteral(".."));
        // 255 bytes is the usual limit for one file name on Linux file systems.
        EXPECT_LE(fichier.toUtf8().size(), 255);
        EXPECT_EQ(QString::fromUtf8(fichier.toUtf8()), fichier); // no lone surrogate
        for (QChar c : fichier) EXPECT_TRUE(c >= u' ' && c != u'\x7F');
    }
    // The set drops duplicates, so equal sizes prove that no two arguments share a file name.
    EXPECT_EQ(fichiers.size(), arguments.size());
    // A name that needs no escaping must come through unchanged.
    EXPECT_EQ(MagasinReglages::nomFichier(QStringLiteral("Joyfall2_player2.ini")),
              QStringLiteral("Joyfall2_player2.ini"));

    // Every store really lands in the folder, as a file of its own.
    for (int i = 0; i < arguments.size(); ++i) {
        MagasinReglages m = ouvrir(MagasinReglages::NomConfiguration(arguments[i]));
        // The index serves as the score, so if two arguments shared a file, the later one would
        // overwrite the earlier one and the read loop below would notice.
        m.ecrireEntier(R::SectionRecord, R::CleRecordScore, i);
        EXPECT_TRUE(m.fermer()) << i;
    }
    EXPECT_EQ(QDir(dossier()).entryList(QDir::Files | QDir::Hidden).size(), arguments.size());
    // The temporary root may hold nothing but the store folder; an argument such as "../.." that
    // escaped would leave an extra entry here.
    EXPECT_EQ(QDir(racine.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{QStringLiteral("Joyfall2")});
    // Reads back only after all the stores are written, so that a late overwrite is caught. The
    // default of -1 cannot be confused with a stored index.
    for (int i = 0; i < arguments.size(); ++i) {
        const MagasinReglages m = ouvrir(MagasinReglages::NomConfiguration(arguments[i]));
        EXPECT_EQ(m.lireEntier(R::SectionRecord, R::CleRecordScore, -1), i);
    }
}

TEST_F(Magasin, AFirstStartGivesTheDefaultsWritingNothing) {
    MagasinReglages m = ouvrir();
    EXPECT_TRUE(QFileInfo(chemin()).isFile()); // opening creates the store, empty
    const joyfall::ReglagesDemarrage r = R::lireDemarrage(m);
    EXPECT_EQ(r.langue, 1);
    EXPECT_TRUE(r.son);
    EXPECT_EQ(r.fichierSkin, QString());
    EXPECT_EQ(r.recordNom, QString());
    EXPECT_EQ(r.recordScore, 0);
    EXPECT_EQ(R::lireSauvegarde(m), QString());
    EXPECT_TRUE(m.fermer());
    // Neither the reads nor the close may write the defaults back: the file exists but still has
    // no bytes.
    EXPECT_EQ(contenu(), QByteArray());
}

TEST_F(Magasin, ReadsValuesStoredAsText) {
    struct Cas {
        const char* langue;
        const char* son;
        const char* score;
        int langueLue;
        bool sonLu;
        int scoreLu;
    };
    // Numbers must be decimal as a whole: "12abc" and "0x10" give the default score 0, not 12 or
    // 16, and "99999999999" does too because it does not fit an int. Outer spaces and quotes are
    // dropped, so " 8 " reads as 8 and "'7'" as 7. Language is not clamped, as 0 and -3 come back
    // as they are. Sound is false here for "0" alone; "5", "-1", "True" and an empty value all
    // give true.
    const Cas cas[] = {
        {"3", "0", "1234", 3, false, 1234},     {"0", "5", "abc", 0, true, 0},
        {"-3", "-1", "12abc", -3, true, 0},     {" 8 ", "True", "0x10", 8, true, 0},
        {"0x2", "", "99999999999", 1, true, 0}, {"'7'", "0", "-5", 7, false, -5},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.langue);
        poser(QByteArray("[Configuration]\nLanguage=") + c.langue + "\nSound=" + c.son +
              "\n[Record]\nName=  Zo\xC3\xAB \nScore v1.7+=" + c.score + "\n");
        const joyfall::ReglagesDemarrage r = R::lireDemarrage(ouvrir());
        EXPECT_EQ(r.langue, c.langueLue);
        EXPECT_EQ(r.son, c.sonLu);
        EXPECT_EQ(r.recordScore, c.scoreLu);
        EXPECT_EQ(r.recordNom, QString::fromUtf8("Zo\xC3\xAB"));
    }
}

TEST_F(Magasin, WritesInPlaceInTheFormAlreadyThere) {
    // CRLF line ends, a comment, an unknown section and uneven spacing around the equals sign: all
    // things a save has to preserve.
    poser("# mine\r\n[Configuration]\r\nLanguage=3\r\nSound = 1\r\n[Other]\r\nx=y\r\n");
    {
        MagasinReglages m = ouvrir();
        // Language already holds 3, so its line stays as it is. For Sound the text up to the
        // equals sign is kept and what follows is replaced, turning "Sound = 1" into "Sound =0".
        R::ecrireLangueEtSon(m, 3, false);
        // The outer spaces force quotes in the file, since reading trims an unquoted value. The
        // section does not exist yet, so it is appended after a blank line with the file's own
        // CRLF endings.
        R::ecrireRecord(m, QStringLiteral("  Zoë  "), 420);
        R::ecrireFichierSkin(m, QStringLiteral("/home/me/skins/Blue.bmp"));
    }
    EXPECT_EQ(contenu(), QByteArray("# mine\r\n[Configuration]\r\nLanguage=3\r\nSound =0\r\n"
                                    "[Other]\r\nx=y\r\n\r\n"
                                    "[Record]\r\nName=\"  Zo\xC3\xAB  \"\r\nScore v1.7+=420\r\n\r\n"
                                    "[Skin]\r\nFileName=/home/me/skins/Blue.bmp\r\n"));
    const joyfall::ReglagesDemarrage r = R::lireDemarrage(ouvrir());
    EXPECT_EQ(r.recordNom, QStringLiteral("  Zoë  "));
    EXPECT_FALSE(r.son);
}

TEST_F(Magasin, ABatchIsSavedOnlyOnClose) {
    poser("[Configuration]\nLanguage=2\n");
    const ino_t origine = inode(chemin());
    {
        MagasinReglages m = ouvrir();
        EXPECT_EQ(m.lireEntier(R::SectionConfiguration, R::CleLangue, 1), 2);
        m.ecrireEntier(R::SectionConfiguration, R::CleLangue, 2); // same value: nothing to save
    }
    // The same inode shows that a store whose values did not change is not replaced on close.
    EXPECT_EQ(inode(chemin()), origine);

    MagasinReglages m = ouvrir();
    m.ecrireEntier(R::SectionConfiguration, R::CleLangue, 5);
    EXPECT_EQ(contenu(), QByteArray("[Configuration]\nLanguage=2\n")); // killed here: kept old
    EXPECT_TRUE(m.fermer());
    EXPECT_EQ(contenu(), QByteArray("[Configuration]\nLanguage=5\n"));
    EXPECT_NE(inode(chemin()), origine); // replaced whole, not rewritten in place
}

TEST_F(Magasin, EachProfilHasItsOwnMagasin) {
    {
        MagasinReglages m = ouvrir(MagasinReglages::NomConfiguration(QString()));
        R::ecrireRecord(m, QStringLiteral("Main"), 10);
    }
    {
        MagasinReglages m = ouvrir(MagasinReglages::NomConfiguration(QStringLiteral("x")));
        R::ecrireRecord(m, QStringLiteral("Profile"), 20);
    }
    EXPECT_EQ(R::lireDemarrage(ouvrir()).recordNom, QStringLiteral("Main"));
    EXPECT_EQ(R::lireDemarrage(ouvrir(QStringLiteral("Joyfall2_x.ini"))).recordScore, 20);
}

TEST_F(Magasin, TheWholeSauvegardeSurvivesAndIsErased) {
    // A saved game is about 2400 characters: longer than a private-profile value may be.
    QString sauvegarde;
    // A 20-character cycle repeated 120 times; comparing the whole text later reveals any cut or
    // lost piece.
    for (int i = 0; i < 2400; ++i) sauvegarde += QChar(u"0123456789abcdefghij"[i % 20]);
    {
        MagasinReglages m = ouvrir();
        R::ecrireSauvegarde(m, sauvegarde);
        // Written beside the saved game so that erasing that section can be shown to leave the
        // others alone.
        R::ecrireRecord(m, QStringLiteral("Bob"), 7);
    }
    EXPECT_EQ(R::lireSauvegarde(ouvrir()), sauvegarde);
    {
        MagasinReglages m = ouvrir();
        m.effacerSection(R::SectionSauvegarde);
    }
    const MagasinReglages m = ouvrir();
    EXPECT_EQ(R::lireSauvegarde(m), QString());
    EXPECT_EQ(R::lireDemarrage(m).recordNom, QStringLiteral("Bob"));
}

TEST_F(Magasin, DossierParDefautFollowsXdgConfigHome) {
    const QByteArray ancien = qgetenv("XDG_CONFIG_HOME");
    // Needed as well as the value, because qgetenv returns an empty array both for an unset
    // variable and for an empty one.
    const bool avait = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
    const QString maison = QDir::homePath() + QStringLiteral("/.config/Joyfall2");

    qputenv("XDG_CONFIG_HOME", QFile::encodeName(racine.path()));
    EXPECT_EQ(MagasinReglages::dossierParDefaut(), dossier());
    {
        // Opened without a folder argument, so the store has to find its place through
        // dossierParDefaut().
        MagasinReglages m = MagasinReglages::ouvrir(QStringLiteral("Joyfall2.ini"));
        R::ecrireLangueEtSon(m, 4, true);
    }
    EXPECT_EQ(R::lireDemarrage(ouvrir()).langue, 4);

    // An empty or relative value is ignored and the folder under the home directory is used
    // instead.
    qputenv("XDG_CONFIG_HOME", "");
    EXPECT_EQ(MagasinReglages::dossierParDefaut(), maison);
    qputenv("XDG_CONFIG_HOME", "relative/config");
    EXPECT_EQ(MagasinReglages::dossierParDefaut(), maison);

    // Puts the environment back for later tests in the same process. The checks above are EXPECT,
    // not ASSERT, so this runs even when one of them fails.
    if (avait)
        qputenv("XDG_CONFIG_HOME", ancien);
    else
        qunsetenv("XDG_CONFIG_HOME");
}

TEST_F(Magasin, AFolderThatCannotBeCreatedDoesNotStopTheGame) {
    // The config "folder" lies under a regular file: nothing can be created there, even by root.
    QFile obstacle(racine.filePath(QStringLiteral("file")));
    ASSERT_TRUE(obstacle.open(QIODevice::WriteOnly));
    obstacle.close();
    const QString impossible = obstacle.fileName() + QStringLiteral("/Joyfall2");

    testing::internal::CaptureStderr();
    MagasinReglages m = MagasinReglages::ouvrir(QStringLiteral("Joyfall2.ini"), impossible);
    EXPECT_EQ(R::lireDemarrage(m).langue, 1);
    R::ecrireLangueEtSon(m, 3, false);
    EXPECT_EQ(m.lireEntier(R::SectionConfiguration, R::CleLangue, 1), 3); // kept for this run
    EXPECT_FALSE(m.fermer());
    // A store stays usable after a failed close: it accepts another change and tries to save
    // again.
    R::ecrireRecord(m, QStringLiteral("again"), 1);
    EXPECT_FALSE(m.fermer());
    const std::string messages = testing::internal::GetCapturedStderr();
    // Two failed saves, but a single line on stderr: the player is told once per store, not at
    // every attempt.
    EXPECT_EQ(std::count(messages.begin(), messages.end(), '\n'), 1) << messages;
    EXPECT_NE(messages.find("Joyfall2.ini"), std::string::npos) << messages;
}

TEST_F(Magasin, AFullDiskLeavesTheOldFileIntact) {
    const QByteArray ancien("[Record]\nName=Alice\nScore v1.7+=900\n");
    poser(ancien);
    MagasinReglages m = ouvrir();
    R::ecrireSauvegarde(m, QString(8000, u'7'));

    // Files may not grow past 1 KiB: the new store cannot be written, like on a full disk.
    struct rlimit avant {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &avant), 0);
    // The default action of SIGXFSZ ends the process. With the signal ignored, a write past the
    // limit fails with an error that the store can handle.
    const auto signalAvant = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit petite = avant;
    // Lowers the soft limit alone; the hard limit stays, so the old value can be restored without
    // privileges.
    petite.rlim_cur = 1024;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &petite), 0);
    testing::internal::CaptureStderr();
    const bool enregistre = m.fermer();
    const std::string messages = testing::internal::GetCapturedStderr();
    ::setrlimit(RLIMIT_FSIZE, &avant);
    std::signal(SIGXFSZ, signalAvant);

    // Checked only after the limit and the signal handler are restored, so that the checks
    // themselves run under normal conditions.
    EXPECT_FALSE(enregistre);
    EXPECT_EQ(std::count(messages.begin(), messages.end(), '\n'), 1) << messages;
    EXPECT_EQ(contenu(), ancien);
    EXPECT_EQ(QDir(dossier()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("Joyfall2.ini")}); // no temporary file left behind
}

TEST_F(Magasin, AnUnreadableFileIsNeverOverwritten) {
    // A folder, then a named pipe, where the store file should be; opening the pipe would hang.
    QDir().mkpath(chemin() + QStringLiteral("/inside"));
    ASSERT_EQ(
        ::mkfifo(QFile::encodeName(chemin(QStringLiteral("Joyfall2_pipe.ini"))).constData(), 0600),
        0);
    for (const QString& nom :
         {QStringLiteral("Joyfall2.ini"), QStringLiteral("Joyfall2_pipe.ini")}) {
        SCOPED_TRACE(nom.toStdString());
        testing::internal::CaptureStderr();
        MagasinReglages m = ouvrir(nom);
        EXPECT_EQ(R::lireDemarrage(m).langue, 1);
        R::ecrireLangueEtSon(m, 2, true);
        EXPECT_FALSE(m.fermer());
        // The text is discarded, but the call is still needed: gtest allows one stderr capture at
        // a time, and the next pass starts another.
        testing::internal::GetCapturedStderr();
    }
    EXPECT_TRUE(QFileInfo(chemin() + QStringLiteral("/inside")).isDir());
    // Together with the next check this shows that the pipe is still there and was not replaced by
    // a regular file.
    EXPECT_FALSE(QFileInfo(chemin(QStringLiteral("Joyfall2_pipe.ini"))).isFile());
    EXPECT_TRUE(QFileInfo::exists(chemin(QStringLiteral("Joyfall2_pipe.ini"))));
}

// A store the game's own save would grow past what the next start reads is not written: the
// old one stays, readable, and the player is told once.
TEST_F(Magasin, AMagasinThatWouldPassTheLimitIsNotWritten) {
    const qsizetype limite = joyfall::FichierIni::TailleMax;
    // The fixed text takes 49 bytes, so the file ends 151 bytes below the limit: still readable,
    // but too full for the 300-character saved game added below.
    const QByteArray ancien =
        "[Record]\nName=Alice\nScore v1.7+=900\n[Notes]\nBig=" + QByteArray(limite - 200, 'n') +
        '\n';
    poser(ancien);
    testing::internal::CaptureStderr();
    {
        MagasinReglages m = ouvrir();
        EXPECT_EQ(R::lireDemarrage(m).recordNom, QStringLiteral("Alice"));
        R::ecrireSauvegarde(m, QString(300, u'7'));
        EXPECT_FALSE(m.fermer());
        // The change is small, but the saved game refused above is still pending in memory, so the
        // store remains too large.
        R::ecrireLangueEtSon(m, 3, false); // a second refusal in the same run says nothing more
        EXPECT_FALSE(m.fermer());
    }
    // Read after the inner scope has ended, so anything the store printed while being destroyed
    // counts too.
    const std::string messages = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(messages.begin(), messages.end(), '\n'), 1) << messages;
    EXPECT_NE(messages.find("Joyfall2.ini"), std::string::npos) << messages;
    EXPECT_EQ(contenu(), ancien);
    MagasinReglages relu = ouvrir();
    EXPECT_EQ(R::lireDemarrage(relu).recordScore, 900);
    EXPECT_EQ(QDir(dossier()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("Joyfall2.ini")});
}

// A store of 16 MB (hand-made, or a bloated one) costs a start and a shut-down no more than a
// bounded amount of memory; the first reader took 2.3 GB and two minutes on one.
TEST_F(Magasin, A16MBMagasinIsReadAndWrittenWithinBounds) {
    QByteArray octets = "[Configuration]\nLanguage=3\n";
    while (octets.size() < 15 * 1024 * 1024) octets += "\n;\n[Old]\nkey=value\n";
    // The expected values sit at both ends of the file, with more than 800,000 repeated blocks
    // between them, so the reader has to get through everything to find the record.
    octets += "[Record]\nName=Bob\nScore v1.7+=42\n";
    poser(octets);
    // The body reports a mismatch by returning false, and an empty text from executerBorne means
    // success. Reopening the store inside the body puts the second read under the same bounds as
    // the first.
    const std::string probleme = joyfall::test::executerBorne(
        [this] {
            MagasinReglages m = ouvrir();
            const joyfall::ReglagesDemarrage r = R::lireDemarrage(m);
            if (r.langue != 3 || r.recordNom != u"Bob" || r.recordScore != 42) return false;
            R::ecrireSauvegarde(m, QStringLiteral("0123"));
            R::ecrireLangueEtSon(m, 4, false);
            if (!m.fermer()) return false;
            const MagasinReglages relu = ouvrir();
            return R::lireSauvegarde(relu) == u"0123" && R::lireDemarrage(relu).langue == 4 &&
                   R::lireDemarrage(relu).recordNom == u"Bob";
        },
        250LL * 1024 * 1024, 120);
    EXPECT_EQ(probleme, "");
}

// A store kept behind a link (a dotfile manager's) is the player's own choice: each batch is
// written to the file the link leads to, and the link stays.
TEST_F(Magasin, AMagasinBehindALinkIsWrittenWhereItLives) {
    const QString reel = racine.filePath(QStringLiteral("dotfiles/joyfall.ini"));
    ASSERT_TRUE(QDir().mkpath(racine.filePath(QStringLiteral("dotfiles"))));
    ASSERT_TRUE(QDir().mkpath(dossier()));
    // A relative link target is resolved from the folder holding the link, so this leads to the
    // path in reel. That file does not exist yet; its folder does.
    ASSERT_TRUE(QFile::link(QStringLiteral("../dotfiles/joyfall.ini"), chemin()));
    for (const int langue : {3, 4}) { // created through the dangling link, then replaced
        MagasinReglages m = ouvrir();
        R::ecrireLangueEtSon(m, langue, false);
        ASSERT_TRUE(m.fermer());
        // Renaming a new file over the link itself would leave a regular file here and cut the
        // player's own copy off.
        EXPECT_TRUE(QFileInfo(chemin()).isSymLink());
        EXPECT_EQ(R::lireDemarrage(ouvrir()).langue, langue);
    }
    QFile f(reel);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("Language=4"));
    // The System filter also lists broken links, so neither a temporary file nor a stray link
    // beside the store goes unnoticed.
    EXPECT_EQ(QDir(dossier()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                        QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("Joyfall2.ini")});
}
