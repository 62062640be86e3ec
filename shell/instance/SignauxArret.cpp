// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Shut-down signals through a self-pipe watched by the Qt event loop.
#include "shell/instance/SignauxArret.h"

#include <cassert>
#include <cerrno>
#include <fcntl.h>
#include <QPointer>
#include <QSocketNotifier>
#include <unistd.h>

namespace joyfall {

namespace {

constexpr int SignauxGeres[3] = {SIGTERM, SIGINT, SIGHUP};

// Write end of the pipe, read by the handler; -1 while no object is active.
volatile sig_atomic_t ecritureTube = -1;

extern "C" void surSignal(int signum) {
    // Only async-signal-safe calls here; errno belongs to the interrupted code.
    const int sauve = errno;
    const unsigned char octet = static_cast<unsigned char>(signum);
    const int fd = ecritureTube;
    if (fd >= 0) {
        const ssize_t ecrit = write(fd, &octet, 1); // a full pipe drops it: a stop is pending
        (void)ecrit;
    }
    errno = sauve;
}

} // namespace

SignauxArret::SignauxArret(QObject* parent) : QObject(parent) {
    assert(ecritureTube < 0 && "only one SignauxArret at a time");
    if (ecritureTube >= 0) return;
    if (pipe2(tube_, O_CLOEXEC | O_NONBLOCK) != 0) {
        tube_[0] = tube_[1] = -1;
        return;
    }
    ecritureTube = tube_[1];

    notificateur_ = new QSocketNotifier(tube_[0], QSocketNotifier::Read, this);
    connect(notificateur_, &QSocketNotifier::activated, this, &SignauxArret::lireSignaux);

    struct sigaction action {};
    action.sa_handler = surSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART; // a signal must not make a file read or write fail
    for (int i = 0; i < 3; ++i) {
        // A signal ignored by whoever started us stays ignored (nohup, background jobs).
        sigaction(SignauxGeres[i], nullptr, &anciens_[i]);
        if (anciens_[i].sa_handler != SIG_IGN) sigaction(SignauxGeres[i], &action, nullptr);
    }
}

SignauxArret::~SignauxArret() {
    if (!notificateur_) return;
    for (int i = 0; i < 3; ++i) sigaction(SignauxGeres[i], &anciens_[i], nullptr);
    ecritureTube = -1;
    delete notificateur_; // before its descriptor goes
    close(tube_[1]);
    close(tube_[0]);
}

void SignauxArret::lireSignaux() {
    unsigned char octets[64];
    ssize_t n;
    while ((n = read(tube_[0], octets, sizeof octets)) != 0) {
        if (n < 0) {
            if (errno == EINTR) continue;
            return; // drained
        }
        // A receiver may close the window and destroy this object.
        const QPointer<SignauxArret> vivant(this);
        for (ssize_t i = 0; i < n; ++i) {
            emit arretDemande(octets[i]);
            if (!vivant) return;
        }
    }
}

} // namespace joyfall
