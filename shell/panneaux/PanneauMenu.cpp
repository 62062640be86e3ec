// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The menu panel: its controls, layout, hover frame, language switch, sound switch and blinking.
#include "shell/panneaux/PanneauMenu.h"

#include "assets/Ressources.h"
#include "display/Zoom.h"
#include "shell/textes/Adresses.h"
#include "shell/textes/Textes.h"

#include <QDesktopServices>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>

namespace joyfall {

namespace {

// Shows the menu over the board and turns clicks on its links and flags into calls on the window
// through RappelsMenu, where an empty callback is skipped or, for ouvrirAdresse, replaced by
// ouvrirAdresseSysteme. The skin, language, record and author's address are stored in members
// first and reach the controls only once construit_ is set. Construire makes the controls on first
// need and replays that stored state on them, so the setters may be called before or after it.
// Disposer places the rows from zoom_ and the panel's size.
const QColor GrisCadre(0x80, 0x80, 0x80);

// Heights of the rows, top to bottom (from HauteurMarge and HauteurTitre), then of the bottom
// group from the bottom edge up.
constexpr int HauteurPetit = 12;
constexpr int HauteurEspaceur = 4;
constexpr int HauteurPanelLangue = 68;
constexpr int HauteurSeparateur = 11;
constexpr int HauteurCommande = 13;
constexpr int HauteurRecord = 13;

constexpr int HautDrapeaux = 1;
// A flag for each language, and a place for each in the row the skin lays out.
static_assert(ressources::Drapeaux.size() == NombreLangues &&
                  ressources::DrapeauxGris.size() == NombreLangues,
              "each language of Langues.h needs its flag pictures in assets/Ressources.h");
static_assert(NombreDrapeaux == NombreLangues,
              "the flag row of skin/SkinInstalle.h lays out one flag per language");
// Within PanelLangue the help text starts at 16 and is 52 high, so it ends at 68, exactly
// HauteurPanelLangue; change the three together.
constexpr int HautAide1 = 16;
constexpr int HauteurAide1 = 52;

// The hover frame over a flag: a grey outline, mouse-transparent.
class CadreLangue : public QWidget {
public:
    int epaisseur = 1; // one pixel at each step of the zoom

    explicit CadreLangue(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("LangueShape"));
        // The frame lies over a flag: without this it would take the moves and clicks meant for
        // that flag.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        resize(18, 12);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::NoBrush);
        // The outline is the full rectangle minus itself shrunk by epaisseur on each side. At
        // 18x12 and thickness 1 the hole is 16x10, which leaves a one-pixel band on each edge;
        // filling bands keeps the edges sharp where a thick pen would straddle them.
        const QRegion cadre = QRegion(rect()).subtracted(
            rect().adjusted(epaisseur, epaisseur, -epaisseur, -epaisseur));
        for (const QRect& r : cadre) p.fillRect(r, GrisCadre);
    }
};

Etiquette* creerEtiquette(const char* nom, int pixels, bool gras, QWidget* parent,
                          const QString& texte = {}) {
    auto* e = new Etiquette(QString::fromLatin1(nom), parent);
    e->setFont(policeVerdana(pixels, gras));
    e->setText(texte);
    return e;
}

// Where the window's language-independent captions come from.
QString latin(const char* texte) {
    // Decodes UTF-8 despite the function's name, so captions with accents must be stored as UTF-8.
    return QString::fromUtf8(texte);
}

} // namespace

void ouvrirAdresseSysteme(const QUrl& adresse) {
    QDesktopServices::openUrl(adresse);
}

// Parses with the same TolerantMode as Ouvrir, so the address tested is the one opened. An address
// written without its scheme parses as a path, has no host and is refused; a file address is
// refused on its scheme even when it names a host.
bool adresseWebSure(const QString& adresse) {
    const QUrl url(adresse, QUrl::TolerantMode);
    if (!url.isValid() || url.host().isEmpty()) return false;
    const QString schema = url.scheme().toLower();
    return schema == QLatin1String("http") || schema == QLatin1String("https");
}

