// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The board view: composes the skin, the cells and the displays into the window's picture.
#include "display/VuePlateau.h"

#include "assets/polices/Polices.h"
#include "display/Zoom.h"

#include <algorithm>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QWidget>
#include <utility>
#include <vector>

namespace joyfall {

namespace {

// Keeps a record of what each cell and display last showed, and rebuilds any part of the window's
// picture from those records. Drawing calls paint nothing themselves: they store a code or a text
// with a rising rank, then report the area, at once or gathered until PublierZones. Peindre later
// lays the skin down and replays the records that touch the area in rank order. ComposerTout has
// to come first, since it sets the picture's size and the drawing calls do nothing without one; a
// new skin or game state also shows properly only after it.
QFont policeCompteur(int pixels, bool gras) {
    return policeVerdana(pixels, gras);
}

} // namespace

VuePlateau::VuePlateau(const EtatJeu& etat, RappelsVue rappels, bool transparentHorsContour)
    : etat_(&etat), rappels_(std::move(rappels)), transparentHorsContour_(transparentHorsContour) {}

void VuePlateau::DefinirSkin(SkinInstalle skin) {
    skin_ = std::move(skin);
    // The captions are optional: without them the skin is only stored.
    if (!labelNiveau_) return;
    labelNiveau_->move(skin_.labelNiveau);
    labelSmileys_->move(skin_.labelSmileys);
    for (QLabel* l : {labelNiveau_, labelSmileys_}) {
        // 40 by 10 is the design size, so a zoom of 3 gives 120 by 30.
        l->setFixedSize(QSize(40, 10) * skin_.zoom);
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, skin_.couleursTexte[5]);
        l->setPalette(pal);
    }
}

// Gives the captions neither place nor colour: DefinirSkin does that, so it has to run once more
// after they are made.
void VuePlateau::CreerLegendes(QWidget* fenetre) {
    if (labelNiveau_) return;
    labelNiveau_ = new EtiquetteAjustee(fenetre);
    labelSmileys_ = new EtiquetteAjustee(fenetre);
    for (QLabel* l : {labelNiveau_, labelSmileys_}) {
        // Design size; ZoomerEnfants scales it later along with the window's other controls.
        l->setFont(policeArial(9));
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        l->setFixedSize(40, 10);
        l->setAttribute(Qt::WA_TranslucentBackground);
    }
}

void VuePlateau::DefinirLegendes(const QString& niveau, const QString& smileys) {
    if (!labelNiveau_) return;
    labelNiveau_->setText(niveau);
    labelSmileys_->setText(smileys);
}

void VuePlateau::ComposerTout(const QSize& tailleSansSkin) {
    taille_ = skin_.tailleFenetre.isValid() ? skin_.tailleFenetre : tailleSansSkin;
    // The records must be emptied together with the rank counter: an old rank left behind would
    // compete with the new ones, which start again from 1.
    casesGrille_.fill({});
    casesApercu_.fill({});
    for (Compteur& c : compteurs_) c = Compteur{};
    ordre_ = 0;
    // Every cell again from what the board holds (the board itself is left as it is).
    for (int x = 1; x <= LargeurGrille; ++x)
        for (int y = 1; y <= HauteurGrille; ++y) DessinerCase(x, y);
    DessinerCase(1, LigneApercu);
    DessinerCase(2, LigneApercu);
    AfficherNiveau();
    AfficherSmileys();
    AfficherChrono();
    AfficherScore();
    // Drawn last, so it has the highest rank and lies over any display it overlaps until that one
    // is drawn again.
    AfficherMessage();
}

// Columns and rows count from 1: with a box starting at 10 and cells 20 wide, column 3 starts at
// 10 + 2 × 20 = 50. Column 0 would end where the box begins, so its visible part is empty. The
// corner handed back is the uncut one, because a sprite cut by the box must still be drawn from
// its true origin; it is left unset when the skin gives no cell size.
QRect VuePlateau::CelluleVisible(int x, int y, QPoint* coin) const {
    if (skin_.largeurCase <= 0 || skin_.hauteurCase <= 0) return {};
    const bool apercu = y == LigneApercu;
    const QRect boite = apercu ? skin_.paintBoxSuivant : skin_.paintBoxJeu;
    const QPoint origine = apercu ? QPoint(boite.left() + (x - 1) * skin_.largeurCase, boite.top())
                                  : QPoint(boite.left() + (x - 1) * skin_.largeurCase,
                                           boite.top() + (y - 1) * skin_.hauteurCase);
    if (coin) *coin = origine;
    return QRect(origine, QSize(skin_.largeurCase, skin_.hauteurCase)).intersected(boite);
}

VuePlateau::CaseAffichee* VuePlateau::CaseAffichage(int x, int y) {
    // Stored column after column; Peindre reads the array with the same formula, so the two must
    // change together.
    if (Grille::DansPuits(x, y)) return &casesGrille_[std::size_t(x * Grille::Lignes + y)];
    if (Grille::EstApercu(x, y)) return &casesApercu_[std::size_t(x - 1)];
    return nullptr;
}

