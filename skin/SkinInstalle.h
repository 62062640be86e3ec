// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The installed skin: a plain value holding everything the window applies from a skin.
#pragma once

#include "skin/DescriptionSkin.h"

#include <array>
#include <optional>
#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <QString>

namespace joyfall {

inline constexpr int ColonnesSprites = 3; // one per colour
inline constexpr int LignesSprites = 23;

// Place of a sprite in the sprite block: colour 1..3 and row 0..22.
struct PlaceSprite {
    int couleur = 0;
    int ligne = 0;
    bool operator==(const PlaceSprite&) const = default;
};

// Sprite drawn for a cell code, in the board or (apercu) in the next-piece box; none for codes
// that show only the background (empty, wall, anything unknown; in the next-piece box also the
// clearing frames and smiley faces 5..9).
std::optional<PlaceSprite> placeSpritePourCode(int code, bool apercu = false);

// The flags of the language panel: one per language of the game (shell/textes/Langues.h).
inline constexpr int NombreDrapeaux = 7;

// Where the language flags and the help text stand in the language panel.
struct DispositionDrapeaux {
    int ecart = 0;                             // EcartDrapeaux
    int marge = 0;                             // MargeDrapeaux
    std::array<int, NombreDrapeaux> gauches{}; // left of Langue1..7 and of their grey twins
    int aideGauche = 0;                        // LabelAide1 left
    int aideLargeur = 0;                       // LabelAide1 width
    bool operator==(const DispositionDrapeaux&) const = default;
};

// Spreads seven flags of width `largeurDrapeau` over a panel `largeurPanneau` wide. The gap may
// come out negative on a narrow panel: the flags then overlap.
DispositionDrapeaux calculerDrapeaux(int largeurPanneau, int largeurDrapeau);

// Left of a control `largeurControle` wide centred in a panel (truncated toward zero).
inline int gaucheCentree(int largeurPanneau, int largeurControle) {
    return (largeurPanneau - largeurControle) / 2;
}

// Design sizes of window controls the layout depends on.
struct ControlesFenetre {
    int largeurDrapeau = 18;     // flag pictures Langue1..7
    int largeurEditRecord = 112; // EditRecordNom
};

struct SkinInstalle {
    QImage bitmap;       // the window background, RGB32: the skin bitmap's top-left W x H (at most)
    QSize tailleFenetre; // Form/Width x Form/Height

    int largeurCase = 0;   // LargeurCase
    int hauteurCase = 0;   // HauteurCase
    QRect paintBoxJeu;     // 8 x 18 cells; PanelMenu and PanelSaisieRecord cover it too
    QRect paintBoxSuivant; // 2 x 1 cells
    QRect paintBoxNiveau, paintBoxSmileys, paintBoxScore, paintBoxChrono, paintBoxMessage;
    QPoint labelNiveau, labelSmileys;
    QRect panneaux;             // PanelMenu and PanelSaisieRecord
    int largeurPanelLangue = 0; // PanelLangue: left 0 in PanelMenu, the board's width

    std::array<QImage, ColonnesSprites * LignesSprites> spritesCases; // see sprite()

    std::array<QRect, 3> icones;        // menu, reduce, quit icons (index IconeTitre)
    std::array<QImage, 9> imagesIcones; // menu normal/hover/click, reduce.., quit..

    std::array<QColor, 9> couleursTexte; // TextColor1..9
    std::array<QString, 8> cheminsSons;  // full paths by SonSkin; empty = built-in sound
    LienCredit lienDesign, lienSmilies;
    bool animAleatoire = true;
    int intervalleAnim = 100; // TimerAnim interval in ms; 0 = the animation does not run
    bool supprAleatoire = true;

    DispositionDrapeaux drapeaux;
    int gaucheEditRecord = 0; // EditRecordNom left in PanelSaisieRecord

    QRegion contourFenetre; // ContourFenetre

    // The factor this value is shown at: 1 as installed; the window's zoom multiplies every
    // place and size above and enlarges the bitmap, while the sprites and icon images stay as
    // cut and are drawn enlarged (display/Zoom.h).
    int zoom = 1;

    // Sprite of colour 1..3 and row 0..22.
    const QImage& sprite(int couleur, int ligne) const {
        return spritesCases[(couleur - 1) * LignesSprites + ligne];
    }
    // Sprite shown for a cell code, or nullptr when the cell shows only the background.
    const QImage* spritePourCode(int code, bool apercu = false) const;

    bool operator==(const SkinInstalle&) const = default;
};

// Cuts and places everything from a decoded RGB32 bitmap and its description. Out-of-range
// numbers are clamped to LimitesSkin; sound paths are taken relative to `dossierSkin`.
SkinInstalle construireSkinInstalle(const QImage& bitmap, const DescriptionSkin& description,
                                    const QString& dossierSkin,
                                    const ControlesFenetre& controles = {});

} // namespace joyfall