PanneauMenu::PanneauMenu(QWidget* parent, RappelsMenu rappels, const QCursor& curseurLien,
                         Controles controles)
    : QWidget(parent), rappels_(std::move(rappels)), curseurLien_(curseurLien) {
    setObjectName(QStringLiteral("PanelMenu"));
    setMouseTracking(true);
    // Gives all nine entries a valid colour until the first skin replaces them.
    couleurs_.fill(QColor(Qt::white));
    if (controles == Controles::Immediats) Construire();
    // An explicit hide keeps the panel hidden when the parent window is shown. It passes through
    // setVisible(false), which does not make the controls.
    hide();
}

void PanneauMenu::Construire() {
    if (construit_) return;
    // Set before the controls exist because Disposer, called below, returns at once while it is
    // false.
    construit_ = true;
    margeHaut_ = creerEtiquette("MargeHaut", 16, true, this);
    labelCopyright1_ =
        creerEtiquette("LabelCopyright1", 16, true, this, QStringLiteral("Joyfall 2"));
    labelCopyright2_ =
        creerEtiquette("LabelCopyright2", 9, false, this, latin(TexteLabelCopyright2));
    labelCopyright3_ =
        creerEtiquette("LabelCopyright3", 9, false, this, latin(TexteLabelCopyright3));
    lienKestrin_ = creerLien("LienKestrin", Lien::Style::Petit, [this] { LienKestrinClick(); });
    MontrerAdresseAuteur();
    lienDesign_ = creerLien("LienDesign", Lien::Style::Petit, [this] { LienDesignClick(); });
    lienSmilies_ = creerLien("LienSmilies", Lien::Style::Petit, [this] { LienSmiliesClick(); });
    espaceurLangues_ = new Espaceur(QStringLiteral("EspaceurLangues"), this);

    panelLangue_ = new QWidget(this);
    panelLangue_->setObjectName(QStringLiteral("PanelLangue"));
    panelLangue_->setMouseTracking(true);
    labelAide1_ = creerEtiquette("LabelAide1", 11, false, panelLangue_);
    labelAide1_->setWordWrap(true);
    // Grey twins first, so each coloured flag lies above its twin.
    for (int n = PremiereLangue; n <= DerniereLangue; ++n) {
        // Languages count from 1 and the arrays from 0: language 3 has its flags at index 2.
        drapeauxGris_[n - 1] = new Drapeau(n, true, curseurLien_, panelLangue_);
        drapeaux_[n - 1] = new Drapeau(n, false, curseurLien_, panelLangue_);
    }
    for (Drapeau* d : drapeaux_) d->hide(); // until a language is applied
    for (const auto& d : {drapeaux_, drapeauxGris_})
        for (Drapeau* drapeau : d) {
            // Both twins get the same handlers, so the current language's coloured flag, which
            // covers its grey one, still answers clicks and hovering.
            drapeau->clic = [this](int langue) { LangueClick(langue); };
            drapeau->survole = [this](int langue) { LangueMouseMove(langue); };
        }
    langueShape_ = new CadreLangue(panelLangue_);
    langueShape_->hide();

    labelAide2_ = creerEtiquette("LabelAide2", 11, true, this, QStringLiteral(".::."));
    lienNouveauJeu_ = creerLien("LienNouveauJeu", Lien::Style::Normal, [this] {
        if (rappels_.nouveauJeu) rappels_.nouveauJeu();
    });
    lienSon_ = creerLien("LienSon", Lien::Style::Normal, [this] { LienSonClick(); });
    lienSkin_ = creerLien("LienSkin", Lien::Style::Normal, [this] {
        if (rappels_.choisirSkin) rappels_.choisirSkin();
    });
    lienHallOfFame_ =
        creerLien("LienHallOfFame", Lien::Style::Normal, [this] { LienHallOfFameClick(); });
    lienAide_ = creerLien("LienAide", Lien::Style::Normal, [this] {
        if (rappels_.aide) rappels_.aide();
    });
    labelAide3_ = creerEtiquette("LabelAide3", 11, true, this, QStringLiteral("...."));
    labelAide3_->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    const auto pause = [this] {
        if (rappels_.pause) rappels_.pause();
    };
    lienPause_ = creerLien("LienPause", Lien::Style::Normal, pause);
    lienPanic_ = creerLien("LienPanic", Lien::Style::Normal, [this] {
        if (rappels_.panique) rappels_.panique();
    });
    lienMenu_ = creerLien("LienMenu", Lien::Style::Normal, pause);
    lienMenu_->hide(); // part of the panel, never shown

    margeBas_ = creerEtiquette("MargeBas", 11, false, this);
    // The record's texts are read straight from record_, so a DefinirRecord made before this point
    // needs no replay below.
    labelRecordScore_ = creerEtiquette("LabelRecordScore", 11, true, this, record_.texteScore);
    labelRecordNom_ = creerEtiquette("LabelRecordNom", 11, true, this, record_.nom);
    labelRecord_ = creerEtiquette("LabelRecord", 11, false, this);

    Disposer();
    if (skin_) MontrerSkin(*skin_);
    // langue_ starts at 1, so its value cannot tell whether a language was applied; the flag does.
    // Only the captions are replayed here: the window's callbacks already ran in AppliquerLangue.
    if (langueAppliquee_) MontrerLangue();
}

