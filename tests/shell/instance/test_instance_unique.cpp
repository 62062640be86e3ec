// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the single-instance and store locks, with real processes holding and losing them.
#include "shell/instance/InstanceUnique.h"

#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

extern char** environ;

using namespace joyfall;

namespace {

// A copy of the game in another process: it takes the lock, optionally starts a long-lived
// program of its own, reports, then waits to be killed.
struct Copie {
    pid_t pid = -1;
    bool lancee = false;    // acquerir() said it may run
    pid_t petitEnfant = -1; // the program it started, if any

    static Copie lancer(const QString& dossier, const QString& nom, bool avecProgramme = false,
                        const QString& magasin = {}) {
        return lancer([dossier] { return dossier; }, nom, avecProgramme, magasin);
    }
    // `dossier` runs in the new process: it may change that process's environment first. With
    // a `magasin`, the copy takes its lock too, first, as the game does.
    static Copie lancer(const std::function<QString()>& dossier, const QString& nom,
                        bool avecProgramme = false, const QString& magasin = {}) {
        int tube[2];
        if (pipe(tube) != 0) return {};
        const pid_t pid = fork();
        if (pid == 0) {
            close(tube[0]);
            InstanceUnique instance(dossier());
            const bool lancee =
                (magasin.isEmpty() || instance.acquerirMagasin(magasin)) && instance.acquerir(nom);
            struct {
                char lancee;
                pid_t petitEnfant;
            } rapport{lancee ? '1' : '0', -1};
            if (avecProgramme) {
                char sleepArg0[] = "sleep", duree[] = "60";
                char* args[] = {sleepArg0, duree, nullptr};
                posix_spawnp(&rapport.petitEnfant, "sleep", nullptr, nullptr, args, environ);
            }
            (void)!write(tube[1], &rapport, sizeof rapport);
            for (;;) pause();
        }
        close(tube[1]);
        Copie c;
        c.pid = pid;
        struct {
            char lancee;
            pid_t petitEnfant;
        } rapport{};
        if (read(tube[0], &rapport, sizeof rapport) == sizeof rapport) {
            c.lancee = rapport.lancee == '1';
            c.petitEnfant = rapport.petitEnfant;
        }
        close(tube[0]);
        return c;
    }

    Copie() = default;
    Copie(Copie&& autre) noexcept
        : pid(std::exchange(autre.pid, -1)), lancee(autre.lancee),
          petitEnfant(std::exchange(autre.petitEnfant, -1)) {}
    Copie& operator=(Copie&&) = delete;
    ~Copie() { tuer(); }

    void tuer() {
        for (pid_t* p : {&petitEnfant, &pid}) {
            if (*p <= 0) continue;
            kill(*p, SIGKILL);
            waitpid(*p, nullptr, 0);
            *p = -1;
        }
    }
};

class InstanceUniqueTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(tmp.isValid()); }
    QString dossier() const { return tmp.filePath(QStringLiteral("verrous")); }
    QTemporaryDir tmp;
};

TEST_F(InstanceUniqueTest, ASecondCopyIsRefusedUntilTheFirstDies) {
    Copie premiere = Copie::lancer(dossier(), QStringLiteral("joyfall2"));
    ASSERT_TRUE(premiere.lancee);
    Copie seconde = Copie::lancer(dossier(), QStringLiteral("joyfall2"));
    EXPECT_FALSE(seconde.lancee);
    seconde.tuer();

    premiere.tuer(); // SIGKILL: nothing of ours runs at the end, the kernel drops the lock
    Copie suivante = Copie::lancer(dossier(), QStringLiteral("joyfall2"));
    EXPECT_TRUE(suivante.lancee);
}

TEST_F(InstanceUniqueTest, AProgramStartedByTheGameDoesNotKeepTheLock) {
    // e.g. the browser opened from the menu outlives the game
    Copie jeu = Copie::lancer(dossier(), QStringLiteral("joyfall2"), true);
    ASSERT_TRUE(jeu.lancee);
    ASSERT_GT(jeu.petitEnfant, 0);
    const pid_t programme = jeu.petitEnfant;
    jeu.petitEnfant = -1;
    kill(jeu.pid, SIGKILL);
    waitpid(jeu.pid, nullptr, 0);
    jeu.pid = -1;

    ASSERT_EQ(kill(programme, 0), 0); // still running
    Copie suivante = Copie::lancer(dossier(), QStringLiteral("joyfall2"));
    EXPECT_TRUE(suivante.lancee);
    kill(programme, SIGKILL);
    waitpid(programme, nullptr, 0);
}

