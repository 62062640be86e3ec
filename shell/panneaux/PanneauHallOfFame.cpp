// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The hall-of-fame panel: layout, colours, language and its two links.
#include "shell/panneaux/PanneauHallOfFame.h"

#include "display/Zoom.h"
#include "shell/panneaux/PanneauMenu.h"
#include "shell/textes/Langues.h"
#include "shell/textes/TextesProfil.h"

#include <QFontMetrics>
#include <QPainter>

namespace joyfall {

namespace {

// Shows a ranked score table over the board, with a title, a notice for an empty table and two
// links. Afficher stores the table and the web address, AppliquerLangue the language,
// AppliquerSkin the zoom, background and colours. All three lead to Remplir, which rebuilds the
// rows from that stored state. Disposer places the labels and then calls Remplir as well, because
// names are cut to the width their labels have. The title is fitted separately by AjusterTitre,
// which has to follow a change of its text, the width or the zoom.
constexpr int HauteurEcart = 6;
constexpr int HauteurNom = 13;
constexpr int HauteurDetails = 11;
constexpr int HauteurLien = 13;
constexpr int Retrait = 4; // the rows' side margins

Etiquette* creerEtiquette(const QString& nom, int pixels, bool gras, QWidget* parent) {
    auto* e = new Etiquette(nom, parent);
    e->setFont(policeVerdana(pixels, gras));
    return e;
}

} // namespace

// The labels and links are created first because Disposer and AppliquerLangue both end in Remplir,
// which touches every row and the web link.
PanneauHallOfFame::PanneauHallOfFame(QWidget* parent, RappelsHallOfFame rappels,
                                     const QCursor& curseurLien)
    : QWidget(parent), rappels_(std::move(rappels)) {
    setObjectName(QStringLiteral("PanelHallOfFame"));
    setMouseTracking(true);

    titre_ = creerEtiquette(QStringLiteral("LabelHallOfFame"), 16, true, this);
    vide_ = creerEtiquette(QStringLiteral("LabelHallOfFameVide"), 11, false, this);
    vide_->setWordWrap(true);
    for (int i = 0; i < TableHallOfFame::Taille; ++i) {
        noms_[i] = creerEtiquette(QStringLiteral("LabelNom%1").arg(i + 1), 11, true, this);
        noms_[i]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        scores_[i] = creerEtiquette(QStringLiteral("LabelScore%1").arg(i + 1), 11, true, this);
        scores_[i]->setAlignment(Qt::AlignRight | Qt::AlignTop);
        details_[i] = creerEtiquette(QStringLiteral("LabelDetails%1").arg(i + 1), 9, false, this);
        details_[i]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    // Both links get a copy of this lambda. It looks up jouerSon at each hover, so a panel without
    // that callback just stays silent.
    const auto cue = [this] {
        if (rappels_.jouerSon) rappels_.jouerSon(Son::Pose);
    };
    lienWeb_ = new Lien(QStringLiteral("LienHallOfFameWeb"), Lien::Style::Normal, this);
    lienWeb_->clic = [this] { LienHallOfFameWebClick(); };
    lienFermer_ = new Lien(QStringLiteral("LienHallOfFameFermer"), Lien::Style::Normal, this);
    lienFermer_->clic = [this] { LienFermerClick(); };
    for (Lien* l : {lienWeb_, lienFermer_}) {
        l->survol = cue;
        l->definirActif(true, curseurLien);
    }
    Disposer();
    AppliquerLangue(1);
    hide();
}

// The title is placed from the top and the links from the bottom, the close link lowest. The web
// link's line stays reserved even while Remplir hides it, so the rows do not shift when an address
// appears.
void PanneauHallOfFame::Disposer() {
    const int largeur = width();
    const int z = zoom_; // every length at the window's zoom
    const int retrait = Retrait * z;
    int haut = HauteurMarge * z;
    titre_->setGeometry(0, haut, largeur, HauteurTitre * z);
    haut += (HauteurTitre + HauteurEcart) * z;
    // Occupies the same spot as the first rows; they do not clash because Remplir shows this
    // notice only when there are no entries.
    vide_->setGeometry(retrait, haut, largeur - 2 * retrait, 2 * HauteurNom * z);

    int bas = height() - HauteurMarge * z;
    bas -= HauteurLien * z;
    lienFermer_->setGeometry(0, bas, largeur, HauteurLien * z);
    bas -= HauteurLien * z;
    lienWeb_->setGeometry(0, bas, largeur, HauteurLien * z);

    // Ten rows between the title and the links, closer together on a short board.
    const int place = std::max(0, bas - HauteurEcart * z - haut);
    // A full row is 13 + 11 = 24 pixels at zoom 1. With 200 pixels for ten rows the step drops to
    // 20. Only the step shrinks: the labels below keep their full heights.
    const int ligne = std::min((HauteurNom + HauteurDetails) * z, place / TableHallOfFame::Taille);
    for (int i = 0; i < TableHallOfFame::Taille; ++i) {
        const int y = haut + i * ligne;
        // Name and score share one rectangle, the name aligned left and the score right; Remplir
        // shortens the name to keep them apart.
        noms_[i]->setGeometry(retrait, y, largeur - 2 * retrait, HauteurNom * z);
        scores_[i]->setGeometry(retrait, y, largeur - 2 * retrait, HauteurNom * z);
        // The details are indented by 12 and start 12 below the row's top at zoom 1, one pixel
        // into the name's box.
        details_[i]->setGeometry(retrait + 12 * z, y + (HauteurNom - 1) * z,
                                 largeur - 2 * retrait - 12 * z, HauteurDetails * z);
    }
    // The label widths may just have changed, so the names must be cut again.
    Remplir();
}

void PanneauHallOfFame::AjusterTitre() {
    // A title wider than the board steps its size down, as far as 9 px (sizes as designed,
    // measured at the window's zoom).
    int pixels = 16;
    // Measuring uses real pixels, the designed size times the zoom: at zoom 2 the search starts at
    // 32 and goes down in steps of 2.
    QFont police = policeVerdana(pixels * zoom_, true);
    while (pixels > 9 &&
           QFontMetrics(police).horizontalAdvance(titre_->text()) > width() - 4 * zoom_)
        police.setPixelSize(--pixels * zoom_);
    // Back to the designed size, since the zoom is handed over separately. A title that fits at 26
    // pixels with zoom 2 is passed on as 13; leaving 26 here would apply the zoom twice.
    police.setPixelSize(pixels);
    DefinirPoliceZoomee(titre_, police, zoom_);
}

void PanneauHallOfFame::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Disposer();
}

void PanneauHallOfFame::AppliquerSkin(const SkinInstalle& skin) {
    const auto couleur = [&](int n) { return skin.couleursTexte[n - 1]; };
    // Set before anything below, as the layout and the title's measuring both multiply by it.
    zoom_ = std::max(skin.zoom, 1);
    ZoomerEnfants(this, zoom_); // fonts and the hand first: the rows measure their texts
    setGeometry(skin.panneaux);
    fondSkin_ = skin.bitmap;
    zoneFond_ = skin.panneaux;
    Disposer();
    // Comes after setGeometry because the title is measured against the panel's new width.
    AjusterTitre();
    definirCouleurTexte(titre_, couleur(1));
    definirCouleurTexte(vide_, couleur(8));
    for (int i = 0; i < TableHallOfFame::Taille; ++i) {
        definirCouleurTexte(noms_[i], couleur(9));
        definirCouleurTexte(scores_[i], couleur(9));
        definirCouleurTexte(details_[i], couleur(8));
    }
    lienWeb_->definirCouleurs(couleur(6), couleur(7));
    lienFermer_->definirCouleurs(couleur(6), couleur(7));
    ZoomerEnfants(this, zoom_);
    update();
}

void PanneauHallOfFame::AppliquerLangue(int langue) {
    langue_ = langueValide(langue) ? langue : PremiereLangue;
    const TextesProfil& t = textesProfil(langue_);
    titre_->setText(t.titreHallOfFame);
    // Must follow setText: the size is searched for the new title, starting from 16 again, so a
    // shorter title can grow back.
    AjusterTitre();
    vide_->setText(t.aucunePartie);
    lienWeb_->setText(t.lienHallOfFameWeb);
    lienFermer_->setText(t.lienFermer);
    // The details line is built from a translated pattern, so the rows have to be written again
    // too.
    Remplir();
}

void PanneauHallOfFame::Afficher(const TableHallOfFame& table, const QString& adresseWeb) {
    table_ = table;
    adresseWeb_ = adresseWeb;
    Remplir();
    // Applied again after Remplir, which may just have shown or hidden the web link.
    Choisir(choisi_);
}

// Goes through all the row positions, not just the entries: with 3 entries, rows 0 to 2 are filled
// and shown, and the others are hidden, which clears away a longer table shown earlier.
void PanneauHallOfFame::Remplir() {
    const TextesProfil& t = textesProfil(langue_);
    const QList<EntreeHallOfFame>& entrees = table_.entrees();
    vide_->setVisible(entrees.isEmpty());
    lienWeb_->setVisible(!adresseWeb_.isEmpty());
    for (int i = 0; i < TableHallOfFame::Taille; ++i) {
        const bool rempli = i < entrees.size();
        for (QLabel* l : {static_cast<QLabel*>(noms_[i]), static_cast<QLabel*>(scores_[i]),
                          static_cast<QLabel*>(details_[i])})
            l->setVisible(rempli);
        // A hidden row keeps its old texts; they are overwritten before it is shown to the player
        // again.
        if (!rempli) continue;
        const EntreeHallOfFame& e = entrees[i];
        const QString score = QString::number(e.score);
        scores_[i]->setText(score);
        // The name gives way to the score: cut with an ellipsis when both do not fit.
        const QFontMetrics mesure(noms_[i]->font());
        // The two spaces keep a gap between name and score. In a label 152 wide, a score that
        // measures 50 with its gap leaves 102 for the rank and name.
        const int place =
            noms_[i]->width() - mesure.horizontalAdvance(score + QStringLiteral("  "));
        // The name is inserted last, so a "%1" inside it is not taken for a place marker. A score
        // wider than the label would make the room negative, hence the floor at 0.
        noms_[i]->setText(mesure.elidedText(QStringLiteral("%1. %2").arg(i + 1).arg(e.nom),
                                            Qt::ElideRight, std::max(0, place)));
        // The same date in every language, which no reader takes for another day.
        details_[i]->setText(
            t.niveauDate.arg(e.niveau).arg(e.date.toLocalTime().date().toString(Qt::ISODate)));
    }
}

void PanneauHallOfFame::LienHallOfFameWebClick() {
    // Hiding the link does not stop a direct call to this method, so the empty address is checked
    // here as well.
    if (adresseWeb_.isEmpty()) return;
    // Tolerant parsing lets QUrl repair small slips, such as a space in the address, instead of
    // rejecting it.
    const QUrl url(adresseWeb_, QUrl::TolerantMode);
    if (rappels_.ouvrirAdresse)
        rappels_.ouvrirAdresse(url);
    else
        ouvrirAdresseSysteme(url);
}

// The callback, when there is one, takes over the closing completely; hide() is only the fallback.
void PanneauHallOfFame::LienFermerClick() {
    if (rappels_.fermer)
        rappels_.fermer();
    else
        hide();
}

void PanneauHallOfFame::paintEvent(QPaintEvent*) {
    peindreFondPanneau(*this, fondSkin_, zoneFond_);
    QPainter p(this); // the background's painter has ended
    // Drawn after the background, which fills the whole panel and would cover it. The labels are
    // child widgets and are painted on top later.
    PeindreChoix(p);
}

} // namespace joyfall
