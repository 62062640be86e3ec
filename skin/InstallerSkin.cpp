// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Skin installation with the fall-back to the built-in default skin written into its folder.
#include "skin/InstallerSkin.h"

#include "skin/BitmapSkin.h"
#include "skin/DescriptionSkin.h"
#include "skin/FichierIni.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace joyfall {

namespace {

bool ecrireFichier(const QString& chemin, const QByteArray& octets) {
    QSaveFile fichier(chemin);
    if (!fichier.open(QIODevice::WriteOnly)) return false;
    if (fichier.write(octets) != octets.size()) {
        fichier.cancelWriting();
        return false;
    }
    return fichier.commit();
}

// Last resort when even the built-in bytes cannot be decoded: a plain window of default size.
QImage bitmapDeSecours() {
    QImage image(236, 453, QImage::Format_RGB32);
    image.fill(QColor(0x34, 0x35, 0x41));
    return image;
}

} // namespace

ResultatInstallation InstallerSkin(const QString& fichierSkin, const QString& dossierSkinDefaut,
                                   const QByteArray& bitmapDefaut,
                                   const ControlesFenetre& controles) {
    ResultatInstallation r;
    QImage bitmap = fichierSkin.isEmpty() ? QImage() : chargerBitmapSkin(fichierSkin);
    if (!bitmap.isNull()) {
        r.fichierSkin = fichierSkin;
        r.fichierSkinIni = cheminFichierSkinIni(fichierSkin);
        // The description file comes with the skin: a link in its place is not followed (a skin
        // could ship one pointing anywhere), and a missing one is only ever written as a new
        // regular file beside the bitmap.
        FichierIni ini = FichierIni::charger(r.fichierSkinIni, Liens::Refuses);
        if (!ini.existe()) {
            // Something unreadable in its place (a link, a FIFO, a folder) is left alone: the
            // skin then takes the defaults, as if the file had been generated.
            const bool libre = !ini.illisible();
            ini = FichierIni();
            ecrireDescriptionParDefaut(ini);
            r.descriptionNonEcrite = !libre || !ini.enregistrerFichierRegulier(r.fichierSkinIni);
        }
        r.skin = construireSkinInstalle(bitmap, lireDescriptionSkin(ini),
                                        QFileInfo(fichierSkin).path(), controles);
        return r;
    }

    // Fall-back: the built-in skin goes to its folder and is installed from there.
    r.repliSurDefaut = true;
    const bool dossierConnu = !dossierSkinDefaut.isEmpty();
    if (dossierConnu) {
        r.fichierSkin = QDir(dossierSkinDefaut).filePath(QString::fromLatin1(NomFichierSkinDefaut));
        r.fichierSkinIni = cheminFichierSkinIni(r.fichierSkin);
        if (QDir().mkpath(dossierSkinDefaut) && ecrireFichier(r.fichierSkin, bitmapDefaut))
            bitmap = chargerBitmapSkin(r.fichierSkin);
    }
    // Every default key is rewritten, even in an existing file; the values read are then the
    // defaults whether or not the file could be saved.
    FichierIni ini =
        dossierConnu ? FichierIni::charger(r.fichierSkinIni, Liens::Refuses) : FichierIni();
    ecrireDescriptionParDefaut(ini);
    // A file that is there but unreadable (a link among them) is left alone rather than
    // overwritten blind.
    r.descriptionNonEcrite =
        !dossierConnu || ini.illisible() || !ini.enregistrerFichierRegulier(r.fichierSkinIni);
    if (bitmap.isNull()) {
        r.defautDepuisMemoire = true;
        bitmap = decoderBitmapSkin(bitmapDefaut);
        if (bitmap.isNull()) bitmap = bitmapDeSecours();
    }
    r.skin = construireSkinInstalle(bitmap, lireDescriptionSkin(ini),
                                    QFileInfo(r.fichierSkin).path(), controles);
    return r;
}

bool EcrireSkinIntegreSiAbsent(const QString& dossier, const char* nomFichier,
                               const QByteArray& bitmap) {
    if (bitmap.isEmpty() || dossier.isEmpty()) return bitmap.isEmpty();
    const QString chemin = QDir(dossier).filePath(QString::fromLatin1(nomFichier));
    const QString cheminIni = cheminFichierSkinIni(chemin);
    // Two existence checks on an ordinary start: the 320 KB picture is copied out of the
    // program only the first time.
    bool ecrit = true;
    if (!QFileInfo::exists(chemin)) ecrit = QDir().mkpath(dossier) && ecrireFichier(chemin, bitmap);
    if (ecrit && !QFileInfo::exists(cheminIni)) {
        FichierIni ini;
        ecrireDescriptionParDefaut(ini);
        ecrit = ini.enregistrerFichierRegulier(cheminIni);
    }
    return ecrit;
}

std::optional<SkinInstalle> installerDepuisOctets(const QByteArray& bitmap,
                                                  const QByteArray& description,
                                                  const QString& dossierSkin,
                                                  const ControlesFenetre& controles) {
    const QImage image = decoderBitmapSkin(bitmap);
    if (image.isNull()) return std::nullopt;
    return construireSkinInstalle(image, lireDescriptionSkin(FichierIni::depuisOctets(description)),
                                  dossierSkin, controles);
}

} // namespace joyfall
