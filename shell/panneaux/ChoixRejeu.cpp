// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The hall of fame's rows as a choice: the arrows, Enter and the mouse pick a game to watch again.
#include "shell/panneaux/PanneauHallOfFame.h"

#include <algorithm>
#include <QMouseEvent>
#include <QPainter>

namespace joyfall {

namespace {
// The chosen row, lighter than the panel.
const QColor FondChoix(255, 255, 255, 36);
} // namespace

QRect PanneauHallOfFame::ZoneLigne(int rang) const {
    if (rang < 0 || rang >= table_.entrees().size()) return {};
    const int haut = noms_[rang]->y();
    return QRect(0, haut, width(), details_[rang]->geometry().bottom() + 1 - haut);
}

int PanneauHallOfFame::LigneSous(QPoint point) const {
    for (int i = 0; i < table_.entrees().size(); ++i)
        if (ZoneLigne(i).contains(point)) return i;
    return -1;
}

void PanneauHallOfFame::Choisir(int rang) {
    const int n = static_cast<int>(table_.entrees().size());
    const int choix = n == 0 ? -1 : std::clamp(rang, 0, n - 1);
    if (choix == choisi_) return;
    update(ZoneLigne(choisi_));
    choisi_ = choix;
    update(ZoneLigne(choisi_));
}

bool PanneauHallOfFame::Touche(int cleQt) {
    const int n = static_cast<int>(table_.entrees().size());
    if (n == 0) return false;
    switch (cleQt) {
    case Qt::Key_Up:
        Choisir(choisi_ < 0 ? n - 1 : choisi_ - 1);
        return true;
    case Qt::Key_Down:
        Choisir(choisi_ + 1);
        return true;
    case Qt::Key_Home:
        Choisir(0);
        return true;
    case Qt::Key_End:
        Choisir(n - 1);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (choisi_ < 0) Choisir(0);
        if (rappels_.rejouer) rappels_.rejouer(choisi_);
        return true;
    default:
        return false;
    }
}

void PanneauHallOfFame::MontrerAvis(int rang, const QString& avis) {
    if (rang < 0 || rang >= table_.entrees().size()) return;
    details_[rang]->setText(avis);
}

void PanneauHallOfFame::PeindreChoix(QPainter& p) const {
    const QRect zone = ZoneLigne(choisi_);
    if (!zone.isEmpty()) p.fillRect(zone, FondChoix);
}

void PanneauHallOfFame::mousePressEvent(QMouseEvent* event) {
    const int rang =
        event->button() == Qt::LeftButton ? LigneSous(event->position().toPoint()) : -1;
    if (rang < 0) {
        event->ignore(); // elsewhere the panel drags the window
        return;
    }
    Choisir(rang);
    if (rappels_.rejouer) rappels_.rejouer(rang);
}

void PanneauHallOfFame::mouseMoveEvent(QMouseEvent* event) {
    // The row under the pointer is the one a click plays.
    if (const int rang = LigneSous(event->position().toPoint()); rang >= 0) Choisir(rang);
    event->ignore();
}

} // namespace joyfall
