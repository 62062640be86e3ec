// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the second start's request: a real socket served by the event loop, real clients.
#include "shell/instance/ActivationDistante.h"

#include <cerrno>
#include <chrono>
#include <future>
#include <gtest/gtest.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace joyfall;

namespace {

QApplication& application() {
    static int argc = 1;
    static char nom[] = "test_activation";
    static char* argv[] = {nom, nullptr};
    static QApplication app(argc, argv);
    return app;
}

// Runs the event loop until `condition` holds or `ms` pass.
template <class F> bool attendre(F condition, int ms) {
    QElapsedTimer t;
    t.start();
    while (!condition()) {
        if (t.elapsed() > ms) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

// A raw peer: connects and writes what it is given, nothing more.
int brancher(const QString& chemin) {
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    const QByteArray octets = QFile::encodeName(chemin);
    std::copy(octets.begin(), octets.end(), a.sun_path);
    if (connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

// True once the server has closed `fd` (the event loop runs meanwhile).
bool fermeParLeServeur(int fd, int ms) {
    return attendre(
        [fd] {
            char c;
            const ssize_t n = recv(fd, &c, 1, MSG_DONTWAIT);
            return n == 0 || (n < 0 && errno == ECONNRESET);
        },
        ms);
}

class ActivationTest : public ::testing::Test {
protected:
    void SetUp() override {
        application();
        ASSERT_TRUE(tmp.isValid());
        chmod(QFile::encodeName(tmp.path()).constData(), 0700);
        chemin = tmp.filePath(QStringLiteral("joyfall2-joyfall2.sock"));
        ASSERT_TRUE(serveur.ecouter(chemin));
        QObject::connect(&serveur, &ServeurActivation::montrerDemande,
                         [this](const QByteArray& j) { jetons.push_back(j); });
    }

    // The client blocks: it runs on a thread of its own while this one serves.
    bool demander(const QByteArray& jeton, int delaiMs = 2000) {
        auto resultat = std::async(std::launch::async, [this, jeton, delaiMs] {
            return demanderMontrer(chemin, jeton, delaiMs);
        });
        attendre(
            [&] { return resultat.wait_for(std::chrono::seconds(0)) == std::future_status::ready; },
            delaiMs + 2000);
        return resultat.get();
    }

    QTemporaryDir tmp;
    QString chemin;
    ServeurActivation serveur;
    std::vector<QByteArray> jetons;
};

TEST_F(ActivationTest, ARequestIsHeardWithItsToken) {
    EXPECT_TRUE(demander("kwin-42_ab.c:7"));
    EXPECT_TRUE(demander({}));
    EXPECT_TRUE(demander("jeton avec blancs")); // heard, the token left behind
    ASSERT_EQ(jetons.size(), 3u);
    EXPECT_EQ(jetons[0], QByteArray("kwin-42_ab.c:7"));
    EXPECT_EQ(jetons[1], QByteArray());
    EXPECT_EQ(jetons[2], QByteArray());
    EXPECT_EQ(serveur.connexionsOuvertes(), 0);
}

TEST_F(ActivationTest, ReceivedLinesAreTakenAsTheyAre) {
    const struct {
        QByteArray envoi;
        bool entendue;
        QByteArray jeton;
    } cas[] = {
        {"montrer\n", true, {}},
        {"montrer t0k\nreste", true, "t0k"},
        {"montrer a b\n", true, {}},
        {"montrer " + QByteArray(401, 'x') + "\n", true, {}},
        {"montrer " + QByteArray(400, 'x') + "\n", true, QByteArray(400, 'x')},
        {"montrer\xe9\n", false, {}},
        {"bonjour\n", false, {}},
        {"montrer", false, {}},                                // closed before its line ended
        {QByteArray(600, 'm') + "\n", false, {}},              // too long
        {"montrer " + QByteArray(505, 'x') + "\n", false, {}}, // 513 bytes before the line end
    };
    for (const auto& c : cas) {
        jetons.clear();
        const int fd = brancher(chemin);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(write(fd, c.envoi.constData(), c.envoi.size()), c.envoi.size());
        shutdown(fd, SHUT_WR);
        EXPECT_TRUE(fermeParLeServeur(fd, 500)) << c.envoi.left(40).constData();
        close(fd);
        attendre([] { return false; }, 20);
        ASSERT_EQ(jetons.size(), c.entendue ? 1u : 0u) << c.envoi.left(40).constData();
        if (c.entendue) {
            EXPECT_EQ(jetons[0], c.jeton) << c.envoi.left(40).constData();
        }
    }
}

TEST_F(ActivationTest, ASilentPeerBlocksNothing) {
    // Peers that connect and never speak: the game goes on and the next start is heard at once.
    // Their reading delay runs from their connection, not from the request that follows them.
    QElapsedTimer depuisBranchement;
    depuisBranchement.start();
    std::vector<int> muets;
    for (int i = 0; i < 3; ++i) muets.push_back(brancher(chemin));
    for (const int fd : muets) ASSERT_GE(fd, 0);
    QElapsedTimer t;
    t.start();
    EXPECT_TRUE(demander("apres"));
    EXPECT_LT(t.elapsed(), ServeurActivation::DelaiMs - 100); // not after the silent ones
    ASSERT_EQ(jetons.size(), 1u);

    // Each silent one is dropped after the reading delay.
    for (const int fd : muets) {
        EXPECT_TRUE(fermeParLeServeur(fd, ServeurActivation::DelaiMs + 1000));
        close(fd);
    }
    EXPECT_GE(depuisBranchement.elapsed(), ServeurActivation::DelaiMs - 300);
    EXPECT_EQ(serveur.connexionsOuvertes(), 0);
}

TEST_F(ActivationTest, NobodyIsListening) {
    // No copy there, or a socket left by one that died: the second start gives up at once.
    QElapsedTimer t;
    t.start();
    EXPECT_FALSE(demanderMontrer(tmp.filePath(QStringLiteral("absent.sock")), {}, 2000));
    const QString mort = tmp.filePath(QStringLiteral("mort.sock"));
    {
        ServeurActivation ancien;
        ASSERT_TRUE(ancien.ecouter(mort));
    }
    EXPECT_FALSE(demanderMontrer(mort, {}, 2000));
    EXPECT_FALSE(demanderMontrer(tmp.filePath(QString(200, QLatin1Char('l'))), {}, 2000));
    EXPECT_LT(t.elapsed(), 1500); // well before any of the three deadlines
}

TEST_F(ActivationTest, ASocketLeftByADeadCopyIsReplaced) {
    const QString reste = tmp.filePath(QStringLiteral("reste.sock"));
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    const QByteArray octets = QFile::encodeName(reste);
    std::copy(octets.begin(), octets.end(), a.sun_path);
    ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    close(fd); // the file stays, nobody listens

    ServeurActivation nouveau;
    ASSERT_TRUE(nouveau.ecouter(reste));
    bool entendue = false;
    QObject::connect(&nouveau, &ServeurActivation::montrerDemande, [&] { entendue = true; });
    auto resultat =
        std::async(std::launch::async, [reste] { return demanderMontrer(reste, {}, 2000); });
    ASSERT_TRUE(attendre([&] { return entendue; }, 3000));
    EXPECT_TRUE(resultat.get());
}

TEST_F(ActivationTest, AnotherUserIsNotHeard) {
    // Only root can be another user; the socket is put where that user may reach it, so that
    // the peer's user id is all that stops it.
    if (geteuid() != 0) GTEST_SKIP() << "needs root to act as another user";
    QTemporaryDir ouvert;
    chmod(QFile::encodeName(ouvert.path()).constData(), 0777);
    const QString public_ = ouvert.filePath(QStringLiteral("public.sock"));
    ServeurActivation serveurPublic;
    ASSERT_TRUE(serveurPublic.ecouter(public_));
    chmod(QFile::encodeName(public_).constData(), 0777);
    int entendues = 0;
    QObject::connect(&serveurPublic, &ServeurActivation::montrerDemande, [&] { ++entendues; });

    // Everything is prepared before fork: the child of a threaded process only makes calls.
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    const QByteArray octets = QFile::encodeName(public_);
    std::copy(octets.begin(), octets.end(), a.sun_path);
    const pid_t pid = fork();
    if (pid == 0) {
        if (setgid(65534) != 0 || setuid(65534) != 0) _exit(2);
        const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
        if (fd < 0 || connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) _exit(3);
        // The server may already have dropped it: no SIGPIPE, the request is simply lost.
        (void)!send(fd, "montrer\n", 8, MSG_NOSIGNAL);
        char c;
        (void)!read(fd, &c, 1); // until the server closes
        _exit(0);
    }
    int statut = 0;
    ASSERT_TRUE(attendre([&] { return waitpid(pid, &statut, WNOHANG) == pid; }, 3000));
    ASSERT_TRUE(WIFEXITED(statut)) << "signal " << WTERMSIG(statut);
    ASSERT_EQ(WEXITSTATUS(statut), 0); // it did reach the socket
    attendre([] { return false; }, 50);
    EXPECT_EQ(entendues, 0);

    // The same request from this user is heard.
    auto resultat =
        std::async(std::launch::async, [public_] { return demanderMontrer(public_, {}, 2000); });
    ASSERT_TRUE(attendre([&] { return entendues == 1; }, 3000));
    EXPECT_TRUE(resultat.get());
}

TEST(AmenerAuPremierPlan, TheWindowIsRestoredAndTheTokenSetDuringTheCall) {
    application();
    qunsetenv("XDG_ACTIVATION_TOKEN");
    for (const bool minimisee : {false, true}) {
        QWidget fenetre;
        fenetre.resize(50, 50);
        if (minimisee) fenetre.showMinimized();
        QByteArray vuPendant;
        bool visibleAvant = true;
        amenerAuPremierPlan(&fenetre, "jeton-1", [&] {
            vuPendant = qgetenv("XDG_ACTIVATION_TOKEN");
            visibleAvant = fenetre.isVisible() && !fenetre.isMinimized();
        });
        EXPECT_EQ(vuPendant, QByteArray("jeton-1"));
        EXPECT_FALSE(visibleAvant);
        EXPECT_TRUE(fenetre.isVisible());
        EXPECT_FALSE(fenetre.isMinimized());
        EXPECT_FALSE(qEnvironmentVariableIsSet("XDG_ACTIVATION_TOKEN"));
    }
    // A token of our own launcher, not yet used, is put back; a bad one is never set.
    qputenv("XDG_ACTIVATION_TOKEN", "le-notre");
    QWidget fenetre;
    QByteArray vuPendant;
    amenerAuPremierPlan(&fenetre, "a b", [&] { vuPendant = qgetenv("XDG_ACTIVATION_TOKEN"); });
    EXPECT_EQ(vuPendant, QByteArray("le-notre"));
    amenerAuPremierPlan(&fenetre, "autre", {});
    EXPECT_EQ(qgetenv("XDG_ACTIVATION_TOKEN"), QByteArray("le-notre"));
    qunsetenv("XDG_ACTIVATION_TOKEN");
}

} // namespace
