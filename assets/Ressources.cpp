// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Registration of the embedded assets and the lookups of Ressources.h.
#include "assets/Ressources.h"

#include <mutex>
#include <QFile>
#include <QResource>
#include <QtCore/qglobal.h>

// Q_INIT_RESOURCE must be expanded outside any namespace.
static void enregistrerRessourcesJoyfall() {
    Q_INIT_RESOURCE(joyfall_assets);
}

namespace joyfall {

void initialiserRessources() {
    static std::once_flag fait;
    // Threads arriving during the first call wait here until the registration is done, so none
    // returns before the paths can be opened.
    std::call_once(fait, enregistrerRessourcesJoyfall);
}

QByteArray lireRessource(const char* chemin) {
    const QString nom = QString::fromLatin1(chemin);
    const QResource ressource(nom);
    // fromRawData neither copies nor owns the bytes, which is sound only because they are stored
    // as they are; compressed ones must take the QFile route, which unpacks them into an array of
    // its own.
    if (ressource.isValid() && ressource.compressionAlgorithm() == QResource::NoCompression &&
        ressource.data())
        return QByteArray::fromRawData(reinterpret_cast<const char*>(ressource.data()),
                                       qsizetype(ressource.size()));
    QFile fichier(nom);
    return fichier.open(QIODevice::ReadOnly) ? fichier.readAll() : QByteArray();
}

std::array<QByteArray, 8> lireSonsIntegres() {
    std::array<QByteArray, 8> sons;
    // A missing cue leaves an empty array in its slot, so the later ones keep their index.
    for (std::size_t i = 0; i < sons.size(); ++i) sons[i] = lireRessource(ressources::Sons[i]);
    return sons;
}

namespace ressources {

const char* cheminSon(std::string_view nom) {
    for (std::size_t i = 0; i < NomsSons.size(); ++i) {
        // Both tables share one order: "letsgo", at index 2, gives ":/sons/letsgo.wav".
        if (NomsSons[i] == nom) return Sons[i];
    }
    return nullptr;
}

const char* cheminDrapeau(int langue, bool gris) {
    // Languages count from 1, the tables from 0: 7 reads index 6, while 0 and 8 stop here.
    if (langue < 1 || langue > static_cast<int>(Drapeaux.size())) return nullptr;
    return (gris ? DrapeauxGris : Drapeaux)[langue - 1];
}

} // namespace ressources
} // namespace joyfall