void PanneauMenu::setVisible(bool visible) {
    // Must come before the base call: Qt shows existing children with their parent, but a child
    // added to a visible widget stays hidden until shown itself.
    if (visible) Construire();
    QWidget::setVisible(visible);
}

// Links start active with the hand cursor; the credit links are switched off later if they have no
// address. Only Normal links, the commands, play a sound when hovered.
Lien* PanneauMenu::creerLien(const char* nom, Lien::Style style, std::function<void()> clic) {
    auto* l = new Lien(QString::fromLatin1(nom), style, this);
    l->clic = std::move(clic);
    l->definirActif(true, curseurLien_);
    if (style == Lien::Style::Normal)
        l->survol = [this] {
            if (rappels_.jouerSon) rappels_.jouerSon(Son::Pose);
        };
    return l;
}

// Stacks one group down from the top edge and another up from the bottom edge. At zoom 1 the upper
// visible rows end at 281 and the lower group takes 57, so the two stay apart from a panel height
// of 338, and at zoom 2 from 676. A new row must be counted in that sum.
void PanneauMenu::Disposer() {
    if (!construit_) return;
    const int largeur = width();
    const int z = zoom_; // the rows' heights at the window's zoom
    int haut = 0;
    const auto empiler = [&](QWidget* w, int hauteur) {
        w->setGeometry(0, haut, largeur, hauteur * z);
        haut += hauteur * z;
    };
    empiler(margeHaut_, HauteurMarge);
    empiler(labelCopyright1_, HauteurTitre);
    empiler(labelCopyright2_, HauteurPetit);
    empiler(labelCopyright3_, HauteurPetit);
    empiler(lienKestrin_, HauteurPetit);
    empiler(lienDesign_, HauteurPetit);
    empiler(lienSmilies_, HauteurPetit);
    empiler(espaceurLangues_, HauteurEspaceur);
    // The flag row keeps its own width, set from the skin, and falls back on the panel's width
    // only when it has none.
    const int largeurLangue = panelLangue_->width() > 0 ? panelLangue_->width() : largeur;
    panelLangue_->setGeometry(0, haut, largeurLangue, HauteurPanelLangue * z);
    haut += HauteurPanelLangue * z;
    empiler(labelAide2_, HauteurSeparateur);
    empiler(lienNouveauJeu_, HauteurCommande);
    empiler(lienSon_, HauteurCommande);
    empiler(lienSkin_, HauteurCommande);
    empiler(lienHallOfFame_, HauteurCommande);
    empiler(lienAide_, HauteurCommande);
    empiler(labelAide3_, HauteurSeparateur);
    empiler(lienPause_, HauteurCommande);
    empiler(lienPanic_, HauteurCommande);
    // Placed just under LienPanic without advancing haut, as it is never shown.
    lienMenu_->setGeometry(0, haut, largeur, HauteurCommande * z);

    // Follows the lower edge of the free space. In a panel 400 high at zoom 1, the margin goes to
    // 382, the score to 369, the name to 356 and the caption to 343.
    int bas = height();
    const auto empilerEnBas = [&](QWidget* w, int hauteur) {
        bas -= hauteur * z;
        w->setGeometry(0, bas, largeur, hauteur * z);
    };
    empilerEnBas(margeBas_, HauteurMarge);
    empilerEnBas(labelRecordScore_, HauteurRecord);
    empilerEnBas(labelRecordNom_, HauteurRecord);
    empilerEnBas(labelRecord_, HauteurRecord);
}