void VuePlateau::DessinerCase(int x, int y) {
    if (!taille_.isValid()) return;
    CaseAffichee* affichee = CaseAffichage(x, y);
    const QRect visible = CelluleVisible(x, y);
    if (!affichee || visible.isEmpty()) return; // border cells are stored, never seen
    *affichee = {etat_->Grille(x, y), ++ordre_};
    ExposerZone(visible);
}

// The skin under a zone, replacing what was there: black where the bitmap does not reach.
void VuePlateau::PeindreFond(QPainter& p, const QRect& zone) const {
    // Source mode overwrites the pixels, alpha included; blending would let older content show
    // through a translucent skin.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    if (!skin_.bitmap.rect().contains(zone)) p.fillRect(zone, Qt::black);
    // The bitmap and the window share their origin, so one rectangle serves as both source and
    // target.
    const QRect fond = zone.intersected(skin_.bitmap.rect());
    if (!fond.isEmpty()) p.drawImage(fond.topLeft(), skin_.bitmap, fond);
}

void VuePlateau::Peindre(QPainter& p, const QRegion& zone) const {
    if (!taille_.isValid()) return;
    const QRect cadre(QPoint(0, 0), taille_);
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // Rectangle by rectangle (the few cells a tick changed, a counter's box): rectangular clips
    // keep the painter on its fast paths.
    std::vector<Element> elements;
    for (const QRect& brut : zone) {
        const QRect r = brut.intersected(cadre);
        if (r.isEmpty()) continue;
        p.setClipRect(r);
        PeindreFond(p, r);
        // Nothing outside the outline of a window that is transparent there.
        if (transparentHorsContour_) {
            // Cleared before the cells and displays are replayed, so those stay opaque even where
            // they reach past the outline. The narrowed clip does no harm afterwards, as each
            // element sets its own.
            const QRegion dehors = QRegion(r).subtracted(skin_.contourFenetre);
            if (!dehors.isEmpty()) {
                p.setClipRegion(dehors);
                p.setCompositionMode(QPainter::CompositionMode_Clear);
                p.fillRect(r, Qt::transparent);
            }
        }
        // Then what was drawn since, in the order it was drawn.
        elements.clear();
        for (int x = 0; x < Grille::Colonnes; ++x)
            for (int y = 0; y < Grille::Lignes; ++y)
                AjouterCase(elements, r, x, y, casesGrille_[std::size_t(x * Grille::Lignes + y)]);
        for (int x = 1; x <= 2; ++x)
            AjouterCase(elements, r, x, LigneApercu, casesApercu_[std::size_t(x - 1)]);
        for (const Compteur& c : compteurs_)
            if (c.ordre != 0 && c.boite.intersects(r)) elements.push_back({c.ordre, 0, 0, 0, &c});
        // Ranks are unique, so an unstable sort still gives one definite order.
        std::sort(elements.begin(), elements.end(),
                  [](const Element& a, const Element& b) { return a.ordre < b.ordre; });
        for (const Element& e : elements) {
            if (e.c)
                PeindreCompteur(p, r, *e.c);
            else
                PeindreCase(p, r, e.x, e.y, e.code);
        }
    }
    p.restore();
}

void VuePlateau::AjouterCase(std::vector<Element>& elements, const QRect& r, int x, int y,
                             const CaseAffichee& a) const {
    if (a.ordre != 0 && CelluleVisible(x, y).intersects(r))
        elements.push_back({a.ordre, x, y, a.code, nullptr});
}

// A cell over the skin under it, opaque even outside the outline.
void VuePlateau::PeindreCase(QPainter& p, const QRect& r, int x, int y, CodeCase code) const {
    QPoint coin;
    const QRect visible = CelluleVisible(x, y, &coin).intersected(r);
    p.setClipRect(visible);
    // The skin is laid again under the cell, to cover whatever lower-ranked element was painted
    // there.
    PeindreFond(p, visible);
    const QImage* sprite = skin_.spritePourCode(code, y == LigneApercu);
    // A code without a sprite leaves the bare skin, which is how an emptied cell loses its old
    // picture.
    if (!sprite) return;
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // The skin's bitmap is already enlarged, but its sprites are kept at design size and grow only
    // here.
    DessinerAgrandie(p, coin, *sprite, skin_.zoom);
}

// A display: the skin under its box, its text over it.
void VuePlateau::PeindreCompteur(QPainter& p, const QRect& r, const Compteur& c) const {
    const QRect zone = c.boite.intersected(r);
    p.setClipRect(zone);
    PeindreFond(p, zone);
    // The background is already repainted by now, so an empty text erases the previous one.
    if (c.texte.isEmpty()) return;
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.setFont(c.police);
    p.setPen(c.couleur);
    p.drawText(c.origine, c.texte);
}

