// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Skin installation: load a skin bitmap and its description file, falling back to the default skin.
#pragma once

#include "skin/SkinInstalle.h"

#include <optional>
#include <QByteArray>
#include <QString>

namespace joyfall {

// File name of the default skin inside the folder given to InstallerSkin.
inline constexpr char NomFichierSkinDefaut[] = "Joyfall2_DefaultSkin.bmp";
// File name of the second built-in skin (high-contrast colours, each marked by a shape), written
// beside the default one.
inline constexpr char NomFichierSkinAccessible[] = "Joyfall2_AccessibleSkin.bmp";

struct ResultatInstallation {
    SkinInstalle skin;
    QString fichierSkin;    // FichierSkin after installation (the default skin's path on fall-back)
    QString fichierSkinIni; // FichierSkinIni
    // The chosen bitmap could not be used and the default skin was installed: the caller stores
    // `fichierSkin` under Skin/FileName.
    bool repliSurDefaut = false;
    // The default skin could not be written to (or read back from) its folder: it was installed
    // from memory with the default description values.
    bool defautDepuisMemoire = false;
    // A description file had to be generated but could not be saved, or something unreadable
    // lies in its place (a link, even a dangling one, a FIFO, a folder) and was left alone; the
    // defaults were used.
    bool descriptionNonEcrite = false;
};

// Installs the skin `fichierSkin`. When that bitmap cannot be loaded (empty path, missing,
// unreadable, not a BMP, too large), `bitmapDefaut` (BMP bytes of the built-in skin) is written
// as `dossierSkinDefaut`/Joyfall2_DefaultSkin.bmp with a description file of defaults beside it,
// and installed from there. A missing description file is generated with the defaults.
ResultatInstallation InstallerSkin(const QString& fichierSkin, const QString& dossierSkinDefaut,
                                   const QByteArray& bitmapDefaut,
                                   const ControlesFenetre& controles = {});

// Writes the built-in skin `bitmap` (BMP bytes) as `dossier`/`nomFichier`, and a description
// file of defaults beside it, each only when it is missing: a file already there, the player's
// own edits included, is left alone. Empty bytes write nothing. False when a missing file could
// not be written. The skin chooser then finds the skin in that folder.
bool EcrireSkinIntegreSiAbsent(const QString& dossier, const char* nomFichier,
                               const QByteArray& bitmap);

// Installs a skin held in memory, with no file access and no fall-back: BMP bytes and the bytes
// of its description file, read as an existing file (empty bytes: every key takes the default
// it has when missing). Sound paths are relative to `dossierSkin`. Nothing when the bitmap is
// refused. Used by fuzzing and tests.
std::optional<SkinInstalle> installerDepuisOctets(const QByteArray& bitmap,
                                                  const QByteArray& description,
                                                  const QString& dossierSkin = {},
                                                  const ControlesFenetre& controles = {});

} // namespace joyfall
