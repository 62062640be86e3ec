// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Tests that SIGTERM, SIGINT and SIGHUP reach the event loop as one Qt signal each.
#include "shell/instance/SignauxArret.h"

#include <csignal>
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace joyfall;

namespace {

constexpr int Signaux[3] = {SIGTERM, SIGINT, SIGHUP};

QCoreApplication& application() {
    static int argc = 1;
    static char nom[] = "test_instance";
    static char* argv[] = {nom, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

// Runs the event loop until `n` stop requests arrived or a few seconds passed, then once more
// to catch any extra one.
void attendreArrets(const std::vector<int>& recus, std::size_t n) {
    QDeadlineTimer limite(5000);
    while (recus.size() < n && !limite.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

TEST(SignauxArret, EachStopSignalArrivesOnceOnTheMainThread) {
    QCoreApplication& app = application();
    for (int s : Signaux) signal(s, SIG_DFL); // ctest itself may run under nohup
    SignauxArret signaux;
    ASSERT_TRUE(signaux.actif());
    std::vector<int> recus;
    bool horsDuFilPrincipal = false;
    QObject::connect(&signaux, &SignauxArret::arretDemande, [&](int signum) {
        recus.push_back(signum);
        horsDuFilPrincipal |= QThread::currentThread() != app.thread();
    });

    // Before the loop runs, as when the signals come during a long handler.
    raise(SIGTERM);
    raise(SIGINT);
    raise(SIGHUP);
    EXPECT_TRUE(recus.empty()); // never from inside the handler
    attendreArrets(recus, 3);
    EXPECT_EQ(recus, (std::vector<int>{SIGTERM, SIGINT, SIGHUP}));

    // From another thread, as kill() from outside may land on any thread.
    recus.clear();
    std::thread([] { kill(getpid(), SIGTERM); }).join();
    attendreArrets(recus, 1);
    EXPECT_EQ(recus, std::vector<int>{SIGTERM});
    EXPECT_FALSE(horsDuFilPrincipal);
}

void surSignalTest(int) {}

TEST(SignauxArret, RespectsAndRestoresThePreviousHandlers) {
    application();
    struct sigaction propre {};
    propre.sa_handler = surSignalTest;
    sigemptyset(&propre.sa_mask);
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    struct sigaction avant[3];
    sigaction(SIGTERM, &propre, &avant[0]);
    sigaction(SIGINT, nullptr, &avant[1]);
    sigaction(SIGHUP, &ignore, &avant[2]);

    {
        SignauxArret signaux;
        ASSERT_TRUE(signaux.actif());
        struct sigaction pendant {};
        sigaction(SIGTERM, nullptr, &pendant);
        EXPECT_NE(pendant.sa_handler, surSignalTest);
        EXPECT_TRUE(pendant.sa_flags & SA_RESTART); // slow system calls are not broken off
        sigaction(SIGHUP, nullptr, &pendant);
        EXPECT_EQ(pendant.sa_handler, SIG_IGN); // started under nohup: hang-ups stay ignored
    }
    struct sigaction apres {};
    sigaction(SIGTERM, nullptr, &apres);
    EXPECT_EQ(apres.sa_handler, surSignalTest);
    sigaction(SIGINT, nullptr, &apres);
    EXPECT_EQ(apres.sa_handler, SIG_DFL);
    sigaction(SIGHUP, nullptr, &apres);
    EXPECT_EQ(apres.sa_handler, SIG_IGN);

    // A second object works once the first is gone.
    SignauxArret encore;
    EXPECT_TRUE(encore.actif());
    for (int i = 0; i < 3; ++i) sigaction(Signaux[i], &avant[i], nullptr);
}

} // namespace
