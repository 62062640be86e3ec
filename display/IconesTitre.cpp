// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The title-bar icons: hover, press and click, drawn from the skin's images.
#include "display/IconesTitre.h"

#include "display/FenetreJeu.h"
#include "display/Zoom.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

namespace joyfall {

// One title-bar icon: shows the image of its state and turns presses and clicks into the
// window's handlers. It takes the mouse, so it never drags the window.
class IconeTitreWidget : public QWidget {
public:
    IconeTitreWidget(FenetreJeu* fenetre, int icone)
        : QWidget(fenetre), fenetre_(fenetre), icone_(icone) {
        // Without tracking, Qt sends moves only while a button is held, and hovering would go
        // unnoticed.
        setMouseTracking(true);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        // Three images per icon, in the order of EtatIcone: icon 2 pressed takes image 2 * 3 + 2 =
        // 8.
        const QImage& image =
            fenetre_->vue().skin().imagesIcones[icone_ * 3 + fenetre_->icones().Etat(icone_)];
        QPainter p(this);
        DessinerAgrandie(p, QPoint(0, 0), image, fenetre_->Zoom());
    }
    void mouseMoveEvent(QMouseEvent*) override { fenetre_->icones().Survoler(icone_); }
    void mousePressEvent(QMouseEvent* e) override {
        boutons_ |= e->button();
        fenetre_->icones().Enfoncer(icone_);
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        // Qt keeps sending the mouse to the pressed widget even outside it, so the release
        // position must be tested: sliding off before letting go cancels the click.
        const bool clic = e->button() == Qt::LeftButton && (boutons_ & Qt::LeftButton) &&
                          rect().contains(e->position().toPoint());
        boutons_ &= ~e->button();
        if (!clic) return;
        switch (icone_) {
        case IconeMenu:
            fenetre_->BasculerMenu();
            break;
        case IconeReduce:
            fenetre_->Reduire();
            break;
        case IconeQuit:
            fenetre_->Quitter();
            break;
        }
        // The handler may have changed which tick is due next: fire what is due and arm the system
        // timer again.
        fenetre_->session().PiloterMinuteries();
    }

private:
    FenetreJeu* fenetre_;
    int icone_;
    Qt::MouseButtons boutons_;
};

void IconesTitre::Creer(FenetreJeu* fenetre) {
    // The window, as Qt parent, deletes the icons; the array only points to them.
    for (int i = 0; i < 3; ++i) widgets_[i] = new IconeTitreWidget(fenetre, i);
}

QWidget* IconesTitre::Widget(int icone) const {
    return widgets_[icone];
}

void IconesTitre::Placer(const SkinInstalle& skin) {
    for (int i = 0; i < 3; ++i) widgets_[i]->setGeometry(skin.icones[i]);
}

void IconesTitre::Dessiner(int icone) {
    // Only schedules a repaint; paintEvent reads the state when it runs.
    widgets_[icone]->update();
}

// A move with the button held comes here too, so a pressed icon returns to its hover image.
void IconesTitre::Survoler(int icone) {
    if (etats_[icone] == IconeSurvolee) return;
    etats_[icone] = IconeSurvolee;
    Dessiner(icone);
    for (int autre = 0; autre < 3; ++autre)
        if (autre != icone && etats_[autre] != IconeNormale) {
            etats_[autre] = IconeNormale;
            Dessiner(autre);
        }
}

void IconesTitre::Enfoncer(int icone) {
    if (etats_[icone] == IconeEnfoncee) return;
    etats_[icone] = IconeEnfoncee;
    Dessiner(icone);
}

// The widgets handle no leave event: when the mouse moves off the icons altogether, only this call
// restores the normal images.
void IconesTitre::Normaliser() {
    for (int i = 0; i < 3; ++i)
        if (etats_[i] != IconeNormale) {
            etats_[i] = IconeNormale;
            Dessiner(i);
        }
}

} // namespace joyfall
