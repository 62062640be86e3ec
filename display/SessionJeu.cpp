// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game's controller: the rules, their timers driven by one system timer, waiting, animation,
// recording.
#include "display/SessionJeu.h"

#include <algorithm>
#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEventLoop>
#include <utility>

namespace joyfall {

namespace {
constexpr std::uint64_t MelangeAnimation = 0xA5A5A5A55A5A5A5Aull;
// A loop that wakes later than this after a tick fell due (a machine suspended, a debugger) does
// not play the missed time at once: the rest is time the game lost, as if paused.
constexpr std::int64_t RetardMax = 200;
} // namespace

SessionJeu::SessionJeu(Hote ports, std::uint64_t graine, QObject* parent)
    : QObject(parent), panneaux_(ports.panneaux), alea_(graine), jeu_(ports, alea_),
      animAlea_(graine ^ MelangeAnimation) {
    horloge_.start();
    pilote_.setSingleShot(true);
    pilote_.setTimerType(Qt::PreciseTimer);
    connect(&pilote_, &QTimer::timeout, this, &SessionJeu::PiloterMinuteries);
    // Any handler may start a rules' timer; arm the system timer before the loop sleeps.
    if (auto* d = QAbstractEventDispatcher::instance())
        connect(d, &QAbstractEventDispatcher::aboutToBlock, this, &SessionJeu::ArmerPilote);

    enregistreur_.partieFinie = [this](const Enregistrement& e, const EtatComplet&) {
        derniere_ = e;
    };
    jeu_.DefinirEnregistreur(&enregistreur_);

    auto& ordo = jeu_.Minuteries();
    ordo.DefinirMaintenant(Maintenant());
    ordo.DefinirIntervalle(Minuterie::Chrono, IntervalleChrono);
    ordo.Activer(Minuterie::Chrono);
    ordo.DefinirIntervalle(Minuterie::Anim, IntervalleAnimDefaut);
    ordo.Activer(Minuterie::Anim);
    ordo.DefinirIntervalle(Minuterie::Clgt, IntervalleClgt);
    ordo.Activer(Minuterie::Clgt);
    ordo.DefinirIntervalle(Minuterie::Descente, IntervalleDescente);
}

void SessionJeu::Rattraper() {
    std::int64_t instant = Maintenant();
    // The window may have been hidden or shown since the last event: that is settled first, at
    // the time of that event.
    MettreEnVeille();
    const std::int64_t prochaine = jeu_.Minuteries().ProchaineEcheance();
    if (prochaine != Ordonnanceur::Jamais && instant - prochaine > RetardMax) {
        const std::int64_t excedent = instant - prochaine - RetardMax;
        perdu_ += excedent;
        instant -= excedent;
    }
    // A wait ends at its own end, after what was pressed during it.
    if (!finsAttentes_.empty()) instant = std::min(instant, finsAttentes_.back() - 1);
    RattraperJusqua(instant);
}

void SessionJeu::RattraperJusqua(std::int64_t instant) {
    auto& ordo = jeu_.Minuteries();
    MettreEnVeille();
    // The display's timers fire once however late; the rules' fire every tick, each at its time.
    for (Minuterie m : {Minuterie::Anim, Minuterie::Clgt, Minuterie::Sauvegarde})
        ordo.OublierRetard(m, instant);
    ordo.Avancer(instant);
}

void SessionJeu::PiloterMinuteries() {
    if (gelee_) return;
    ++distribution_;
    Rattraper();
    --distribution_;
    // Also from a turn nested in another one's event loop: what is pending is composed already.
    if (publierZones) publierZones();
    ArmerPilote();
}

void SessionJeu::ArmerPilote() {
    if (gelee_) {
        pilote_.stop();
        return;
    }
    MettreEnVeille();
    const std::int64_t echeance = jeu_.Minuteries().ProchaineEcheance();
    // Inside a wait, what falls due at its end fires when it ends.
    if (echeance == Ordonnanceur::Jamais ||
        (!finsAttentes_.empty() && echeance >= finsAttentes_.back())) {
        pilote_.stop();
        return;
    }
    const std::int64_t attente = std::max<std::int64_t>(0, echeance - Maintenant());
    const int ms = static_cast<int>(std::min<std::int64_t>(attente, 24 * 3600 * 1000));
    if (!pilote_.isActive() || pilote_.remainingTime() != ms) pilote_.start(ms);
}

// While nobody can see the window (hidden by panic, minimised), the timers whose ticks only show
// something stop counting: the animation, the blinking and, once the game is paused, the clock,
// whose ticks then change nothing (its first tick after the window went away pauses the game).
// What runs to its end (a clearing, a fall, a save) still does; then the program sleeps until
// the window is back, and the frozen timers go on: the display's with the time they had left,
// the clock where it would have ticked had it never stopped, so that play (and its replay)
// never shows it slept.
void SessionJeu::MettreEnVeille() {
    const bool cachee = fenetreCachee && fenetreCachee();
    const bool chrono = cachee && jeu_.Etat().EnPause;
    auto& ordo = jeu_.Minuteries();
    if (ordo.Gelee(Minuterie::Anim) == cachee && ordo.Gelee(Minuterie::Clgt) == cachee &&
        ordo.Gelee(Minuterie::Chrono) == chrono)
        return;
    ordo.DefinirGel(Minuterie::Anim, cachee);
    ordo.DefinirGel(Minuterie::Clgt, cachee);
    if (chrono)
        ordo.Geler(Minuterie::Chrono);
    else
        ordo.DegelerEnPhase(Minuterie::Chrono);
}

void SessionJeu::Delay(int ms) {
    // What was drawn so far shows during the wait; ticks inside it paint their own areas.
    const int distribution = std::exchange(distribution_, 0);
    if (publierZones) publierZones();
    // From the time of the event that waits: the rules' time, as a replay counts it.
    const std::int64_t fin = jeu_.Minuteries().Maintenant() + std::max(ms, 1);
    finsAttentes_.push_back(fin);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    while (Maintenant() < fin) {
        QEventLoop boucle;
        QTimer::singleShot(static_cast<int>(fin - Maintenant()), Qt::PreciseTimer, &boucle,
                           &QEventLoop::quit);
        ArmerPilote();
        boucle.exec();
    }
    finsAttentes_.pop_back();
    // The rules waited `ms`, however long it took.
    perdu_ += std::max<std::int64_t>(0, Maintenant() - fin);
    RattraperJusqua(fin);
    // The system timer slept through the end of the wait: armed again for what comes next.
    ArmerPilote();
    distribution_ = distribution;
}

bool SessionJeu::FormKeyDown(int code, Modificateurs mods) {
    // The rules bring their clock up to now before they take the key (AvantEntree).
    const bool prise = jeu_.FormKeyDown(code, mods);
    ArmerPilote();
    return prise;
}

void SessionJeu::DefinirAnimation(int intervalle, bool aleatoire) {
    jeu_.Minuteries().DefinirIntervalle(Minuterie::Anim, intervalle);
    animAleatoire_ = aleatoire;
}

void SessionJeu::SuspendreAnimations(bool suspendre) {
    auto& ordo = jeu_.Minuteries();
    for (Minuterie m : {Minuterie::Anim, Minuterie::Clgt}) {
        if (suspendre)
            ordo.Arreter(m);
        else
            ordo.Activer(m);
    }
}

void SessionJeu::TimerAnimTimer() {
    // Nothing moves under the menu or the record panel.
    if (panneaux_.MenuVisible() || panneaux_.SaisieRecordVisible()) return;
    AnimerSmileys(jeu_, animAlea_, animAleatoire_);
}

void SessionJeu::Geler(bool geler) {
    if (geler == gelee_) return;
    if (geler) {
        debutGel_ = horloge_.elapsed();
        gelee_ = true;
        pilote_.stop();
        return;
    }
    gelee_ = false;
    perdu_ += horloge_.elapsed() - debutGel_;
    ArmerPilote();
}

void AnimerSmileys(Jeu& jeu, Aleatoire& alea, bool aleatoire) {
    const Grille& g = jeu.Etat().Grille;
    if (aleatoire) {
        const int n = jeu.Etat().SmileysRestants;
        const int k = n <= 0 ? 0 : n == 1 ? 1 : std::min(6, n / 2 + 1);
        for (int i = 0; i < k; ++i) {
            for (int essai = 0; essai < 151; ++essai) {
                const int x = 1 + alea.Tirer(LargeurGrille);
                const int y = 1 + alea.Tirer(HauteurGrille);
                const CodeCase code = g(x, y);
                if (!EstSmiley(code)) continue;
                const int face = 1 + alea.Tirer(9);
                jeu.InitImg(x, y, -(Couleur(code) * 10 + face));
                break;
            }
        }
        return;
    }
    for (int x = 1; x <= LargeurGrille; ++x)
        for (int y = 1; y <= HauteurGrille; ++y) {
            const CodeCase code = g(x, y);
            if (!EstSmiley(code)) continue;
            const int face = (-code) % 10;
            jeu.InitImg(x, y, -(Couleur(code) * 10 + (face >= 9 ? 1 : face + 1)));
        }
}

} // namespace joyfall
