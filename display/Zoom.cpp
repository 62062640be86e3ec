// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Whole-factor zoom: the automatic choice, the keys, and scaling pictures, places and fonts.
#include "display/Zoom.h"

#include <algorithm>
#include <cstring>
#include <QBitmap>
#include <QFont>
#include <QHash>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QVariant>
#include <QVector>
#include <QWidget>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace joyfall {

// Turns the player's zoom choice into a whole factor the screen can hold, and enlarges the skin,
// pictures, fonts and cursors by it. FacteurZoom settles the factor, SkinZoome makes an enlarged
// copy of a design-size skin, and ZoomerEnfants goes through the window's controls. Each control
// keeps its design values in dynamic properties, so a second zoom starts from the design and not
// from the last enlargement. A saved choice is read as exactly one digit up to ZoomMax; any other
// text means automatic.
int ChoixZoomDepuisTexte(QStringView texte) {
    if (texte.size() != 1 || texte[0] < u'0' || texte[0] > QChar(u'0' + ZoomMax))
        return ZoomAutomatique;
    return texte[0].unicode() - u'0';
}

// Tries the next factor as long as both sides fit: a 300 by 400 window in a zone of 1920 by 1040
// fits at 2 (600 by 800) but not at 3, which needs a height of 1200. A window larger than the zone
// still gets ZoomMin. An empty zone means the screen is unknown, and CoteZoomeMax then limits each
// side.
int FacteurMaxZone(const QSize& tailleFenetre, const QSize& zone) {
    const qint64 largeur = std::max(tailleFenetre.width(), 1);
    const qint64 hauteur = std::max(tailleFenetre.height(), 1);
    const qint64 largeurMax = zone.isEmpty() ? CoteZoomeMax : zone.width();
    const qint64 hauteurMax = zone.isEmpty() ? CoteZoomeMax : zone.height();
    int facteur = ZoomMin;
    while (facteur < ZoomMax && (facteur + 1) * largeur <= largeurMax &&
           (facteur + 1) * hauteur <= hauteurMax)
        ++facteur;
    return facteur;
}

// Width only has to fit, but height must also leave a margin. In a zone 1000 high, a window of 400
// keeps factor 2 (80000 ≤ 85000), while one of 450 fits at 2 yet gives 90000 and goes down a step.
int ZoomAutomatiqueEcran(const QSize& tailleFenetre, const QSize& zone) {
    if (zone.isEmpty() || tailleFenetre.isEmpty()) return ZoomMin;
    int facteur = FacteurMaxZone(tailleFenetre, zone);
    // Whole numbers only: k·h ≤ 85 % of H  ⇔  100·k·h ≤ 85·H.
    while (facteur > ZoomMin && qint64(100) * facteur * tailleFenetre.height() >
                                    qint64(PourcentEcranZoomAuto) * zone.height())
        --facteur;
    return facteur;
}

int FacteurZoom(int choix, const QSize& tailleFenetre, const QSize& zone) {
    choix = ChoixZoomValide(choix);
    if (choix == ZoomAutomatique) return ZoomAutomatiqueEcran(tailleFenetre, zone);
    // A choice too large for the screen is lowered for display only; the caller's own value is
    // untouched and can apply again in a larger zone.
    return std::min(choix, FacteurMaxZone(tailleFenetre, zone));
}

ToucheZoom ToucheZoomDepuisQt(int cle, Qt::KeyboardModifiers mods) {
    // Shift is let through, because many layouts need it to type a plus.
    if (!(mods & Qt::ControlModifier) || (mods & (Qt::AltModifier | Qt::MetaModifier)))
        return ToucheZoom::Aucune;
    switch (cle) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        return ToucheZoom::Agrandir;
    case Qt::Key_Minus:
    case Qt::Key_Underscore: // Ctrl+Shift+Minus on layouts where Minus shifts to underscore
        return ToucheZoom::Reduire;
    case Qt::Key_0:
        return ToucheZoom::Automatique;
    default:
        return ToucheZoom::Aucune;
    }
}

