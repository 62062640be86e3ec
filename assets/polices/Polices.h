// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The fonts the game draws its texts with, shipped inside the program, and the rule that draws a
// text smaller rather than cut it when it is wider than its fixed box.
#pragma once

#include <array>
#include <QFont>
#include <QLabel>
#include <QSize>
#include <QString>

namespace joyfall {

// Family names of the shipped fonts. The layouts were drawn for Verdana and Arial, which a Linux
// desktop does not have: DejaVu Sans is as wide as Verdana, Liberation Sans has Arial's metrics.
inline constexpr const char* FamilleVerdana = "DejaVu Sans";
inline constexpr const char* FamilleArial = "Liberation Sans";

// The embedded font files (regular and bold stand-ins for Verdana, regular for Arial).
inline constexpr std::array<const char*, 3> FichiersPolices = {
    ":/polices/DejaVuSans.ttf", ":/polices/DejaVuSans-Bold.ttf",
    ":/polices/LiberationSans-Regular.ttf"};

// Registers the shipped fonts with the application's font database, read in place from the
// program. Needs a QGuiApplication; later calls do nothing. True when every font was taken.
bool initialiserPolices();

// The first picture needs only the shipped fonts, yet the first text Qt draws makes fontconfig
// read the whole system configuration (some hundred files) and list every installed font. Called
// before the application object exists, this gives fontconfig a configuration of its own instead:
// no system font, and the rendering the stock configuration gives these fonts (grey antialiasing,
// slight hinting, default LCD filter), so every text looks the same. False when fontconfig was
// already set up or refused it; the system configuration then serves from the start.
bool preparerPolicesDemarrage();

// Once the window is on screen: the system's configuration and fonts come back, for the texts the
// shipped fonts do not cover (a name typed in another script, file names in the skin dialog), and
// Qt reads its font list again. Only after preparerPolicesDemarrage took effect; once.
void chargerPolicesSysteme();
// Whether the start-up configuration is still the current one.
bool policesDemarrageSeules();

// The game's fonts at a character height in pixels. They register the shipped fonts first, so a
// widget never resolves a font before they are there.
QFont policeVerdana(int pixels, bool gras = false);
QFont policeArial(int pixels, bool gras = false);

// The smallest size a text is drawn at, whatever its box.
inline constexpr int TaillePoliceMin = 7;

// Whether `texte`, drawn with `police` into a box of size `boite` with the alignment and wrapping
// of `drapeaux` (Qt::Alignment flags, Qt::TextWordWrap), stays whole: no line wider than the
// box, wrapped lines all inside its height, a single line's ink inside it.
bool texteTient(const QFont& police, const QString& texte, const QSize& boite, int drapeaux);

// `police`, or the same font one pixel smaller at a time until the text fits its box, never
// below TaillePoliceMin (a text that does not fit even then is drawn at that size).
QFont policeAjustee(const QFont& police, const QString& texte, const QSize& boite, int drapeaux);

// A label of fixed size whose text is drawn at a smaller size when it would not fit its box.
// font() stays the designed font (the hover styles change its weight); only the drawing uses
// the fitted one.
class EtiquetteAjustee : public QLabel {
    Q_OBJECT

public:
    explicit EtiquetteAjustee(QWidget* parent = nullptr);

    // The font the text is drawn with now, for its current text, font and size.
    QFont policeAffichee() const;
    // Alignment and wrapping as the text is drawn.
    int drapeauxTexte() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Ajustement {
        QString texte;
        QFont police;
        QSize boite;
        int drapeaux = 0;
        QFont resultat;
    };
    mutable Ajustement dernier_;
    mutable bool dernierValide_ = false;
};

} // namespace joyfall
