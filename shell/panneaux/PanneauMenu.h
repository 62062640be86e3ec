// The menu panel over the board: title, credits, language flags, commands and the record.
#pragma once

#include "rules/Hote.h"
#include "shell/panneaux/Etiquettes.h"
#include "skin/BitmapSkin.h"
#include "skin/SkinInstalle.h"

#include <array>
#include <cstdint>
#include <functional>
#include <QImage>
#include <QUrl>
#include <QWidget>

namespace joyfall {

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
    std::function<void()> pause;                    // PaintBoxIconMenuClick
    std::function<void()> panique;                  // PaintBoxIconReduceClick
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
    explicit PanneauMenu(QWidget* parent, RappelsMenu rappels = {},
                         const QCursor& curseurLien = curseurMain());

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
    void DefinirRecord(const QString& nom, std::int64_t score);
    QString NomRecord() const;
    QString TexteScoreRecord() const;
    std::int64_t ScoreRecord() const;

    // The panel's background picture (ImgMenu), drawn over #343541.
    // The skin pixels behind the panel, transparent beyond the bitmap (as painted).
    QImage ImgMenu() const { return copierFond(fondSkin_, zoneFond_); }

    Lien* lien(const char* nom) const;
    QLabel* etiquette(const char* nom) const;
    QWidget* LangueShape() const { return langueShape_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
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
    std::int64_t scoreRecord_ = 0; // the record shown, as given (never read back from its label)
    int phaseClignotement_ = 0;

    // Top to bottom.
    QLabel* label8_;
    Etiquette* labelCopyright1_;
    Etiquette* labelCopyright2_;
    Etiquette* labelCopyright3_;
    Lien* lienKestrin_;
    Lien* lienDesign_;
    Lien* lienSmilies_;
    Espaceur* label4_;
    QWidget* panelLangue_;
    std::array<Drapeau*, 7> drapeaux_{};
    std::array<Drapeau*, 7> drapeauxGris_{};
    QWidget* langueShape_;
    Etiquette* labelAide1_;
    Etiquette* labelAide2_;
    Lien* lienNouveauJeu_;
    Lien* lienSon_;
    Lien* lienSkin_;
    Lien* lienHallOfFame_;
    Etiquette* labelAide3_;
    Lien* lienPause_;
    Lien* lienPanic_;
    Lien* lienMenu_;
    // Bottom group, bottom to top.
    Etiquette* label6_;
    Etiquette* labelRecordScore_;
    Etiquette* labelRecordNom_;
    Etiquette* labelRecord_;
};

} // namespace joyfall
