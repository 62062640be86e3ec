// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The help panel: layout, colours, language and the keys it lists.
#include "shell/panneaux/PanneauAide.h"

#include "display/Zoom.h"
#include "shell/textes/Langues.h"
#include "shell/textes/TextesAide.h"

namespace joyfall {

namespace {

// Heights and widths as designed (×1), top to bottom.
constexpr int HauteurMarge = 12;
constexpr int HauteurTitre = 18;
constexpr int HauteurEcart = 4;
constexpr int HauteurBut = 66;     // six lines of the small font: two sentences
constexpr int HauteurLigne = 14;   // a key and what it does
constexpr int HauteurManette = 33; // three lines of the small font
constexpr int HauteurLien = 13;
constexpr int Retrait = 4;        // the side margins
constexpr int LargeurTouche = 62; // the keys' column; what they do takes the rest
// At zoom 1 the right-hand column therefore starts at 4 + 62 + 2 = 68.
constexpr int EcartColonnes = 2;

Etiquette* creerEtiquette(const QString& nom, int pixels, bool gras, QWidget* parent,
                          Qt::Alignment alignement = Qt::AlignHCenter | Qt::AlignTop) {
    auto* e = new Etiquette(nom, parent);
    e->setFont(policeVerdana(pixels, gras));
    e->setAlignment(alignement);
    return e;
}

} // namespace

// All labels and the link must exist before Disposer and AppliquerLangue run, as both go through
// every one of them. The layout made here uses the widget's initial size and zoom 1; AppliquerSkin
// later brings the real place, zoom and colours.
PanneauAide::PanneauAide(QWidget* parent, RappelsAide rappels, const QCursor& curseurLien)
    : QWidget(parent), rappels_(std::move(rappels)) {
    setObjectName(QStringLiteral("PanelAide"));
    setMouseTracking(true);

    titre_ = creerEtiquette(QStringLiteral("LabelAideTitre"), 16, true, this);
    but_ = creerEtiquette(QStringLiteral("LabelAideBut"), 9, false, this);
    but_->setWordWrap(true);
    for (int i = 0; i < NombreLignes; ++i) {
        touches_[i] = creerEtiquette(QStringLiteral("LabelAideTouche%1").arg(i + 1), 10, true, this,
                                     Qt::AlignLeft | Qt::AlignTop);
        actions_[i] = creerEtiquette(QStringLiteral("LabelAideAction%1").arg(i + 1), 10, false,
                                     this, Qt::AlignLeft | Qt::AlignTop);
    }
    manette_ = creerEtiquette(QStringLiteral("LabelAideManette"), 9, false, this);
    manette_->setWordWrap(true);
    lienFermer_ = new Lien(QStringLiteral("LienAideFermer"), Lien::Style::Normal, this);
    lienFermer_->clic = [this] { LienFermerClick(); };
    lienFermer_->survol = [this] {
        if (rappels_.jouerSon) rappels_.jouerSon(Son::Pose);
    };
    lienFermer_->definirActif(true, curseurLien);
    Disposer();
    AppliquerLangue(PremiereLangue);
    hide();
}

// Works from both ends: haut moves down past the title and the goal, bas moves up past the link
// and the gamepad text, and the key rows share what is left between them.
void PanneauAide::Disposer() {
    const int largeur = width();
    const int z = zoom_; // every length at the window's zoom
    const int retrait = Retrait * z;
    const int interieur = largeur - 2 * retrait;
    int haut = HauteurMarge * z;
    titre_->setGeometry(0, haut, largeur, HauteurTitre * z);
    haut += (HauteurTitre + HauteurEcart) * z;
    but_->setGeometry(retrait, haut, interieur, HauteurBut * z);
    haut += (HauteurBut + HauteurEcart) * z;

    // At zoom 1 haut has reached 12 + 18 + 4 + 66 + 4 = 104. With a height of 320, the link goes
    // to 295, the gamepad text to 258, and bas ends at 254. The rows then get 150 / 12 = 12 pixels
    // each instead of 14. If bas ends above haut, the row height becomes 0 rather than negative.
    int bas = height() - (HauteurMarge + HauteurLien) * z;
    lienFermer_->setGeometry(0, bas, largeur, HauteurLien * z);
    bas -= (HauteurEcart + HauteurManette) * z;
    manette_->setGeometry(retrait, bas, interieur, HauteurManette * z);
    bas -= HauteurEcart * z;

    // The rows between the goal and the gamepad, closer together on a short board.
    const int ligne = std::min(HauteurLigne * z, std::max(0, bas - haut) / NombreLignes);
    const int gaucheAction = retrait + (LargeurTouche + EcartColonnes) * z;
    for (int i = 0; i < NombreLignes; ++i) {
        const int y = haut + i * ligne;
        touches_[i]->setGeometry(retrait, y, LargeurTouche * z, ligne);
        actions_[i]->setGeometry(gaucheAction, y, largeur - retrait - gaucheAction, ligne);
    }
}

// setGeometry in AppliquerSkin can lead here too, which is why zoom_ is set before it.
void PanneauAide::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Disposer();
}

