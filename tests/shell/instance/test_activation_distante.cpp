// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the second start's request: a real socket served by the event loop, real clients.
#include "shell/instance/ActivationDistante.h"

#include <cerrno>
#include <chrono>
#include <future>
#include <gtest/gtest.h>
#include <QApplication>
#include <QDir>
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

// A socket file as a copy that died leaves it: bound, then closed; nobody listens.
bool laisserSocketMort(const QString& chemin) {
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    const QByteArray octets = QFile::encodeName(chemin);
    std::copy(octets.begin(), octets.end(), a.sun_path);
    const bool lie = bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    close(fd);
    return lie;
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
        serveur.servir();
        QObject::connect(&serveur, &ServeurActivation::montrerDemande,
                         [this](const JetonsActivation& j) { jetons.push_back(j); });
    }

    // The client blocks: it runs on a thread of its own while this one serves.
    bool demander(const JetonsActivation& jeton, int delaiMs = 2000) {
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
    std::vector<JetonsActivation> jetons;
};

TEST_F(ActivationTest, ARequestIsHeardWithItsTokens) {
    EXPECT_TRUE(demander({"openbox-42-hote-joyfall2_TIME1234", "kwin-42_ab.c:7"}));
    EXPECT_TRUE(demander({}));
    EXPECT_TRUE(demander({"id avec blancs", "\x01"})); // heard, the tokens left behind
    ASSERT_EQ(jetons.size(), 3u);
    EXPECT_EQ(jetons[0], (JetonsActivation{"openbox-42-hote-joyfall2_TIME1234", "kwin-42_ab.c:7"}));
    EXPECT_EQ(jetons[1], JetonsActivation{});
    EXPECT_EQ(jetons[2], JetonsActivation{});
    EXPECT_EQ(serveur.connexionsOuvertes(), 0);
}

