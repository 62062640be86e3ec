// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The three title-bar icons (menu, reduce, quit): their widgets and what each shows.
#pragma once

#include <array>

class QWidget;

namespace joyfall {

class FenetreJeu;
class IconeTitreWidget;
struct SkinInstalle;

// What an icon shows: its normal, hover or pressed image.
enum EtatIcone { IconeNormale = 0, IconeSurvolee = 1, IconeEnfoncee = 2 };

// At most one icon is hovered or pressed; the others show their normal image.
class IconesTitre {
public:
    // The widgets, children of the window, made where the window's children are made.
    void Creer(FenetreJeu* fenetre);

    EtatIcone Etat(int icone) const { return etats_[icone]; }
    void Survoler(int icone);
    void Enfoncer(int icone);
    void Normaliser();
    QWidget* Widget(int icone) const;
    // Each icon at its place in the skin.
    void Placer(const SkinInstalle& skin);

private:
    void Dessiner(int icone);

    std::array<IconeTitreWidget*, 3> widgets_{};
    std::array<EtatIcone, 3> etats_{IconeNormale, IconeNormale, IconeNormale};
};

} // namespace joyfall
