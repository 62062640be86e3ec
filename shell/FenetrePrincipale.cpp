// The program's window: start-up and shut-down, the panels, the languages and the settings store.
#include "FenetrePrincipale.h"

#include "InstallerSkin.h"
#include "MagasinReglages.h"
#include "panneaux/DialogueNouveauJeu.h"
#include "panneaux/DialogueSkin.h"
#include "panneaux/PanneauMenu.h"
#include "panneaux/PanneauSaisieRecord.h"
#include "Ressources.h"
#include "textes/Textes.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QScreen>

namespace joyfall {

FenetrePrincipale::FenetrePrincipale(std::uint64_t graine, LecteurSons* sons,
                                     EmplacementsProgramme emplacements, QWidget* parent)
    : FenetreJeu(graine, sons, parent), emplacements_(std::move(emplacements)) {
    const auto ouvrir = [this](const QUrl& adresse) {
        if (ouvrirAdresse)
            ouvrirAdresse(adresse);
        else
            ouvrirAdresseSysteme(adresse);
    };
    RappelsMenu rm;
    rm.ouvrirAdresse = ouvrir;
    rm.jouerSon = [this](Son s) { JouerSon(s); };
    rm.nouveauJeu = [this] { LienNouveauJeuClick(); };
    rm.choisirSkin = [this] { LienSkinClick(); };
    rm.pause = [this] { PaintBoxIconMenuClick(); };
    rm.panique = [this] { PaintBoxIconReduceClick(); };
    rm.sonChange = [this](bool actif) {
        if (auto* s = this->sons()) s->definirSonActif(actif);
    };
    rm.langueAppliquee = [this](int langue) { LangueAppliquee(langue); };
    rm.afficherMessage = [this] { AfficherMessage(); };
    menu_ = new PanneauMenu(this, std::move(rm));
    menu_->hide();

    RappelsSaisieRecord& rs = rappelsSaisieRecord_;
    rs.etatJeu = [this]() -> const EtatJeu& { return jeu().Etat(); };
    rs.definirMeilleurScore = [this](std::int32_t score) { jeu().DefinirMeilleurScore(score); };
    rs.enregistrerRecord = [this](const QString& nom, std::int32_t score) {
        MagasinReglages m = OuvrirMagasin();
        Reglages::ecrireRecord(m, nom, score);
        m.fermer();
    };
    rs.afficherRecord = [this](const QString& nom, std::int32_t score) {
        menu_->DefinirRecord(nom, score);
    };
    rs.jouerSon = [this](Son s) { JouerSon(s); };
    rs.ouvrirAdresse = ouvrir;

    const QCursor main = curseurMain();
    for (int i = 0; i < 3; ++i) widgetIcone(i)->setCursor(main);
    DefinirIconePanic(QIcon(QPixmap(QString::fromLatin1(ressources::IconePanic), "PNG")));
}

FenetrePrincipale::~FenetrePrincipale() = default;

MagasinReglages FenetrePrincipale::OuvrirMagasin() const {
    return MagasinReglages::ouvrir(emplacements_.nomConfiguration, emplacements_.dossierReglages);
}

int FenetrePrincipale::LangueCourante() const {
    return menu_->Langue();
}

bool FenetrePrincipale::SonActif() const {
    return menu_->SonActif();
}

// ---------------------------------------------------------------------------------------------
// Start-up and shut-down

bool FenetrePrincipale::Demarrer() {
    ReglagesDemarrage reglages;
    {
        MagasinReglages m = OuvrirMagasin();
        reglages = Reglages::lireDemarrage(m);
        m.fermer();
    }
    if (auto* s = sons()) s->definirSonActif(reglages.son);
    menu_->DefinirRecord(reglages.recordNom, reglages.recordScore);

    EcrireSkinIntegreSiAbsent(emplacements_.dossierSkinDefaut, NomFichierSkinAccessible,
                              emplacements_.bitmapSkinAccessible);
    InstallerSkin(reglages.fichierSkin);

    const int langue = reglages.langue >= 1 && reglages.langue <= 7 ? reglages.langue : 1;
    menu_->AppliquerLangue(langue, reglages.son);

    jeu().Minuteries().DefinirIntervalle(Minuterie::Descente, IntervalleDescente);
    jeu().EtatModifiable().NiveauEnPreparation = false;
    jeu().InitJeu(true, 0, 0);
    if (termineSansEcrire_ || jeu().Termine()) return false;

    if (const QScreen* ecran = QGuiApplication::primaryScreen()) {
        const QRect zone = ecran->availableGeometry();
        move(zone.left() + (zone.width() - width()) / 2,
             zone.top() + (zone.height() - height()) / 2);
    }
    return true;
}

void FenetrePrincipale::Arreter() {
    if (arrete_) return;
    arrete_ = true;
    if (!termineSansEcrire_) {
        auto& ordo = jeu().Minuteries();
        while (ordo.Actif(Minuterie::Effacement) || ordo.Actif(Minuterie::Descente)) Delay(100);

        MagasinReglages m = OuvrirMagasin();
        const auto& etat = jeu().Etat();
        if (SaisieRecordVisible() && ScoreRecordAffiche() < etat.Score)
            Reglages::ecrireRecord(m, saisieRecord_->NomSaisi(), etat.Score);
        magasinArret_ = &m;
        jeu().SauvegarderPartie();
        magasinArret_ = nullptr;
        m.fermer();

        MagasinReglages m2 = OuvrirMagasin();
        Reglages::ecrireLangueEtSon(m2, LangueCourante(), SonActif());
        m2.fermer();
    }
    jeu().Minuteries().ArreterTout();
    RetirerIconeNotification();
}

void FenetrePrincipale::closeEvent(QCloseEvent* event) {
    Arreter();
    event->accept();
    // A window hidden by the panic is not the "last visible window": end the loop ourselves.
    QCoreApplication::quit();
}

// ---------------------------------------------------------------------------------------------
// Skin and language

void FenetrePrincipale::InstallerSkin(const QString& fichierSkin) {
    const ResultatInstallation r = joyfall::InstallerSkin(
        fichierSkin, emplacements_.dossierSkinDefaut, emplacements_.bitmapSkinDefaut);
    fichierSkin_ = r.fichierSkin;
    if (r.repliSurDefaut) {
        MagasinReglages m = OuvrirMagasin();
        Reglages::ecrireFichierSkin(m, fichierSkin_);
        m.fermer();
    }
    menu_->AppliquerSkin(r.skin);
    if (saisieRecord_) saisieRecord_->AppliquerSkin(r.skin);
    AppliquerSkin(r.skin);
}

void FenetrePrincipale::LangueAppliquee(int langue) {
    const TextesLangue& t = textesLangue(langue);
    DefinirLegendes(t.labelNiveau, t.labelSmileys);
    DefinirTextesMenuNotification(t.menuPopupPanicRestaurer, t.menuPopupQuitter);
    if (saisieRecord_) saisieRecord_->AppliquerLangue(langue);
}

QString FenetrePrincipale::TexteMessage(EtatMessage etat) const {
    return texteMessage(etat, LangueCourante());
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
    contexte.fenetre = this;
    joyfall::LienNouveauJeuClick(
        contexte, [this] { MasquerMenu(); },
        [this](const ArgumentsInitJeu& a) {
            jeu().InitJeu(a.restaurer, a.niveauAtteint, a.scoreDepart);
        });
    PiloterMinuteries();
}

void FenetrePrincipale::LienSkinClick() {
    const std::optional<QString> choix =
        demanderFichierSkin ? demanderFichierSkin()
                            : DemanderFichierSkin(this, QFileInfo(fichierSkin_).absolutePath());
    if (!choix) return;
    InstallerSkin(*choix);
    MagasinReglages m = OuvrirMagasin();
    Reglages::ecrireFichierSkin(m, fichierSkin_);
    m.fermer();
}

void FenetrePrincipale::Commande(int touche) {
    switch (touche) {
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
        menu_->LienHallOfFameClick();
        break;
    default:
        FenetreJeu::Commande(touche);
        break;
    }
}

// ---------------------------------------------------------------------------------------------
// The rules' host: panels and store

bool FenetrePrincipale::MenuVisible() const {
    return menu_->MenuVisible();
}

void FenetrePrincipale::AfficherMenu() {
    menu_->show();
    menu_->raise();
    if (SaisieRecordVisible()) saisieRecord_->raise();
}

void FenetrePrincipale::MasquerMenu() {
    menu_->hide();
}

bool FenetrePrincipale::SaisieRecordVisible() const {
    return saisieRecord_ && saisieRecord_->SaisieRecordVisible();
}

void FenetrePrincipale::OuvrirSaisieRecord() {
    PanneauSaisieRecord* panneau = panneauSaisieRecord();
    panneau->Ouvrir(menu_->NomRecord());
    panneau->raise();
}

PanneauSaisieRecord* FenetrePrincipale::panneauSaisieRecord() {
    if (!saisieRecord_) {
        saisieRecord_ = new PanneauSaisieRecord(this, rappelsSaisieRecord_);
        saisieRecord_->hide();
        saisieRecord_->AppliquerSkin(skin());
        saisieRecord_->AppliquerLangue(LangueCourante());
    }
    return saisieRecord_;
}

std::int64_t FenetrePrincipale::ScoreRecordAffiche() const {
    return menu_->ScoreRecord();
}

void FenetrePrincipale::TickClignotement() {
    menu_->TimerClgtTimer(jeu().Etat().PartiePerdue);
}

std::string FenetrePrincipale::LireSauvegarde() {
    MagasinReglages m = OuvrirMagasin();
    const QString texte = Reglages::lireSauvegarde(m);
    m.fermer();
    return texte.toStdString();
}

void FenetrePrincipale::EcrireSauvegarde(const std::string& texte) {
    const QString valeur = QString::fromStdString(texte);
    if (magasinArret_) {
        Reglages::ecrireSauvegarde(*magasinArret_, valeur);
        return;
    }
    MagasinReglages m = OuvrirMagasin();
    Reglages::ecrireSauvegarde(m, valeur);
    m.fermer();
}

void FenetrePrincipale::EffacerSauvegarde() {
    MagasinReglages m = OuvrirMagasin();
    m.effacerSection(Reglages::SectionSauvegarde);
    m.fermer();
}

void FenetrePrincipale::SauvegardeEndommagee() {
    // Nothing more may reach the store on this way out: the saved game stays erased.
    termineSansEcrire_ = true;
    const QString message = textesLangue(LangueCourante()).texteErreurRegistre;
    if (montrerErreur) {
        montrerErreur(message);
        return;
    }
    QMessageBox boite(QMessageBox::NoIcon, QStringLiteral("Joyfall2"), message, QMessageBox::Ok);
    boite.exec();
}

} // namespace joyfall
