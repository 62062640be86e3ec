// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The new-game questions: confirm abandoning a game in progress, then pick a start level.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <QMessageBox>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace joyfall {

// Arguments of Jeu::InitJeu for a new game.
struct ArgumentsInitJeu {
    bool restaurer = false;
    int niveauAtteint = 0; // one less than the start level
    int scoreDepart = 0;
    bool operator==(const ArgumentsInitJeu&) const = default;
};

// A start level offered by the level question.
struct NiveauDepart {
    const char* libelle;
    int meilleurScoreMin; // the button is enabled from this best score on
    ArgumentsInitJeu arguments;
};

inline constexpr std::array<NiveauDepart, 5> NiveauxDepart = {{
    {"1", 0, {false, 0, 0}},
    {"5", 500, {false, 4, 100}},
    {"10", 1000, {false, 9, 500}},
    {"15", 2500, {false, 14, 1000}},
    {"20", 5000, {false, 19, 2500}},
}};

// The level question appears from this best score on.
inline constexpr int MeilleurScoreQuestionNiveau = 500;

// What the questions depend on.
struct ContexteNouveauJeu {
    bool partiePerdue = false;
    int meilleurScore = 0;
    int langue = 1;
    QString titre;              // current caption of LienNouveauJeu
    QWidget* fenetre = nullptr; // the main window: owner of the dialogs, centred over
};

// Top-left of a dialog of `taille` centred over `fenetre`, then kept on `ecran` (the screen's
// available area): a left or top before the area's edge moves onto it, then a dialog crossing
// the right or bottom edge is pushed back inside.
QPoint placerDialogue(const QRect& fenetre, const QSize& taille, const QRect& ecran);

// Keeps a modal dialog, and the window it belongs to, on the screen. A window manager that
// minimises a dialog minimises its owner with it, and nothing would bring back a borderless game
// window that no taskbar shows: a minimised dialog comes back at once, its owner with it.
void garderSurEcran(QWidget* dialogue);

// The window flags of the new-game dialogs: a plain dialog with a title and no button in it.
inline constexpr Qt::WindowFlags DrapeauxDialogueNouveauJeu =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;

// The dialog picture: the smiley with its magenta (#FF00FF) background made transparent.
QPixmap imageDialogueTransparente(const QPixmap& smiley);

// The level question's layout, in pixels from the dialog's left edge.
inline constexpr int LargeurQuestionNiveau = 330;
inline constexpr std::array<int, 5> GauchesBoutonsNiveau = {10, 55, 100, 145, 190};
inline constexpr int GaucheBoutonAnnulerNiveau = 235;

// One of the two questions: the platform's message box, reworked. Buttons keep the order they
// are added in; Cancel, Escape and closing all answer Cancel.
class DialogueNouveauJeu : public QMessageBox {
    Q_OBJECT

public:
    // The confirmation before abandoning a game in progress (OK, Cancel).
    static std::unique_ptr<DialogueNouveauJeu> Confirmation(const ContexteNouveauJeu& contexte);
    // The start-level question ("1", "5", "10", "15", "20", Cancel).
    static std::unique_ptr<DialogueNouveauJeu> QuestionNiveau(const ContexteNouveauJeu& contexte);

    // Both questions as needed: the InitJeu arguments, or nothing when the player cancels.
    static std::optional<ArgumentsInitJeu> Demander(const ContexteNouveauJeu& contexte);

    QPushButton* boutonOK() const { return ok_; }
    // The level chosen by the last answer to the level question.
    std::optional<ArgumentsInitJeu> niveauChoisi() const;

protected:
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    DialogueNouveauJeu(const ContexteNouveauJeu& contexte, const QString& message);
    QPushButton* ajouterBouton(const QString& libelle, int largeur);
    // The level question's fixed layout: its width and its buttons' places.
    void fixerDispositionNiveaux();
    void placerBoutonsNiveaux();

    QWidget* fenetre_;
    QPushButton* ok_ = nullptr;
    QPushButton* annuler_ = nullptr;
    std::array<QPushButton*, 5> niveaux_{};
    QWidget* rangeeBoutons_ = nullptr; // the level question: the row its buttons stand on
};

} // namespace joyfall
