// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Showing the game at a whole factor: the automatic choice, the zoom keys, and the skin, the
// window's children, their fonts, pictures and hand cursor scaled by nearest neighbour.
#pragma once

#include "skin/SkinInstalle.h"

#include <optional>
#include <QCursor>
#include <QImage>
#include <qnamespace.h>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <QStringView>

class QPainter;
class QWidget;

namespace joyfall {

// The player's choice: 0 lets the game choose for the screen, 1..4 is the factor itself.
inline constexpr int ZoomAutomatique = 0;
inline constexpr int ZoomMin = 1;
inline constexpr int ZoomMax = 4;
// The automatic factor keeps the window's height within this part of the screen's height.
inline constexpr int PourcentEcranZoomAuto = 85;

// A choice as the game takes it: 0..4 as it is, anything else automatic.
constexpr int ChoixZoomValide(int stocke) {
    return stocke >= ZoomAutomatique && stocke <= ZoomMax ? stocke : ZoomAutomatique;
}
// A stored choice: exactly one of the digits 0 to 4; anything else ("+3", "03", " 4" in
// quotes, "2.0") is automatic.
int ChoixZoomDepuisTexte(QStringView texte);

// The largest window side the zoom makes where the screen is not known.
inline constexpr int CoteZoomeMax = 8192;

// The largest factor at which a window `tailleFenetre` large (at ×1) fits whole within `zone`,
// the screen's available area (both in the desktop's own pixels); 1 when even ×1 does not fit.
// An empty zone (no screen known) allows what keeps each side within CoteZoomeMax.
int FacteurMaxZone(const QSize& tailleFenetre, const QSize& zone);

// The automatic factor: the largest whose window stays within 85 % of the zone's height and
// fits whole within it; at least 1, at most ZoomMax.
int ZoomAutomatiqueEcran(const QSize& tailleFenetre, const QSize& zone);

// The factor shown for a choice: the choice itself, or the automatic one, but never so large
// that the window would not fit within the zone (a factor too large for the screen is shown at
// the largest that fits; the choice itself is kept for a larger screen).
int FacteurZoom(int choix, const QSize& tailleFenetre, const QSize& zone);

// What a key does to the zoom: Ctrl with Plus, = (Plus without Shift on many layouts) or the
// keypad's +, Ctrl with Minus or the keypad's −, Ctrl with 0. Shift may be held too; Alt and
// Meta may not.
enum class ToucheZoom { Aucune, Agrandir, Reduire, Automatique };
ToucheZoom ToucheZoomDepuisQt(int cle, Qt::KeyboardModifiers modificateurs);

// The choice after a zoom key, from the factor shown now and the largest the screen allows;
// nothing when the key changes nothing (zooming in past what the screen allows).
std::optional<int> ChoixApresTouche(ToucheZoom touche, int facteurAffiche, int facteurMax);

// Each pixel of `image` as a square of `facteur` × `facteur` pixels (32-bit formats keep their
// format; others become ARGB32 premultiplied). Never blended.
QImage AgrandirImage(const QImage& image, int facteur);

// Every rectangle of the region multiplied.
QRegion AgrandirRegion(const QRegion& region, int facteur);

// The installed skin as the window shows it at `facteur`: every place and size multiplied, the
// outline too, and the window's area of the bitmap enlarged pixel by pixel (a picture the size
// of the window: what its background needs). The sprites and icon images stay as installed and
// are drawn enlarged (DessinerAgrandie): enlarged once, they would cost the square of the factor
// for pictures mostly not on screen. Colours, sounds, links and the animation stay.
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

// Draws `image` at `coin` with each pixel as a square of `facteur` × `facteur`, never blended.
void DessinerAgrandie(QPainter& p, QPoint coin, const QImage& image, int facteur);

// Gives the memory freed since (a previous factor's pictures) back to the system. The C library
// keeps freed blocks below its mapping threshold, a threshold that rises with each large block
// freed: without this, the pictures of the largest factor shown would stay resident for good.
void RendreMemoireLiberee();

// A picture cursor enlarged, its hot spot with it; other cursors as they are.
QCursor AgrandirCurseur(const QCursor& curseur, int facteur);

// The centre of a window, as PositionGardantCentre counts it.
inline QPoint CentreFenetre(const QRect& fenetre) {
    return fenetre.topLeft() + QPoint(fenetre.width() / 2, fenetre.height() / 2);
}

// Where a window of `taille` centred on `centre` goes: moved inside `ecran` as far as it fits
// (its top-left corner first when it is larger). Without a move inside the screen, a window
// that takes another size and then its first one comes back to the very same place.
QPoint PositionGardantCentre(QPoint centre, const QSize& taille, const QRect& ecran);

} // namespace joyfall
