// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Program entry: one running copy, the window, and a normal shut-down however the program ends.
#include "assets/polices/Polices.h"
#include "assets/Ressources.h"
#include "display/LectureImage.h"
#include "display/manette/Manette.h"
#include "shell/FenetrePrincipale.h"
#include "shell/instance/ActivationDistante.h"
#include "shell/instance/InstanceUnique.h"
#include "shell/instance/LigneCommande.h"
#include "shell/instance/NotificationDemarrage.h"
#include "shell/instance/OuvertureAffichage.h"
#include "shell/instance/SignauxArret.h"
#include "shell/rejeux/VerificationRejeu.h"
#include "shell/store/MagasinReglages.h"

#include <chrono>
#include <cstdio>
#include <optional>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <QApplication>
#include <QClipboard>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QStandardPaths>
#include <random>
#include <unistd.h>

namespace {

using namespace joyfall;

// Where this profile keeps its store and where the built-in skins live.
EmplacementsProgramme emplacementsProgramme(const QString& profil, const QString& dossierReglages,
                                            const QString& dossierSkinDefaut) {
    EmplacementsProgramme emplacements;
    emplacements.nomConfiguration = MagasinReglages::NomConfiguration(profil);
    emplacements.dossierReglages = dossierReglages;
    emplacements.dossierSkinDefaut = dossierSkinDefaut;
    emplacements.bitmapSkinDefaut = lireRessource(ressources::SkinDefaut);
    emplacements.bitmapSkinAccessible = lireRessource(ressources::SkinAccessible);
    emplacements.dossierRejeux = dossierRejeux(dossierSkinDefaut, emplacements.nomConfiguration);
    return emplacements;
}

std::uint64_t tirerGraine() {
    std::random_device hasard;
    return (std::uint64_t(hasard()) << 32) ^ hasard() ^
           std::uint64_t(std::chrono::steady_clock::now().time_since_epoch().count());
}

// Every way the program ends (a signal, the session's quit, a lost display) first runs the
// window's shut-down writes.
void relierFinsDuProgramme(QApplication& app, SignauxArret& signaux, FenetrePrincipale& fenetre) {
    QObject::connect(&signaux, &SignauxArret::arretDemande, &fenetre,
                     [&fenetre] { fenetre.fenetre().close(); });
    // A save point of the session (a log-out, which may still be cancelled, or a checkpoint):
    // keep the data and play on; the session's quit or a signal ends the program.
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &fenetre,
                     [&fenetre] { fenetre.Enregistrer(); });
    fenetre.SurveillerAffichage();
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &fenetre,
                     [&fenetre] { fenetre.Arreter(); });
}

// Once the shut-down has written everything the player owns (the game, the settings, the
// record), the libraries' own teardown (Qt's widgets and fonts, SDL and its sound server's
// client, the gamepad thread) would only free memory the process gives back anyway, paging in
// code never used before to do it, and could wait on a sound server that stopped answering. The
// program ends without it. Not while the game owns the clipboard: Qt hands what the player copied
// to the desktop's clipboard manager as it tears down. A sanitizer build ends the long way, so
// its leak check still runs.
bool finDirectePossible() {
#if defined(__SANITIZE_ADDRESS__)
    return false;
#else
    const QClipboard* pressePapiers = QGuiApplication::clipboard();
    return !pressePapiers || !pressePapiers->ownsClipboard();
#endif
}

void relierActivation(ServeurActivation& activation, FenetrePrincipale& fenetre) {
    QObject::connect(&activation, &ServeurActivation::montrerDemande, &fenetre,
                     [&fenetre](const JetonsActivation& jetons) {
                         if (fenetre.Arrete()) return;
                         FenetreJeu& vue = fenetre.fenetre();
                         amenerAuPremierPlan(&vue, jetons, [&vue] {
                             if (vue.panique().EnPanique()) vue.PanicDesactiver();
                         });
                     });
}

} // namespace

