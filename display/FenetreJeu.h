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

// The window holds the game and is its host. The shell gives it, at construction, its menu and
// record panels, its settings store and a few hooks (languages, the player's keys, the zoom it
// keeps); the defaults here are what a bare window does without them (the display tests).
class FenetreJeu : public QWidget,
                   public DessinPlateau,
                   public AffichageCompteurs,
                   public SortieSon,
                   public Panneaux,
                   public StockagePartie,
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
    void FormPaint();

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

    // Handlers shared by the icons, the menu links and the command keys.
    void PaintBoxIconMenuClick();
    void PaintBoxIconReduceClick();
    void PaintBoxIconQuitClick();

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

    // The window's own commands: Escape hides the game, F1 opens or closes the menu.
    void Commande(int touche) override;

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

protected:
    // The ports the rules call through (see rules/Hote.h): the board, displays, sound, waiting.
    // The board and the displays are the view's.
    void DessinerCase(int x, int y) override;
    void AfficherNiveau() override;
    void AfficherSmileys() override;
    void AfficherScore() override;
    void AfficherChrono() override;
    void AfficherMessage() override;
    void JouerSon(Son son) override;
    void Delay(int ms) override;
    bool FenetreVisible() const override;
    bool FenetreActive() const override;
    void AvantEntree() override { session_.Rattraper(); }
    bool SupprRandom() const override { return vue_.skin().supprAleatoire; }
    void TickAnimation() override { session_.TimerAnimTimer(); }
    void TickClignotement() override;
    // What the shell provides; a bare window has no panels and no store.
    bool MenuVisible() const override { return false; }
    bool SaisieRecordVisible() const override { return false; }
    void OuvrirSaisieRecord() override {}
    std::int64_t ScoreRecordAffiche() const override { return 0; }
    void AfficherMenu() override {}
    void MasquerMenu() override {}
    std::string LireSauvegarde() override { return {}; }
    void EcrireSauvegarde(const std::string&) override {}
    void EffacerSauvegarde() override {}
    void SauvegardeEndommagee() override {}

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

    // Dragging: a press, move and release on any surface that drags the window.
    void FormMouseDown(QPoint global);
    void FormMouseMove(QPoint global, Qt::MouseButtons boutons);
    void FormMouseUp();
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
