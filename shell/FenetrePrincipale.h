// The whole program's window: the game window with its menu, record panel, languages and store.
#pragma once

#include "display/FenetreJeu.h"
#include "panneaux/PanneauSaisieRecord.h"

#include <functional>
#include <optional>
#include <QString>
#include <QUrl>

namespace joyfall {

class MagasinReglages;
class PanneauMenu;

// Where the program keeps its files, settled once at start-up.
struct EmplacementsProgramme {
    QString nomConfiguration;    // NomConfiguration: the settings store's name
    QString dossierReglages;     // folder of the settings stores
    QString dossierSkinDefaut;   // where the built-in skin is written (FichierSkinDefaut's folder)
    QByteArray bitmapSkinDefaut; // the built-in skin, as embedded
    QByteArray bitmapSkinAccessible; // the second built-in skin, written beside it when missing
};

class FenetrePrincipale : public FenetreJeu {
    Q_OBJECT

public:
    FenetrePrincipale(std::uint64_t graine, LecteurSons* sons, EmplacementsProgramme emplacements,
                      QWidget* parent = nullptr);
    ~FenetrePrincipale() override;

    // The start-up sequence, up to the first game. False when the program must end at once (a
    // damaged saved game was reported and erased).
    bool Demarrer();
    // The shut-down sequence: wait for the board to settle, store the record if the record
    // panel is open, the saved game, then language and sound. Runs once.
    void Arreter();
    bool Arrete() const { return arrete_; }

    PanneauMenu* panneauMenu() const { return menu_; }
    // The record panel, made the first time it is needed: most games never show it.
    PanneauSaisieRecord* panneauSaisieRecord();
    int LangueCourante() const;
    bool SonActif() const;
    QString FichierSkin() const { return fichierSkin_; }
    const EmplacementsProgramme& emplacements() const { return emplacements_; }

    // Installs a skin bitmap (falling back to the built-in one) and applies it everywhere.
    void InstallerSkin(const QString& fichierSkin);

    // Menu commands (links and command keys).
    void LienNouveauJeuClick();
    void LienSkinClick();
    // Tests answer the skin dialog themselves.
    std::function<std::optional<QString>()> demanderFichierSkin;

    // Hote.
    bool MenuVisible() const override;
    void AfficherMenu() override;
    void MasquerMenu() override;
    bool SaisieRecordVisible() const override;
    void OuvrirSaisieRecord() override;
    std::int64_t ScoreRecordAffiche() const override;
    std::string LireSauvegarde() override;
    void EcrireSauvegarde(const std::string& texte) override;
    void EffacerSauvegarde() override;
    void SauvegardeEndommagee() override;
    void Commande(int touche) override;
    void TickClignotement() override;

    // Tests catch the addresses handed to the browser or mail program instead of opening them.
    std::function<void(const QUrl&)> ouvrirAdresse;
    // Tests read the damaged-game message instead of answering a message box.
    std::function<void(const QString&)> montrerErreur;

protected:
    QString TexteMessage(EtatMessage etat) const override;
    void SurvolSurface() override;
    void closeEvent(QCloseEvent* event) override;

private:
    MagasinReglages OuvrirMagasin() const;
    void LangueAppliquee(int langue);

    EmplacementsProgramme emplacements_;
    PanneauMenu* menu_ = nullptr;
    PanneauSaisieRecord* saisieRecord_ = nullptr; // null until first needed
    RappelsSaisieRecord rappelsSaisieRecord_;
    QString fichierSkin_;
    bool arrete_ = false;
    bool termineSansEcrire_ = false;
    MagasinReglages* magasinArret_ = nullptr; // the store opened by the shut-down, if any
};

} // namespace joyfall
