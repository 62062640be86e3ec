// Tests of the single-instance lock, with real processes holding and losing it.
#include "shell/instance/InstanceUnique.h"

#include <csignal>
#include <gtest/gtest.h>
#include <memory>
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

    static Copie lancer(const QString& dossier, const QString& nom, bool avecProgramme = false) {
        int tube[2];
        if (pipe(tube) != 0) return {};
        const pid_t pid = fork();
        if (pid == 0) {
            close(tube[0]);
            InstanceUnique instance(dossier);
            struct {
                char lancee;
                pid_t petitEnfant;
            } rapport{instance.acquerir(nom) ? '1' : '0', -1};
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

TEST_F(InstanceUniqueTest, SecondeCopieRefuseeJusquALaMortDeLaPremiere) {
    Copie premiere = Copie::lancer(dossier(), QStringLiteral("joyfall2"));
    ASSERT_TRUE(premiere.lancee);
    Copie seconde = Copie::lancer(dossier(), QStringLiteral("joyfall2"));
    EXPECT_FALSE(seconde.lancee);
    seconde.tuer();

    premiere.tuer(); // SIGKILL: nothing of ours runs at the end, the kernel drops the lock
    Copie suivante = Copie::lancer(dossier(), QStringLiteral("joyfall2"));
    EXPECT_TRUE(suivante.lancee);
}

TEST_F(InstanceUniqueTest, ProgrammeLanceParLeJeuNeGardePasLeVerrou) {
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

TEST_F(InstanceUniqueTest, NomsDifferentsNeSeGenentPas) {
    // flock() conflicts between two opens even in one process, so one process can hold them
    // all and show which names would share a lock.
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

TEST_F(InstanceUniqueTest, DossierPriveVerifie) {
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

TEST_F(InstanceUniqueTest, SansDossierSurLeJeuTourneQuandMeme) {
    InstanceUnique instance(tmp.filePath(QStringLiteral("lien-piege")));
    ASSERT_TRUE(QFile::link(tmp.path(), tmp.filePath(QStringLiteral("lien-piege"))));
    EXPECT_TRUE(instance.acquerir(QStringLiteral("joyfall2")));
    EXPECT_FALSE(instance.verrouTenu());
}

TEST_F(InstanceUniqueTest, DossierParDefaut) {
    const QByteArray ancien = qgetenv("XDG_RUNTIME_DIR");
    ASSERT_TRUE(InstanceUnique::preparerDossierPrive(dossier()));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(dossier()));
    EXPECT_EQ(InstanceUnique::dossierVerrousParDefaut(), dossier());

    // Unset, relative or open to everyone: the private folder in /tmp.
    const QString repli = QStringLiteral("/tmp/joyfall2-%1").arg(geteuid());
    const QString public_ = tmp.filePath(QStringLiteral("public"));
    QDir().mkdir(public_);
    chmod(QFile::encodeName(public_).constData(), 0777);
    for (const QByteArray& xdg :
         {QByteArray(), QByteArray("run/user"), QFile::encodeName(public_)}) {
        qputenv("XDG_RUNTIME_DIR", xdg);
        EXPECT_EQ(InstanceUnique::dossierVerrousParDefaut(), repli) << xdg.constData();
    }
    qputenv("XDG_RUNTIME_DIR", ancien);
}

} // namespace
