// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Playback in the window: the replay driver's clock at the chosen speed, its ports on the view.
#include "display/RelectureFenetre.h"

#include "assets/polices/Polices.h"
#include "display/SessionJeu.h"
#include "display/Zoom.h"

#include <algorithm>
#include <QEvent>
#include <QEventLoop>
#include <QLabel>
#include <QPalette>
#include <QWidget>
#include <utility>

namespace joyfall {

namespace {
// The animation's own draws, from the recording's seed (the faces are not part of the game).
constexpr std::uint64_t MelangeAnimationRelecture = 0x5A5AA5A5C3C33C3Cull;
// The banner's background: the panels' dark blue.
const QColor FondBandeau(0x34, 0x35, 0x41);
} // namespace

RelectureFenetre::RelectureFenetre(Enregistrement enregistrement, QWidget* fenetre, VuePlateau& vue,
                                   SortieSon* son,
                                   std::function<QString(const EtatRelecture&)> texte)
    : fenetre_(fenetre), vue_(vue), son_(son), texte_(std::move(texte)),
      animAlea_(enregistrement.depart.alea ^ MelangeAnimationRelecture),
      relecture_(std::move(enregistrement),
                 SortiesRelecture{this, this, this, nullptr, /*animations=*/true}) {
    relecture_.attendre = [this] { Attendre(); };
    vue_.DefinirEtat(relecture_.jeu().Etat());
    minuteur_.setSingleShot(true);
    minuteur_.setTimerType(Qt::PreciseTimer);
    connect(&minuteur_, &QTimer::timeout, this, &RelectureFenetre::Image);
    if (fenetre_) {
        auto* bandeau = new EtiquetteAjustee(fenetre_);
        bandeau->setObjectName(QStringLiteral("BandeauRelecture"));
        bandeau->setAlignment(Qt::AlignCenter);
        bandeau->setAutoFillBackground(true);
        // The title bar still drags the window.
        bandeau->setAttribute(Qt::WA_TransparentForMouseEvents);
        bandeau_ = bandeau;
        PlacerBandeau();
        bandeau_->show();
        bandeau_->raise();
        fenetre_->installEventFilter(this);
    }
    horloge_.start();
}

RelectureFenetre::~RelectureFenetre() {
    Arreter();
    delete bandeau_;
}

// ---------------------------------------------------------------------------------------------
// The replay's clock

std::int64_t RelectureFenetre::Instant() const {
    if (etat_.enPause || etat_.finie || arretee_) return origine_;
    return origine_ + horloge_.elapsed() * etat_.vitesse;
}

void RelectureFenetre::Recaler() {
    // From the replay's time now: within the recording, and never behind what was played.
    origine_ = std::max(relecture_.Maintenant(), std::min(Instant(), relecture_.Duree()));
    horloge_.restart();
}

void RelectureFenetre::Demarrer() {
    Recaler();
    // The first frame from the event loop: the level set-up it may open waits with events
    // handled, which is no place for the caller (a key handler, the program's start).
    minuteur_.start(0);
}

void RelectureFenetre::DefinirVitesse(int vitesse) {
    if (std::find(Vitesses.begin(), Vitesses.end(), vitesse) == Vitesses.end()) return;
    Recaler();
    etat_.vitesse = vitesse;
    MettreAJourBandeau();
    Reveiller();
}

void RelectureFenetre::ChangerVitesse(int pas) {
    const auto i = std::find(Vitesses.begin(), Vitesses.end(), etat_.vitesse) - Vitesses.begin();
    const auto j = std::clamp<std::ptrdiff_t>(i + pas, 0, Vitesses.size() - 1);
    DefinirVitesse(Vitesses[static_cast<std::size_t>(j)]);
}

void RelectureFenetre::DefinirPause(bool pause) {
    if (etat_.finie || pause == etat_.enPause) return;
    Recaler();
    etat_.enPause = pause;
    MettreAJourBandeau();
    Reveiller();
}

void RelectureFenetre::Arreter() {
    if (arretee_) return;
    origine_ = Instant();
    arretee_ = true;
    minuteur_.stop();
    relecture_.Abandonner();
    if (boucle_) boucle_->quit();
    if (bandeau_) bandeau_->hide();
    if (fenetre_) fenetre_->removeEventFilter(this);
}

// A change of speed or pause: the wait under way or the timer count again from now.
void RelectureFenetre::Reveiller() {
    if (boucle_)
        boucle_->quit();
    else
        Armer();
}

// ---------------------------------------------------------------------------------------------
// Frames

void RelectureFenetre::Image() {
    if (arretee_) return;
    ++profondeur_;
    ++distribution_;
    relecture_.AvancerJusqua(Instant());
    --distribution_;
    --profondeur_;
    if (arretee_) return;
    vue_.PublierZones();
    if (relecture_.Finie() && !etat_.finie) {
        origine_ = relecture_.Maintenant();
        etat_.finie = true;
        MettreAJourBandeau();
    }
    Armer();
}

void RelectureFenetre::Armer() {
    if (arretee_ || etat_.enPause || etat_.finie) {
        minuteur_.stop();
        return;
    }
    // Asleep until the replay's next event, as the game sleeps until its next tick.
    const std::int64_t reste =
        std::max<std::int64_t>(0, relecture_.ProchainEvenement() - Instant());
    const std::int64_t ms = (reste + etat_.vitesse - 1) / etat_.vitesse;
    minuteur_.start(static_cast<int>(std::min<std::int64_t>(ms, 24 * 3600 * 1000)));
}

void RelectureFenetre::Attendre() {
    if (arretee_) {
        relecture_.Abandonner();
        return;
    }
    // What the set-up drew so far shows during the wait.
    const int distribution = std::exchange(distribution_, 0);
    vue_.PublierZones();
    QEventLoop boucle;
    boucle_ = &boucle;
    if (!etat_.enPause) {
        const std::int64_t reste =
            std::max<std::int64_t>(0, relecture_.ProchainEvenement() - Instant());
        const int ms = static_cast<int>((reste + etat_.vitesse - 1) / etat_.vitesse);
        QTimer::singleShot(ms, Qt::PreciseTimer, &boucle, &QEventLoop::quit);
    }
    boucle.exec();
    boucle_ = nullptr;
    distribution_ = distribution;
    if (arretee_) {
        relecture_.Abandonner();
        return;
    }
    relecture_.AvancerJusqua(Instant());
}

// ---------------------------------------------------------------------------------------------
// The replayed game's ports: the window's view and sound, while the playback lasts

void RelectureFenetre::DessinerCase(int x, int y) {
    if (!arretee_) vue_.DessinerCase(x, y);
}

void RelectureFenetre::TickAnimation() {
    if (!arretee_) AnimerSmileys(relecture_.jeu(), animAlea_, vue_.skin().animAleatoire);
}

void RelectureFenetre::AfficherNiveau() {
    if (!arretee_) vue_.AfficherNiveau();
}

void RelectureFenetre::AfficherSmileys() {
    if (!arretee_) vue_.AfficherSmileys();
}

void RelectureFenetre::AfficherScore() {
    if (!arretee_) vue_.AfficherScore();
}

void RelectureFenetre::AfficherChrono() {
    if (!arretee_) vue_.AfficherChrono();
}

void RelectureFenetre::AfficherMessage() {
    if (!arretee_) vue_.AfficherMessage();
}

void RelectureFenetre::JouerSon(Son son) {
    if (!arretee_ && son_) son_->JouerSon(son);
}

// ---------------------------------------------------------------------------------------------
// The banner, over the title between the menu and panic icons

void RelectureFenetre::PlacerBandeau() {
    if (!bandeau_) return;
    const SkinInstalle& skin = vue_.skin();
    const int z = std::max(skin.zoom, 1);
    const QRect menu = skin.icones[0];
    const QRect panique = skin.icones[1];
    QRect zone(QPoint(menu.right() + 1 + z, menu.top()),
               QPoint(panique.left() - 1 - z, std::max(menu.bottom(), panique.bottom())));
    if (zone.width() < 40 * z || zone.height() < 9 * z)
        // A skin whose icons leave no room: over the top of the board.
        zone = QRect(skin.paintBoxJeu.topLeft(), QSize(skin.paintBoxJeu.width(), 14 * z));
    bandeau_->setGeometry(zone);
    QPalette pal = bandeau_->palette();
    pal.setColor(QPalette::Window, FondBandeau);
    pal.setColor(QPalette::WindowText, skin.couleursTexte[0]);
    bandeau_->setPalette(pal);
    DefinirPoliceZoomee(bandeau_, policeVerdana(9, false), z);
    MettreAJourBandeau();
}

void RelectureFenetre::MettreAJourBandeau() {
    if (bandeau_) bandeau_->setText(texte_ ? texte_(etat_) : QString());
}

bool RelectureFenetre::eventFilter(QObject* objet, QEvent* event) {
    // The player looked away: the playback waits for them.
    if (objet == fenetre_ && event->type() == QEvent::WindowDeactivate) DefinirPause(true);
    return QObject::eventFilter(objet, event);
}

} // namespace joyfall
