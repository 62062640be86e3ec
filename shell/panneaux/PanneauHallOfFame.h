// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The local hall of fame over the board: the ten best games of the profile, in the skin's colours.
#pragma once

#include "rules/Hote.h"
#include "shell/panneaux/Etiquettes.h"
#include "shell/profil/HallOfFame.h"
#include "skin/SkinInstalle.h"

#include <array>
#include <functional>
#include <QImage>
#include <QUrl>
#include <QWidget>

class QPainter;

namespace joyfall {

struct RappelsHallOfFame {
    std::function<void(Son)> jouerSon;              // hover cue of the links
    std::function<void(const QUrl&)> ouvrirAdresse; // empty: ouvrirAdresseSysteme
    std::function<void()> fermer;                   // the close link: the window closes it
    std::function<void(int rang)> rejouer;          // a row chosen: its game played back
};

// PanelHallOfFame. A child of the main window placed over the board like the menu, above it and
// below the record panel; hidden at start. It shows what it is given and keeps nothing.
class PanneauHallOfFame : public QWidget {
    Q_OBJECT

public:
    explicit PanneauHallOfFame(QWidget* parent, RappelsHallOfFame rappels = {},
                               const QCursor& curseurLien = curseurMain());

    void AppliquerSkin(const SkinInstalle& skin);
    void AppliquerLangue(int langue);
    // The table to show, and the hall-of-fame web page (empty: no link to it).
    void Afficher(const TableHallOfFame& table, const QString& adresseWeb);

    bool HallOfFameVisible() const { return !isHidden(); }

    void LienHallOfFameWebClick();
    void LienFermerClick();

    // The row chosen (0..9, -1 for none): the arrows move it, Enter or a click on a row plays
    // its game back (RappelsHallOfFame::rejouer). A key the panel takes returns true.
    int RangChoisi() const { return choisi_; }
    void Choisir(int rang);
    bool Touche(int cleQt);
    // Where row n lies in the panel, and the row under a point (-1: none).
    QRect ZoneLigne(int rang) const;
    int LigneSous(QPoint point) const;
    // Says, in place of the row's level and date, why its game cannot be played back; the
    // next filling shows them again.
    void MontrerAvis(int rang, const QString& avis);

    // Row n (0..9): the rank and name, the score, and the level and date line.
    QLabel* nom(int rang) const { return noms_[rang]; }
    QLabel* score(int rang) const { return scores_[rang]; }
    QLabel* details(int rang) const { return details_[rang]; }
    QLabel* titre() const { return titre_; }
    QLabel* vide() const { return vide_; }
    Lien* lienWeb() const { return lienWeb_; }
    Lien* lienFermer() const { return lienFermer_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void Disposer();
    void Remplir();
    void AjusterTitre();
    void PeindreChoix(QPainter& p) const;

    RappelsHallOfFame rappels_;
    QImage fondSkin_;
    QRect zoneFond_;
    int langue_ = 1;
    int zoom_ = 1; // the window's zoom, from the skin it shows
    TableHallOfFame table_;
    QString adresseWeb_;

    Etiquette* titre_;
    Etiquette* vide_;
    std::array<Etiquette*, TableHallOfFame::Taille> noms_{};
    std::array<Etiquette*, TableHallOfFame::Taille> scores_{};
    std::array<Etiquette*, TableHallOfFame::Taille> details_{};
    Lien* lienWeb_;
    Lien* lienFermer_;
    int choisi_ = -1;
};

} // namespace joyfall
