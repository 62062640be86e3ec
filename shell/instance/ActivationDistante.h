// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A second start asks the running copy to show itself, through a local socket beside the lock.
#pragma once

#include <functional>
#include <optional>
#include <QByteArray>
#include <QObject>
#include <QString>
#include <vector>

class QLocalServer;
class QLocalSocket;
class QTimer;
class QWidget;

namespace joyfall {

class InstanceUnique;

// What a launcher gives a program so that its window may take the focus and end the busy
// cursor: an X11 start-up id (DESKTOP_STARTUP_ID) and a Wayland activation token
// (XDG_ACTIVATION_TOKEN). Either travels only when valid: 1 to 400 printable ASCII characters
// without blanks.
struct JetonsActivation {
    QByteArray x11;
    QByteArray wayland;

    // This process's own, read from its environment (before Qt's X11 plugin takes the id out).
    static JetonsActivation duLanceur();
    bool operator==(const JetonsActivation&) const = default;
};

// An activation token as it may travel; anything else gives an empty token.
QByteArray jetonValide(const QByteArray& jeton);

// The request of a second start: one line, "montrer", then " x11=" and " xdg=" fields when
// they have a token. Unknown fields are ignored, and an invalid token is dropped.
QByteArray ligneDemande(const JetonsActivation& jetons);

// The running copy listens on a local socket of its private lock folder (QLocalServer, closed to
// other users). A request is one line of at most TailleMax bytes. A connection that has not
// said its line within DelaiMs is closed, and at most ConnexionsMax connections wait at once: a
// new one first drops the one that has waited longest, so a peer that connects and never
// speaks, or a flood of them, never keeps a second start from being served.
class ServeurActivation : public QObject {
    Q_OBJECT
public:
    static constexpr int TailleMax = 512;
    static constexpr int DelaiMs = 1000;
    static constexpr int ConnexionsMax = 8;

    explicit ServeurActivation(QObject* parent = nullptr);
    ~ServeurActivation() override;

    // Listens on `chemin` (several paths may be served at once). Only the holder of the lock
    // beside it may call it: a socket file found there was left by a copy that died, and is
    // replaced. False when no socket can be made (the game then simply runs without it).
    bool ecouter(const QString& chemin);
    bool actif() const { return !serveurs_.empty(); }
    // Requests are heard from the moment the socket listens; they reach montrerDemande only
    // from servir() on (the window must exist to be shown), the last one heard before first.
    void servir();
    // Stops listening and removes the socket files (the destructor does it too).
    void arreter();
    // Connections open at this moment (tests).
    int connexionsOuvertes() const { return int(connexions_.size()); }

signals:
    void montrerDemande(const JetonsActivation& jetons);

private:
    void accueillir(QLocalServer* serveur);
    void lire(QLocalSocket* connexion);
    void fermer(QLocalSocket* connexion);
    void demande(const JetonsActivation& jetons);

    std::vector<QLocalServer*> serveurs_;
    std::vector<QLocalSocket*> connexions_; // oldest first
    bool servir_ = false;
    bool enAttente_ = false;
    JetonsActivation jetonsEnAttente_;
};

// Asks the copy serving `chemin` to show itself, handing it `jetons`. True once the request was
// delivered and read; gives up after `delaiMs` in all.
bool demanderMontrer(const QString& chemin, const JetonsActivation& jetons, int delaiMs = 2000);

// Who holds the lock that refused a start: a copy on the same settings store, or a copy of the
// same executable playing another store.
enum class Occupant { Magasin, Executable };

// What a second start says on stderr: nothing when it asked for the profile that runs and named
// none (a launcher's click); else one line saying which game runs and that it was brought
// forward (or did not answer). `profil` is the profile this start was given.
QString messageSecondDemarrage(Occupant occupant, bool entendu, const QString& profil);

// Before any application object exists, with no file made: when a copy already runs on this
// store, or under this executable name, and hears the request, the exit status of this start
// (0, its line said); nothing when no copy answered. Socket paths come from the lock folder and
// the names as InstanceUnique makes them.
std::optional<int> confierAuJeuLance(const QString& dossierVerrous, const QString& nomExecutable,
                                     const QString& cheminMagasin, const JetonsActivation& jetons,
                                     const QString& profil);

// Takes both locks for this start (the store's first, so that a refusal says whose it is), or,
// when another copy holds one, asks it to show itself, again until it answers or its lock is
// found abandoned: the exit status of this start when it must end, nothing when it plays.
std::optional<int> prendreLaPlace(InstanceUnique& instance, const QString& nomExecutable,
                                  const QString& cheminMagasin, const JetonsActivation& jetons,
                                  const QString& profil);

// Brings a window forward for another process: the launcher's start-up id is set on the window
// (X11), `avant` runs (ending a panic shows the window), then the window is un-minimised, shown,
// raised and activated (or its open modal dialog is), and the launcher is told the start is over.
// Under Wayland only the compositor grants the focus, against the token the launcher gave the
// second start: Qt's Wayland plugin reads XDG_ACTIVATION_TOKEN in QWindow::requestActivate() and
// clears it once used, so the token is placed there for the time of the call, and what was
// there before is put back.
void amenerAuPremierPlan(QWidget* fenetre, const JetonsActivation& jetons,
                         const std::function<void()>& avant = {});

} // namespace joyfall
