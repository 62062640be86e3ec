// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The help panel over the board: the goal and the keys as the profile has them, in the skin's
// colours.
#pragma once

#include "rules/Hote.h"
#include "shell/panneaux/Etiquettes.h"
#include "shell/profil/TouchesJeu.h"
#include "skin/SkinInstalle.h"

#include <array>
#include <functional>
#include <QImage>
#include <QWidget>

namespace joyfall {

struct RappelsAide {
    std::function<void(Son)> jouerSon; // hover cue of the close link
    std::function<void()> fermer;      // the close link: the window closes it
};

// PanelAide. A child of the main window placed over the board like the hall of fame, and shown
// the same way (F7 or the menu's help line); hidden at start. It shows what it is given.
class PanneauAide : public QWidget {
    Q_OBJECT

public:
    // The rows of keys, top to bottom: the three moves, then the commands and the zoom.
    static constexpr int NombreLignes = 12;

    explicit PanneauAide(QWidget* parent, RappelsAide rappels = {},
                         const QCursor& curseurLien = curseurMain());

    void AppliquerSkin(const SkinInstalle& skin);
    void AppliquerLangue(int langue);
    // The player's movement keys, shown on the first rows.
    void AfficherTouches(const TouchesJeu& touches);

    bool AideVisible() const { return !isHidden(); }
    void LienFermerClick();

    QLabel* titre() const { return titre_; }
    QLabel* but() const { return but_; }
    // Row n (0..NombreLignes - 1): the key and what it does.
    QLabel* touche(int ligne) const { return touches_[ligne]; }
    QLabel* action(int ligne) const { return actions_[ligne]; }
    QLabel* manette() const { return manette_; }
    Lien* lienFermer() const { return lienFermer_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Disposer();
    void Remplir();

    RappelsAide rappels_;
    QImage fondSkin_;
    QRect zoneFond_;
    int langue_ = 1;
    int zoom_ = 1; // the window's zoom, from the skin it shows
    TouchesJeu touchesJoueur_;

    Etiquette* titre_;
    Etiquette* but_;
    std::array<Etiquette*, NombreLignes> touches_{};
    std::array<Etiquette*, NombreLignes> actions_{};
    Etiquette* manette_;
    Lien* lienFermer_;
};

} // namespace joyfall