int main(int argc, char** argv) {
    using namespace joyfall;

#ifdef __GLIBC__
    // One allocation arena for the few threads (events, sound): memory the sound thread frees
    // serves the window again instead of staying reserved in an arena of its own.
    mallopt(M_ARENA_MAX, 1);
#endif

    // "--help", "--version" and "--verify" need neither the lock nor a display, and write no
    // file.
    const LigneCommande ligne = LigneCommande::analyser(argc, argv);
    if (ligne.action == LigneCommande::Action::Verifier)
        return verifierRejeuEnLigne(ligne.fichierRejeu);
    // "--replay": the file is read before anything else, so that a damaged one ends here with
    // its reason, having touched nothing of the player's.
    std::optional<Enregistrement> rejeu;
    if (ligne.action == LigneCommande::Action::Rejouer) {
        QString erreur;
        rejeu = lireFichierRejeu(ligne.fichierRejeu, &erreur);
        if (!rejeu) {
            std::fprintf(stderr, "joyfall2: %s: %s\n", qUtf8Printable(ligne.fichierRejeu),
                         qUtf8Printable(erreur));
            return 1;
        }
    }
    // A replay is not handed to a copy already running: that copy shows itself with the
    // player's game as it stands, and this start says why it plays nothing.
    const auto refuserRejeu = [&rejeu, &ligne](int statut) {
        if (!rejeu) return statut;
        std::fprintf(stderr,
                     "joyfall2: %s: not played, a game in progress is never interrupted; close "
                     "it to watch this replay\n",
                     qUtf8Printable(ligne.fichierRejeu));
        return 1;
    };
    const QString dossierReglages = MagasinReglages::dossierParDefaut();
    const QString dossierSkinDefaut =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
        QStringLiteral("/Joyfall2");
    if (ligne.action != LigneCommande::Action::Jouer && !rejeu)
        return ligne.repondre(dossierReglages, dossierSkinDefaut);

    // The launcher's start-up id and activation token, read before Qt's X11 plugin takes the id
    // out of the environment: a second start hands them to the running game.
    const JetonsActivation jetons = JetonsActivation::duLanceur();
    const QString dossierVerrous = InstanceUnique::dossierVerrousParDefaut(dossierReglages);
    const QString nomExecutable = InstanceUnique::nomExecutableCourant();
    const auto cheminMagasin = [&dossierReglages](const QString& profil) {
        return MagasinReglages::cheminFichier(MagasinReglages::NomConfiguration(profil),
                                              dossierReglages);
    };

    // A copy already running on this store or under this name shows itself, and this start ends
    // before it opens a display or makes any file (a terminal or a launcher script may have
    // none to give).
    if (const std::optional<QString> profil =
            ligne.profilSansApplication(LigneCommande::argumentsBruts(argc, argv)))
        if (const std::optional<int> statut = confierAuJeuLance(
                dossierVerrous, nomExecutable, cheminMagasin(*profil), jetons, *profil))
            return refuserRejeu(*statut);

    // On X11 the window's few changed cells go to the server in the request itself. With shared
    // memory Qt waits for the server to finish each picture before it paints the next: a round
    // trip and an extra thread wake-up ten times a second while the smileys blink, for a window
    // this small. The player's own setting of the variable is kept.
    const bool sansMemoirePartagee = !qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM");
    if (sansMemoirePartagee) qputenv("QT_XCB_NO_MITSHM", "1");

    // The skin is pixel art: scale it by whole factors only, so every pixel stays square.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
    // The first picture's texts need only the shipped fonts; the system's come after it.
    preparerPolicesDemarrage();
    // No display: one line and status 1, not Qt's abort.
    OuvertureAffichage ouverture;
    QApplication app(argc, argv);
    ouverture.ouvert();
    // The desktop entry's id: docks and Wayland compositors group the window with its entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.joyfall.Joyfall2"));
    // Read when the display connection opened: the programs the game starts (a browser, a
    // mail client) do not inherit it.
    if (sansMemoirePartagee) qunsetenv("QT_XCB_NO_MITSHM");
    QApplication::setApplicationName(QStringLiteral("Joyfall2"));
    QApplication::setQuitOnLastWindowClosed(false); // the window's own close ends the loop
    // One game per executable name and per store, taken before the store is read; a copy in
    // the way shows itself and this start ends. Nothing is created before the display opened.
    const QString profil = ligne.profilPour(QCoreApplication::arguments());
    InstanceUnique instance(dossierVerrous);
    if (const std::optional<int> statut =
            prendreLaPlace(instance, nomExecutable, cheminMagasin(profil), jetons, profil))
        return refuserRejeu(*statut);
    // Listening at once: a second start from now on is heard, and served once the window shows.
    ServeurActivation activation;
    activation.ecouter(instance.cheminSocketMagasin());
    activation.ecouter(instance.cheminSocket());

    initialiserRessources();
    QApplication::setWindowIcon(
        QIcon(QPixmap::fromImage(lireImageRessource(ressources::IconePanic, "png"))));

    SignauxArret signaux;

    LecteurSons sons(lireSonsIntegres());
    Manette manette; // gamepads, started with the sound after the first picture

    FenetrePrincipale fenetre(tirerGraine(), &sons,
                              emplacementsProgramme(profil, dossierReglages, dossierSkinDefaut));
    fenetre.fenetre().DefinirManette(&manette);
    relierFinsDuProgramme(app, signaux, fenetre);
    // A second start asks for the game: out of a panic, forward, focused; not once the game is
    // shutting down.
    relierActivation(activation, fenetre);

    if (!fenetre.Demarrer()) return 0;
    // The launcher's id goes on the window before it maps, as the window manager reads it then
    // (Qt's X11 plugin only says "remove" once the window shows).
    NotificationDemarrage(jetons.x11).marquer(&fenetre.fenetre());
    fenetre.fenetre().show();
    fenetre.fenetre().raise();
    // Qt's X11 plugin used the launcher's start-up id as the window showed; its Wayland plugin
    // uses the activation token here, if the compositor takes tokens. Either way the programs
    // the game starts (a browser) must not inherit a token already spent.
    fenetre.fenetre().activateWindow();
    qunsetenv("XDG_ACTIVATION_TOKEN");
    activation.servir();
    if (rejeu) fenetre.RejouerPartie(std::move(*rejeu));

    app.exec();
    fenetre.Arreter();
    if (finDirectePossible()) {
        activation.arreter(); // a later start finds no socket left behind, nor a lock
        instance.liberer();
        std::fflush(nullptr);
        _exit(0);
    }
    return 0;
}
