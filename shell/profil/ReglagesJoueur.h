// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The player's settings as a plain value (language, sound, record, skin file, saved game), and
// the one object that reads and writes them in the store's batches.
#pragma once

#include "shell/store/MagasinReglages.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <QString>
#include <string>

namespace joyfall {

struct ReglagesJoueur {
    int langue = 1; // the language the menu shows (until start-up chose one: the first)
    bool son = Reglages::SonDefaut;
    QString recordNom;
    std::int64_t recordScore = 0;
    QString fichierSkin;
    std::string sauvegarde; // the scrambled saved game, as last read or written
};

// The panels show these values and report the player's changes here; nothing is read back from
// a widget. Each store write is one batch: open, write, close.
class GestionReglages {
public:
    using OuvrirMagasin = std::function<MagasinReglages()>;
    explicit GestionReglages(OuvrirMagasin ouvrir);

    const ReglagesJoueur& reglages() const { return reglages_; }

    // Start-up, in the store the caller has open (the profile reads from it too): what the
    // store holds, and whether it holds a language at all (a first start has none).
    ReglagesDemarrage Charger(const MagasinReglages& magasin);

    // The player switched these in the menu: kept, written by the shut-down (EcrireLangueEtSon).
    void DefinirLangue(int langue) { reglages_.langue = langue; }
    void DefinirSon(bool actif) { reglages_.son = actif; }
    // The record as the menu shows it.
    void DefinirRecord(const QString& nom, std::int64_t score);
    // A record accepted in the record panel: kept and written at once.
    void EnregistrerRecord(const QString& nom, std::int32_t score);
    // The skin in use; EnregistrerFichierSkin also writes it.
    void DefinirFichierSkin(const QString& chemin) { reglages_.fichierSkin = chemin; }
    void EnregistrerFichierSkin(const QString& chemin);

    // The saved game, each call its own batch; while the shut-down's batch runs
    // (EcrireArret), a saved game written goes into that batch instead.
    std::string LireSauvegarde();
    void EcrireSauvegarde(const std::string& texte);
    void EffacerSauvegarde();

    // The shut-down's first batch: the record waiting in the record panel, if any, then the
    // game `sauvegarder` writes (through EcrireSauvegarde), if it writes one.
    struct Record {
        QString nom;
        std::int32_t score = 0;
    };
    void EcrireArret(const std::optional<Record>& record, const std::function<void()>& sauvegarder);
    // The shut-down's last batch.
    void EcrireLangueEtSon();

private:
    OuvrirMagasin ouvrir_;
    ReglagesJoueur reglages_;
    std::optional<std::string>* lotArret_ = nullptr; // the saved game of the running shut-down
};

} // namespace joyfall