TEST_F(InstanceUniqueTest, DifferentNamesDoNotGetInEachOthersWay) {
    // A lock file names its holder, and a holder that runs keeps it even in one process, so
    // one process can hold them all and show which names would share a lock.
    const QString longA = QString(300, QLatin1Char('j')) + QLatin1Char('A');
    const QString longB = QString(300, QLatin1Char('j')) + QLatin1Char('B');
    const std::vector<QString> noms{
        QStringLiteral("joyfall2"),
        QStringLiteral("Joyfall2"),
        QStringLiteral("joyfall2.exe"),
        QStringLiteral("joy fall2"),
        QStringLiteral("joy_fall2"),
        QStringLiteral("joy%20fall2"),
        QStringLiteral("jöyfall2"),
        QStringLiteral("joy\\fall2"),
        QStringLiteral(".."),
        QStringLiteral("joyfall2+"),
        longA,
        longB,
    };
    std::vector<std::unique_ptr<InstanceUnique>> tenues;
    for (const QString& nom : noms) {
        tenues.push_back(std::make_unique<InstanceUnique>(dossier()));
        EXPECT_TRUE(tenues.back()->acquerir(nom)) << nom.toStdString();
        EXPECT_TRUE(tenues.back()->verrouTenu()) << nom.toStdString();
    }
    // The same names are refused now, also when given with a folder.
    for (const QString& nom : noms) {
        InstanceUnique autre(dossier());
        EXPECT_FALSE(autre.acquerir(QStringLiteral("/usr/games/") + nom)) << nom.toStdString();
    }
}

