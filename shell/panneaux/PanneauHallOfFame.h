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

namespace joyfall {

struct RappelsHallOfFame {
    std::function<void(Son)> jouerSon;              // hover cue of the links
    std::function<void(const QUrl&)> ouvrirAdresse; // empty: ouvrirAdresseSysteme
    std::function<void()> fermer;                   // the close link: the window closes it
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

private:
    void Disposer();
    void Remplir();
    void AjusterTitre();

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
};

} // namespace joyfall
