// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A recorded game played back in the game window: on its board, counters and cues, at 1×, 2×,
// 4× or 8×, paused at will, with a banner that says so.
#pragma once

#include "display/VuePlateau.h"
#include "rules/Aleatoire.h"
#include "rules/Hote.h"
#include "rules/Relecture.h"

#include <array>
#include <cstdint>
#include <functional>
#include <QElapsedTimer>
#include <QLabel>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

class QEventLoop;
class QWidget;

namespace joyfall {

// What the banner shows of a playback.
struct EtatRelecture {
    int vitesse = 1; // 1, 2, 4 or 8
    bool enPause = false;
    bool finie = false; // the recording's end is reached
    bool operator==(const EtatRelecture&) const = default;
};

// What the program around the window gives a playback.
struct RappelsRelecture {
    // The banner's text for a state, in the player's language (empty: none).
    std::function<QString(const EtatRelecture&)> texte;
    // The playback is over (Escape, a panic, the window's close): the game in progress shows.
    std::function<void()> terminee;
};

// The replay driver's game (Relecture), drawn through the window's board view and heard
// through its sound, with the time of the recording running at the chosen speed. It sleeps
// until the next thing the replay has to play, as the game's own timer does. The window owns it
// and hands it the keys; the game in progress is never touched by it.
class RelectureFenetre : public QObject,
                         private DessinPlateau,
                         private AffichageCompteurs,
                         private SortieSon {
public:
    static constexpr std::array<int, 4> Vitesses = {1, 2, 4, 8};

    // `fenetre` carries the banner; `son` may be null. The view shows the replay's game from
    // now on (the caller composes it).
    RelectureFenetre(Enregistrement enregistrement, QWidget* fenetre, VuePlateau& vue,
                     SortieSon* son, std::function<QString(const EtatRelecture&)> texte);
    ~RelectureFenetre() override;

    const Relecture& relecture() const { return relecture_; }
    const EtatRelecture& etat() const { return etat_; }
    QLabel* bandeau() const { return bandeau_; }
    // The replay's time, in ms from the recording's start, as the player watches it.
    std::int64_t Instant() const;

    // Plays from where it stands (the first frame as soon as the event loop runs).
    void Demarrer();
    void DefinirVitesse(int vitesse);
    // One speed up or down the list, within it.
    void ChangerVitesse(int pas);
    void DefinirPause(bool pause);
    // Nothing more is played, drawn or heard; safe from inside the playback's own wait.
    void Arreter();
    // Whether the playback's code is on the stack (a wait of the replayed rules): it must not be
    // destroyed before it returns.
    bool Occupee() const { return profondeur_ > 0; }
    // Whether what is drawn now waits to be published together.
    bool EnDistribution() const { return distribution_ > 0; }

    // The banner's place and colours for the skin as shown, and its text again (a language
    // change).
    void PlacerBandeau();
    void MettreAJourBandeau();

protected:
    bool eventFilter(QObject* objet, QEvent* event) override;

private:
    // The replayed game's ports, shown by the window while the playback lasts.
    void DessinerCase(int x, int y) override;
    bool SupprRandom() const override { return false; } // answered from the recording
    void TickAnimation() override;
    void TickClignotement() override {} // no panels in a playback: nothing blinks
    void AfficherNiveau() override;
    void AfficherSmileys() override;
    void AfficherScore() override;
    void AfficherChrono() override;
    void AfficherMessage() override;
    void JouerSon(Son son) override;

    // Plays up to now (the timer's frame), shows it, sleeps until the next event.
    void Image();
    void Armer();
    // Waits of the replayed rules (a level's set-up): events handled until the next instant.
    void Attendre();
    // Restarts the speed's clock from the replay's time now.
    void Recaler();
    void Reveiller();

    QPointer<QWidget> fenetre_;
    VuePlateau& vue_;
    SortieSon* son_;
    std::function<QString(const EtatRelecture&)> texte_;
    Aleatoire animAlea_;
    Relecture relecture_;
    EtatRelecture etat_;
    bool arretee_ = false;
    // The replay's time at the last change of speed or pause, and the wall time since.
    std::int64_t origine_ = 0;
    QElapsedTimer horloge_;
    QTimer minuteur_;
    QEventLoop* boucle_ = nullptr; // the wait under way
    int profondeur_ = 0;
    int distribution_ = 0;
    QPointer<QLabel> bandeau_;
};

} // namespace joyfall
