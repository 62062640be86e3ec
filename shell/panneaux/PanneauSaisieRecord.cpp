// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The record panel: layout, opening, confirming and sending a new record.
#include "shell/panneaux/PanneauSaisieRecord.h"

#include "display/Zoom.h"
#include "rules/Sauvegarde.h"
#include "shell/panneaux/DialogueMail.h"
#include "shell/textes/MailRecord.h"
#include "shell/textes/Textes.h"

#include <QLineEdit>

namespace joyfall {

namespace {

// These three sizes are for zoom 1. Disposer multiplies them by zoom_, so at zoom 2 the box is 224
// by 38 pixels and starts 348 pixels down.
constexpr int LargeurEdit = 112;
constexpr int HauteurEdit = 19;
constexpr int HautEdit = 174;

Etiquette* creerEtiquette(const char* nom, QWidget* parent, int pixels = 11, bool gras = false) {
    auto* e = new Etiquette(QString::fromLatin1(nom), parent);
    e->setFont(policeVerdana(pixels, gras));
    return e;
}

} // namespace

// Each callback in rappels may be left empty, so the methods test one before calling it. The child
// pointers have no default value and must all be assigned before the first call to Disposer, which
// uses every one of them.
PanneauSaisieRecord::PanneauSaisieRecord(QWidget* parent, RappelsSaisieRecord rappels,
                                         const QCursor& curseurLien)
    : QWidget(parent), rappels_(std::move(rappels)) {
    setObjectName(QStringLiteral("PanelSaisieRecord"));
    setMouseTracking(true);

    margeHaut_ = creerEtiquette("MargeHaut", this, 16, true);
    margeSurTitre_ = creerEtiquette("MargeSurTitre", this, 16, true);
    labelSaisieRecord1_ = creerEtiquette("LabelSaisieRecord1", this, 16, true);
    labelSaisieRecord2_ = creerEtiquette("LabelSaisieRecord2", this);
    labelSaisieRecord2_->setWordWrap(true);

    editRecordNom_ = new QLineEdit(this);
    editRecordNom_->setObjectName(QStringLiteral("EditRecordNom"));
    editRecordNom_->setFont(policeVerdana(11));
    editRecordNom_->setFrame(false);
    editRecordNom_->setMaxLength(32767); // QLineEdit's ceiling; the name has no limit of its own
    DefinirStyleEdit();

    // The test is made when the cue plays, not here, so a panel built without a sound callback
    // stays silent.
    const auto cue = [this] {
        if (rappels_.jouerSon) rappels_.jouerSon(Son::Pose);
    };
    lienSaisieRecordEnvoyer_ =
        new Lien(QStringLiteral("LienSaisieRecordEnvoyer"), Lien::Style::Normal, this);
    lienSaisieRecordEnvoyer_->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    lienSaisieRecordEnvoyer_->clic = [this] { LienSaisieRecordEnvoyerClick(); };
    lienSaisieRecordEnvoyerTxt_ = creerEtiquette("LienSaisieRecordEnvoyerTxt", this);
    lienSaisieRecordEnvoyerTxt_->setWordWrap(true);
    margeSurOK_ = creerEtiquette("MargeSurOK", this);
    lienSaisieRecordOK_ = new Lien(QStringLiteral("LienSaisieRecordOK"), Lien::Style::Normal, this);
    lienSaisieRecordOK_->setText(QStringLiteral(":: OK ::"));
    lienSaisieRecordOK_->clic = [this] { LienSaisieRecordOKClick(); };
    for (Lien* l : {lienSaisieRecordEnvoyer_, lienSaisieRecordOK_}) {
        l->survol = cue;
        l->definirActif(true, curseurLien);
    }
    margeSousOK_ = creerEtiquette("MargeSousOK", this);
    margeBas_ = creerEtiquette("MargeBas", this);

    // While the panel is up, keys only edit the name. A click anywhere on the panel would
    // otherwise reach the game window, which takes the focus on click, and the letters typed
    // next would go nowhere: the panel takes the click itself and hands the focus to the box.
    for (QLabel* l : findChildren<QLabel*>()) l->setFocusPolicy(Qt::NoFocus);
    setFocusPolicy(Qt::ClickFocus);
    setFocusProxy(editRecordNom_);

    // Lays the children out at zoom 1 until a skin brings its own zoom and rectangle.
    Disposer();
    // An explicit hide keeps the panel closed when the parent window is shown. SaisieRecordVisible
    // reads this same hidden flag.
    hide();
}

// The single arg call fills both %1 marks, so zoom 2 gives a 2px border and 2px side padding. The
// sheet holds the number itself and must be set again whenever zoom_ changes.
void PanneauSaisieRecord::DefinirStyleEdit() {
    // Its frame and margin grow with the zoom like everything else.
    editRecordNom_->setStyleSheet(
        QStringLiteral("QLineEdit { background: #ffffff; color: #343541; border: %1px solid "
                       "#000000; padding: 0px %1px; }")
            .arg(zoom_));
}

// Stacks four children down from the top edge and six up from the bottom edge, then puts the name
// box at a fixed height in between. At zoom 1 the top stack ends at 139, the box spans 174 to 193
// and the bottom stack takes 119, so a panel at least 312 high keeps them apart.
void PanneauSaisieRecord::Disposer() {
    const int largeur = width();
    const int z = zoom_; // heights at the window's zoom
    int haut = 0;
    for (auto [w, h] : {std::pair<QWidget*, int>{margeHaut_, 18},
                        {margeSurTitre_, 18},
                        {labelSaisieRecord1_, 18},
                        {labelSaisieRecord2_, 85}}) {
        w->setGeometry(0, haut, largeur, h * z);
        haut += h * z;
    }
    // This list runs from the lowest child upwards, so bas is reduced before each placement to
    // give that child's top edge.
    int bas = height();
    for (auto [w, h] : {std::pair<QWidget*, int>{margeBas_, 18},
                        {margeSousOK_, 18},
                        {lienSaisieRecordOK_, 13},
                        {margeSurOK_, 18},
                        {lienSaisieRecordEnvoyerTxt_, 39},
                        {lienSaisieRecordEnvoyer_, 13}}) {
        bas -= h * z;
        w->setGeometry(0, bas, largeur, h * z);
    }
    // A left edge from the skin is used as it is, without the zoom factor. A negative value means
    // centred.
    const int gauche = gaucheEdit_ >= 0 ? gaucheEdit_ : gaucheCentree(largeur, LargeurEdit * z);
    editRecordNom_->setGeometry(gauche, HautEdit * z, LargeurEdit * z, HauteurEdit * z);
}

void PanneauSaisieRecord::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Disposer();
}