void PanneauMenu::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Disposer();
}

void PanneauMenu::AppliquerSkin(const SkinInstalle& skin) {
    couleurs_ = skin.couleursTexte;
    // A zoom of 0 or less would give every row no height.
    zoom_ = std::max(skin.zoom, 1);
    if (construit_) panelLangue_->resize(skin.largeurPanelLangue, HauteurPanelLangue * zoom_);
    setGeometry(skin.panneaux);
    // Needed besides resizeEvent: Qt holds that event back while the panel is hidden, and sends
    // none when the zoom changes but the size does not.
    Disposer();
    fondSkin_ = skin.bitmap;
    zoneFond_ = skin.panneaux;
    adresseDesign_ = skin.lienDesign.adresse;
    adresseSmilies_ = skin.lienSmilies.adresse;
    // Kept whole so that Construire can show it on controls made later.
    skin_ = skin;
    if (construit_) MontrerSkin(skin);
    update();
}

void PanneauMenu::MontrerSkin(const SkinInstalle& skin) {
    // The skin's colours are numbered from 1: couleur(9) is couleurs_[8].
    const auto couleur = [&](int n) { return couleurs_[n - 1]; };
    const QSize langue(skin.largeurPanelLangue, HauteurPanelLangue * zoom_);
    // After AppliquerSkin the row already has this size. When called from Construire the row is
    // new and still has another width, so it is resized and the layout redone.
    if (panelLangue_->size() != langue) {
        panelLangue_->resize(langue);
        Disposer();
    }
    // The cast holds because Construire makes langueShape_ as a CadreLangue and nothing else
    // assigns it.
    static_cast<CadreLangue*>(langueShape_)->epaisseur = zoom_;

    const DispositionDrapeaux& d = skin.drapeaux;
    for (std::size_t k = 0; k < drapeaux_.size(); ++k) {
        // Twins share one place, so a coloured flag hides its grey one. Left edges and widths from
        // the skin are used as given; only this file's own constants are multiplied by the zoom.
        drapeaux_[k]->move(d.gauches[k], HautDrapeaux * zoom_);
        drapeauxGris_[k]->move(d.gauches[k], HautDrapeaux * zoom_);
    }
    labelAide1_->setGeometry(d.aideGauche, HautAide1 * zoom_, d.aideLargeur, HauteurAide1 * zoom_);

    definirCouleurTexte(labelCopyright1_, couleur(1));
    definirCouleurTexte(labelCopyright2_, couleur(2));
    definirCouleurTexte(labelCopyright3_, couleur(3));
    for (Lien* l : {lienKestrin_, lienDesign_, lienSmilies_})
        l->definirCouleurs(couleur(4), couleur(5));
    for (Lien* l : {lienNouveauJeu_, lienSon_, lienSkin_, lienHallOfFame_, lienAide_, lienPause_,
                    lienPanic_, lienMenu_})
        l->definirCouleurs(couleur(6), couleur(7));
    for (QLabel* l : {static_cast<QLabel*>(labelAide1_), static_cast<QLabel*>(labelAide2_),
                      static_cast<QLabel*>(labelAide3_), static_cast<QLabel*>(labelRecord_)})
        definirCouleurTexte(l, couleur(8));
    definirCouleurTexte(labelRecordNom_, couleur(9));
    definirCouleurTexte(labelRecordScore_, couleur(9));

    lienDesign_->setText(skin.lienDesign.libelle);
    lienDesign_->definirActif(!adresseDesign_.isEmpty(), curseurLien_);
    lienSmilies_->setText(skin.lienSmilies.libelle);
    lienSmilies_->definirActif(!adresseSmilies_.isEmpty(), curseurLien_);
    ZoomerEnfants(this, zoom_); // fonts, flags and the hand at the window's zoom
}