TEST_F(InstanceUniqueTest, ThePrivateFolderIsChecked) {
    const QString cible = tmp.filePath(QStringLiteral("cible"));
    ASSERT_TRUE(QDir().mkdir(cible));
    chmod(QFile::encodeName(cible).constData(), 0755);

    // Missing: created private; ours but open to others: closed.
    EXPECT_TRUE(InstanceUnique::preparerDossierPrive(dossier()));
    EXPECT_TRUE(InstanceUnique::preparerDossierPrive(cible));
    for (const QString& d : {dossier(), cible}) {
        struct stat st {};
        ASSERT_EQ(stat(QFile::encodeName(d).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0700u) << d.toStdString();
    }

    // A symbolic link (someone else's trap in /tmp) and a plain file are refused.
    const QString lien = tmp.filePath(QStringLiteral("lien"));
    ASSERT_TRUE(QFile::link(cible, lien));
    EXPECT_FALSE(InstanceUnique::preparerDossierPrive(lien));
    const QString fichier = tmp.filePath(QStringLiteral("fichier"));
    QFile(fichier).open(QIODevice::WriteOnly);
    EXPECT_FALSE(InstanceUnique::preparerDossierPrive(fichier));
    EXPECT_FALSE(InstanceUnique::preparerDossierPrive(QStringLiteral("relatif")));

    // A folder of another user: only root can make one to try it.
    if (geteuid() == 0) {
        const QString etranger = tmp.filePath(QStringLiteral("etranger"));
        ASSERT_TRUE(QDir().mkdir(etranger));
        ASSERT_EQ(chown(QFile::encodeName(etranger).constData(), 65534, 65534), 0);
        EXPECT_FALSE(InstanceUnique::preparerDossierPrive(etranger));
    }
}

TEST_F(InstanceUniqueTest, WithoutASafeFolderTheGameRunsAnyway) {
    const QString lien = tmp.filePath(QStringLiteral("lien-piege"));
    ASSERT_TRUE(QFile::link(tmp.path(), lien));
    for (const QString& d : {QString(), lien}) {
        InstanceUnique instance(d);
        EXPECT_TRUE(instance.acquerir(QStringLiteral("joyfall2"))) << d.toStdString();
        EXPECT_FALSE(instance.verrouTenu());
        EXPECT_TRUE(instance.cheminSocket().isEmpty()); // nothing to serve, nobody to call
    }
}

TEST_F(InstanceUniqueTest, TheSocketSitsBesideTheLock) {
    InstanceUnique premiere(dossier());
    ASSERT_TRUE(premiere.acquerir(QStringLiteral("joyfall2")));
    EXPECT_EQ(premiere.cheminSocket(), dossier() + QStringLiteral("/joyfall2-joyfall2.sock"));
    InstanceUnique seconde(dossier()); // refused, and told where to ask
    ASSERT_FALSE(seconde.acquerir(QStringLiteral("/usr/games/joyfall2")));
    EXPECT_EQ(seconde.cheminSocket(), premiere.cheminSocket());

    // A long name keeps the socket address within its 107 bytes, and names stay apart.
    const QString a = InstanceUnique::nomFichierSocket(
        InstanceUnique::nomFichierVerrou(QString(300, QLatin1Char('j')) + QLatin1Char('A')));
    const QString b = InstanceUnique::nomFichierSocket(
        InstanceUnique::nomFichierVerrou(QString(300, QLatin1Char('j')) + QLatin1Char('B')));
    EXPECT_LE(a.size(), 48);
    EXPECT_NE(a, b);
}

// One game per store: a renamed or hard-linked copy of the executable would otherwise share the
// store with the original, and each pause's save would overwrite the other's game. The store
// counts by its real place, whatever path or link leads to it.
TEST_F(InstanceUniqueTest, OneGamePerMagasinWhateverTheExecutablesName) {
    const QString config = tmp.filePath(QStringLiteral("config"));
    ASSERT_TRUE(QDir().mkpath(config + QStringLiteral("/Joyfall2")));
    ASSERT_TRUE(QFile::link(config, tmp.filePath(QStringLiteral("config-lie"))));
    const QString magasin = config + QStringLiteral("/Joyfall2/Joyfall2.ini");
    ASSERT_TRUE(QFile::link(magasin, tmp.filePath(QStringLiteral("lien.ini"))));

    Copie original = Copie::lancer(dossier(), QStringLiteral("joyfall2"), false, magasin);
    ASSERT_TRUE(original.lancee);
    for (const QString& autreChemin :
         {magasin, tmp.filePath(QStringLiteral("config-lie/Joyfall2/Joyfall2.ini")),
          tmp.filePath(QStringLiteral("lien.ini")),
          config + QStringLiteral("/Joyfall2/../Joyfall2/Joyfall2.ini")}) {
        Copie renommee =
            Copie::lancer(dossier(), QStringLiteral("joyfall2-old"), false, autreChemin);
        EXPECT_FALSE(renommee.lancee) << autreChemin.toStdString();
    }
    // Its own profile, its own store: the renamed copy runs beside the original.
    Copie autreProfil = Copie::lancer(dossier(), QStringLiteral("joyfall2-old"), false,
                                      config + QStringLiteral("/Joyfall2/Joyfall2_x.ini"));
    EXPECT_TRUE(autreProfil.lancee);
    autreProfil.tuer();

    InstanceUnique refusee(dossier());
    EXPECT_FALSE(refusee.acquerirMagasin(magasin));
    EXPECT_EQ(
        refusee.cheminSocketMagasin(),
        dossier() + u'/' +
            InstanceUnique::nomFichierSocket(InstanceUnique::nomFichierVerrouMagasin(magasin)));
    EXPECT_NE(InstanceUnique::nomFichierVerrouMagasin(magasin),
              InstanceUnique::nomFichierVerrouMagasin(config + QStringLiteral("/Joyfall2/x.ini")));

    original.tuer(); // SIGKILL: the store's lock goes with the process too
    Copie suivante = Copie::lancer(dossier(), QStringLiteral("joyfall2-old"), false, magasin);
    EXPECT_TRUE(suivante.lancee);
}

// What Qt calls a stale lock never lets a second copy in while the first runs: the holder's flock
// stands whatever the file says (its process gone, another host, another boot, an old date). A
// lock file left with no holder, whose process id another program of the same name now has, is
// taken once it is older than AgeVerrouAbandonneMs.
TEST_F(InstanceUniqueTest, StaleLooksNeverLetASecondCopyIn) {
    const QString verrou = dossier() + u'/' + InstanceUnique::nomFichierVerrou("joyfall2");
    const auto reecrire = [&](const QList<QByteArray>& lignes, int ageSecondes) {
        QFile f(verrou);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(lignes.join('\n') + '\n');
        f.close();
        const QDateTime date = QDateTime::currentDateTime().addSecs(-ageSecondes);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(date, QFileDevice::FileModificationTime));
    };
    Copie premiere = Copie::lancer(dossier(), QStringLiteral("joyfall2"));
    ASSERT_TRUE(premiere.lancee);
    QFile lu(verrou);
    ASSERT_TRUE(lu.open(QIODevice::ReadOnly));
    const QList<QByteArray> vraies = lu.readAll().split('\n');
    ASSERT_GE(vraies.size(), 3) << "pid, program, host";
    EXPECT_EQ(vraies[0].toInt(), premiere.pid);

    const auto avec = [&](int ligne, const QByteArray& valeur) {
        QList<QByteArray> l = vraies.mid(0, 5);
        while (l.size() < 5) l << QByteArray();
        l[ligne] = valeur;
        return l;
    };
    const struct {
        const char* nom;
        QList<QByteArray> lignes;
    } cas[] = {
        {"its process gone", avec(0, "999999999")},
        {"another program at its process id", avec(1, "autre-programme")},
        {"another host", avec(2, "ailleurs")},
        {"another boot", avec(4, "00000000-0000-0000-0000-000000000000")},
        {"an empty file", {}},
    };
    for (const auto& c : cas) {
        reecrire(c.lignes, 3600);
        Copie seconde = Copie::lancer(dossier(), QStringLiteral("joyfall2"));
        EXPECT_FALSE(seconde.lancee) << c.nom;
        EXPECT_TRUE(QFileInfo::exists(verrou)) << c.nom;
    }

    // The holder dies; its file stays and claims a live program of the same name (this test,
    // whose children the copies are): fresh, it is taken for held; once old, it is taken over.
    premiere.tuer();
    reecrire(avec(0, QByteArray::number(getpid())), 0);
    Copie tropTot = Copie::lancer(dossier(), QStringLiteral("joyfall2"));
    EXPECT_FALSE(tropTot.lancee);
    tropTot.tuer();
    reecrire(avec(0, QByteArray::number(getpid())),
             InstanceUnique::AgeVerrouAbandonneMs / 1000 + 2);
    Copie apres = Copie::lancer(dossier(), QStringLiteral("joyfall2"));
    EXPECT_TRUE(apres.lancee);
}