TEST_F(ActivationTest, ReceivedLinesAreTakenAsTheyAre) {
    const struct {
        QByteArray envoi;
        bool entendue;
        JetonsActivation jetons;
    } cas[] = {
        {"montrer\n", true, {}},
        {"montrer xdg=t0k\nreste", true, {{}, "t0k"}},
        {"montrer x11=id_TIME5 xdg=t0k\n", true, {"id_TIME5", "t0k"}},
        {"montrer autre=1 x11=i\n", true, {"i", {}}},
        {"montrer t0k\n", true, {}}, // a field without a name is not a token
        {"montrer xdg=" + QByteArray(401, 'x') + "\n", true, {}},
        {"montrer xdg=" + QByteArray(400, 'x') + "\n", true, {{}, QByteArray(400, 'x')}},
        {"montrer xdg=\xe9\n", true, {}},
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
        EXPECT_TRUE(fermeParLeServeur(fd, 1500)) << c.envoi.left(40).constData();
        close(fd);
        attendre([] { return false; }, 20);
        ASSERT_EQ(jetons.size(), c.entendue ? 1u : 0u) << c.envoi.left(40).constData();
        if (c.entendue) {
            EXPECT_EQ(jetons[0], c.jetons) << c.envoi.left(40).constData();
        }
    }
    EXPECT_EQ(ligneDemande({"a", "b"}), QByteArray("montrer x11=a xdg=b\n"));
    EXPECT_EQ(ligneDemande({"a b", {}}), QByteArray("montrer\n"));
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
    EXPECT_TRUE(demander({{}, "apres"}));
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

// Eight peers that connect and stay silent fill every place a connection may wait in: a second
// start must still be served, the oldest silent one making room for it.
TEST_F(ActivationTest, EightIdlePeersDoNotKeepASecondStartOut) {
    std::vector<int> muets;
    for (int i = 0; i < ServeurActivation::ConnexionsMax; ++i) muets.push_back(brancher(chemin));
    for (const int fd : muets) ASSERT_GE(fd, 0);
    ASSERT_TRUE(attendre(
        [&] { return serveur.connexionsOuvertes() == ServeurActivation::ConnexionsMax; }, 2000));
    for (int fois = 0; fois < 3; ++fois) {
        QElapsedTimer t;
        t.start();
        EXPECT_TRUE(demander({{}, "apres"})) << fois;
        EXPECT_LT(t.elapsed(), ServeurActivation::DelaiMs - 100) << fois;
    }
    EXPECT_EQ(jetons.size(), 3u);
    EXPECT_TRUE(fermeParLeServeur(muets.front(), 100)); // the oldest went first
    EXPECT_LE(serveur.connexionsOuvertes(), ServeurActivation::ConnexionsMax);
    for (const int fd : muets) close(fd);
}

// Requests heard before the window exists wait for it: the last one is served when it shows.
TEST_F(ActivationTest, RequestsWaitUntilTheGameIsReady) {
    ServeurActivation tot;
    const QString autre = tmp.filePath(QStringLiteral("tot.sock"));
    ASSERT_TRUE(tot.ecouter(autre));
    std::vector<JetonsActivation> recus;
    QObject::connect(&tot, &ServeurActivation::montrerDemande,
                     [&](const JetonsActivation& j) { recus.push_back(j); });
    for (const char* jeton : {"premier", "dernier"}) {
        auto resultat = std::async(std::launch::async, [autre, jeton] {
            return demanderMontrer(autre, {{}, jeton}, 2000);
        });
        ASSERT_TRUE(attendre(
            [&] { return resultat.wait_for(std::chrono::seconds(0)) == std::future_status::ready; },
            3000));
        EXPECT_TRUE(resultat.get()); // heard at once
    }
    EXPECT_TRUE(recus.empty());
    tot.servir();
    ASSERT_EQ(recus.size(), 1u);
    EXPECT_EQ(recus[0].wayland, QByteArray("dernier"));
}

TEST_F(ActivationTest, NobodyIsListening) {
    // No copy there, or a socket left by one that died: the second start gives up at once.
    QElapsedTimer t;
    t.start();
    EXPECT_FALSE(demanderMontrer(tmp.filePath(QStringLiteral("absent.sock")), {}, 2000));
    const QString mort = tmp.filePath(QStringLiteral("mort.sock"));
    ASSERT_TRUE(laisserSocketMort(mort));
    EXPECT_FALSE(demanderMontrer(mort, {}, 2000));
    EXPECT_FALSE(demanderMontrer(tmp.filePath(QString(200, QLatin1Char('l'))), {}, 2000));
    EXPECT_LT(t.elapsed(), 1500); // well before any of the three deadlines
}

TEST_F(ActivationTest, ASocketLeftByADeadCopyIsReplaced) {
    const QString reste = tmp.filePath(QStringLiteral("reste.sock"));
    ASSERT_TRUE(laisserSocketMort(reste));

    ServeurActivation nouveau;
    ASSERT_TRUE(nouveau.ecouter(reste));
    nouveau.servir();
    bool entendue = false;
    QObject::connect(&nouveau, &ServeurActivation::montrerDemande, [&] { entendue = true; });
    auto resultat =
        std::async(std::launch::async, [reste] { return demanderMontrer(reste, {}, 2000); });
    ASSERT_TRUE(attendre([&] { return entendue; }, 3000));
    EXPECT_TRUE(resultat.get());
}

// Only this user reaches the socket, on every machine: the socket file is this user's alone
// (QLocalServer::UserAccessOption), and the lock folder around it is closed to others (see the
// instance tests).
TEST_F(ActivationTest, OnlyThisUserMayConnect) {
    struct stat st {};
    ASSERT_EQ(lstat(QFile::encodeName(chemin).constData(), &st), 0);
    EXPECT_TRUE(S_ISSOCK(st.st_mode));
    EXPECT_EQ(st.st_uid, geteuid());
    EXPECT_EQ(st.st_mode & 077, 0u) << std::oct << (st.st_mode & 0777);
    // Nothing of the socket's making is left beside it.
    EXPECT_EQ(QDir(tmp.path())
                  .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
              QStringList{QStringLiteral("joyfall2-joyfall2.sock")});
}

// What a second start says: the running profile when it named one, another profile ignored,
// a game that never answered; nothing for a launcher's plain click.
TEST(SecondDemarrage, WhatItSays) {
    const struct {
        Occupant occupant;
        bool entendu;
        const char* profil;
        const char* attendu;
    } cas[] = {
        {Occupant::Magasin, true, "", ""},
        {Occupant::Magasin, true, "autre",
         "joyfall2: the game is already running with the profile \"autre\"; it was brought "
         "forward"},
        {Occupant::Executable, true, "autre",
         "joyfall2: already running with another profile; the profile \"autre\" is ignored, the "
         "running game was brought forward"},
        {Occupant::Executable, true, "",
         "joyfall2: already running with another profile; the running game was brought forward"},
        {Occupant::Magasin, false, "",
         "joyfall2: already running, but the running game did not answer"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(messageSecondDemarrage(c.occupant, c.entendu, QString::fromUtf8(c.profil)),
                  QString::fromUtf8(c.attendu))
            << c.profil << " " << c.entendu;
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
        amenerAuPremierPlan(&fenetre, {{}, "jeton-1"}, [&] {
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
    amenerAuPremierPlan(&fenetre, {{}, "a b"},
                        [&] { vuPendant = qgetenv("XDG_ACTIVATION_TOKEN"); });
    EXPECT_EQ(vuPendant, QByteArray("le-notre"));
    amenerAuPremierPlan(&fenetre, {{}, "autre"}, {});
    EXPECT_EQ(qgetenv("XDG_ACTIVATION_TOKEN"), QByteArray("le-notre"));
    qunsetenv("XDG_ACTIVATION_TOKEN");
}

} // namespace
