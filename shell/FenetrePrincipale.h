// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The whole program around the game window: its menu, record panel, languages and store.
#pragma once

#include "display/FenetreJeu.h"
#include "shell/Dialogues.h"
#include "shell/panneaux/PanneauSaisieRecord.h"
#include "shell/profil/Profil.h"
#include "shell/profil/ReglagesJoueur.h"
#include "shell/textes/Traductions.h"

#include <functional>
#include <memory>
#include <optional>
#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QUrl>

namespace joyfall {

class MagasinReglages;
class PanneauMenu;
class PanneauHallOfFame;
class PanneauAide;
class Etiquette;

// Where the program keeps its files, settled once at start-up.
struct EmplacementsProgramme {
    QString nomConfiguration;    // NomConfiguration: the settings store's name
    QString dossierReglages;     // folder of the settings stores
    QString dossierSkinDefaut;   // where the built-in skin is written (FichierSkinDefaut's folder)
    QByteArray bitmapSkinDefaut; // the built-in skin, as embedded
    QByteArray bitmapSkinAccessible; // the second built-in skin, written beside it when missing
    QString dossierRejeux; // where the hall of fame's replays are kept (empty: they are not)
};

// The program around the game window: it owns the window and gives it the menu and record
// panels, the settings store, the languages and the player's keys (the window's ports and
// hooks); it runs the start-up and shut-down sequences and the menu's commands.
class FenetrePrincipale : public QObject,
                          private Panneaux,
                          private StockagePartie,
                          private CrochetsFenetre {
    Q_OBJECT

public:
    FenetrePrincipale(std::uint64_t graine, LecteurSons* sons, EmplacementsProgramme emplacements);
    ~FenetrePrincipale() override;

    // The game window, the widget the player sees.
    FenetreJeu& fenetre() { return *fenetre_; }
    const FenetreJeu& fenetre() const { return *fenetre_; }
    // The panels as the rules see them.
    Panneaux& panneaux() { return *this; }
    const Panneaux& panneaux() const { return *this; }

    // The start-up sequence, up to the first game. False when the program must end at once (a
    // damaged saved game was reported and erased).
    bool Demarrer();
    // The shut-down sequence: wait for the board to settle (keys and clicks no longer reach
    // the game), store the record if the record panel is open, the saved game, then language
    // and sound. Runs once.
    void Arreter();
    bool Arrete() const { return arrete_; }
    // A save point of the session (its commitDataRequest): the shut-down's writes, and the game
    // goes on. The session's quit or a signal ends the program later, if it ends at all.
    void Enregistrer();
    // From now on a broken display connection (Qt reports it, then ends the process at once)
    // first runs the shut-down's writes, without waiting: the game as it stands when it is
    // whole (else the store keeps the last save made while playing), then language and sound.
    void SurveillerAffichage();
    void EnregistrerSansAttendre();

    PanneauMenu* panneauMenu() const { return menu_; }
    // The record panel, made the first time it is needed: most games never show it.
    PanneauSaisieRecord* panneauSaisieRecord();
    // The hall-of-fame panel, made the first time it is needed.
    PanneauHallOfFame* panneauHallOfFame();
    bool HallOfFameVisible() const;
    // The help panel, made the first time it is needed.
    PanneauAide* panneauAide();
    bool AideVisible() const;
    // The hint under the opening pause of a new profile's first level: its two lines.
    QLabel* indiceDemarrer() const;
    QLabel* indiceTouches() const;
    // The player's settings, as shown by the panels.
    const ReglagesJoueur& reglages() const { return reglages_.reglages(); }
    // The player's links, keys and hall of fame, as loaded at start-up and changed since.
    const Profil& profil() const { return profil_.profil(); }

    // Menu commands (links and command keys).
    void LienSkinClick();
    // F5 and the menu's hall-of-fame link: the local table over the board, the game paused
    // with the menu beneath; again (or Escape) closes it.
    void LienHallOfFameClick();
    void FermerHallOfFame();
    // F7 and the menu's help line: how to play, over the board like the hall of fame; again (or
    // Escape) closes it.
    void LienAideClick();
    void FermerAide();
    // Plays a recorded game back in the window (a row of the hall of fame, --replay): the
    // panels make way, the game in progress pauses as F5 pauses it and stands still under the
    // playback; its end (Escape, a panic, the close) brings both back as they were.
    void RejouerPartie(Enregistrement enregistrement);
    // A row of the hall of fame chosen: its game played back, or the row says why it cannot be.
    void RejouerEntree(int rang);
    // The dialogs and outside programs (null: the desktop's own); it must outlive the window.
    void DefinirDialogues(Dialogues* dialogues) {
        dialogues_ = dialogues ? dialogues : &dialoguesSysteme_;
    }

protected:
    // The window's close request (a click, a signal, the session): see DemandeFermeture.
    bool eventFilter(QObject* objet, QEvent* event) override;

private:
    // The rules' panels (see rules/Hote.h).
    bool MenuVisible() const override;
    void AfficherMenu() override;
    void MasquerMenu() override;
    bool SaisieRecordVisible() const override;
    void OuvrirSaisieRecord() override;
    std::int64_t ScoreRecordAffiche() const override;
    void Commande(int touche) override;
    void PartieTerminee() override;
    void NiveauCommence() override;
    // The saved game in the settings store.
    std::string LireSauvegarde() override;
    void EcrireSauvegarde(const std::string& texte) override;
    void EffacerSauvegarde() override;
    void SauvegardeEndommagee() override;
    // The window's hooks.
    QString TexteMessage(EtatMessage etat) const override;
    std::optional<int> CodeTouche(const QKeyEvent& event) const override;
    void ZoomChoisi(int choix) override;
    void SurvolSurface() override;
    void TickClignotement() override;
    bool ToucheAvantJeu(const QKeyEvent& event) override;

    Jeu& jeu() { return fenetre_->jeu(); }
    const Jeu& jeu() const { return fenetre_->jeu(); }
    int LangueCourante() const { return reglages().langue; }
    void CreerPanneauMenu();
    MagasinReglages OuvrirMagasin() const;
    // `differer`: a fall-back on the built-in skin shows it from memory and leaves its files and
    // the store's note of it to EcrireFichiersDemarrage.
    bool InstallerSkin(const QString& fichierSkin, bool differer = false);
    // What start-up leaves until the first picture is on screen: the built-in skins' files, then
    // the store's note of the skin shown (not with `magasin` false). Runs once, and at the
    // latest at the shut-down.
    void EcrireFichiersDemarrage(bool magasin = true);
    void DefinirChoixZoom(int choix);
    void LangueAppliquee(int langue);
    void JouerSon(Son son);
    void LienNouveauJeuClick();
    void LienTouchesClick();
    void EcrireTout();
    // Returns whether the window may close now.
    bool DemandeFermeture();
    void ReprendreArret();
    void RafraichirHallOfFame();
    // The hall of fame and the help cover the board one at a time, the game paused with the
    // menu beneath; closing the last returns where the player opened it from: the menu, or
    // the board (the menu hidden again).
    void OuvrirSurPlateau(QWidget* panneau);
    void FermerSurPlateau(QWidget* panneau);
    bool PanneauSurPlateau() const { return HallOfFameVisible() || AideVisible(); }
    void CreerIndice();
    // Shows the hint while a new profile's first level waits to be started.
    void MontrerIndice();
    void AppliquerSkinIndice();
    void AppliquerLangueIndice(int langue);
    void MontrerErreur(const QString& message);
    void AppliquerSkinAuxPanneaux();

    EmplacementsProgramme emplacements_;
    PanneauMenu* menu_ = nullptr;
    PanneauSaisieRecord* saisieRecord_ = nullptr; // null until first needed
    PanneauHallOfFame* hallOfFame_ = nullptr;     // null until first needed
    PanneauAide* aide_ = nullptr;                 // null until first needed
    bool retourPlateau_ = false; // the panels over the board were opened from the board
    Etiquette* indiceDemarrer_ = nullptr;
    Etiquette* indiceTouches_ = nullptr;
    GestionProfil profil_;
    GestionReglages reglages_;
    RappelsSaisieRecord rappelsSaisieRecord_;
    Traductions traductions_; // the application speaks the game's language (Qt's dialogs, tr())
    bool arrete_ = false;
    bool ecrit_ = false; // the shut-down's writes are done: nothing more to keep
    bool enregistrement_ = false;
    bool arretDiffere_ = false; // a close waits for the level set-up under way
    bool termineSansEcrire_ = false;
    bool fichiersDemarrage_ = false; // EcrireFichiersDemarrage has work to do
    bool skinDefautAEcrire_ = false; // ... the fall-back's skin files and the store's note
    // The panels shown when a playback began, shown again when it ends.
    struct PanneauxMontres {
        bool menu = false, hallOfFame = false, saisieRecord = false;
    };
    PanneauxMontres panneauxSousRejeu_;
    DialoguesSysteme dialoguesSysteme_;
    Dialogues* dialogues_ = &dialoguesSysteme_;
    // Last: the window and its panels go first, while what their callbacks reach still stands.
    std::unique_ptr<FenetreJeu> fenetre_;
};

} // namespace joyfall
