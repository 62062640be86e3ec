// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing the profile in the settings store, and the hall of fame's game ends.
#include "shell/profil/Profil.h"

#include "display/Zoom.h"
#include "shell/profil/NomJoueur.h"

#include <QUrl>

namespace joyfall {

namespace {

// The store is the player's file: a web link is used only when it is http or https with a
// host, never a local file or a program.
QString AdresseWeb(const QString& texte) {
    const QString adresse = texte.trimmed();
    const QUrl url(adresse, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty()) return {};
    const QString schema = url.scheme().toLower();
    return schema == QLatin1String("http") || schema == QLatin1String("https") ? adresse
                                                                               : QString();
}

// A recipient: one plain address, nothing that could add fields to the mail's address.
QString AdresseMail(const QString& texte) {
    const QString adresse = texte.trimmed();
    if (adresse.size() > 254 || adresse.count(u'@') != 1 || adresse.startsWith(u'@') ||
        adresse.endsWith(u'@'))
        return {};
    for (QChar c : adresse)
        if (c.unicode() <= 0x20 || c.unicode() == 0x7F ||
            QStringView(u"?&#%<>\"',;:/\\").contains(c))
            return {};
    return adresse;
}

} // namespace

GestionProfil::GestionProfil(OuvrirMagasin ouvrir, Horloge horloge, NomSysteme nomSysteme)
    : ouvrir_(std::move(ouvrir)), horloge_(std::move(horloge)), nomSysteme_(std::move(nomSysteme)) {
    if (!horloge_) horloge_ = [] { return QDateTime::currentDateTimeUtc(); };
    if (!nomSysteme_) nomSysteme_ = nomJoueurSysteme;
}

Profil GestionProfil::Lire(const MagasinReglages& m) {
    using namespace ReglagesProfil;
    Profil p;
    p.liens.siteAuteur = AdresseWeb(m.lireTexte(SectionLiens, CleSiteAuteur));
    p.liens.hallOfFame = AdresseWeb(m.lireTexte(SectionLiens, CleHallOfFame));
    p.liens.envoiRecord = AdresseMail(m.lireTexte(SectionLiens, CleEnvoiRecord));

    // In the dialog's order; a key refused (damaged, reserved, or taken by an earlier move)
    // leaves that move its default.
    for (int i = 0; i < NombreActionsTouches; ++i) {
        const auto action = static_cast<ActionTouche>(i);
        if (const auto t = TouchesJeu::Lire(m.lireTexte(SectionTouches, ClesTouches[i])))
            p.touches.Definir(action, *t);
    }

    for (int rang = 1; rang <= TableHallOfFame::Taille; ++rang)
        if (const auto e =
                TableHallOfFame::LireLigne(m.lireTexte(SectionHallOfFame, QString::number(rang))))
            p.hallOfFame.Inserer(*e);

    p.nomRecord = m.lireTexte(Reglages::SectionRecord, Reglages::CleRecordNom);
    // Anything but one digit 0..4 (a sign, a zero in front, a number out of range): the game
    // chooses for the screen.
    p.zoom = ChoixZoomDepuisTexte(m.lireTexte(SectionAffichage, CleZoom));
    p.indice = m.lireEntier(SectionAffichage, CleIndice, p.hallOfFame.entrees().isEmpty()) != 0;
    return p;
}

void GestionProfil::Charger(const MagasinReglages& magasin) {
    profil_ = Lire(magasin);
    profil_.hallOfFame.RenommerEntrees([this](const QString& nom) { return NomClasse(nom); });
}

void GestionProfil::EcrireTouches(MagasinReglages& m, const TouchesJeu& touches) {
    using namespace ReglagesProfil;
    for (int i = 0; i < NombreActionsTouches; ++i)
        m.ecrireTexte(SectionTouches, ClesTouches[i],
                      TouchesJeu::Texte(touches.touche(static_cast<ActionTouche>(i))));
}

void GestionProfil::EcrireHallOfFame(MagasinReglages& m, const TableHallOfFame& table) {
    using namespace ReglagesProfil;
    // The whole table again: damaged lines and ranks no longer held go away.
    m.effacerSection(SectionHallOfFame);
    int rang = 0;
    for (const EntreeHallOfFame& e : table.entrees())
        m.ecrireTexte(SectionHallOfFame, QString::number(++rang), TableHallOfFame::Ligne(e));
}

void GestionProfil::DefinirTouches(const TouchesJeu& touches) {
    profil_.touches = touches;
    MagasinReglages m = ouvrir_();
    EcrireTouches(m, touches);
    m.fermer();
}

void GestionProfil::IndiceVu() {
    if (!profil_.indice) return;
    profil_.indice = false;
    MagasinReglages m = ouvrir_();
    m.ecrireEntier(ReglagesProfil::SectionAffichage, ReglagesProfil::CleIndice, 0);
    m.fermer();
}

void GestionProfil::DefinirZoom(int choix) {
    profil_.zoom = ChoixZoomValide(choix);
    MagasinReglages m = ouvrir_();
    m.ecrireEntier(ReglagesProfil::SectionAffichage, ReglagesProfil::CleZoom, profil_.zoom);
    m.fermer();
}

bool GestionProfil::PartieTerminee(int score, int niveau, bool recordBattu,
                                   const QByteArray& rejeu) {
    if (!profil_.hallOfFame.Entre(score)) return false;
    QDateTime fin = horloge_().toUTC();
    // The store keeps whole seconds; the game must compare equal to what it reads back.
    fin.setTime(QTime(fin.time().hour(), fin.time().minute(), fin.time().second()));
    EntreeHallOfFame e{profil_.nomRecord, score, niveau, fin};
    if (recordBattu) {
        enAttente_ = e;
        rejeuEnAttente_ = rejeu;
        return false;
    }
    return Ecrire(e, rejeu);
}

bool GestionProfil::NomRecordSaisi(const QString& nom, bool confirme) {
    if (confirme) profil_.nomRecord = nom;
    if (!enAttente_) return false;
    enAttente_->nom = nom;
    const bool change = Ecrire(*enAttente_, rejeuEnAttente_);
    if (confirme) {
        enAttente_.reset();
        rejeuEnAttente_.clear();
    }
    return change;
}

QString GestionProfil::NomClasse(const QString& nom) const {
    if (!nomParDefaut(nom)) return nom;
    const QString joueur = nomSysteme_();
    return joueur.isEmpty() ? nom : joueur;
}

bool GestionProfil::Ecrire(EntreeHallOfFame entree, const QByteArray& rejeu) {
    // The record keeps the name as typed (the prompt too); the table shows who played.
    entree.nom = NomClasse(entree.nom);
    TableHallOfFame table = profil_.hallOfFame;
    if (table.InsererOuRenommer(entree) == 0 || table == profil_.hallOfFame) return false;
    // The replay first, so that the table never names a game whose replay is still to come;
    // then the table; then the replays of the entries it no longer holds go.
    rejeux_.Ecrire(entree, rejeu);
    profil_.hallOfFame = table;
    MagasinReglages m = ouvrir_();
    EcrireHallOfFame(m, table);
    m.fermer();
    rejeux_.Ranger(table);
    return true;
}

} // namespace joyfall