void PanneauAide::AppliquerSkin(const SkinInstalle& skin) {
    // The colours are numbered from 1 and the array from 0, so couleur(1) reads couleursTexte[0].
    const auto couleur = [&](int n) { return skin.couleursTexte[n - 1]; };
    // A zoom below 1 would collapse every length in Disposer to zero or less.
    zoom_ = std::max(skin.zoom, 1);
    ZoomerEnfants(this, zoom_); // fonts and the hand at the window's zoom
    setGeometry(skin.panneaux);
    fondSkin_ = skin.bitmap;
    // The panel's place in the window also serves as the source area in the bitmap, so the
    // background lines up with the skin around it.
    zoneFond_ = skin.panneaux;
    // Needed besides the resize event, which does not come when the size is unchanged and is put
    // off while the panel is hidden; the zoom may have changed all the same.
    Disposer();
    definirCouleurTexte(titre_, couleur(1));
    for (QLabel* l : {static_cast<QLabel*>(but_), static_cast<QLabel*>(manette_)})
        definirCouleurTexte(l, couleur(8));
    for (int i = 0; i < NombreLignes; ++i) {
        definirCouleurTexte(touches_[i], couleur(9));
        definirCouleurTexte(actions_[i], couleur(8));
    }
    lienFermer_->definirCouleurs(couleur(6), couleur(7));
    update();
}

// An unknown language falls back to the first one, so langue_ can be used for text lookups without
// another check.
void PanneauAide::AppliquerLangue(int langue) {
    langue_ = langueValide(langue) ? langue : PremiereLangue;
    Remplir();
}

void PanneauAide::AfficherTouches(const TouchesJeu& touches) {
    touchesJoueur_ = touches;
    Remplir();
}

// Rewrites all texts from langue_ and touchesJoueur_, so a change of either one needs nothing more
// than this call.
void PanneauAide::Remplir() {
    const TextesAide& t = textesAide(langue_);
    titre_->setText(t.titre);
    but_->setText(t.but);
    manette_->setText(t.manette);
    lienFermer_->setText(t.lienFermer);

    const auto nom = [&](ActionTouche a) { return TouchesJeu::Nom(touchesJoueur_.touche(a)); };
    // The order here is the order on screen. The array has exactly NombreLignes entries: one row
    // too many does not compile, but a missing one would silently leave an empty row at the end.
    const std::array<std::pair<QString, QString>, NombreLignes> lignes = {{
        {nom(ActionTouche::Gauche) + u' ' + nom(ActionTouche::Droite), t.deplacer},
        {nom(ActionTouche::Rotation), t.tourner},
        {nom(ActionTouche::Descente), t.descendre},
        {t.toucheEntree + QStringLiteral(" / F1"), t.pauseMenu},
        {QStringLiteral("F2"), t.nouvellePartie},
        {QStringLiteral("F3"), t.son},
        {QStringLiteral("F4"), t.skin},
        {QStringLiteral("F5"), t.hallOfFame},
        {QStringLiteral("F6"), t.touches},
        {QStringLiteral("F7"), t.aide},
        {t.toucheEchap, t.panique},
        {t.touchesZoom, t.zoom},
    }};
    for (int i = 0; i < NombreLignes; ++i) {
        touches_[i]->setText(lignes[i].first);
        actions_[i]->setText(lignes[i].second);
    }
}

// Without a fermer callback the panel hides itself; with one, hiding is left entirely to the
// callback.
void PanneauAide::LienFermerClick() {
    if (rappels_.fermer)
        rappels_.fermer();
    else
        hide();
}

// Before the first AppliquerSkin the zone is empty, so only the dark colour is painted.
void PanneauAide::paintEvent(QPaintEvent*) {
    peindreFondPanneau(*this, fondSkin_, zoneFond_);
}

} // namespace joyfall
