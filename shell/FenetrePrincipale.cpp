// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program around the game window: start-up and shut-down, languages, store and commands.
#include "shell/FenetrePrincipale.h"

#include "assets/Ressources.h"
#include "display/LectureImage.h"
#include "shell/panneaux/DialogueNouveauJeu.h"
#include "shell/panneaux/DialogueSkin.h"
#include "shell/panneaux/DialogueTouches.h"
#include "shell/panneaux/PanneauAide.h"
#include "shell/panneaux/PanneauHallOfFame.h"
#include "shell/panneaux/PanneauMenu.h"
#include "shell/panneaux/PanneauSaisieRecord.h"
#include "shell/store/MagasinReglages.h"
#include "shell/SurveillanceAffichage.h"
#include "shell/textes/Textes.h"
#include "skin/InstallerSkin.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <utility>

namespace joyfall {

namespace {
// How often a close put off by a level set-up looks again (a set-up lasts 1.4 s at most).
constexpr int IntervalleReprise = 20;

// Whether the store holds that key, whatever its value: a missing key reads as either default.
bool cleStockee(const MagasinReglages& m, QStringView section, QStringView cle) {
    return m.lireTexte(section, cle, QStringLiteral("a")) != QLatin1String("a") ||
           m.lireTexte(section, cle, QStringLiteral("b")) != QLatin1String("b");
}

} // namespace

FenetrePrincipale::FenetrePrincipale(std::uint64_t graine, LecteurSons* sons,
                                     EmplacementsProgramme emplacements)
    : emplacements_(std::move(emplacements)), profil_([this] { return OuvrirMagasin(); }),
      reglages_([this] { return OuvrirMagasin(); }),
      fenetre_(std::make_unique<FenetreJeu>(graine, sons, ServicesFenetre{this, this, this})) {
    fenetre_->installEventFilter(this);
    connect(fenetre_.get(), &FenetreJeu::premiereImageMontree, this,
            [this] { EcrireFichiersDemarrage(); });
    CreerPanneauMenu();
    CreerIndice();
    profil_.DefinirRejeux(RejeuxHallOfFame(emplacements_.dossierRejeux));

    RappelsSaisieRecord& rs = rappelsSaisieRecord_;
    rs.etatJeu = [this]() -> const EtatJeu& { return jeu().Etat(); };
    rs.definirMeilleurScore = [this](std::int32_t score) { jeu().DefinirMeilleurScore(score); };
    rs.enregistrerRecord = [this](const QString& nom, std::int32_t score) {
        reglages_.EnregistrerRecord(nom, score);
        // The game that beat the record enters the hall of fame under this name.
        if (profil_.NomRecordSaisi(nom, true)) RafraichirHallOfFame();
    };
    rs.afficherRecord = [this](const QString& nom, std::int32_t score) {
        reglages_.DefinirRecord(nom, score);
        menu_->DefinirRecord(nom, score);
    };
    rs.jouerSon = [this](Son s) { JouerSon(s); };
    rs.envoyerMail = [this](const QUrl& mail, int langue) {
        dialogues_->EnvoyerMail(fenetre_.get(), mail, langue);
    };

    const QCursor main = curseurMain();
    for (int i = 0; i < 3; ++i) fenetre_->icones().Widget(i)->setCursor(main);
    // The notification-area icon is the program's own, decoded once by the program.
    QIcon icone = QGuiApplication::windowIcon();
    if (icone.isNull())
        icone = QIcon(QPixmap::fromImage(lireImageRessource(ressources::IconePanic, "png")));
    fenetre_->panique().DefinirIcone(icone);
}

FenetrePrincipale::~FenetrePrincipale() {
    oublierPerteAffichage(this);
}

MagasinReglages FenetrePrincipale::OuvrirMagasin() const {
    // Until the first picture, a store not there yet is only read, not created
    // (EcrireFichiersDemarrage creates it).
    if (fichiersDemarrage_)
        return MagasinReglages::lire(emplacements_.nomConfiguration, emplacements_.dossierReglages);
    return MagasinReglages::ouvrir(emplacements_.nomConfiguration, emplacements_.dossierReglages);
}

// ---------------------------------------------------------------------------------------------
// Start-up and shut-down

bool FenetrePrincipale::Demarrer() {
    // The first picture needs the settings and the skin, not their files: the store (created
    // empty at a first start) and the built-in skins (640 KB), each with its fsync, go to disk
    // once the window is on screen.
    fichiersDemarrage_ = true;
    ReglagesDemarrage lus;
    bool langueStockee = false;
    {
        MagasinReglages m = OuvrirMagasin();
        lus = reglages_.Charger(m);
        profil_.Charger(m);
        DefinirChoixZoom(profil().zoom); // the skin below is shown at it
        langueStockee = cleStockee(m, Reglages::SectionConfiguration, Reglages::CleLangue);
        m.fermer();
    }
    menu_->DefinirAdresseAuteur(profil().liens.siteAuteur);
    if (auto* s = fenetre_->sons()) s->definirSonActif(lus.son);
    menu_->DefinirRecord(reglages().recordNom, reglages().recordScore);

    InstallerSkin(lus.fichierSkin, true);

    // A first start speaks the desktop's language.
    const int langue = langueDemarrage(
        langueStockee ? std::optional<int>(lus.langue) : std::nullopt, QLocale::system());
    menu_->AppliquerLangue(langue, lus.son);

    jeu().Minuteries().DefinirIntervalle(Minuterie::Descente, IntervalleDescente);
    jeu().EtatModifiable().NiveauEnPreparation = false;
    jeu().InitJeu(true, 0, 0);
    if (termineSansEcrire_ || jeu().Termine()) {
        // No picture comes: the skins' files are written now, and the store is left as the
        // damaged game's erasure left it (the next start falls back on the built-in skin again).
        EcrireFichiersDemarrage(false);
        return false;
    }
    // The store holds this very game (or none, before a first game): from here on each pause
    // keeps it, so that a killed process or a lost display costs little play.
    jeu().DefinirSauvegardeAuto(true);
    MontrerIndice();

    if (const QScreen* ecran = QGuiApplication::primaryScreen()) {
        const QRect zone = ecran->availableGeometry();
        fenetre_->move(zone.left() + (zone.width() - fenetre_->width()) / 2,
                       zone.top() + (zone.height() - fenetre_->height()) / 2);
    }
    return true;
}

void FenetrePrincipale::Arreter() {
    if (arrete_) return;
    arrete_ = true;
    // The game in progress is the one kept, never a playback.
    fenetre_->TerminerRelecture();
    // The wait below handles events: none from the player may start anything now (F2 there
    // opened the new-game dialog and could save a fresh level over the game).
    fenetre_->entrees().Bloquer(true);
    jeu().DefinirSauvegardeAuto(false); // the shut-down writes the game itself
    // Closed before its first picture was shown; not into the store on the damaged game's way
    // out.
    EcrireFichiersDemarrage(!termineSansEcrire_);
    if (!termineSansEcrire_) {
        jeu().AttendreStabilite();
        EcrireTout();
        ecrit_ = true;
    }
    jeu().Minuteries().ArreterTout();
    fenetre_->panique().Retirer();
}

void FenetrePrincipale::Enregistrer() {
    if (arrete_ || ecrit_ || enregistrement_ || termineSansEcrire_) return;
    enregistrement_ = true;
    fenetre_->TerminerRelecture();
    const bool bloquees = fenetre_->entrees().Bloquees();
    fenetre_->entrees().Bloquer(true);
    // A level set-up under way runs below this call and cannot end before it returns: its
    // level is kept by the save its opening pause asks for.
    if (!jeu().Etat().NiveauEnPreparation) jeu().AttendreStabilite();
    // A shut-down may have run inside the wait; it wrote everything.
    if (!arrete_) {
        EcrireTout();
        fenetre_->entrees().Bloquer(bloquees);
    }
    enregistrement_ = false;
}

void FenetrePrincipale::EnregistrerSansAttendre() {
    if (ecrit_ || termineSansEcrire_) return;
    EcrireTout();
}

void FenetrePrincipale::EcrireTout() {
    MagasinReglages m = OuvrirMagasin();
    const auto& etat = jeu().Etat();
    const bool recordOuvert = SaisieRecordVisible() && ScoreRecordAffiche() < etat.Score;
    std::optional<GestionReglages::Record> record;
    if (recordOuvert) record = GestionReglages::Record{saisieRecord_->NomSaisi(), etat.Score};
    // Only a whole game: a level half set up or cells still clearing leave the last save in
    // the store (the caller waited for what it could).
    std::function<void()> sauvegarder;
    if (jeu().Sauvegardable()) sauvegarder = [this] { jeu().SauvegarderPartie(); };
    reglages_.EcrireArret(record, sauvegarder);
    // The game waiting for its name enters the hall of fame with the name in the box.
    if (recordOuvert) profil_.NomRecordSaisi(saisieRecord_->NomSaisi(), false);

    reglages_.EcrireLangueEtSon();
}

bool FenetrePrincipale::eventFilter(QObject* objet, QEvent* event) {
    if (objet != fenetre_.get() || event->type() != QEvent::Close)
        return QObject::eventFilter(objet, event);
    // Taken here, before the window's own handler, which would accept it whatever happens.
    event->setAccepted(DemandeFermeture());
    if (event->isAccepted())
        // A window hidden by the panic is not the "last visible window": end the loop ourselves.
        QCoreApplication::quit();
    return true;
}

bool FenetrePrincipale::DemandeFermeture() {
    // A playback ends first: the game in progress goes on to settle and be saved.
    fenetre_->TerminerRelecture();
    if (QMessageBox* boite = dialoguesSysteme_.BoiteErreur()) {
        // Asked to end while the damaged-game message waits for an answer: end as if it had
        // been answered. Nothing is written on that way out.
        boite->done(QMessageBox::Ok);
    } else if (!arrete_ && !termineSansEcrire_ && jeu().Etat().NiveauEnPreparation) {
        // A level's smileys are being placed, events handled in between, and this request is
        // one of them: the set-up runs below it and ends only once it has returned. The window
        // closes as soon as the level is whole.
        fenetre_->entrees().Bloquer(true);
        if (!arretDiffere_) {
            arretDiffere_ = true;
            QTimer::singleShot(IntervalleReprise, this, &FenetrePrincipale::ReprendreArret);
        }
        return false;
    }
    Arreter();
    return true;
}

void FenetrePrincipale::ReprendreArret() {
    if (jeu().Etat().NiveauEnPreparation) {
        QTimer::singleShot(IntervalleReprise, this, &FenetrePrincipale::ReprendreArret);
        return;
    }
    arretDiffere_ = false;
    fenetre_->close();
}

void FenetrePrincipale::SurveillerAffichage() {
    surveillerPerteAffichage(this);
}

// ---------------------------------------------------------------------------------------------
// Skin and language

bool FenetrePrincipale::InstallerSkin(const QString& fichierSkin, bool differer) {
    const ResultatInstallation r = joyfall::InstallerSkin(
        fichierSkin, emplacements_.dossierSkinDefaut, emplacements_.bitmapSkinDefaut, {},
        differer ? EcritureRepli::ParLAppelant : EcritureRepli::Immediate);
    if (differer && r.repliSurDefaut) skinDefautAEcrire_ = true;
    if (r.repliSurDefaut && !differer)
        reglages_.EnregistrerFichierSkin(r.fichierSkin);
    else
        reglages_.DefinirFichierSkin(r.fichierSkin);
    fenetre_->AppliquerSkin(r.skin);
    AppliquerSkinAuxPanneaux();
    return !r.repliSurDefaut;
}

void FenetrePrincipale::EcrireFichiersDemarrage(bool magasin) {
    if (!std::exchange(fichiersDemarrage_, false)) return;
    const QString& dossier = emplacements_.dossierSkinDefaut;
    // Each file through the atomic writer, and the store last: a process killed in between
    // leaves each file whole or absent, and a store that names only a skin already written.
    // Until the store names it, the next start falls back on the built-in skin again.
    if (std::exchange(skinDefautAEcrire_, false)) {
        if (!dossier.isEmpty())
            EcrireSkinIntegre(dossier, NomFichierSkinDefaut, emplacements_.bitmapSkinDefaut,
                              Reecriture::Toujours);
        if (magasin) reglages_.EnregistrerFichierSkin(reglages().fichierSkin);
    }
    EcrireSkinIntegre(dossier, NomFichierSkinAccessible, emplacements_.bitmapSkinAccessible,
                      Reecriture::SiAbsent);
    // From here on the store exists, empty if nothing was written to it yet.
    if (magasin) OuvrirMagasin();
}

void FenetrePrincipale::LangueAppliquee(int langue) {
    traductions_.appliquer(langue);
    const TextesLangue& t = textesLangue(langue);
    fenetre_->vue().DefinirLegendes(t.labelNiveau, t.labelSmileys);
    fenetre_->panique().DefinirTextesMenu(t.menuPopupPanicRestaurer, t.menuPopupQuitter);
    if (saisieRecord_) saisieRecord_->AppliquerLangue(langue);
    if (hallOfFame_) hallOfFame_->AppliquerLangue(langue);
    if (aide_) aide_->AppliquerLangue(langue);
    AppliquerLangueIndice(langue);
}

QString FenetrePrincipale::TexteMessage(EtatMessage etat) const {
    return texteMessage(etat, LangueCourante());
}

void FenetrePrincipale::JouerSon(Son son) {
    static_cast<SortieSon&>(*fenetre_).JouerSon(son);
}

void FenetrePrincipale::SurvolSurface() {
    if (QWidget* cadre = menu_->LangueShape()) cadre->hide();
}

// ---------------------------------------------------------------------------------------------
// Menu commands

void FenetrePrincipale::LienNouveauJeuClick() {
    ContexteNouveauJeu contexte;
    contexte.partiePerdue = jeu().Etat().PartiePerdue;
    contexte.meilleurScore = jeu().Etat().MeilleurScore;
    contexte.langue = LangueCourante();
    if (QLabel* lien = menu_->lien("LienNouveauJeu")) contexte.titre = lien->text();
    contexte.fenetre = fenetre_.get();
    // Nothing happens when the player cancels; else the menu goes and the new game starts.
    if (const std::optional<ArgumentsInitJeu> a = dialogues_->DemanderNouveauJeu(contexte)) {
        MasquerMenu();
        jeu().InitJeu(a->restaurer, a->niveauAtteint, a->scoreDepart);
        MontrerIndice();
    }
    fenetre_->session().PiloterMinuteries();
}

void FenetrePrincipale::LienSkinClick() {
    // The skins folder, where the built-in skins are: both are there to pick at once.
    const std::optional<QString> choix =
        dialogues_->DemanderFichierSkin(fenetre_.get(), emplacements_.dossierSkinDefaut);
    if (!choix) return;
    const bool installe = InstallerSkin(*choix);
    reglages_.EnregistrerFichierSkin(reglages().fichierSkin);
    // The player chose this skin: say why another one shows.
    if (!installe) MontrerErreur(textesLangue(LangueCourante()).texteErreurSkin);
}

void FenetrePrincipale::Commande(int touche) {
    switch (touche) {
    case VK_ESCAPE:
        // Over the hall of fame or the help, Escape closes it rather than hiding the game.
        if (HallOfFameVisible())
            FermerHallOfFame();
        else if (AideVisible())
            FermerAide();
        else
            fenetre_->Commande(touche);
        break;
    case VK_F2:
        LienNouveauJeuClick();
        break;
    case VK_F3:
        menu_->LienSonClick();
        break;
    case VK_F4:
        LienSkinClick();
        break;
    case VK_F5:
        LienHallOfFameClick();
        break;
    case VK_F6:
        LienTouchesClick();
        break;
    case VK_F7:
        LienAideClick();
        break;
    default:
        fenetre_->Commande(touche);
        break;
    }
}

// ---------------------------------------------------------------------------------------------
// The rules' host: the store

std::string FenetrePrincipale::LireSauvegarde() {
    return reglages_.LireSauvegarde();
}

void FenetrePrincipale::EcrireSauvegarde(const std::string& texte) {
    reglages_.EcrireSauvegarde(texte);
}

void FenetrePrincipale::EffacerSauvegarde() {
    reglages_.EffacerSauvegarde();
}

void FenetrePrincipale::SauvegardeEndommagee() {
    // Nothing more may reach the store on this way out: the saved game stays erased.
    termineSansEcrire_ = true;
    MontrerErreur(textesLangue(LangueCourante()).texteErreurRegistre);
}

void FenetrePrincipale::MontrerErreur(const QString& message) {
    dialogues_->MontrerErreur(fenetre_->isVisible() ? fenetre_.get() : nullptr, message);
}

} // namespace joyfall
