// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The record mail handed to the desktop's mail program, and the message that takes its place
// when none can be opened: the mail's text to copy.
#pragma once

#include <QDialog>
#include <QString>
#include <QUrl>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace joyfall {

// The mail's text, selectable, with a button that puts it on the clipboard.
class DialogueMail : public QDialog {
    Q_OBJECT

public:
    DialogueMail(QWidget* parent, const QUrl& mail, int langue);

    // Another mail in place of the one shown (the player sent again).
    void Afficher(const QUrl& mail);

    QLabel* destinataire() const { return destinataire_; }
    QLabel* sujet() const { return sujet_; }
    QPlainTextEdit* texte() const { return texte_; }
    QPushButton* boutonCopier() const { return copier_; }

    void Copier();

private:
    int langue_;
    QLabel* destinataire_;
    QLabel* sujet_;
    QPlainTextEdit* texte_;
    QPushButton* copier_;
};

// Hands a "mailto:" address to the desktop's opener (xdg-open) and returns at once. When the
// opener is missing and Qt's own way fails, or when it ends in failure (no mail program: it
// exits with 3), the mail shows in a DialogueMail over `parent`: one at a time.
void envoyerMailSysteme(QWidget* parent, const QUrl& mail, int langue);

// The message shown now, if any.
DialogueMail* dialogueMailOuvert();
// How many openers were started and have not ended yet.
int ouvreursMailEnCours();

} // namespace joyfall