// Steps from the factor on screen, not from the stored choice: in automatic mode showing 2,
// enlarging asks for a fixed 3 if the screen allows it. An empty result means the choice stays as
// it was, whereas reducing at the minimum still returns ZoomMin and so ends automatic mode.
std::optional<int> ChoixApresTouche(ToucheZoom touche, int facteurAffiche, int facteurMax) {
    switch (touche) {
    case ToucheZoom::Agrandir:
        // A factor the screen cannot hold is skipped, and so is every larger one.
        if (facteurAffiche + 1 > std::min(facteurMax, ZoomMax)) return std::nullopt;
        return facteurAffiche + 1;
    case ToucheZoom::Reduire:
        return std::max(facteurAffiche - 1, ZoomMin);
    case ToucheZoom::Automatique:
        return ZoomAutomatique;
    case ToucheZoom::Aucune:
        break;
    }
    return std::nullopt;
}

QImage AgrandirImage(const QImage& image, int facteur) {
    if (image.isNull() || facteur <= 1) return image;
    // The loops below copy whole 32-bit pixels, so any other depth is converted first.
    const QImage source =
        image.depth() == 32 ? image : image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int largeur = source.width();
    QImage grande(largeur * facteur, source.height() * facteur, source.format());
    if (grande.isNull()) return image; // out of memory: shown at ×1 rather than not at all
    const auto octetsLigne = std::size_t(grande.width()) * sizeof(quint32);
    for (int y = 0; y < source.height(); ++y) {
        const auto* de = reinterpret_cast<const quint32*>(source.constScanLine(y));
        auto* premiere = reinterpret_cast<quint32*>(grande.scanLine(y * facteur));
        // Only the first row of each block is built pixel by pixel; the others are copies of it.
        // At factor 3, source pixel (1, 2) fills columns 3 to 5 of row 6, and rows 7 and 8 repeat
        // that row.
        for (int x = 0; x < largeur; ++x) std::fill_n(premiere + x * facteur, facteur, de[x]);
        for (int k = 1; k < facteur; ++k)
            std::memcpy(grande.scanLine(y * facteur + k), premiere, octetsLigne);
    }
    return grande;
}

QRegion AgrandirRegion(const QRegion& region, int facteur) {
    if (facteur <= 1 || region.isEmpty()) return region;
    // Multiplying keeps the rectangles' order in bands, so they go in as they come.
    QVector<QRect> rects;
    rects.reserve(region.rectCount());
    for (const QRect& r : region)
        rects.append(
            QRect(r.x() * facteur, r.y() * facteur, r.width() * facteur, r.height() * facteur));
    QRegion grande;
    // setRects takes the list as it stands, so the rectangles must be sorted in bands and must not
    // overlap. Scaling start and width alike keeps neighbours touching: 0–10 and 10–15 become 0–20
    // and 20–30.
    grande.setRects(rects.constData(), int(rects.size()));
    return grande;
}

namespace {

QRect fois(const QRect& r, int k) {
    // Scales the width, not the right edge: QRect's right() is one less than left plus width, so a
    // width of 10 doubled through its edge would come out as 19.
    return QRect(r.x() * k, r.y() * k, r.width() * k, r.height() * k);
}

} // namespace

// Expects the skin at design size; passing an already enlarged one would multiply its measures
// twice.
SkinInstalle SkinZoome(const SkinInstalle& skin, int facteur) {
    if (facteur <= 1) return skin;
    const int k = facteur;
    // Whatever is not scaled below is carried over unchanged, the sprites included:
    // DessinerAgrandie enlarges those while painting.
    SkinInstalle z = skin;
    z.zoom = k;
    // Only the window area is ever shown: the sprites and icons are cut already.
    const QRect fenetre = QRect(QPoint(0, 0), skin.tailleFenetre).intersected(skin.bitmap.rect());
    // Cut before enlarging, since at factor 3 each pixel kept takes the room of nine.
    z.bitmap =
        AgrandirImage(fenetre == skin.bitmap.rect() ? skin.bitmap : skin.bitmap.copy(fenetre), k);
    z.tailleFenetre = skin.tailleFenetre * k;
    z.largeurCase = skin.largeurCase * k;
    z.hauteurCase = skin.hauteurCase * k;
    for (QRect* r : {&z.paintBoxJeu, &z.paintBoxSuivant, &z.paintBoxNiveau, &z.paintBoxSmileys,
                     &z.paintBoxScore, &z.paintBoxChrono, &z.paintBoxMessage, &z.panneaux})
        *r = fois(*r, k);
    z.labelNiveau = skin.labelNiveau * k;
    z.labelSmileys = skin.labelSmileys * k;
    z.largeurPanelLangue = skin.largeurPanelLangue * k;
    for (QRect& r : z.icones) r = fois(r, k);
    z.drapeaux.ecart *= k;
    z.drapeaux.marge *= k;
    for (int& g : z.drapeaux.gauches) g *= k;
    z.drapeaux.aideGauche *= k;
    z.drapeaux.aideLargeur *= k;
    z.gaucheEditRecord *= k;
    z.contourFenetre = AgrandirRegion(skin.contourFenetre, k);
    return z;
}