void PanneauMenu::AppliquerLangue(int langue, bool sonActif) {
    if (langue < PremiereLangue || langue > DerniereLangue) langue = PremiereLangue;
    sonActif_ = sonActif;
    langue_ = langue;
    langueAppliquee_ = true;
    if (construit_) MontrerLangue();

    // Sent even when the controls are not made yet, and after the members are set, so a callback
    // that reads Langue() or SonActif() gets the new values.
    if (rappels_.langueAppliquee) rappels_.langueAppliquee(langue);
    if (rappels_.afficherMessage) rappels_.afficherMessage();
}

void PanneauMenu::MontrerLangue() {
    // Clears every coloured flag before showing one, so exactly one language looks chosen.
    // AppliquerLangue has already brought langue_ into range for the index.
    for (Drapeau* d : drapeaux_) d->hide();
    for (Drapeau* d : drapeauxGris_) d->show();
    drapeaux_[langue_ - 1]->show();

    const TextesLangue& t = textesLangue(langue_);
    labelAide1_->setText(t.labelAide1);
    labelRecord_->setText(t.labelRecord);
    lienNouveauJeu_->setText(t.lienNouveauJeu);
    lienSon_->setText(t.lienSon(sonActif_));
    lienSkin_->setText(t.lienSkin);
    lienHallOfFame_->setText(t.lienHallOfFame);
    lienAide_->setText(t.lienAide);
    lienPause_->setText(t.lienPause);
    lienPanic_->setText(t.lienPanic);
}

void PanneauMenu::LangueMouseMove(int langue) {
    // Out of range is ignored here, whereas AppliquerLangue falls back on the first language.
    if (langue < PremiereLangue || langue > DerniereLangue) return;
    Construire();
    if (langueShape_->isHidden()) langueShape_->show();
    // Frame and flags share PanelLangue as parent, so the geometry can be copied as it is; it is
    // valid even while the coloured flag is hidden.
    langueShape_->setGeometry(drapeaux_[langue - 1]->geometry());
    langueShape_->raise();
}

void PanneauMenu::LienSonClick() {
    sonActif_ = !sonActif_;
    if (rappels_.sonChange) rappels_.sonChange(sonActif_);
    // Applying the current language again refreshes the sound caption, which depends on sonActif_;
    // it also runs langueAppliquee and afficherMessage. The switch must therefore flip first.
    LangueClick(langue_);
}

// Does no test of its own: each caller runs adresseWebSure first, and a new one must too.
void PanneauMenu::Ouvrir(const QString& adresse) {
    const QUrl url(adresse, QUrl::TolerantMode);
    if (rappels_.ouvrirAdresse)
        rappels_.ouvrirAdresse(url);
    else
        ouvrirAdresseSysteme(url);
}

void PanneauMenu::DefinirAdresseAuteur(const QString& adresse) {
    adresseAuteur_ = adresse;
    if (construit_) MontrerAdresseAuteur();
}

