// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The panels' building blocks: static texts that drag the window, the spacer, links and flags.
#pragma once

#include <functional>
#include <QColor>
#include <QCursor>
#include <QFont>
#include <QImage>
#include <QLabel>
#include <QRect>

// policeVerdana: the panels' font, shipped with the program.
#include "assets/polices/Polices.h"

namespace joyfall {

// Text colour of a label, kept in its palette.
void definirCouleurTexte(QWidget* controle, const QColor& couleur);
QColor couleurTexte(const QWidget* controle);

// A panel's background over the board: the skin pixels of `zone` (the panel's place) over the
// panels' dark colour, which shows where the bitmap ends.
void peindreFondPanneau(QWidget& panneau, const QImage& bitmap, const QRect& zone);

// The hand shown over links, flags and icons: the built-in picture with its fingertip as hot
// spot, or the system's pointing hand when the resources are not linked in.
QCursor curseurMain();

// A static text of a panel, centred and never read as markup, drawn smaller when it would not fit.
// It does not take the mouse: presses and moves go on to the panel and the window beneath, which
// drag the window.
class Etiquette : public EtiquetteAjustee {
    Q_OBJECT

public:
    Etiquette(const QString& nom, QWidget* parent);
};

// A blank control that takes the mouse and does nothing with it, so it never drags.
class Espaceur : public QWidget {
    Q_OBJECT

public:
    Espaceur(const QString& nom, QWidget* parent);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

// A clickable text. Normal links (commands) turn bold in the hover colour and play the click
// cue; small links (credits) turn bold in their own hover colour, silently, and only while they
// lead somewhere. Leaving always restores the resting look. A click is a left press released
// over the link. Links take the mouse, so they never drag the window. A text too wide for the
// link, at rest or in bold, is drawn smaller.
class Lien : public EtiquetteAjustee {
    Q_OBJECT

public:
    enum class Style { Normal, Petit };

    Lien(const QString& nom, Style style, QWidget* parent);

    Style style() const { return style_; }

    // Colours at rest and under the mouse; applying them resets the look to rest.
    void definirCouleurs(const QColor& repos, const QColor& enSurvol);
    QColor couleurRepos() const { return repos_; }

    // A small link without an address stays inert under the mouse (arrow cursor, no style).
    void definirActif(bool actif, const QCursor& curseur);
    bool actif() const { return actif_; }

    std::function<void()> clic;   // the link's Click handler
    std::function<void()> survol; // hover cue of a normal link

    // LienNormalMouseEnter / LienPetitMouseEnter and their Leave twins.
    void MouseEnter();
    void MouseLeave();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    Style style_;
    QColor repos_;
    QColor survol_;
    bool actif_ = true;
    bool enfonce_ = false;
};

// One of the fourteen flag pictures, named "Langue" + digit (+ "gris" for the darkened one).
class Drapeau : public QLabel {
    Q_OBJECT

public:
    Drapeau(int langue, bool gris, const QCursor& curseur, QWidget* parent);

    int langue() const { return langue_; }

    std::function<void(int)> clic;    // LangueClick
    std::function<void(int)> survole; // LangueMouseMove

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    int langue_;
    bool enfonce_ = false;
};

} // namespace joyfall
