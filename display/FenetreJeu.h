// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game's borderless, skinned main window: drawing, counters, icons, dragging, timers, panic.
#pragma once

#include "display/CrochetsFenetre.h"
#include "display/FiltreEntrees.h"
#include "display/IconesTitre.h"
#include "display/RelectureFenetre.h"
#include "display/SessionJeu.h"
#include "display/son/LecteurSons.h"
#include "display/VuePlateau.h"
#include "display/ZonePanique.h"
#include "rules/Aleatoire.h"
#include "rules/Hote.h"
#include "rules/Jeu.h"
#include "rules/SansPanneaux.h"
#include "skin/SkinInstalle.h"

#include <array>
#include <memory>
#include <optional>
#include <QElapsedTimer>
#include <QFont>
#include <QIcon>
#include <QImage>
#include <QPoint>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <vector>

class QLabel;
class QMenu;
class QAction;
class QSystemTrayIcon;

namespace joyfall {

class Manette;

// The window shows the game its session runs and takes the player's input. Of the rules' ports
// it is the board's, the sound's and the waiting's; the counters are its board view's. The
// shell gives it, at construction, its menu and record panels, its settings store and a few
// hooks (languages, the player's keys, the zoom it keeps); without them a bare window (the
// display tests) has no panels and no store (SansPanneaux), its own commands, French messages
// and the default keys.
class FenetreJeu : public QWidget,
                   public DessinPlateau,
                   public SortieSon,
                   public EnvironnementFenetre {
    Q_OBJECT

public:
    // `sons` may be null (no sound at all); it and the services must outlive the window.
    explicit FenetreJeu(std::uint64_t graine, LecteurSons* sons = nullptr,
                        ServicesFenetre services = {}, QWidget* parent = nullptr);
    ~FenetreJeu() override;

    // The controller of the game the window shows.
    SessionJeu& session() { return session_; }
    Jeu& jeu() { return session_.jeu(); }
    const Jeu& jeu() const { return session_.jeu(); }
    // The skin as installed (×1); the view has it as the window shows it, at its zoom.
    const SkinInstalle& skin() const { return skinInstalle_; }
    LecteurSons* sons() const { return sons_; }

    // Takes a freshly installed skin: size, outline, icons, label places, animation interval,
    // sound files; then the whole window is drawn again from the game state.
    void AppliquerSkin(const SkinInstalle& skin);

    // The full repaint: skin, every cell, the next piece, the five displays, normal icons.
    void RedessinerTout();

    // Zoom (display/Zoom.h): the player's choice, 0 (automatic, for the window's screen) or a
    // factor 1..4, and the factor shown, never so large that the window would not fit within
    // its screen's available area. A new choice resizes and redraws everything at once; a
    // shown window keeps its centre and stays on its screen.
    int ChoixZoom() const { return choixZoom_; }
    int Zoom() const { return vue_.skin().zoom; }
    void DefinirChoixZoom(int choix);

    // The board view: what the window shows, the skin as shown, the displays and their fonts,
    // the counters' captions.
    VuePlateau& vue() { return vue_; }
    const VuePlateau& vue() const { return vue_; }

    // Title-bar icons.
    IconesTitre& icones() { return icones_; }
    const IconesTitre& icones() const { return icones_; }

    // What the title-bar icons do, shared with the menu's links and the command keys: open or
    // close the menu (a pause), hide the game (panic), close the window.
    void BasculerMenu();
    void Reduire();
    void Quitter();

    // Panic: hide behind a notification-area icon (or minimise where there is none).
    void PanicActiver(const QString& bulle = {});
    void PanicDesactiver();
    // The notification-area icon, its menu and texts.
    ZonePanique& panique() { return panique_; }
    const ZonePanique& panique() const { return panique_; }

    // The input filter. While blocked, keys, clicks and the wheel reach neither the game nor any
    // of the window's controls or dialogs: the shut-down and the session's save wait for the board
    // to settle with events handled, and nothing the player does then may start anything new.
    FiltreEntrees& entrees() { return entrees_; }
    const FiltreEntrees& entrees() const { return entrees_; }

    // Whether the window is being dragged with the mouse.
    bool enDeplacement() const { return deplacement_; }

    // The gamepads (may be null; it must outlive the window): started with the sound once the
    // first picture is on screen; their keys go where the keyboard's go.
    void DefinirManette(Manette* manette);

    // The window's own commands: Escape hides the game, F1 opens or closes the menu. Those of a
    // bare window; the shell gives back those it does not take itself.
    void Commande(int touche);

    // Playback of a recorded game in the window (display/RelectureFenetre.h): the game in
    // progress freezes where it stands (its session's clock and timers stop, nothing of it is
    // drawn, asked or recorded) and the board, counters and cues show the replayed game. Every
    // key goes to the playback: Escape ends it, Space pauses, 1, 2, 4, 8, + and - set the
    // speed. Its end (Escape, a panic, the window's close, another playback) shows the game in
    // progress again exactly as it stood, then `rappels.terminee` runs.
    void LancerRelecture(Enregistrement enregistrement, RappelsRelecture rappels);
    void TerminerRelecture();
    bool EnRelecture() const { return relecture_ != nullptr; }
    RelectureFenetre* relecture() const { return relecture_.get(); }

signals:
    // A cell or display changed on screen (tests count the small repaints).
    void zoneRedessinee(QRect zone);
    // The first picture is on screen: what start-up left for later may run (sent once, from
    // the event loop's next turn).
    void premiereImageMontree();

protected:
    // The ports the rules call through (see rules/Hote.h): the board, sound, waiting. The cells
    // are drawn by the view; the display ticks go to the session (the smileys' faces) and to
    // the shell (the menu's blinking).
    void DessinerCase(int x, int y) override { vue_.DessinerCase(x, y); }
    void JouerSon(Son son) override;
    void Delay(int ms) override;
    bool FenetreVisible() const override;
    bool FenetreActive() const override;
    void AvantEntree() override { session_.Rattraper(); }
    bool SupprRandom() const override { return vue_.skin().supprAleatoire; }
    void TickAnimation() override { session_.TimerAnimTimer(); }
    void TickClignotement() override;

    // The message text for the current state and language.
    QString TexteMessage(EtatMessage etat) const;

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // Nothing in the window shows where the keyboard focus is: a focus change repaints nothing.
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

    // A key pressed on a gamepad, sent as a key press to the focused control of the window (or
    // the window), so the key handler and every filter of the game take it as the keyboard's.
    // Nothing while the window is not the active window, as for the keyboard.
    void ToucheManette(int cleQt, bool repetition = false);

    // A key pressed anywhere in the window; returns whether the game took it.
    bool TraiterTouche(QKeyEvent* event);
    // The rules' code of a pressed key (the shell puts the player's own movement keys first).
    int CodeTouche(const QKeyEvent& event) const;

private:
    // The installed skin at the zoom of the choice: sizes, outline, places, then a full repaint.
    void AfficherSkin();
    // The available area of the window's screen (empty without a screen), and the largest
    // factor at which the window fits within it.
    QRect ZoneDisponible() const;
    int FacteurMaxEcran() const;

    CrochetsFenetre* crochets_ = nullptr; // declared before the session, which may ask it
    SansPanneaux sansPanneaux_;           // the panels and store of a bare window
    SessionJeu session_;
    LecteurSons* sons_ = nullptr;
    Manette* manette_ = nullptr;
    bool transparentHorsContour_ = false;
    bool deplacementParCompositeur_ = false; // Wayland: the compositor moves the window
    SkinInstalle skinInstalle_;              // as installed; the view has it as shown, at the zoom
    int choixZoom_ = 0;                      // ZoomAutomatique
    // The centre the window keeps through zoom changes, and where the last change put it: a
    // window still there has not been moved since.
    QPoint centreZoom_;
    std::optional<QPoint> positionZoom_;
    bool memoireARendre_ = false; // a zoom change freed pictures: see paintEvent
    // The counters' port of the session's rules: they keep the reference, and draw nothing
    // before the window is built.
    VuePlateau vue_;

    bool premiereImage_ = false;
    bool montree_ = false; // shown once: from then on, hidden means hidden by the player
    IconesTitre icones_;

    bool deplacement_ = false;
    QPoint origineDeplacement_; // press point relative to the window's top-left corner

    FiltreEntrees entrees_;
    ZonePanique panique_;

    // Last: a playback draws through the view and is destroyed before it.
    void ToucheRelecture(int cleQt);
    void RangerRelectures();
    std::unique_ptr<RelectureFenetre> relecture_;
    RappelsRelecture rappelsRelecture_;
    // Ended playbacks whose code was still on the stack (a wait of the replayed rules).
    std::vector<std::unique_ptr<RelectureFenetre>> relecturesFinies_;
};

} // namespace joyfall
