// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The menu panel over the board: title, credits, language flags, commands and the record.
#pragma once

#include "rules/Hote.h"
#include "shell/panneaux/Etiquettes.h"
#include "shell/textes/Langues.h"
#include "skin/BitmapSkin.h"
#include "skin/SkinInstalle.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <QColor>
#include <QImage>
#include <QUrl>
#include <QWidget>

namespace joyfall {

// The background of the panels over the board (menu, record entry, hall of fame), and the
// menu's top margin and title height, which the hall of fame keeps.
inline const QColor FondPanneau(0x34, 0x35, 0x41);
inline constexpr int HauteurMarge = 18;
inline constexpr int HauteurTitre = 18;

// Hands a web address to the user's browser without waiting; failures stay silent.
void ouvrirAdresseSysteme(const QUrl& adresse);

// Whether an address taken from a skin may be opened: only http and https with a host, never a
// local file or a program.
bool adresseWebSure(const QString& adresse);

// What the panel asks of the window. Every member may be left empty.
struct RappelsMenu {
    std::function<void(Son)> jouerSon;              // the window's JouerSon (honours SonActif)
    std::function<void(const QUrl&)> ouvrirAdresse; // empty: ouvrirAdresseSysteme
    std::function<void()> nouveauJeu;               // LienNouveauJeuClick
    std::function<void()> choisirSkin;              // LienSkinClick
    std::function<void()> hallOfFame;               // LienHallOfFameClick: the local table
    std::function<void()> aide;                     // LienAideClick: the help panel
    std::function<void()> pause;                    // FenetreJeu::BasculerMenu
    std::function<void()> panique;                  // FenetreJeu::Reduire
    std::function<void(bool)> sonChange;            // SonActif has just been switched
    std::function<void(int)> langueAppliquee;       // rest of the window takes the language
    std::function<void()> afficherMessage;          // AfficherMessage, last step of LangueClick
};

// PanelMenu. A child of the main window placed over the board; hidden at start. It holds the
// current language, the sound switch and the record (the texts of LabelRecordNom and
// LabelRecordScore). Controls carry their usual names (findChild<QLabel*>("LienSon")).
class PanneauMenu : public QWidget {
    Q_OBJECT

public:
    // When the panel's controls are made: at once, or the first time the panel is shown or one
    // of them is asked for (lien, etiquette). The game's first picture never shows the menu:
    // its thirty controls would only delay it.
    enum class Controles { Immediats, AuPremierBesoin };

    explicit PanneauMenu(QWidget* parent, RappelsMenu rappels = {},
                         const QCursor& curseurLien = curseurMain(),
                         Controles controles = Controles::Immediats);

    // Geometry, background, text colours, flag places and the credit links of a skin.
    void AppliquerSkin(const SkinInstalle& skin);

    // LangueClick: every caption of the menu, the flags, then the window's other texts
    // (langueAppliquee) and the message (afficherMessage). A language outside 1..7 is taken
    // as French.
    void AppliquerLangue(int langue, bool sonActif);
    void LangueClick(int langue) { AppliquerLangue(langue, sonActif_); }
    // Shows the hover frame on the flags of a language.
    void LangueMouseMove(int langue);

    int Langue() const { return langue_; }
    bool SonActif() const { return sonActif_; }

    // The author's web address (a setting): its credit line shows it and leads there; empty,
    // the line is plain text.
    void DefinirAdresseAuteur(const QString& adresse);

    // Link handlers (also reached by the command keys).
    void LienSonClick();
    void LienKestrinClick();
    void LienDesignClick();
    void LienSmiliesClick();
    void LienHallOfFameClick();

    // TimerClgt's tick: the resume entry blinks during a pause, the new-game entry once the
    // game is lost.
    void TimerClgtTimer(bool partiePerdue);
    int PhaseClignotement() const { return phaseClignotement_; }

    bool MenuVisible() const { return !isHidden(); }

    // The record as the menu shows it. The score text is always a decimal integer.
    struct Record {
        QString nom;
        QString texteScore;
        std::int64_t score = 0; // as given, never parsed back from its text
    };
    void DefinirRecord(const QString& nom, std::int64_t score);
    const Record& RecordAffiche() const { return record_; }

    // The panel's background picture (ImgMenu), drawn over #343541.
    // The skin pixels behind the panel, transparent beyond the bitmap (as painted).
    QImage ImgMenu() const { return copierFond(fondSkin_, zoneFond_); }

    // These make the controls if they are not made yet.
    Lien* lien(const char* nom) const;
    QLabel* etiquette(const char* nom) const;
    // Null until the controls are made: there is no frame to hide before.
    QWidget* LangueShape() const { return langueShape_; }
    bool ControlesConstruits() const { return construit_; }

    void setVisible(bool visible) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Makes the controls and shows on them what the panel holds; once.
    void Construire();
    // The parts of the controls that show the skin, the language and the author's address.
    void MontrerSkin(const SkinInstalle& skin);
    void MontrerLangue();
    void MontrerAdresseAuteur();
    void Disposer();
    void Ouvrir(const QString& adresse);
    Lien* creerLien(const char* nom, Lien::Style style, std::function<void()> clic);

    RappelsMenu rappels_;
    QCursor curseurLien_;
    // Painted straight from the skin bitmap (shared, not copied) at the panel's place.
    QImage fondSkin_;
    QRect zoneFond_;
    std::array<QColor, 9> couleurs_;
    QString adresseAuteur_;
    QString adresseDesign_;
    QString adresseSmilies_;
    int langue_ = 1;
    bool sonActif_ = true;
    bool langueAppliquee_ = false;
    int phaseClignotement_ = 0;
    int zoom_ = 1; // the window's zoom, from the skin it shows
    Record record_{QString(), QStringLiteral("0"), 0};
    // The last skin applied, shown on the controls when they are made.
    std::optional<SkinInstalle> skin_;
    bool construit_ = false;

    // Top to bottom; null until made.
    QLabel* margeHaut_ = nullptr;
    Etiquette* labelCopyright1_ = nullptr;
    Etiquette* labelCopyright2_ = nullptr;
    Etiquette* labelCopyright3_ = nullptr;
    Lien* lienKestrin_ = nullptr;
    Lien* lienDesign_ = nullptr;
    Lien* lienSmilies_ = nullptr;
    Espaceur* espaceurLangues_ = nullptr;
    QWidget* panelLangue_ = nullptr;
    std::array<Drapeau*, NombreLangues> drapeaux_{};
    std::array<Drapeau*, NombreLangues> drapeauxGris_{};
    QWidget* langueShape_ = nullptr;
    Etiquette* labelAide1_ = nullptr;
    Etiquette* labelAide2_ = nullptr;
    Lien* lienNouveauJeu_ = nullptr;
    Lien* lienSon_ = nullptr;
    Lien* lienSkin_ = nullptr;
    Lien* lienHallOfFame_ = nullptr;
    Lien* lienAide_ = nullptr;
    Etiquette* labelAide3_ = nullptr;
    Lien* lienPause_ = nullptr;
    Lien* lienPanic_ = nullptr;
    Lien* lienMenu_ = nullptr;
    // Bottom group, bottom to top.
    Etiquette* margeBas_ = nullptr;
    Etiquette* labelRecordScore_ = nullptr;
    Etiquette* labelRecordNom_ = nullptr;
    Etiquette* labelRecord_ = nullptr;
};

} // namespace joyfall