// The new image starts with undefined pixels; this works because Peindre overwrites each pixel of
// the zone, with the skin, black or transparency.
QImage VuePlateau::ecran() const {
    if (!taille_.isValid()) return {};
    QImage image(taille_, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    Peindre(p, QRegion(image.rect()));
    return image;
}

void VuePlateau::ExposerZone(const QRect& zone) {
    const bool regroupee = rappels_.regrouper && rappels_.regrouper();
    // The window is told of the area even when it is held back, and the flag lets it tell the two
    // cases apart.
    if (regroupee) zonesEnAttente_ += zone;
    if (rappels_.zoneChangee) rappels_.zoneChangee(zone, regroupee);
}

void VuePlateau::PublierZones() {
    if (zonesEnAttente_.isEmpty()) return;
    // Emptied before the callback runs, so an area exposed during the callback joins a fresh batch
    // and is not lost.
    const QRegion zones = std::exchange(zonesEnAttente_, QRegion());
    if (rappels_.publier) rappels_.publier(zones);
}

void VuePlateau::DessinerCompteur(Affichage affichage, const QRect& boite, const QString& texte,
                                  const QFont& policeDessin, const QColor& couleur) {
    if (!taille_.isValid() || boite.isEmpty()) return;
    // A text wider than its box is drawn smaller, never cut; at the zoom, drawn at its size.
    QFont policeZoomee = policeDessin;
    // A font set in points has a pixel size of -1 and is left alone.
    if (policeDessin.pixelSize() > 0)
        policeZoomee.setPixelSize(policeDessin.pixelSize() * skin_.zoom);
    Compteur& c = compteurs_[affichage];
    c.boite = boite;
    c.texte = texte;
    c.police = policeAjustee(policeZoomee, texte, boite.size(), Qt::AlignHCenter | Qt::AlignTop);
    c.couleur = couleur;
    c.ordre = ++ordre_;
    if (!texte.isEmpty()) {
        const QFontMetrics fm(c.police);
        const int largeur = fm.horizontalAdvance(texte);
        // drawText starts from the baseline, hence the ascent added to the top. Across, a text 40
        // wide in a box 60 wide at 100 starts at 100 + 20 / 2 = 110. The measures come from the
        // fitted font, the one painted with.
        c.origine = QPoint(boite.left() + (boite.width() - largeur) / 2, boite.top() + fm.ascent());
    }
    ExposerZone(boite);
}

void VuePlateau::AfficherNiveau() {
    DessinerCompteur(AffichageNiveau, skin_.paintBoxNiveau, QString::number(etat_->Niveau),
                     policeCompteur(13, true), skin_.couleursTexte[6]);
}

void VuePlateau::AfficherSmileys() {
    DessinerCompteur(AffichageSmileys, skin_.paintBoxSmileys,
                     QString::number(etat_->SmileysRestants), policeCompteur(13, true),
                     skin_.couleursTexte[6]);
}

void VuePlateau::AfficherScore() {
    DessinerCompteur(AffichageScore, skin_.paintBoxScore, QString::number(etat_->Score),
                     policeCompteur(13, true), skin_.couleursTexte[6]);
}

void VuePlateau::AfficherChrono() {
    DessinerCompteur(AffichageChrono, skin_.paintBoxChrono, TexteChrono(etat_->Chrono),
                     policeCompteur(11, false), skin_.couleursTexte[5]);
}

// Without a callback the text is empty and the box shows the skin alone.
void VuePlateau::AfficherMessage() {
    const QString texte =
        rappels_.texteMessage ? rappels_.texteMessage(etat_->EtatMessage) : QString();
    DessinerCompteur(AffichageMessage, skin_.paintBoxMessage, texte, policeCompteur(11, false),
                     skin_.couleursTexte[6]);
}

// 3725 seconds give 1 hour, 125 / 60 = 2 minutes and 5 seconds, so "1:02:05". Hours are left out
// when zero and never padded; a negative time reads 00:00.
QString VuePlateau::TexteChrono(std::int64_t s) {
    if (s < 0) s = 0;
    const std::int64_t h = s / 3600, m = (s - 3600 * h) / 60, r = s - 3600 * h - 60 * m;
    QString texte;
    if (h > 0) texte = QString::number(h) + QLatin1Char(':');
    texte +=
        QStringLiteral("%1:%2").arg(m, 2, 10, QLatin1Char('0')).arg(r, 2, 10, QLatin1Char('0'));
    return texte;
}

QString VuePlateau::TexteMessageFrancais(EtatMessage etat) {
    switch (etat) {
    case EtatMessage::Pause:
        return QStringLiteral("Pause");
    case EtatMessage::Perdu:
        return QStringLiteral("Perdu!");
    case EtatMessage::Aucun:
        break;
    }
    return {};
}

} // namespace joyfall
