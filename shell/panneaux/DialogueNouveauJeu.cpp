// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The new-game questions on the platform's message box: buttons, picture, title and placing.
#include "shell/panneaux/DialogueNouveauJeu.h"

#include "assets/Ressources.h"
#include "display/LectureImage.h"
#include "shell/textes/Textes.h"

#include <algorithm>
#include <QBitmap>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace joyfall {

namespace {

constexpr int LargeurBoutonNiveau = 40;
constexpr int LargeurBoutonAnnuler = 80;

QRect zoneEcran(const QWidget* fenetre) {
    const QScreen* ecran = fenetre ? fenetre->screen() : nullptr;
    if (!ecran) ecran = QGuiApplication::primaryScreen();
    return ecran ? ecran->availableGeometry() : QRect();
}

} // namespace

QPoint placerDialogue(const QRect& fenetre, const QSize& taille, const QRect& ecran) {
    // Integer division truncates toward zero, as the placing rule wants.
    int gauche = fenetre.left() + (fenetre.width() - taille.width()) / 2;
    int haut = fenetre.top() + (fenetre.height() - taille.height()) / 2;
    if (ecran.isEmpty()) return {gauche, haut};
    if (gauche < ecran.left()) gauche = ecran.left();
    if (haut < ecran.top()) haut = ecran.top();
    if (gauche + taille.width() > ecran.left() + ecran.width())
        gauche = ecran.left() + ecran.width() - taille.width();
    if (haut + taille.height() > ecran.top() + ecran.height())
        haut = ecran.top() + ecran.height() - taille.height();
    return {gauche, haut};
}

namespace {

class GardienEcran : public QObject {
public:
    explicit GardienEcran(QWidget* dialogue) : QObject(dialogue), dialogue_(dialogue) {}

protected:
    bool eventFilter(QObject* objet, QEvent* event) override {
        if (objet == dialogue_ && event->type() == QEvent::WindowStateChange &&
            dialogue_->isMinimized())
            // After the window manager is done with the whole group.
            QTimer::singleShot(0, dialogue_, [d = dialogue_] { restaurer(d); });
        return false;
    }

private:
    static void remontrer(QWidget* w) {
        if (!w || w->isHidden()) return; // a window hidden on purpose (panic) stays hidden
        w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
        w->show();
        w->raise();
    }
    static void restaurer(QWidget* dialogue) {
        if (QWidget* parent = dialogue->parentWidget()) remontrer(parent->window());
        remontrer(dialogue);
        dialogue->activateWindow();
    }

    QWidget* dialogue_;
};

} // namespace

void garderSurEcran(QWidget* dialogue) {
    if (!dialogue) return;
    dialogue->installEventFilter(new GardienEcran(dialogue));
}

QPixmap imageDialogueTransparente(const QPixmap& smiley) {
    if (smiley.isNull()) return {};
    QPixmap image = smiley;
    image.setMask(
        image.createMaskFromColor(QColor::fromRgb(ressources::CleImgDialogue), Qt::MaskInColor));
    return image;
}

DialogueNouveauJeu::DialogueNouveauJeu(const ContexteNouveauJeu& contexte, const QString& message)
    : QMessageBox(contexte.fenetre), fenetre_(contexte.fenetre) {
    setObjectName(QStringLiteral("DialogueNouveauJeu"));
    setWindowModality(Qt::ApplicationModal);
    // A title, but no system menu, no close box and nothing to minimise or maximise it with.
    setWindowFlags(DrapeauxDialogueNouveauJeu);
    garderSurEcran(this);
    setWindowTitle(contexte.titre);
    setTextFormat(Qt::PlainText);
    setText(message);
    const QPixmap image = imageDialogueTransparente(
        QPixmap::fromImage(lireImageRessource(ressources::ImgDialogue, "bmp")));
    if (!image.isNull()) setIconPixmap(image);
}

QPushButton* DialogueNouveauJeu::ajouterBouton(const QString& libelle, int largeur) {
    // One role for every button: the button box then keeps them in the order they are added.
    QPushButton* bouton = addButton(libelle, QMessageBox::ActionRole);
    if (largeur > 0) bouton->setFixedWidth(largeur);
    return bouton;
}

std::unique_ptr<DialogueNouveauJeu>
DialogueNouveauJeu::Confirmation(const ContexteNouveauJeu& contexte) {
    std::unique_ptr<DialogueNouveauJeu> d(
        new DialogueNouveauJeu(contexte, textesLangue(contexte.langue).texteAbandon));
    d->ok_ = d->ajouterBouton(QStringLiteral("OK"), 0);
    d->annuler_ = d->ajouterBouton(textesLangue(contexte.langue).annuler, 0);
    d->setDefaultButton(d->ok_);
    d->setEscapeButton(d->annuler_);
    setTabOrder(d->ok_, d->annuler_);
    return d;
}

