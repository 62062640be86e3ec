// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The floors of the process benchmarks: the bare window of the game's size that also draws one
// text in the game's fonts (the text stack every text costs), and, with "--son", that plays the
// game's opening cue through the game's own sound player and starts the gamepads as the game
// does once it is on screen (what SDL2 and its audio and input libraries cost). What the game
// adds beyond this is its own. "--manette-virtuelle" also attaches one of SDL's virtual game
// controllers, left at rest: what a connected pad costs the gamepad thread while nobody plays.
#include "assets/polices/Polices.h"
#include "assets/Ressources.h"
#include "display/manette/Manette.h"
#include "display/son/ChargeurSdl.h"
#include "display/son/LecteurSons.h"
#include "display/TracePremiereImage.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPaintEvent>
#include <QTimer>
#include <QWidget>
#include <SDL.h>

namespace {

class FenetrePlancher : public QWidget {
public:
    FenetrePlancher(joyfall::LecteurSons* sons, joyfall::Manette* manette)
        : QWidget(nullptr, Qt::FramelessWindowHint | Qt::Window), sons_(sons), manette_(manette) {
        setWindowTitle(QStringLiteral("Plancher"));
        setFixedSize(178, 438);
        // One caption, as the game's level counter: 9-px "Arial".
        auto* texte = new QLabel(QStringLiteral("Niveau"), this);
        texte->setFont(joyfall::policeArial(9));
        texte->setGeometry(60, 20, 40, 10);
    }

protected:
    void paintEvent(QPaintEvent* e) override {
        {
            QPainter p(this);
            p.fillRect(e->rect(), Qt::black);
        }
        joyfall::TracerPremiereImage();
        if (premiere_) return;
        premiere_ = true;
        // As the game: SDL loads in the background once the window is on screen.
        if (sons_) {
            sons_->demarrer();
            sons_->jouer(joyfall::Son::LetsGo);
        }
        if (manette_) manette_->demarrer();
        if (joyfall::policesDemarrageSeules()) joyfall::chargerPolicesSysteme();
    }

private:
    joyfall::LecteurSons* sons_;
    joyfall::Manette* manette_;
    bool premiere_ = false;
};

// One virtual game controller, through the copy of SDL the gamepads use. False when SDL or the
// gamepads are not there.
bool attacherManetteVirtuelle(joyfall::Manette& manette) {
    if (!manette.attendrePret()) return false;
    int (*attacher)(const SDL_VirtualJoystickDesc*) = nullptr;
    void* sdl = joyfall::ModuleSdl();
    if (!sdl || !joyfall::LierSdl(sdl, "SDL_JoystickAttachVirtualEx", attacher)) return false;
    SDL_VirtualJoystickDesc d{};
    d.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    d.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    d.naxes = SDL_CONTROLLER_AXIS_MAX;
    d.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    d.name = "Manette virtuelle";
    return attacher(&d) >= 0;
}

} // namespace

int main(int argc, char** argv) {
    const bool virtuelle = argc > 1 && std::strcmp(argv[1], "--manette-virtuelle") == 0;
    const bool son = virtuelle || (argc > 1 && std::strcmp(argv[1], "--son") == 0);
    joyfall::preparerPolicesDemarrage();
    QApplication app(argc, argv);
    joyfall::initialiserRessources();
    std::unique_ptr<joyfall::LecteurSons> sons;
    std::unique_ptr<joyfall::Manette> manette;
    if (son) {
        sons = std::make_unique<joyfall::LecteurSons>(joyfall::lireSonsIntegres());
        manette = std::make_unique<joyfall::Manette>();
    }
    FenetrePlancher fenetre(sons.get(), manette.get());
    fenetre.show();
    if (virtuelle)
        QTimer::singleShot(200, &fenetre, [&manette] {
            if (!attacherManetteVirtuelle(*manette))
                std::fprintf(stderr, "fenetre_plancher: no virtual controller\n");
        });
    return app.exec();
}
