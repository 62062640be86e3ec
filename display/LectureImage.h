// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a picture whose format is known, with the reader of that format only.
#pragma once

#include <QImage>
#include <QImageReader>
#include <QString>

namespace joyfall {

// `format` is the reader's name ("png", "bmp"). Qt otherwise asks every image plugin whether it
// reads the format, which loads them all (and their libraries, libjpeg among them) for pictures
// its built-in readers handle. A file of another format is not read: the image is null.
inline QImage lireImage(const QString& chemin, const char* format) {
    QImageReader lecteur(chemin, format);
    lecteur.setAutoDetectImageFormat(false);
    return lecteur.read();
}

inline QImage lireImageRessource(const char* chemin, const char* format) {
    return lireImage(QString::fromLatin1(chemin), format);
}

} // namespace joyfall