// The new zoom_ must be in place before setGeometry, because a resize runs Disposer, which reads
// it.
void PanneauSaisieRecord::AppliquerSkin(const SkinInstalle& skin) {
    // Colour numbers count from 1: couleur(8) reads index 7, so the skin must supply at least
    // eight text colours.
    const auto couleur = [&](int n) { return skin.couleursTexte[n - 1]; };
    gaucheEdit_ = skin.gaucheEditRecord;
    // A zoom below 1 counts as 1, since a factor of 0 would give every child an empty rectangle.
    if (std::max(skin.zoom, 1) != zoom_) {
        zoom_ = std::max(skin.zoom, 1);
        DefinirStyleEdit();
    }
    setGeometry(skin.panneaux);
    // Called directly because setGeometry sends no resize event when the size is unchanged, while
    // the zoom or gaucheEdit_ may have changed.
    Disposer();
    fondSkin_ = skin.bitmap;
    zoneFond_ = skin.panneaux;
    definirCouleurTexte(labelSaisieRecord1_, couleur(1));
    definirCouleurTexte(labelSaisieRecord2_, couleur(8));
    definirCouleurTexte(lienSaisieRecordEnvoyerTxt_, couleur(8));
    lienSaisieRecordOK_->definirCouleurs(couleur(6), couleur(7));
    lienSaisieRecordEnvoyer_->definirCouleurs(couleur(6), couleur(7));
    ZoomerEnfants(this, zoom_); // fonts and the hand at the window's zoom
    Disposer();
    update();
}

