// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The player's settings: one value, read and written in the store's batches.
#include "shell/profil/ReglagesJoueur.h"

#include <utility>

namespace joyfall {

// Holds the player's settings in reglages_ and carries them to and from the store. Charger fills
// them from a store its caller has open; the methods that write or reread later open their own
// through ouvrir_ and close it. EcrireArret is the special case: while its callback runs,
// lotArret_ makes EcrireSauvegarde hand its text to the batch already open.
GestionReglages::GestionReglages(OuvrirMagasin ouvrir) : ouvrir_(std::move(ouvrir)) {}

ReglagesDemarrage GestionReglages::Charger(const MagasinReglages& magasin) {
    // The stored saved game is not loaded here; LireSauvegarde fetches it.
    const ReglagesDemarrage lus = Reglages::lireDemarrage(magasin);
    reglages_.son = lus.son;
    reglages_.recordNom = lus.recordNom;
    reglages_.recordScore = lus.recordScore;
    reglages_.fichierSkin = lus.fichierSkin;
    // The language is the menu's once start-up has checked the stored one.
    return lus;
}

void GestionReglages::DefinirRecord(const QString& nom, std::int64_t score) {
    reglages_.recordNom = nom;
    reglages_.recordScore = score;
}

void GestionReglages::EnregistrerRecord(const QString& nom, std::int32_t score) {
    DefinirRecord(nom, score);
    MagasinReglages m = ouvrir_();
    Reglages::ecrireRecord(m, nom, score);
    m.fermer();
}

void GestionReglages::EnregistrerFichierSkin(const QString& chemin) {
    reglages_.fichierSkin = chemin;
    MagasinReglages m = ouvrir_();
    Reglages::ecrireFichierSkin(m, chemin);
    m.fermer();
}

std::string GestionReglages::LireSauvegarde() {
    MagasinReglages m = ouvrir_();
    const QString texte = Reglages::lireSauvegarde(m);
    m.fermer();
    reglages_.sauvegarde = texte.toStdString();
    return reglages_.sauvegarde;
}

void GestionReglages::EcrireSauvegarde(const std::string& texte) {
    reglages_.sauvegarde = texte;
    // Set only during EcrireArret's callback. A second store opened here would hold its own copy
    // of the document, without the record still pending in the first.
    if (lotArret_) {
        *lotArret_ = texte;
        return;
    }
    MagasinReglages m = ouvrir_();
    Reglages::ecrireSauvegarde(m, QString::fromStdString(texte));
    m.fermer();
}

void GestionReglages::EffacerSauvegarde() {
    reglages_.sauvegarde.clear();
    MagasinReglages m = ouvrir_();
    m.effacerSection(Reglages::SectionSauvegarde);
    m.fermer();
}

void GestionReglages::EcrireArret(const std::optional<Record>& record,
                                  const std::function<void()>& sauvegarder) {
    MagasinReglages m = ouvrir_();
    if (record) {
        DefinirRecord(record->nom, record->score);
        Reglages::ecrireRecord(m, record->nom, record->score);
    }
    if (sauvegarder) {
        // Stays empty if the callback writes no game, and the stored one is then left as it was.
        // An empty text still counts as a write.
        std::optional<std::string> partie;
        lotArret_ = &partie;
        sauvegarder();
        // The pointer targets a local, so it must not outlive this block.
        lotArret_ = nullptr;
        if (partie) Reglages::ecrireSauvegarde(m, QString::fromStdString(*partie));
    }
    m.fermer();
}

void GestionReglages::EcrireLangueEtSon() {
    MagasinReglages m = ouvrir_();
    Reglages::ecrireLangueEtSon(m, reglages_.langue, reglages_.son);
    m.fermer();
}

} // namespace joyfall
