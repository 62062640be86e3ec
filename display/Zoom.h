// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Showing the game at a whole factor: the automatic choice, the zoom keys, and the skin, the
// window's children, their fonts, pictures and hand cursor scaled by nearest neighbour.
#pragma once

#include "skin/SkinInstalle.h"

#include <QCursor>
#include <QImage>
#include <qnamespace.h>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QSize>

class QWidget;

namespace joyfall {

// The player's choice: 0 lets the game choose for the screen, 1..4 is the factor itself.
inline constexpr int ZoomAutomatique = 0;
inline constexpr int ZoomMin = 1;
inline constexpr int ZoomMax = 4;
// The automatic factor keeps the window's height within this part of the screen's height.
inline constexpr int PourcentEcranZoomAuto = 60;

// A stored choice as the game takes it: 0..4 as it is, anything else automatic.
constexpr int ChoixZoomValide(int stocke) {
    return stocke >= ZoomAutomatique && stocke <= ZoomMax ? stocke : ZoomAutomatique;
}

// The largest factor at which a window `hauteurFenetre` high stays within 60 % of a screen area
// `hauteurEcran` high (both in the desktop's own pixels); at least 1, at most ZoomMax.
int ZoomAutomatiqueEcran(int hauteurFenetre, int hauteurEcran);

// The largest window side the zoom makes (a larger skin window is shown at a smaller factor).
inline constexpr int CoteZoomeMax = 8192;

// The factor shown for a choice: the choice itself, or the automatic one for that screen; never
// so large that a side of the window would pass CoteZoomeMax.
int FacteurZoom(int choix, const QSize& tailleFenetre, int hauteurEcran);

// What a key does to the zoom: Ctrl with Plus, = (Plus without Shift on many layouts) or the
// keypad's +, Ctrl with Minus or the keypad's −, Ctrl with 0. Shift may be held too; Alt and
// Meta may not.
enum class ToucheZoom { Aucune, Agrandir, Reduire, Automatique };
ToucheZoom ToucheZoomDepuisQt(int cle, Qt::KeyboardModifiers modificateurs);

// The choice after a zoom key, from the factor shown now.
int ChoixApresTouche(ToucheZoom touche, int facteurAffiche);

// Each pixel of `image` as a square of `facteur` × `facteur` pixels (32-bit formats keep their
// format; others become ARGB32 premultiplied). Never blended.
QImage AgrandirImage(const QImage& image, int facteur);

// Every rectangle of the region multiplied.
QRegion AgrandirRegion(const QRegion& region, int facteur);

// The installed skin as the window shows it at `facteur`: every place and size multiplied,
// every picture enlarged pixel by pixel, the outline too. Colours, sounds, links and the
// animation stay.
SkinInstalle SkinZoome(const SkinInstalle& skin, int facteur);

// The window's own children (not the windows it opens) at `facteur`: fonts set on a control
// take their designed pixel size times the factor, a picture label its picture enlarged (and
// the label its size), a control's picture cursor (the hand) its picture enlarged with its hot
// spot. Each control remembers its designed font, picture and cursor, so the factor may change
// any number of times; a font, picture or cursor set by the program since the last call is
// taken as the new designed one.
void ZoomerEnfants(QWidget* racine, int facteur);

// Sets a control's font as designed (at ×1) and shows it at `facteur`.
void DefinirPoliceZoomee(QWidget* controle, const QFont& police, int facteur);

// A picture cursor enlarged, its hot spot with it; other cursors as they are.
QCursor AgrandirCurseur(const QCursor& curseur, int facteur);

// Where a window that was at `avant` goes when it takes `taille`: the same centre, then moved
// inside `ecran` as far as it fits (its top-left corner first when it is larger).
QPoint PositionGardantCentre(const QRect& avant, const QSize& taille, const QRect& ecran);

} // namespace joyfall
