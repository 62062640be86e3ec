// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The panels' building blocks: static texts, the spacer, links and flags.
#include "shell/panneaux/Etiquettes.h"

#include "assets/Ressources.h"
#include "display/LectureImage.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

namespace joyfall {

// Provides the colour, background and cursor helpers and the small widgets that the panels are
// assembled from. Lien and Drapeau share one click scheme: a left press sets enfonce_, and the
// left release clears it and calls clic only if the pointer is still inside. Their callbacks are
// optional and are tested before each call; a flag passes its language number along. These two and
// Espaceur accept mouse events, which ends their journey there, while Etiquette handles none of
// them itself.
void definirCouleurTexte(QWidget* controle, const QColor& couleur) {
    QPalette palette = controle->palette();
    palette.setColor(QPalette::WindowText, couleur);
    palette.setColor(QPalette::Text, couleur);
    controle->setPalette(palette);
}

// Reads only the WindowText role, which is enough because definirCouleurTexte sets it together
// with Text.
QColor couleurTexte(const QWidget* controle) {
    return controle->palette().color(QPalette::WindowText);
}

void peindreFondPanneau(QWidget& panneau, const QImage& bitmap, const QRect& zone) {
    QPainter p(&panneau);
    p.fillRect(panneau.rect(), QColor(0x34, 0x35, 0x41));
    // The zone is in bitmap coordinates: with a zone starting at (100, 20), that bitmap pixel
    // lands in the panel's top left corner. An empty zone must be skipped, since QPainter takes an
    // empty source size to mean the rest of the image.
    if (!zone.isEmpty()) p.drawImage(QPoint(0, 0), bitmap, zone);
}

QCursor curseurMain() {
    const QPixmap main = QPixmap::fromImage(lireImageRessource(ressources::CurseurMain, "png"));
    if (main.isNull()) return QCursor(Qt::PointingHandCursor);
    return QCursor(main, ressources::CurseurMainX, ressources::CurseurMainY);
}

Etiquette::Etiquette(const QString& nom, QWidget* parent) : EtiquetteAjustee(parent) {
    setObjectName(nom);
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Moves without a button reach the window only through widgets that track the mouse.
    setMouseTracking(true);
}

Espaceur::Espaceur(const QString& nom, QWidget* parent) : QWidget(parent) {
    setObjectName(nom);
}

// A plain QWidget ignores mouse events and Qt then offers them to the parent; accepting them here
// and in the three handlers below stops that.
void Espaceur::mousePressEvent(QMouseEvent* event) {
    event->accept();
}
void Espaceur::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
}
void Espaceur::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
}
void Espaceur::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
}

Lien::Lien(const QString& nom, Style style, QWidget* parent)
    : EtiquetteAjustee(parent), style_(style) {
    setObjectName(nom);
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setFont(policeVerdana(style == Style::Normal ? 11 : 9));
}

void Lien::definirCouleurs(const QColor& repos, const QColor& enSurvol) {
    repos_ = repos;
    survol_ = enSurvol;
    // Going through MouseLeave drops the bold as well as the colour. A link already under the
    // mouse gets its hover look back only at the next enter.
    MouseLeave();
}

// Within this class the flag affects only the hover look of small links and the cursor; whether a
// click does something depends on clic alone.
void Lien::definirActif(bool actif, const QCursor& curseur) {
    actif_ = actif;
    if (actif)
        setCursor(curseur);
    else
        unsetCursor();
}

void Lien::MouseEnter() {
    if (style_ == Style::Petit && !actif_) return;
    QFont police = font();
    police.setBold(true);
    setFont(police);
    definirCouleurTexte(this, survol_);
    if (style_ == Style::Normal && survol) survol();
}

// Has no guard, unlike MouseEnter, so a small link made inactive while highlighted still returns
// to its resting look.
void Lien::MouseLeave() {
    QFont police = font();
    police.setBold(false);
    setFont(police);
    definirCouleurTexte(this, repos_);
}

void Lien::enterEvent(QEnterEvent* event) {
    MouseEnter();
    EtiquetteAjustee::enterEvent(event);
}

void Lien::leaveEvent(QEvent* event) {
    MouseLeave();
    EtiquetteAjustee::leaveEvent(event);
}

void Lien::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) enfonce_ = true;
    event->accept();
}

// Qt sends the release to the widget that took the press, even when the pointer has left it, hence
// the test against rect(): pressing, sliding off and letting go cancels the click.
void Lien::mouseReleaseEvent(QMouseEvent* event) {
    const bool clique = event->button() == Qt::LeftButton && enfonce_ &&
                        rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton) enfonce_ = false;
    event->accept();
    // The handler runs last, once enfonce_ is cleared and the event accepted, so nothing here
    // depends on what it does to the panel.
    if (clique && clic) clic();
}

void Lien::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
}
void Lien::mouseDoubleClickEvent(QMouseEvent* event) {
    // A double click is a press too: the second click of a pair still counts.
    mousePressEvent(event);
}

Drapeau::Drapeau(int langue, bool gris, const QCursor& curseur, QWidget* parent)
    : QLabel(parent), langue_(langue) {
    // Language 3 gives "Langue3", or "Langue3gris" for the darkened picture.
    const QString nom = QStringLiteral("Langue%1%2").arg(langue).arg(gris ? "gris" : "");
    setObjectName(nom);
    const QPixmap image =
        QPixmap::fromImage(lireImageRessource(ressources::cheminDrapeau(langue, gris), "png"));
    setPixmap(image);
    // Without a picture the flag still gets an 18 by 12 area, so it can be hovered and clicked.
    resize(image.isNull() ? QSize(18, 12) : image.size());
    setCursor(curseur);
    // Without tracking, Qt reports moves only while a button is held, and survole would not fire
    // on a plain hover. It is then called on each move over the flag, not just on entry.
    setMouseTracking(true);
}

void Drapeau::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) enfonce_ = true;
    event->accept();
}

void Drapeau::mouseReleaseEvent(QMouseEvent* event) {
    const bool clique = event->button() == Qt::LeftButton && enfonce_ &&
                        rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton) enfonce_ = false;
    event->accept();
    if (clique && clic) clic(langue_);
}

void Drapeau::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    if (survole) survole(langue_);
}

void Drapeau::mouseDoubleClickEvent(QMouseEvent* event) {
    mousePressEvent(event);
}

} // namespace joyfall
