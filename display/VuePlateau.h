// The board view: the game's picture composed from the grid, the counters and the shown skin.
#pragma once

#include "rules/EtatJeu.h"
#include "rules/Hote.h"
#include "skin/SkinInstalle.h"

#include <array>
#include <cstdint>
#include <functional>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <QString>

class QLabel;
class QWidget;

namespace joyfall {

// The five displays drawn as text in their boxes.
enum Affichage {
    AffichageNiveau,
    AffichageSmileys,
    AffichageScore,
    AffichageChrono,
    AffichageMessage,
    NombreAffichages
};

// What the view asks of the window it is drawn in.
struct RappelsVue {
    // Whether changed areas wait to be published together (the rules' timers are firing).
    std::function<bool()> regrouper;
    // An area of the picture was drawn again; `regroupee` when it waits for PublierZones.
    std::function<void(const QRect& zone, bool regroupee)> zoneChangee;
    // The areas gathered while regrouping, to be shown now.
    std::function<void(const QRegion& zones)> publier;
    // The message text for a state, in the current language.
    std::function<QString(EtatMessage etat)> texteMessage;
};

// Not a widget: it keeps its own picture of the whole window, and the window copies it to the
// screen. Each cell and display is composed from the game state at the moment it is drawn.
class VuePlateau : public AffichageCompteurs {
public:
    // `etat` is read at each drawing and must outlive the view. `transparentHorsContour`: the
    // outside of the skin's outline is cleared instead of showing the bitmap.
    VuePlateau(const EtatJeu& etat, RappelsVue rappels, bool transparentHorsContour);

    // The skin as shown (at the zoom), and the captions' places and colour with it. Nothing is
    // drawn until the next full composition.
    void DefinirSkin(SkinInstalle skin);
    const SkinInstalle& skin() const { return skin_; }

    // The whole picture again: the skin, every cell, the next piece and the five displays.
    // `tailleSansSkin` is the picture's size while no skin gives one.
    void ComposerTout(const QSize& tailleSansSkin);

    // The rules stored a code into cell (x, y) (row 50 for the preview): that cell again.
    void DessinerCase(int x, int y);
    // The counters and the message box, each from the current state.
    void AfficherNiveau() override;
    void AfficherSmileys() override;
    void AfficherScore() override;
    void AfficherChrono() override;
    void AfficherMessage() override;

    // Shows the areas gathered while regrouping, all at once.
    void PublierZones();

    // The composed picture (what the screen shows, without child widgets).
    const QImage& ecran() const { return ecran_; }
    // The font a display's text was last drawn with (its designed font, smaller when the text
    // was too wide for its box).
    QFont PoliceAffichee(Affichage affichage) const { return polices_[affichage]; }

    // The two counters' captions, children of `fenetre` (made once), and their texts.
    void CreerLegendes(QWidget* fenetre);
    void DefinirLegendes(const QString& niveau, const QString& smileys);
    QLabel* labelNiveau() const { return labelNiveau_; }
    QLabel* labelSmileys() const { return labelSmileys_; }

    // Text of the clock for a number of seconds (00:00, 01:05, 1:00:05, 100:00:00).
    static QString TexteChrono(std::int64_t secondes);
    // The message of a state in French, the game's first language: a window without a language
    // speaks it.
    static QString TexteMessageFrancais(EtatMessage etat);

private:
    void DessinerCompteur(Affichage affichage, const QRect& boite, const QString& texte,
                          const QFont& police, const QColor& couleur);
    bool ComposerCaseDirectement(const QPoint& coin, const QRect& visible, const QImage* sprite);
    void ExposerZone(const QRect& zone);

    const EtatJeu& etat_;
    RappelsVue rappels_;
    bool transparentHorsContour_;
    SkinInstalle skin_;
    QImage ecran_;
    // While the rules' timers fire, changed areas are gathered here and shown together when
    // they are done, in the same turn of the event loop.
    QRegion zonesEnAttente_;
    std::array<QFont, NombreAffichages> polices_;
    QLabel* labelNiveau_ = nullptr;
    QLabel* labelSmileys_ = nullptr;
};

} // namespace joyfall
