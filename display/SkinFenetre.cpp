// The window's skin at the zoom of the player's choice: size, outline, places, sounds and cues.
#include "display/FenetreJeu.h"
#include "display/Zoom.h"

#include <QLabel>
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
    const int facteur = skin_.zoom;
    AfficherSkin();
    if (montree_ && skin_.zoom != facteur) {
        const QScreen* ecran = screen();
        move(PositionGardantCentre(avant, size(), ecran ? ecran->availableGeometry() : QRect()));
    }
}

void FenetreJeu::AfficherSkin() {
    const QScreen* ecran = screen();
    const int hauteurEcran = ecran ? ecran->availableGeometry().height() : 0;
    skin_ = SkinZoome(skinInstalle_,
                      FacteurZoom(choixZoom_, skinInstalle_.tailleFenetre, hauteurEcran));
    setFixedSize(skin_.tailleFenetre);
    if (!transparentHorsContour_) {
        if (skin_.contourFenetre.isEmpty())
            setMask(QRegion(-2, -2, 1, 1)); // nothing of the window is inside
        else if (skin_.contourFenetre.xored(QRegion(rect())).isEmpty())
            clearMask();
        else
            setMask(skin_.contourFenetre);
    }
    labelNiveau_->move(skin_.labelNiveau);
    labelSmileys_->move(skin_.labelSmileys);
    for (QLabel* l : {labelNiveau_, labelSmileys_}) {
        l->setFixedSize(QSize(40, 10) * skin_.zoom);
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, skin_.couleursTexte[5]);
        l->setPalette(pal);
    }
    icones_.Placer(skin_);
    ZoomerEnfants(this, skin_.zoom); // fonts, flags and the hand cursor of every control
    FormPaint();
}

} // namespace joyfall
