// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's skin at the zoom of the player's choice: size, outline, places, sounds and cues.
#include "display/FenetreJeu.h"
#include "display/Zoom.h"

#include <QScreen>

namespace joyfall {

void FenetreJeu::AppliquerSkin(const SkinInstalle& skin) {
    skinInstalle_ = skin;
    session_.DefinirAnimation(skin.intervalleAnim, skin.animAleatoire);
    if (sons_) {
        // The skin lists its sounds in its own order; the player wants them by cue.
        static constexpr std::array<int, NombreSons> parCue = {
            SonClick, SonPauseStart,   SonPauseEnd,          SonFailed,
            SonSuppr, SonSupprSmilies, SonSupprMultiSmilies, SonRecord};
        LecteurSons::CheminsSons chemins;
        for (std::size_t i = 0; i < NombreSons; ++i) chemins[i] = skin.cheminsSons[parCue[i]];
        sons_->definirFichiersSkin(chemins);
    }
    AfficherSkin();
}

void FenetreJeu::DefinirChoixZoom(int choix) {
    choixZoom_ = ChoixZoomValide(choix);
    if (skinInstalle_.tailleFenetre.isEmpty()) return; // shown with the first skin
    const QRect avant = geometry();
    const int facteur = vue_.skin().zoom;
    AfficherSkin();
    if (montree_ && vue_.skin().zoom != facteur) {
        const QScreen* ecran = screen();
        move(PositionGardantCentre(avant, size(), ecran ? ecran->availableGeometry() : QRect()));
    }
}

void FenetreJeu::AfficherSkin() {
    const QScreen* ecran = screen();
    const int hauteurEcran = ecran ? ecran->availableGeometry().height() : 0;
    // The view takes the skin as shown, and places the counters' captions with it.
    vue_.DefinirSkin(SkinZoome(skinInstalle_,
                               FacteurZoom(choixZoom_, skinInstalle_.tailleFenetre, hauteurEcran)));
    const SkinInstalle& skin = vue_.skin();
    setFixedSize(skin.tailleFenetre);
    // On X11 the mask cuts the window; on Wayland it only sets the input region (the outside is
    // painted transparent besides), so a click outside the outline still reaches what lies below.
    if (skin.contourFenetre.isEmpty())
        setMask(QRegion(-2, -2, 1, 1)); // nothing of the window is inside
    else if (skin.contourFenetre.xored(QRegion(rect())).isEmpty())
        clearMask();
    else
        setMask(skin.contourFenetre);
    icones_.Placer(skin);
    ZoomerEnfants(this, skin.zoom); // fonts, flags and the hand cursor of every control
    FormPaint();
}

} // namespace joyfall
