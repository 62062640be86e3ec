// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Skin installation: the chosen skin from its files, or the built-in one from memory, written out.
#include "skin/InstallerSkin.h"

#include "skin/BitmapSkin.h"
#include "skin/DescriptionSkin.h"
#include "skin/FichierIni.h"

#include <cerrno>
#include <cstdio>
#include <functional>
#include <QDir>
#include <QFileInfo>
#include <sys/stat.h>

namespace joyfall {

namespace {

// Last resort when even the built-in bytes cannot be decoded: a plain window of default size.
QImage bitmapDeSecours() {
    QImage image(236, 453, QImage::Format_RGB32);
    image.fill(QColor(0x34, 0x35, 0x41));
    return image;
}

// A link at a built-in skin's name is someone else's, left in place; the player hears of it once
// a run, not at each installation.
void signalerLaisse(const QString& chemin) {
    static bool signale = false;
    if (signale) return;
    signale = true;
    std::fprintf(stderr,
                 "Joyfall2: %s is not a file the game made (a symbolic link?); it is left alone "
                 "and the built-in skin is used from memory.\n",
                 qPrintable(chemin));
    std::fflush(stderr);
}

// What stands at a name, links not followed.
enum class Nom { Absent, Fichier, Autre };
Nom nom(const QString& chemin) {
    struct stat s {};
    if (::lstat(QFile::encodeName(chemin).constData(), &s) != 0)
        return errno == ENOENT ? Nom::Absent : Nom::Autre;
    return S_ISREG(s.st_mode) ? Nom::Fichier : Nom::Autre;
}

// Writes one file of a built-in skin: always, or only in place of nothing (a file already there
// is the player's, kept as it is; anything else there is not ours, and is reported).
Ecriture ecrireSi(Reecriture reecriture, const QString& chemin,
                  const std::function<Ecriture()>& ecrire) {
    if (reecriture == Reecriture::SiAbsent) {
        const Nom n = nom(chemin);
        if (n == Nom::Fichier) return Ecriture::Ecrite;
        if (n == Nom::Autre) {
            signalerLaisse(chemin);
            return Ecriture::Laissee;
        }
    }
    const Ecriture e = ecrire();
    if (e == Ecriture::Laissee) signalerLaisse(chemin);
    return e;
}

struct EcrituresSkin {
    Ecriture image = Ecriture::Ecrite;
    Ecriture description = Ecriture::Ecrite;
};

EcrituresSkin ecrireFichiersIntegres(const QString& dossier, const char* nomFichier,
                                     const QByteArray& bitmap, Reecriture reecriture) {
    if (bitmap.isEmpty()) return {};
    if (dossier.isEmpty() || !QDir().mkpath(dossier)) return {Ecriture::Echouee, Ecriture::Echouee};
    const QString chemin = QDir(dossier).filePath(QString::fromLatin1(nomFichier));
    // Two existence checks on an ordinary start: the 320 KB picture is copied out of the program
    // only when missing, or when the fall-back rewrites it.
    EcrituresSkin e;
    e.image = ecrireSi(reecriture, chemin,
                       [&] { return ecrireFichierAtomique(chemin, bitmap, Liens::Refuses); });
    e.description = ecrireSi(reecriture, cheminFichierSkinIni(chemin),
                             [&] { return Generer_FichierSkin_INI_DefaultName(chemin); });
    return e;
}

} // namespace

ResultatInstallation InstallerSkin(const QString& fichierSkin, const QString& dossierSkinDefaut,
                                   const QByteArray& bitmapDefaut,
                                   const ControlesFenetre& controles, EcritureRepli ecriture) {
    ResultatInstallation r;
    const QImage bitmap = fichierSkin.isEmpty() ? QImage() : chargerBitmapSkin(fichierSkin);
    if (!bitmap.isNull()) {
        r.fichierSkin = fichierSkin;
        r.fichierSkinIni = cheminFichierSkinIni(fichierSkin);
        // The description file comes with the skin: a link in its place is not followed (a skin
        // could ship one pointing anywhere), and a missing one is only ever written as a new
        // regular file beside the bitmap. Something unreadable in its place is left alone: the
        // skin then takes the defaults, as if the file had been generated.
        const FichierIni ini = FichierIni::charger(r.fichierSkinIni, Liens::Refuses);
        DescriptionSkin description;
        if (ini.existe())
            description = lireDescriptionSkin(ini);
        else
            r.descriptionNonEcrite =
                Generer_FichierSkin_INI_DefaultName(fichierSkin) != Ecriture::Ecrite;
        r.skin =
            construireSkinInstalle(bitmap, description, QFileInfo(fichierSkin).path(), controles);
        return r;
    }

    // Fall-back: the built-in skin shows from memory, and goes to its folder for the skin
    // chooser and the next start.
    r.repliSurDefaut = true;
    r.skin = installerSkinIntegre(bitmapDefaut, dossierSkinDefaut, controles);
    if (dossierSkinDefaut.isEmpty()) {
        r.skinIntegreNonEcrit = r.descriptionNonEcrite = true; // nowhere to write it
        return r;
    }
    r.fichierSkin = QDir(dossierSkinDefaut).filePath(QString::fromLatin1(NomFichierSkinDefaut));
    r.fichierSkinIni = cheminFichierSkinIni(r.fichierSkin);
    if (ecriture == EcritureRepli::ParLAppelant) return r;
    const EcrituresSkin e = ecrireFichiersIntegres(dossierSkinDefaut, NomFichierSkinDefaut,
                                                   bitmapDefaut, Reecriture::Toujours);
    r.skinIntegreNonEcrit = e.image != Ecriture::Ecrite;
    r.descriptionNonEcrite = e.description != Ecriture::Ecrite;
    return r;
}

SkinInstalle installerSkinIntegre(const QByteArray& bitmap, const QString& dossierSkin,
                                  const ControlesFenetre& controles) {
    QImage image = decoderBitmapSkin(bitmap);
    if (image.isNull()) image = bitmapDeSecours();
    // The generated description holds every default: reading it gives DescriptionSkin().
    return construireSkinInstalle(image, DescriptionSkin(), dossierSkin, controles);
}

Ecriture EcrireSkinIntegre(const QString& dossier, const char* nomFichier, const QByteArray& bitmap,
                           Reecriture reecriture) {
    const EcrituresSkin e = ecrireFichiersIntegres(dossier, nomFichier, bitmap, reecriture);
    // A link left alone says more than a failure: it is what the caller reports.
    for (const Ecriture pire : {Ecriture::Laissee, Ecriture::Echouee})
        if (e.image == pire || e.description == pire) return pire;
    return Ecriture::Ecrite;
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