// The session folder, the settings folder and the tests' override as the choice sees them;
// the environment of this process is put back afterwards.
class DossierParDefautTest : public InstanceUniqueTest {
protected:
    void SetUp() override {
        InstanceUniqueTest::SetUp();
        for (const char* nom :
             {"XDG_RUNTIME_DIR", "JOYFALL2_INSTANCE_DIR", "HOME", "XDG_CACHE_HOME"})
            anciennes_.emplace_back(nom, qgetenv(nom));
        qunsetenv("JOYFALL2_INSTANCE_DIR");
    }
    void TearDown() override {
        for (const auto& [nom, valeur] : anciennes_) {
            if (valeur.isNull())
                qunsetenv(nom);
            else
                qputenv(nom, valeur);
        }
    }
    QString dossierAvecMode(const QString& nom, mode_t mode) {
        const QString d = tmp.filePath(nom);
        EXPECT_TRUE(QDir().mkdir(d));
        chmod(QFile::encodeName(d).constData(), mode);
        return d;
    }
    QString reglages() const { return tmp.filePath(QStringLiteral("config/Joyfall2")); }
    std::vector<std::pair<const char*, QByteArray>> anciennes_;
};

TEST_F(DossierParDefautTest, TheSameForEveryEnvironment) {
    // Two starts of one user with different runtime, home or cache folders (a terminal, a
    // launcher script), or none at all, find the same lock for the same store.
    const QString attendu = InstanceUnique::dossierVerrousParDefaut(reglages());
    ASSERT_FALSE(attendu.isEmpty());
    EXPECT_EQ(attendu, InstanceUnique::choisirDossierVerrous(
                           QStringLiteral("/run/user/%1").arg(geteuid()), reglages()));

    const QByteArray a = QFile::encodeName(dossierAvecMode(QStringLiteral("runA"), 0700));
    const QByteArray b = QFile::encodeName(dossierAvecMode(QStringLiteral("runB"), 0700));
    const QByteArray ailleurs = QFile::encodeName(tmp.filePath(QStringLiteral("ailleurs")));
    for (const QByteArray& xdg : {a, b, QByteArray("run/user"), QByteArray()}) {
        if (xdg.isNull())
            qunsetenv("XDG_RUNTIME_DIR");
        else
            qputenv("XDG_RUNTIME_DIR", xdg);
        qputenv("HOME", xdg.isEmpty() ? ailleurs : xdg);
        qputenv("XDG_CACHE_HOME", xdg.isEmpty() ? ailleurs : xdg);
        EXPECT_EQ(InstanceUnique::dossierVerrousParDefaut(reglages()), attendu) << xdg.constData();
    }
}

