// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A second start asks the running copy to show itself, through a local socket beside the lock.
#pragma once

#include <functional>
#include <memory>
#include <QByteArray>
#include <QObject>
#include <QString>
#include <vector>

class QSocketNotifier;
class QWidget;

namespace joyfall {

// The running copy listens on a Unix socket of its private lock folder. A request is one line,
// "montrer" or "montrer " + an activation token, of at most TailleMax bytes. Only processes of
// the same user are heard: the folder is closed to others and the peer's user id is checked.
// Every read is non-blocking and a connection that has not said its line within DelaiMs is
// closed, so a peer that connects and never speaks costs the game nothing.
class ServeurActivation : public QObject {
    Q_OBJECT
public:
    static constexpr int TailleMax = 512;
    static constexpr int DelaiMs = 1000;
    static constexpr int ConnexionsMax = 8;

    explicit ServeurActivation(QObject* parent = nullptr);
    ~ServeurActivation() override;

    // Listens on `chemin`. Only the holder of the single-instance lock may call it: a socket
    // file found there was left by a copy that died, and is replaced. False when no socket
    // can be made (the game then simply runs without it).
    bool ecouter(const QString& chemin);
    bool actif() const { return fd_ >= 0; }
    // Stops listening and removes the socket file (the destructor does it too).
    void arreter();
    // Connections open at this moment (tests).
    int connexionsOuvertes() const { return int(connexions_.size()); }

signals:
    // `jeton`: the activation token the second start was given, or empty.
    void montrerDemande(const QByteArray& jeton);

private:
    struct Connexion;
    void accepter();
    void lire(Connexion* c);
    void fermer(Connexion* c);

    int fd_ = -1;
    QByteArray chemin_;
    QSocketNotifier* notificateur_ = nullptr;
    std::vector<std::unique_ptr<Connexion>> connexions_;
};

// Asks the copy serving `chemin` to show itself, handing it `jeton` when it is a valid token.
// True once the request was delivered and read; gives up after `delaiMs` in all.
bool demanderMontrer(const QString& chemin, const QByteArray& jeton, int delaiMs = 2000);

// An activation token as it may travel: 1 to 400 printable ASCII characters without blanks;
// anything else gives an empty token.
QByteArray jetonValide(const QByteArray& jeton);

// The whole second start: says on stderr that `profil` (when one was given) is ignored, asks
// the running copy to show itself with this process's activation token, and returns the exit
// status, 0: the player asked for the game and the game is there.
int secondDemarrage(const QString& cheminSocket, const QString& profil);

// Brings a window forward for another process: `avant` runs first (ending a panic shows the
// window), then the window is un-minimised, shown, raised and activated (or its open modal
// dialog is). Under Wayland only the compositor grants the focus, against the token the
// launcher gave the second start: Qt's Wayland plugin reads XDG_ACTIVATION_TOKEN in
// QWindow::requestActivate() and clears it once used, so the token is placed there for the
// time of the call, and what was there before is put back.
void amenerAuPremierPlan(QWidget* fenetre, const QByteArray& jeton,
                         const std::function<void()>& avant = {});

} // namespace joyfall
