// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The record panel: the name of a new record holder, its confirmation and its sending by mail.
#pragma once

#include "rules/EtatJeu.h"
#include "rules/Hote.h"
#include "shell/panneaux/Etiquettes.h"
#include "shell/textes/Adresses.h"
#include "skin/BitmapSkin.h"
#include "skin/SkinInstalle.h"

#include <cstdint>
#include <functional>
#include <QImage>
#include <QUrl>
#include <QWidget>

class QLineEdit;

namespace joyfall {

// What the record panel asks of the window.
struct RappelsSaisieRecord {
    std::function<const EtatJeu&()> etatJeu;                // Score, Niveau, Chrono
    std::function<void(std::int32_t)> definirMeilleurScore; // Jeu::DefinirMeilleurScore
    // Writes Record/Name then Record/Score v1.7+ in one opening of the settings store.
    std::function<void(const QString& nom, std::int32_t score)> enregistrerRecord;
    // Shows the record in the menu (PanneauMenu::DefinirRecord).
    std::function<void(const QString& nom, std::int32_t score)> afficherRecord;
    std::function<void(Son)> jouerSon; // hover cue of the two links
    // The mail and the panel's language; empty: envoyerMailSysteme over the panel.
    std::function<void(const QUrl&, int)> envoyerMail;
};

// PanelSaisieRecord. A child of the main window over the board, above the menu panel; hidden
// at start.
class PanneauSaisieRecord : public QWidget {
    Q_OBJECT

public:
    explicit PanneauSaisieRecord(QWidget* parent, RappelsSaisieRecord rappels = {},
                                 const QCursor& curseurLien = curseurMain());

    void AppliquerSkin(const SkinInstalle& skin);
    // The panel's captions and the language of its name prompt and mail.
    void AppliquerLangue(int langue);
    // The record address and the hall-of-fame page the mail names (settings; may be empty).
    void DefinirAdresses(const AdressesLiens& adresses) { adresses_ = adresses; }

    // Opens the panel at the end of a game that beats the record: the holder's name, or the
    // prompt when there is none, goes into the name box, which takes the focus.
    void Ouvrir(const QString& nomRecord);

    // ":: OK ::": the record is stored and shown, the panel closes.
    void LienSaisieRecordOKClick();
    // ":: Envoyer score ::": prepares the mail; the panel stays open.
    void LienSaisieRecordEnvoyerClick();

    bool SaisieRecordVisible() const { return !isHidden(); }
    QString NomSaisi() const;
    QLineEdit* EditRecordNom() const { return editRecordNom_; }
    Lien* lien(const char* nom) const;
    QLabel* etiquette(const char* nom) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void DefinirStyleEdit();
    void Disposer();

    RappelsSaisieRecord rappels_;
    // Painted straight from the skin bitmap (shared, not copied) at the panel's place.
    QImage fondSkin_;
    QRect zoneFond_;
    int langue_ = 1;
    int zoom_ = 1; // the window's zoom, from the skin it shows
    AdressesLiens adresses_;
    int gaucheEdit_ = -1; // from the skin; centred until one is applied

    Etiquette* margeHaut_;
    Etiquette* margeSurTitre_;
    Etiquette* labelSaisieRecord1_;
    Etiquette* labelSaisieRecord2_;
    QLineEdit* editRecordNom_;
    Lien* lienSaisieRecordEnvoyer_;
    Etiquette* lienSaisieRecordEnvoyerTxt_;
    Etiquette* margeSurOK_;
    Lien* lienSaisieRecordOK_;
    Etiquette* margeSousOK_;
    Etiquette* margeBas_;
};

} // namespace joyfall