TEST_F(DossierParDefautTest, ThePrivateSessionFolderElseBesideTheMagasin) {
    const QString repli = reglages() + QStringLiteral("/instance");
    const QString prive = dossierAvecMode(QStringLiteral("prive"), 0700);
    const QString lien = tmp.filePath(QStringLiteral("lien"));
    ASSERT_TRUE(QFile::link(prive, lien));
    const QString fichier = tmp.filePath(QStringLiteral("fichier"));
    QFile(fichier).open(QIODevice::WriteOnly);

    const struct {
        QString session;
        QString attendu;
    } cas[] = {
        {prive, prive + QStringLiteral("/Joyfall2")},
        {dossierAvecMode(QStringLiteral("ouvert"), 0755), repli},
        {dossierAvecMode(QStringLiteral("groupe"), 0710), repli},
        {lien, repli}, // a link could lead anywhere
        {fichier, repli},
        {tmp.filePath(QStringLiteral("absent")), repli},
        {QStringLiteral("run/user/0"), repli},
    };
    for (const auto& c : cas)
        EXPECT_EQ(InstanceUnique::choisirDossierVerrous(c.session, reglages()), c.attendu)
            << c.session.toStdString();
    // No session folder and no absolute settings folder: no safe place, no lock.
    EXPECT_EQ(InstanceUnique::choisirDossierVerrous(fichier, QStringLiteral("config/Joyfall2")),
              QString());

    // The tests' own folder, when absolute.
    qputenv("JOYFALL2_INSTANCE_DIR", QFile::encodeName(prive));
    EXPECT_EQ(InstanceUnique::dossierVerrousParDefaut(reglages()), prive);
    qputenv("JOYFALL2_INSTANCE_DIR", "relatif");
    EXPECT_NE(InstanceUnique::dossierVerrousParDefaut(reglages()), QStringLiteral("relatif"));
}

TEST_F(DossierParDefautTest, TwoEnvironmentsNeverRunTogether) {
    // Real processes, each choosing its folder in its own environment. The name is this run's
    // own: on a desktop the folder may be the player's session folder.
    const QString nom = QStringLiteral("test-instance-%1").arg(getpid());
    const QString r = reglages();
    const auto avec = [r](QByteArray xdg) {
        return [r, xdg] {
            if (xdg.isNull())
                qunsetenv("XDG_RUNTIME_DIR");
            else
                qputenv("XDG_RUNTIME_DIR", xdg);
            return InstanceUnique::dossierVerrousParDefaut(r);
        };
    };
    const QByteArray a = QFile::encodeName(dossierAvecMode(QStringLiteral("runA"), 0700));
    const QByteArray b = QFile::encodeName(dossierAvecMode(QStringLiteral("runB"), 0700));
    Copie premiere = Copie::lancer(avec(a), nom);
    ASSERT_TRUE(premiere.lancee);
    for (const QByteArray& xdg : {b, QByteArray()}) {
        Copie autre = Copie::lancer(avec(xdg), nom);
        EXPECT_FALSE(autre.lancee) << (xdg.isNull() ? "unset" : xdg.constData());
    }
    premiere.tuer();
    const QString dossier = InstanceUnique::dossierVerrousParDefaut(r);
    QFile::remove(dossier + QLatin1Char('/') + InstanceUnique::nomFichierVerrou(nom));
}

} // namespace