void PanneauMenu::MontrerAdresseAuteur() {
    const QString& adresse = adresseAuteur_;
    QString affichee = adresse;
    // Shortens only the text shown, dropping the scheme and one final slash; adresseAuteur_ stays
    // whole for opening.
    affichee.remove(QRegularExpression(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*://")));
    if (affichee.endsWith(u'/')) affichee.chop(1);
    lienKestrin_->setText(adresse.isEmpty() ? latin(TexteLienKestrinSansAdresse)
                                            : latin(TexteLienKestrinDebut) + affichee);
    // Construire calls this before MontrerSkin has given the link its colours, hence the test.
    if (lienKestrin_->couleurRepos().isValid()) lienKestrin_->MouseLeave(); // no hover left over
    lienKestrin_->definirActif(!adresse.isEmpty(), curseurLien_);
}

void PanneauMenu::LienKestrinClick() {
    if (adresseWebSure(adresseAuteur_)) Ouvrir(adresseAuteur_);
}
void PanneauMenu::LienHallOfFameClick() {
    if (rappels_.hallOfFame) rappels_.hallOfFame();
}

void PanneauMenu::LienDesignClick() {
    if (adresseWebSure(adresseDesign_)) Ouvrir(adresseDesign_);
}

void PanneauMenu::LienSmiliesClick() {
    if (adresseWebSure(adresseSmilies_)) Ouvrir(adresseSmilies_);
}

void PanneauMenu::TimerClgtTimer(bool partiePerdue) {
    if (!construit_) return; // never shown: nothing blinks, nothing is bold
    // With the game lost, the new-game entry blinks and the pause entry is the fixed one;
    // otherwise the roles are swapped.
    Lien* fixe = partiePerdue ? lienPause_ : lienNouveauJeu_;
    Lien* clignotant = partiePerdue ? lienNouveauJeu_ : lienPause_;
    const auto graisser = [](Lien* l, bool gras) {
        QFont police = l->font();
        police.setBold(gras);
        l->setFont(police);
    };
    // Clears a bold left on the other entry when the game was lost or restarted.
    if (couleurTexte(fixe) == couleurs_[5]) graisser(fixe, false);
    // While the panel is hidden the phase stands still and goes on from there once it is shown.
    if (!MenuVisible()) return;
    // The phase alternates 0, 1, 0 and bold goes with 1, so a full blink takes two ticks.
    phaseClignotement_ = (phaseClignotement_ + 1) % 2;
    graisser(clignotant, phaseClignotement_ == 1);
}

void PanneauMenu::DefinirRecord(const QString& nom, std::int64_t score) {
    record_ = {nom, QString::number(score), score};
    if (!construit_) return;
    labelRecordNom_->setText(record_.nom);
    labelRecordScore_->setText(record_.texteScore);
}

// Making the controls changes nothing the panel shows or holds: a read may do it.
Lien* PanneauMenu::lien(const char* nom) const {
    const_cast<PanneauMenu*>(this)->Construire();
    // Searches all descendants, so controls inside PanelLangue are found too; an unknown name
    // gives null.
    return findChild<Lien*>(QString::fromLatin1(nom));
}

QLabel* PanneauMenu::etiquette(const char* nom) const {
    const_cast<PanneauMenu*>(this)->Construire();
    return findChild<QLabel*>(QString::fromLatin1(nom));
}

void PanneauMenu::paintEvent(QPaintEvent*) {
    // zoneFond_ is the same skin rectangle the panel's geometry was set from, so the two must
    // change together.
    peindreFondPanneau(*this, fondSkin_, zoneFond_);
}

void PanneauMenu::mouseMoveEvent(QMouseEvent* event) {
    // Moves over the static parts (passed on by the labels and the language row) hide the
    // frame; the window beneath then does the rest of its mouse handling.
    if (langueShape_ && !langueShape_->isHidden()) langueShape_->hide();
    event->ignore();
}

} // namespace joyfall
