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

QRect FenetreJeu::ZoneDisponible() const {
    const QScreen* ecran = screen();
    return ecran ? ecran->availableGeometry() : QRect();
}

int FenetreJeu::FacteurMaxEcran() const {
    return FacteurMaxZone(skinInstalle_.tailleFenetre, ZoneDisponible().size());
}

void FenetreJeu::DefinirChoixZoom(int choix) {
    choixZoom_ = ChoixZoomValide(choix);
    if (skinInstalle_.tailleFenetre.isEmpty()) return; // shown with the first skin
    const QRect avant = geometry();
    const int facteur = vue_.skin().zoom;
    AfficherSkin();
    if (vue_.skin().zoom == facteur) return;
    memoireARendre_ = true; // once painted at the new size (paintEvent)
    if (!montree_) return;
    // The centre the player left the window at, not the one a push back onto the screen gave
    // it: zooming in near an edge and out again puts the window back where it was.
    if (!positionZoom_ || *positionZoom_ != avant.topLeft()) centreZoom_ = CentreFenetre(avant);
    const QPoint position = PositionGardantCentre(centreZoom_, size(), ZoneDisponible());
    move(position);
    positionZoom_ = position;
}

void FenetreJeu::AfficherSkin() {
    // The view lets the enlarged picture of the factor shown so far go before the new one is
    // made (the panels let theirs go when the shell hands them the new skin).
    vue_.DefinirSkin(skinInstalle_);
    vue_.DefinirSkin(SkinZoome(skinInstalle_, FacteurZoom(choixZoom_, skinInstalle_.tailleFenetre,
                                                          ZoneDisponible().size())));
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
    if (relecture_) relecture_->PlacerBandeau();
    RedessinerTout();
}

} // namespace joyfall