// An unknown language falls back to the first one, and that corrected value is kept for the prompt
// and the mail. Text already in the name box is left alone, so a prompt shown earlier stays in its
// old language until the next Ouvrir.
void PanneauSaisieRecord::AppliquerLangue(int langue) {
    if (langue < PremiereLangue || langue > DerniereLangue) langue = PremiereLangue;
    langue_ = langue;
    const TextesLangue& t = textesLangue(langue);
    labelSaisieRecord1_->setText(t.labelSaisieRecord1);
    labelSaisieRecord2_->setText(t.labelSaisieRecord2);
    lienSaisieRecordEnvoyer_->setText(t.lienSaisieRecordEnvoyer);
    lienSaisieRecordEnvoyerTxt_->setText(t.lienSaisieRecordEnvoyerTxt);
}

// The prompt is put in as real text, not as a placeholder, so NomSaisi returns it if the player
// confirms without typing.
void PanneauSaisieRecord::Ouvrir(const QString& nomRecord) {
    editRecordNom_->setText(nomRecord.isEmpty() ? textesLangue(langue_).texteVotreNom : nomRecord);
    show();
    raise();
    editRecordNom_->setFocus(Qt::OtherFocusReason);
    // As a one-line box entered from the keyboard: the first key typed replaces the whole text.
    editRecordNom_->selectAll();
}

QString PanneauSaisieRecord::NomSaisi() const {
    return editRecordNom_->text();
}

// Score and name are read once, before any callback runs, so the best score, the store and the
// menu all get the same pair. Without etatJeu the score is 0.
void PanneauSaisieRecord::LienSaisieRecordOKClick() {
    const std::int32_t score = rappels_.etatJeu ? rappels_.etatJeu().Score : 0;
    const QString nom = NomSaisi();
    if (rappels_.definirMeilleurScore) rappels_.definirMeilleurScore(score);
    if (rappels_.enregistrerRecord) rappels_.enregistrerRecord(nom, score);
    if (rappels_.afficherRecord) rappels_.afficherRecord(nom, score);
    hide();
}

void PanneauSaisieRecord::LienSaisieRecordEnvoyerClick() {
    // A named object gives both branches of the choice below an lvalue, so etat binds without a
    // copy and stays valid to the end of the method.
    EtatJeu vide;
    const EtatJeu& etat = rappels_.etatJeu ? rappels_.etatJeu() : vide;
    const QString code = CodeScore(etat.Score, etat.Niveau, etat.Chrono,
                                   [](const std::string& clair) { return Coder_v16(clair); });
    // Takes the name as it stands in the box now, so the mail can be prepared before OK is
    // clicked. Nothing is stored here.
    const QUrl adresse = UrlMailRecord(langue_, NomSaisi(), code, adresses_);
    if (rappels_.envoyerMail)
        rappels_.envoyerMail(adresse, langue_);
    else
        envoyerMailSysteme(window(), adresse, langue_);
}

// Searches the children by object name and returns null when none matches.
Lien* PanneauSaisieRecord::lien(const char* nom) const {
    return findChild<Lien*>(QString::fromLatin1(nom));
}

QLabel* PanneauSaisieRecord::etiquette(const char* nom) const {
    return findChild<QLabel*>(QString::fromLatin1(nom));
}

// Uses the bitmap and rectangle kept by the last AppliquerSkin.
void PanneauSaisieRecord::paintEvent(QPaintEvent*) {
    peindreFondPanneau(*this, fondSkin_, zoneFond_);
}

} // namespace joyfall
