// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: composes the skin, the cells and the displays of the game its session runs.
#include "display/FenetreJeu.h"

#include "assets/polices/Polices.h"
#include "display/FiltreEntrees.h"
#include "display/manette/Manette.h"
#include "display/TracePremiereImage.h"
#include "display/Zoom.h"

#include <QApplication>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QPaintEvent>
#include <utility>

namespace joyfall {

namespace {

// Wayland has no window shapes for drawing (the outside is painted transparent), and lets no
// window place itself.
bool surWayland() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// The rules' ports: the board, the sound and the waiting are the window's, the counters its
// view's; the panels and the store those it was given, or none.
Hote portsFenetre(FenetreJeu& fenetre, AffichageCompteurs& compteurs, SansPanneaux& sansPanneaux,
                  const ServicesFenetre& services) {
    return Hote(fenetre, compteurs, fenetre,
                services.panneaux ? *services.panneaux : static_cast<Panneaux&>(sansPanneaux),
                services.stockage ? *services.stockage : static_cast<StockagePartie&>(sansPanneaux),
                fenetre);
}

} // namespace

FenetreJeu::FenetreJeu(std::uint64_t graine, LecteurSons* sons, ServicesFenetre services,
                       QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint | Qt::Window), crochets_(services.crochets),
      session_(portsFenetre(*this, vue_, sansPanneaux_, services), graine), sons_(sons),
      transparentHorsContour_(surWayland()), deplacementParCompositeur_(surWayland()),
      vue_(session_.jeu().Etat(),
           RappelsVue{[this] {
                          return session_.EnDistribution() ||
                                 (relecture_ && relecture_->EnDistribution());
                      },
                      [this](const QRect& zone, bool regroupee) {
                          if (!regroupee) update(zone);
                          emit zoneRedessinee(zone);
                      },
                      // Painted and sent to the screen now, in the timer's own turn: asking
                      // for an update would wake the loop a second time for it.
                      [this](const QRegion& zones) { repaint(zones); },
                      [this](EtatMessage etat) { return TexteMessage(etat); }},
           transparentHorsContour_),
      entrees_(
          this, [this](QKeyEvent* e) { return TraiterTouche(e); },
          [this] {
              // Given back from the taskbar.
              if (panique_.EnPanique() && !isMinimized()) PanicDesactiver();
          }),
      panique_(
          this, [this] { PanicDesactiver(); }, [this] { Quitter(); }) {
    sansPanneaux_.commande = [this](int touche) { Commande(touche); };
    setWindowTitle(QStringLiteral("Joyfall2"));
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    if (transparentHorsContour_) setAttribute(Qt::WA_TranslucentBackground);
    vue_.CreerLegendes(this);
    icones_.Creer(this);

    session_.fenetreCachee = [this] { return montree_ && (!isVisible() || isMinimized()); };
    session_.publierZones = [this] { vue_.PublierZones(); };
    entrees_.Installer();
    session_.ArmerPilote();
}

FenetreJeu::~FenetreJeu() {
    qApp->removeEventFilter(&entrees_);
    panique_.Retirer();
}

// ---------------------------------------------------------------------------------------------
// Waiting and visibility

void FenetreJeu::Delay(int ms) {
    session_.Delay(ms);
}

bool FenetreJeu::FenetreVisible() const {
    return isVisible();
}

bool FenetreJeu::FenetreActive() const {
    return isVisible() && isActiveWindow();
}

// ---------------------------------------------------------------------------------------------
// Drawing

void FenetreJeu::RedessinerTout() {
    vue_.ComposerTout(size());
    icones_.Normaliser();
    update();
}

QString FenetreJeu::TexteMessage(EtatMessage etat) const {
    if (crochets_) return crochets_->TexteMessage(etat);
    return VuePlateau::TexteMessageFrancais(etat);
}

void FenetreJeu::paintEvent(QPaintEvent* event) {
    // A repaint of the whole window shows every icon in its normal state.
    if (event->rect().contains(rect())) icones_.Normaliser();
    {
        QPainter p(this);
        vue_.Peindre(p, event->region());
    }
    TracerPremiereImage();
    // The first picture at a new zoom: Qt's backing store has its new size, and the panels have
    // let the previous factor's pictures go (the shell hands them the new skin as soon as the
    // window has it). What those pictures held goes back to the system once this paint is sent.
    if (std::exchange(memoireARendre_, false))
        QTimer::singleShot(0, this, [] { RendreMemoireLiberee(); });
    // The sound library loads in the background once the window is on screen, so it never
    // delays the first picture; a cue asked for before then plays as soon as it is ready.
    if (sons_) sons_->demarrer();
    if (manette_) manette_->demarrer(); // the same SDL, loaded by whichever starts first
    if (!premiereImage_) {
        premiereImage_ = true;
        // The system's fonts, left out of start-up, come back once the picture is shown.
        if (policesDemarrageSeules()) QTimer::singleShot(0, this, [] { chargerPolicesSysteme(); });
        QTimer::singleShot(0, this, &FenetreJeu::premiereImageMontree);
    }
}

void FenetreJeu::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    montree_ = true;
    RedessinerTout();
}