// ---------------------------------------------------------------------------------------------
// The window's children

namespace {

// What a control remembers of itself as designed, and of what the zoom last gave it.
constexpr const char* PixelsDessin = "joyfallZoomPixels";
constexpr const char* PixelsPoses = "joyfallZoomPixelsPoses";
constexpr const char* ImageDessin = "joyfallZoomImage";
constexpr const char* ImagePosee = "joyfallZoomImagePosee";
constexpr const char* CurseurDessin = "joyfallZoomCurseur";
constexpr const char* CurseurPose = "joyfallZoomCurseurPose";

// A size equal to the one last set here means the design size is the remembered one; any other
// size was set by someone else and becomes the new design. Designed at 12 and shown at 24, a font
// goes to 36 at factor 3; if it was changed to 14 meanwhile, it goes to 42.
void zoomerPolice(QWidget* w, int k) {
    if (!w->testAttribute(Qt::WA_SetFont)) return; // inherits its parent's
    QFont police = w->font();
    const int pixels = police.pixelSize();
    if (pixels <= 0) return;
    const QVariant poses = w->property(PixelsPoses);
    const int dessin =
        poses.isValid() && poses.toInt() == pixels ? w->property(PixelsDessin).toInt() : pixels;
    w->setProperty(PixelsDessin, dessin);
    w->setProperty(PixelsPoses, dessin * k);
    // Leaves the control alone when nothing changes, sparing it a font change.
    if (dessin * k == pixels) return;
    police.setPixelSize(dessin * k);
    w->setFont(police);
}

// Follows the same scheme as the fonts, with the pixmap's cache key telling whether the label
// still shows the picture set here.
void zoomerImage(QLabel* l, int k) {
    const QPixmap actuelle = l->pixmap();
    if (actuelle.isNull()) return;
    const QVariant posee = l->property(ImagePosee);
    const QPixmap dessin = posee.isValid() && posee.toLongLong() == actuelle.cacheKey()
                               ? l->property(ImageDessin).value<QPixmap>()
                               : actuelle;
    const QPixmap montree =
        k <= 1 ? dessin : QPixmap::fromImage(AgrandirImage(dessin.toImage(), k));
    l->setProperty(ImageDessin, QVariant::fromValue(dessin));
    l->setPixmap(montree);
    // Read back from the label after setting, because the next call compares against the key the
    // label itself returns.
    l->setProperty(ImagePosee, QVariant::fromValue(l->pixmap().cacheKey()));
    l->resize(montree.size()); // a picture label is the size of its picture
}

void zoomerCurseur(QWidget* w, int k) {
    if (!w->testAttribute(Qt::WA_SetCursor)) return;
    const QCursor actuel = w->cursor();
    // Standard shapes are drawn by the system at its own size, so only picture cursors are
    // enlarged.
    if (actuel.shape() != Qt::BitmapCursor) return;
    const QVariant pose = w->property(CurseurPose);
    const QCursor dessin = pose.isValid() && pose.toLongLong() == actuel.pixmap().cacheKey()
                               ? w->property(CurseurDessin).value<QCursor>()
                               : actuel;
    const QCursor montre = AgrandirCurseur(dessin, k);
    w->setProperty(CurseurDessin, QVariant::fromValue(dessin));
    w->setCursor(montre);
    w->setProperty(CurseurPose, QVariant::fromValue(w->cursor().pixmap().cacheKey()));
}

} // namespace

