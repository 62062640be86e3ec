// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The board view: paints the game window on demand from the grid, the counters and the shown skin.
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
#include <vector>

class QLabel;
class QPainter;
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

// Not a widget: it paints the window's picture on demand. Each cell and display shows what the
// game state held when it was last drawn (the codes and texts are kept, not a picture): the
// window's own backing store is the only copy of the composed pixels.
class VuePlateau : public AffichageCompteurs {
public:
    // `etat` is read at each drawing and must outlive the view. `transparentHorsContour`: the
    // outside of the skin's outline is cleared instead of showing the bitmap.
    VuePlateau(const EtatJeu& etat, RappelsVue rappels, bool transparentHorsContour);

    // The game shown: a replay shows its own game in the window, then the game in progress
    // again. Nothing is drawn until the next full composition.
    void DefinirEtat(const EtatJeu& etat) { etat_ = &etat; }
    const EtatJeu& etat() const { return *etat_; }

    // The skin as shown (at the zoom), and the captions' places and colour with it. Nothing is
    // drawn until the next full composition.
    void DefinirSkin(SkinInstalle skin);
    const SkinInstalle& skin() const { return skin_; }

    // The whole picture again: the skin, every cell, the next piece and the five displays.
    // `tailleSansSkin` is the picture's size while no skin gives one. Nothing shows before the
    // first one.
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

    // Paints the part of the picture inside `zone` (what the screen shows, without child
    // widgets); the painter's state is left as it was.
    void Peindre(QPainter& p, const QRegion& zone) const;
    // The whole picture, painted into a new image (null before the first full composition).
    QImage ecran() const;
    // The font a display's text was last drawn with (its designed font, smaller when the text
    // was too wide for its box).
    QFont PoliceAffichee(Affichage affichage) const { return compteurs_[affichage].police; }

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
    // What a display shows, as drawn last.
    struct Compteur {
        QRect boite;
        QString texte;
        QFont police;
        QColor couleur;
        QPoint origine; // the text's baseline start
        std::uint64_t ordre = 0;
    };
    // What each cell was last drawn with, and when: a later drawing covers an earlier one
    // where they overlap (the message box lies over the clock's), as on a composed picture.
    struct CaseAffichee {
        CodeCase code = 0;
        std::uint64_t ordre = 0; // 0: not drawn since the full composition, the skin alone
    };
    void DessinerCompteur(Affichage affichage, const QRect& boite, const QString& texte,
                          const QFont& police, const QColor& couleur);
    // Where a cell is drawn and the part of it the skin shows (empty for a border cell).
    QRect CelluleVisible(int x, int y, QPoint* coin = nullptr) const;
    // What a cell shows, or null for a place that holds none.
    CaseAffichee* CaseAffichage(int x, int y);
    void PeindreFond(QPainter& p, const QRect& zone) const;
    // Something drawn since the full composition: a cell, or a display.
    struct Element {
        std::uint64_t ordre;
        int x, y;
        CodeCase code;
        const Compteur* c; // null for a cell
    };
    void AjouterCase(std::vector<Element>& elements, const QRect& r, int x, int y,
                     const CaseAffichee& a) const;
    void PeindreCase(QPainter& p, const QRect& r, int x, int y, CodeCase code) const;
    void PeindreCompteur(QPainter& p, const QRect& r, const Compteur& c) const;
    void ExposerZone(const QRect& zone);

    const EtatJeu* etat_;
    RappelsVue rappels_;
    bool transparentHorsContour_;
    SkinInstalle skin_;
    // The picture's size since the first full composition (invalid before).
    QSize taille_;
    std::array<CaseAffichee, Grille::Colonnes * Grille::Lignes> casesGrille_{};
    std::array<CaseAffichee, 2> casesApercu_{};
    std::uint64_t ordre_ = 0;
    std::array<Compteur, NombreAffichages> compteurs_;
    // While the rules' timers fire, changed areas are gathered here and shown together when
    // they are done, in the same turn of the event loop.
    QRegion zonesEnAttente_;
    QLabel* labelNiveau_ = nullptr;
    QLabel* labelSmileys_ = nullptr;
};

} // namespace joyfall
