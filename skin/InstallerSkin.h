// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Skin installation: load a skin bitmap and its description file, falling back to the default skin.
#pragma once

#include "skin/AccesFichier.h"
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
    // The chosen bitmap could not be used and the built-in skin was installed: the caller stores
    // `fichierSkin` under Skin/FileName.
    bool repliSurDefaut = false;
    // On fall-back: the built-in bitmap could not be written to its folder, or a link the game
    // did not make stands at its name and was left alone. The skin shows all the same: it is
    // drawn from memory.
    bool skinIntegreNonEcrit = false;
    // A description file had to be generated but could not be saved, or something unreadable
    // lies in its place (a link, even a dangling one, a FIFO, a folder) and was left alone; the
    // defaults were used.
    bool descriptionNonEcrite = false;
};

// When the fall-back writes the built-in skin's files: at once, or later by the caller (start-up
// shows the skin from memory first, and writes them once the window is on screen).
enum class EcritureRepli { Immediate, ParLAppelant };

// Installs the skin `fichierSkin`. When that bitmap cannot be loaded (empty path, missing,
// unreadable, not a BMP, too large), the built-in skin `bitmapDefaut` (BMP bytes) is installed
// from memory, and written as `dossierSkinDefaut`/Joyfall2_DefaultSkin.bmp with a description
// file of defaults beside it (EcrireSkinIntegre, Reecriture::Toujours); with
// EcritureRepli::ParLAppelant nothing is written, the paths are given all the same and the
// caller writes them with that call. A missing description file of a chosen skin is generated
// with the defaults.
ResultatInstallation InstallerSkin(const QString& fichierSkin, const QString& dossierSkinDefaut,
                                   const QByteArray& bitmapDefaut,
                                   const ControlesFenetre& controles = {},
                                   EcritureRepli ecriture = EcritureRepli::Immediate);

// The built-in skin from its BMP bytes and the default description, without reading or writing
// any file: it can be shown before its files are written. Sound paths are relative to
// `dossierSkin`. Bytes that cannot be decoded still give a plain window of the default size.
SkinInstalle installerSkinIntegre(const QByteArray& bitmap, const QString& dossierSkin = {},
                                  const ControlesFenetre& controles = {});

// When a built-in skin's files are written: always (the fall-back rewrites the default skin and
// every default key of its description) or only where a file is missing (a file already there,
// the player's own edits included, is left alone).
enum class Reecriture { Toujours, SiAbsent };

// Writes the built-in skin `bitmap` (BMP bytes) as `dossier`/`nomFichier`, and its description
// file of defaults beside it, through the atomic writer. A link at either name was not made by
// the game and is left alone (Laissee), and stderr says so once for the whole run. Empty bytes
// write nothing. The skin chooser then finds the skin in that folder.
Ecriture EcrireSkinIntegre(const QString& dossier, const char* nomFichier, const QByteArray& bitmap,
                           Reecriture reecriture);

// Installs a skin held in memory, with no file access and no fall-back: BMP bytes and the bytes
// of its description file, read as an existing file (empty bytes: every key takes the default
// it has when missing). Sound paths are relative to `dossierSkin`. Nothing when the bitmap is
// refused. Used by fuzzing and tests.
std::optional<SkinInstalle> installerDepuisOctets(const QByteArray& bitmap,
                                                  const QByteArray& description,
                                                  const QString& dossierSkin = {},
                                                  const ControlesFenetre& controles = {});

} // namespace joyfall