void DessinerAgrandie(QPainter& p, QPoint coin, const QImage& image, int facteur) {
    if (image.isNull()) return;
    if (facteur <= 1) {
        p.drawImage(coin, image);
        return;
    }
    // Each source pixel's square is whole: Qt's nearest-neighbour scaling at a whole factor.
    const bool lisse = p.testRenderHint(QPainter::SmoothPixmapTransform);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // The corner is in zoomed coordinates while the image is at design size. The caller's
    // smoothing hint is put back afterwards.
    p.drawImage(QRect(coin, image.size() * facteur), image, image.rect());
    p.setRenderHint(QPainter::SmoothPixmapTransform, lisse);
}

void RendreMemoireLiberee() {
#if defined(__GLIBC__)
    // glibc may hold on to freed memory; this hands it back to the system. With other C libraries
    // the function does nothing.
    malloc_trim(0);
#endif
}

QCursor AgrandirCurseur(const QCursor& curseur, int facteur) {
    if (facteur <= 1 || curseur.shape() != Qt::BitmapCursor || curseur.pixmap().isNull())
        return curseur;
    // The enlarged pictures of each cursor, made once: every link shares them.
    static QHash<qint64, QCursor> faits;
    // Multiplying by 8 leaves room for eight factors per picture. Factors of 1 and below have
    // already returned, so 2 to 9 give distinct keys.
    const qint64 cle = curseur.pixmap().cacheKey() * 8 + facteur;
    if (const auto it = faits.constFind(cle); it != faits.cend()) return *it;
    const QPixmap grande = QPixmap::fromImage(AgrandirImage(curseur.pixmap().toImage(), facteur));
    // The hot spot grows with the picture, or clicks would land beside the tip: (3, 1) becomes (6,
    // 2) at factor 2.
    const QPoint point = curseur.hotSpot() * facteur;
    const QCursor fait(grande, point.x(), point.y());
    faits.insert(cle, fait);
    return fait;
}

void ZoomerEnfants(QWidget* racine, int facteur) {
    if (!racine) return;
    const int k = std::max(facteur, 1);
    QList<QWidget*> controles = racine->findChildren<QWidget*>();
    // The root goes first, so children without a font of their own inherit its new size.
    controles.prepend(racine);
    for (QWidget* w : controles) {
        // Dialogs and menus the window opened are windows of their own.
        if (w != racine && w->window() != racine->window()) continue;
        zoomerPolice(w, k);
        if (auto* l = qobject_cast<QLabel*>(w)) zoomerImage(l, k);
        zoomerCurseur(w, k);
    }
}

// Takes the design font and records both sizes itself. With a plain setFont, a new design size
// that happened to equal the last enlarged one would be mistaken for it at the next zoom.
void DefinirPoliceZoomee(QWidget* controle, const QFont& police, int facteur) {
    const int k = std::max(facteur, 1);
    QFont montree = police;
    if (police.pixelSize() > 0) {
        montree.setPixelSize(police.pixelSize() * k);
        controle->setProperty(PixelsDessin, police.pixelSize());
        controle->setProperty(PixelsPoses, police.pixelSize() * k);
    }
    controle->setFont(montree);
}

QPoint PositionGardantCentre(QPoint centre, const QSize& taille, const QRect& ecran) {
    int gauche = centre.x() - taille.width() / 2;
    int haut = centre.y() - taille.height() / 2;
    if (ecran.isEmpty()) return {gauche, haut};
    // The right and bottom limits come before the left and top ones, so a window larger than the
    // screen keeps its top left corner in view. On a screen 1000 wide starting at 0, a window 400
    // wide centred on 900 would start at 700 and is pulled back to 600.
    gauche = std::min(gauche, ecran.left() + ecran.width() - taille.width());
    haut = std::min(haut, ecran.top() + ecran.height() - taille.height());
    gauche = std::max(gauche, ecran.left());
    haut = std::max(haut, ecran.top());
    return {gauche, haut};
}

} // namespace joyfall
