// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzing the settings store with any file content and any profile argument.
// Both are read without harm, and the shut-down writes land and read back whatever the file
// held before.
#include "rules/Sauvegarde.h"
#include "shell/store/MagasinReglages.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace joyfall;

namespace {

[[noreturn]] void Echec(const char* quoi, const QString& detail = {}) {
    std::fprintf(stderr, "fuzz_magasin: %s %s\n", quoi, qPrintable(detail));
    std::abort();
}

const QString& Dossier() {
    // tmpfs when there is one: thousands of saves a second.
    static QTemporaryDir dossier(QDir(QStringLiteral("/dev/shm")).exists()
                                     ? QStringLiteral("/dev/shm/joyfall-fuzz-XXXXXX")
                                     : QDir::tempPath() + QStringLiteral("/joyfall-fuzz-XXXXXX"));
    static const QString chemin = dossier.path();
    return chemin;
}

QString SansSautsDeLigne(QString texte) {
    texte.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    texte.replace(u'\r', u' ');
    texte.replace(u'\n', u' ');
    return texte;
}

// The file name of a store is one safe path component, whatever the argument.
void VerifierNomFichier(const QString& argument) {
    const QString nom = MagasinReglages::nomFichier(MagasinReglages::NomConfiguration(argument));
    if (nom.isEmpty() || nom == u"." || nom == u".." || nom.contains(u'/') ||
        nom.contains(QChar(0)) || nom.toUtf8().size() > 255)
        Echec("unsafe store file name for argument", argument);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // First byte: length of the profile argument that follows; the rest is the store's file.
    const std::size_t longueur = std::min<std::size_t>(data[0] % 64, size - 1);
    VerifierNomFichier(
        QString::fromUtf8(reinterpret_cast<const char*>(data) + 1, qsizetype(longueur)));
    const QByteArray contenu(reinterpret_cast<const char*>(data) + 1 + longueur,
                             qsizetype(size - 1 - longueur));

    const QString nomConfiguration = QStringLiteral("Joyfall2.ini");
    const QString chemin = QDir(Dossier()).filePath(MagasinReglages::nomFichier(nomConfiguration));
    {
        QFile f(chemin);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            f.write(contenu) != contenu.size())
            Echec("cannot write the store file", chemin);
    }

    // Start-up reads, then the level start reads the saved game.
    ReglagesDemarrage lu;
    QString skinAvant;
    {
        MagasinReglages m = MagasinReglages::ouvrir(nomConfiguration, Dossier());
        lu = Reglages::lireDemarrage(m);
        skinAvant = m.lireTexte(Reglages::SectionSkin, Reglages::CleFichierSkin);
        (void)Reglages::lireSauvegarde(m);
        if (!m.fermer()) Echec("reading alone failed to close");
    }

    // Shut-down: record, saved game, then language and sound, in two batches.
    const QString nom = QString::fromLatin1(contenu.right(12));
    const int score = int(size * 37 % 1000000);
    const QString sauvegarde = QString::fromLatin1(Coder_v16(contenu.left(40).toStdString()));
    const int langue = lu.langue ^ 3;
    const bool son = !lu.son;
    {
        MagasinReglages m = MagasinReglages::ouvrir(nomConfiguration, Dossier());
        Reglages::ecrireRecord(m, nom, score);
        Reglages::ecrireSauvegarde(m, sauvegarde);
        if (!m.fermer()) Echec("the shut-down batch was not saved");
        MagasinReglages m2 = MagasinReglages::ouvrir(nomConfiguration, Dossier());
        Reglages::ecrireLangueEtSon(m2, langue, son);
        if (!m2.fermer()) Echec("language and sound were not saved");
    }

    const MagasinReglages m = MagasinReglages::ouvrir(nomConfiguration, Dossier());
    const ReglagesDemarrage relu = Reglages::lireDemarrage(m);
    if (relu.recordNom != SansSautsDeLigne(nom)) Echec("record name read back as", relu.recordNom);
    if (relu.recordScore != score) Echec("record score changed");
    if (relu.langue != langue || relu.son != son) Echec("language or sound changed");
    if (Reglages::lireSauvegarde(m) != sauvegarde) Echec("saved game changed");
    if (relu.fichierSkin != skinAvant) Echec("an entry nobody wrote changed", relu.fichierSkin);
    return 0;
}
