// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The keys dialog: its layout, the key capture and the refusals.
#include "shell/panneaux/DialogueTouches.h"

#include "shell/textes/TextesProfil.h"

#include <algorithm>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace joyfall {

// Runs the key capture on the dialog's own copy of the bindings, one move at a time. The shared
// state is attente_, the index of the waiting move or -1. A click on a move's button sets it
// through Attendre; from then on Intercepter, reached from both event and eventFilter, swallows
// key presses and hands them to ToucheSaisie, which has touches_ check a key before storing it.
// Each change of state ends in Rafraichir, which rewrites the button texts from attente_ and
// touches_.
DialogueTouches::DialogueTouches(const TouchesJeu& touches, int langue, QWidget* parent)
    : QDialog(parent), touches_(touches), langue_(langue) {
    setObjectName(QStringLiteral("DialogueTouches"));
    const TextesProfil& t = textesProfil(langue);
    setWindowTitle(t.titreTouches);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    auto* grille = new QGridLayout;
    for (int i = 0; i < NombreActionsTouches; ++i) {
        auto* libelle = new QLabel(t.actions[i], this);
        auto* b = new QPushButton(this);
        b->setObjectName(QStringLiteral("BoutonTouche%1").arg(i));
        // Push buttons in a QDialog are auto-default, so Enter would press the focused move button
        // and start a wait.
        b->setAutoDefault(false);
        // Wide enough for the prompt it shows while it waits.
        b->setMinimumWidth(std::max(120, b->fontMetrics().horizontalAdvance(t.appuyezTouche) + 24));
        // The loop index is captured by value and doubles as the ActionTouche value, so grid rows,
        // boutons_ and the enum must keep the same order.
        connect(b, &QPushButton::clicked, this,
                [this, i] { Attendre(static_cast<ActionTouche>(i)); });
        libelle->setBuddy(b);
        grille->addWidget(libelle, i, 0);
        grille->addWidget(b, i, 1);
        boutons_[i] = b;
    }
    auto* aide = new QLabel(t.flechesToujours, this);
    aide->setWordWrap(true);
    message_ = new QLabel(this);
    message_->setObjectName(QStringLiteral("MessageTouches"));
    message_->setWordWrap(true);

    auto* boutons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    boutons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    boutons->button(QDialogButtonBox::Cancel)->setText(t.annuler);
    // A button with the reset role triggers neither accepted nor rejected, so it needs its own
    // connection, and the dialog stays open after it.
    defaut_ = boutons->addButton(t.parDefaut, QDialogButtonBox::ResetRole);
    defaut_->setObjectName(QStringLiteral("BoutonDefaut"));
    connect(defaut_, &QPushButton::clicked, this, &DialogueTouches::Reinitialiser);
    connect(boutons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(boutons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* colonne = new QVBoxLayout(this);
    colonne->addLayout(grille);
    colonne->addWidget(aide);
    colonne->addWidget(message_);
    colonne->addWidget(boutons);

    // Keys meant for a waiting move must not press buttons or move the focus first.
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
    Rafraichir();
}

// Clicking another button during a wait simply moves the wait: going from 0 to 2, button 0 shows
// its key again and button 2 the prompt.
void DialogueTouches::Attendre(ActionTouche action) {
    attente_ = static_cast<int>(action);
    message_->clear();
    Rafraichir();
}

// Returns false both when no move waits and when the key is refused; touches_ changes only in the
// accepted case.
bool DialogueTouches::ToucheSaisie(ToucheJeu touche) {
    if (attente_ < 0) return false;
    const TextesProfil& t = textesProfil(langue_);
    const auto action = static_cast<ActionTouche>(attente_);
    // Starts as the waiting move, so the index used in the refusal text is valid even if Verifier
    // leaves it alone.
    ActionTouche occupee = action;
    switch (touches_.Verifier(action, touche, &occupee)) {
    case RefusTouche::Aucun:
        touches_.Definir(action, touche);
        attente_ = -1;
        message_->clear();
        Rafraichir();
        return true;
    case RefusTouche::Reservee:
        message_->setText(t.toucheReservee);
        break;
    case RefusTouche::Fixe:
    case RefusTouche::Prise:
        message_->setText(t.touchePrise.arg(t.actions[static_cast<int>(occupee)]));
        break;
    }
    // Escape gives up waiting; any other refused key leaves the move waiting for a good one.
    if (touche.cle == Qt::Key_Escape) attente_ = -1;
    Rafraichir();
    return false;
}

void DialogueTouches::Reinitialiser() {
    touches_.Reinitialiser();
    attente_ = -1;
    message_->clear();
    Rafraichir();
}

void DialogueTouches::Rafraichir() {
    const TextesProfil& t = textesProfil(langue_);
    for (int i = 0; i < NombreActionsTouches; ++i)
        boutons_[i]->setText(i == attente_
                                 ? t.appuyezTouche
                                 : TouchesJeu::Nom(touches_.touche(static_cast<ActionTouche>(i))));
}

// True means the event is consumed. Key presses are consumed even when the key is refused, while
// mouse events still pass, so the buttons stay clickable during a wait.
bool DialogueTouches::Intercepter(QEvent* e) {
    if (attente_ < 0) return false;
    if (e->type() == QEvent::ShortcutOverride) {
        e->accept(); // the key comes as a key press, not as a shortcut
        return true;
    }
    if (e->type() != QEvent::KeyPress) return false;
    const auto* k = static_cast<QKeyEvent*>(e);
    // Repeats of a held key are swallowed without being tried, so holding a key counts as one
    // attempt.
    if (!k->isAutoRepeat()) ToucheSaisie(ToucheDepuisQt(k->key(), k->modifiers()));
    return true;
}

// Keys sent to the dialog itself are caught before QDialog sees them; otherwise Escape during a
// wait would close the dialog instead of ending the wait.
bool DialogueTouches::event(QEvent* e) {
    if (Intercepter(e)) return true;
    return QDialog::event(e);
}

bool DialogueTouches::eventFilter(QObject* objet, QEvent* e) {
    if (Intercepter(e)) return true;
    return QDialog::eventFilter(objet, e);
}

} // namespace joyfall