std::unique_ptr<DialogueNouveauJeu>
DialogueNouveauJeu::QuestionNiveau(const ContexteNouveauJeu& contexte) {
    std::unique_ptr<DialogueNouveauJeu> d(
        new DialogueNouveauJeu(contexte, textesLangue(contexte.langue).texteNiveauDepart));
    for (std::size_t k = 0; k < NiveauxDepart.size(); ++k) {
        d->niveaux_[k] =
            d->ajouterBouton(QString::fromLatin1(NiveauxDepart[k].libelle), LargeurBoutonNiveau);
        d->niveaux_[k]->setEnabled(contexte.meilleurScore >= NiveauxDepart[k].meilleurScoreMin);
    }
    d->annuler_ = d->ajouterBouton(textesLangue(contexte.langue).annuler, LargeurBoutonAnnuler);
    // The first level has the focus, so Enter starts at level 1.
    d->setDefaultButton(d->niveaux_[0]);
    d->setEscapeButton(d->annuler_);
    // The buttons stand at fixed places, which the button box's own layout would not keep:
    // they move onto the dialog itself and keep only the row the box reserves for them. The
    // box still owns their roles and answers (its connections do not depend on the parent).
    if (auto* boite = d->findChild<QDialogButtonBox*>()) {
        int hauteur = 0;
        for (QPushButton* b : boite->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly))
            hauteur = std::max(hauteur, b->sizeHint().height());
        boite->setFixedHeight(hauteur);
        for (QPushButton* b : {d->niveaux_[0], d->niveaux_[1], d->niveaux_[2], d->niveaux_[3],
                               d->niveaux_[4], d->annuler_}) {
            b->setParent(d.get());
            b->show();
        }
        d->rangeeBoutons_ = boite;
    }
    QWidget* precedent = d->niveaux_[0];
    for (QWidget* suivant :
         {static_cast<QWidget*>(d->niveaux_[1]), static_cast<QWidget*>(d->niveaux_[2]),
          static_cast<QWidget*>(d->niveaux_[3]), static_cast<QWidget*>(d->niveaux_[4]),
          static_cast<QWidget*>(d->annuler_)}) {
        setTabOrder(precedent, suivant);
        precedent = suivant;
    }
    return d;
}

std::optional<ArgumentsInitJeu> DialogueNouveauJeu::niveauChoisi() const {
    const QAbstractButton* clique = clickedButton();
    for (std::size_t k = 0; k < niveaux_.size(); ++k)
        if (niveaux_[k] && clique == niveaux_[k] && niveaux_[k]->isEnabled())
            return NiveauxDepart[k].arguments;
    return std::nullopt;
}

bool DialogueNouveauJeu::event(QEvent* event) {
    // The message box sizes itself to its unwrapped text at each layout request; the level
    // question keeps its own width and wraps the text instead. (Letting the message box size
    // it first would undo the wrapping, and each would ask for another layout, endlessly.)
    if (rangeeBoutons_ && event->type() == QEvent::LayoutRequest) {
        const bool traite = QDialog::event(event);
        fixerDispositionNiveaux();
        return traite;
    }
    return QMessageBox::event(event);
}

void DialogueNouveauJeu::resizeEvent(QResizeEvent* event) {
    QMessageBox::resizeEvent(event);
    placerBoutonsNiveaux();
}

void DialogueNouveauJeu::fixerDispositionNiveaux() {
    if (!rangeeBoutons_ || !layout()) return;
    // The message wraps within the fixed width; the height follows it.
    for (QLabel* l : findChildren<QLabel*>())
        if (!l->text().isEmpty()) l->setWordWrap(true);
    layout()->activate();
    const int hauteur = layout()->hasHeightForWidth()
                            ? layout()->totalHeightForWidth(LargeurQuestionNiveau)
                            : layout()->totalMinimumSize().height();
    setFixedSize(LargeurQuestionNiveau, hauteur);
    layout()->activate();
    placerBoutonsNiveaux();
}

void DialogueNouveauJeu::placerBoutonsNiveaux() {
    if (!rangeeBoutons_) return;
    // Vertically the buttons keep the row the message box laid out for them.
    const int haut = rangeeBoutons_->geometry().top();
    const int hauteur = rangeeBoutons_->height();
    for (std::size_t k = 0; k < niveaux_.size(); ++k)
        niveaux_[k]->setGeometry(GauchesBoutonsNiveau[k], haut, LargeurBoutonNiveau, hauteur);
    annuler_->setGeometry(GaucheBoutonAnnulerNiveau, haut, LargeurBoutonAnnuler, hauteur);
}

void DialogueNouveauJeu::showEvent(QShowEvent* event) {
    QMessageBox::showEvent(event); // settles the size
    fixerDispositionNiveaux();
    const QRect fenetre = fenetre_ ? fenetre_->window()->frameGeometry() : zoneEcran(nullptr);
    move(placerDialogue(fenetre, size(), zoneEcran(fenetre_)));
}

namespace {

// Shows a question modally, reads the answer and frees the dialog. A dialog destroyed while it
// was open (its window went away) reads as Cancel.
template <typename Lecture>
auto poser(std::unique_ptr<DialogueNouveauJeu> dialogue, Lecture lecture)
    -> decltype(lecture(*dialogue)) {
    QPointer<DialogueNouveauJeu> garde(dialogue.release());
    garde->exec();
    if (!garde) return {};
    auto reponse = lecture(*garde);
    delete garde.data();
    return reponse;
}

} // namespace

std::optional<ArgumentsInitJeu> DialogueNouveauJeu::Demander(const ContexteNouveauJeu& contexte) {
    if (!contexte.partiePerdue) {
        const bool confirme = poser(Confirmation(contexte), [](const DialogueNouveauJeu& d) {
            return d.clickedButton() != nullptr && d.clickedButton() == d.boutonOK();
        });
        if (!confirme) return std::nullopt;
    }
    if (contexte.meilleurScore < MeilleurScoreQuestionNiveau) return ArgumentsInitJeu{};
    return poser(QuestionNiveau(contexte),
                 [](const DialogueNouveauJeu& d) { return d.niveauChoisi(); });
}

} // namespace joyfall