// Qt repaints a whole focusable window when it gains or loses the focus. Here that would send
// the whole picture to the display again after the first one, and leave Qt's upload buffer for
// it (half a megabyte) allocated for good.
void FenetreJeu::focusInEvent(QFocusEvent* event) {
    event->accept();
}

void FenetreJeu::focusOutEvent(QFocusEvent* event) {
    event->accept();
}

// ---------------------------------------------------------------------------------------------
// Sounds

void FenetreJeu::JouerSon(Son son) {
    if (sons_) sons_->jouer(son);
}

// ---------------------------------------------------------------------------------------------
// Title-bar icons

void FenetreJeu::BasculerMenu() {
    if (relecture_) return; // the game in progress stays as it stood
    jeu().BasculerMenu();
}

void FenetreJeu::Reduire() {
    PanicActiver({});
}

void FenetreJeu::Quitter() {
    close();
}

void FenetreJeu::TickClignotement() {
    if (crochets_) crochets_->TickClignotement();
}

void FenetreJeu::Commande(int touche) {
    switch (touche) {
    case VK_ESCAPE:
        Reduire();
        break;
    case VK_F1:
        BasculerMenu();
        break;
    default:
        break; // the shell's commands
    }
}

// ---------------------------------------------------------------------------------------------
// Panic

void FenetreJeu::PanicActiver(const QString& bulle) {
    // Back from hiding, the player finds their own game.
    TerminerRelecture();
    session_.SuspendreAnimations(true);
    panique_.Activer(bulle);
}

void FenetreJeu::PanicDesactiver() {
    if (!panique_.EnPanique()) return;
    panique_.Quitter();
    session_.SuspendreAnimations(false);
    if (isMinimized()) showNormal();
    show();
    raise();
    activateWindow();
    panique_.Retirer();
    session_.ArmerPilote();
}

// ---------------------------------------------------------------------------------------------
// Playback

void FenetreJeu::LancerRelecture(Enregistrement enregistrement, RappelsRelecture rappels) {
    TerminerRelecture();
    session_.Geler(true);
    rappelsRelecture_ = std::move(rappels);
    relecture_ =
        std::make_unique<RelectureFenetre>(std::move(enregistrement), this, vue_,
                                           static_cast<SortieSon*>(this), rappelsRelecture_.texte);
    RedessinerTout();
    relecture_->Demarrer();
}

void FenetreJeu::TerminerRelecture() {
    if (!relecture_) return;
    relecture_->Arreter();
    relecturesFinies_.push_back(std::move(relecture_));
    QTimer::singleShot(0, this, &FenetreJeu::RangerRelectures);
    vue_.DefinirEtat(session_.jeu().Etat());
    session_.Geler(false);
    RedessinerTout();
    if (auto terminee = std::exchange(rappelsRelecture_.terminee, {})) terminee();
}

void FenetreJeu::RangerRelectures() {
    std::erase_if(relecturesFinies_, [](const auto& r) { return !r->Occupee(); });
    if (!relecturesFinies_.empty()) QTimer::singleShot(20, this, &FenetreJeu::RangerRelectures);
}

void FenetreJeu::ToucheRelecture(int cleQt) {
    RelectureFenetre& r = *relecture_;
    switch (cleQt) {
    case Qt::Key_Escape:
        TerminerRelecture();
        break;
    case Qt::Key_Space:
    case Qt::Key_P:
    case Qt::Key_Pause:
        r.DefinirPause(!r.etat().enPause);
        break;
    case Qt::Key_1:
    case Qt::Key_2:
    case Qt::Key_4:
    case Qt::Key_8:
        r.DefinirVitesse(cleQt - Qt::Key_0);
        break;
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        r.ChangerVitesse(1);
        break;
    case Qt::Key_Minus:
        r.ChangerVitesse(-1);
        break;
    default:
        break; // every other key is kept from the game in progress
    }
}

} // namespace joyfall
