// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Skin bitmap loading with size checks before decoding, and the pixel copies used to cut it.
#include "skin/BitmapSkin.h"

#include "skin/AccesFichier.h"

#include <cstring>
#include <QBuffer>
#include <QFile>
#include <QImageReader>

namespace joyfall {

namespace {

// Reads the picture whole, or scaled down to fit `cadre` when one is given.
QImage lire(QImageReader& lecteur, const QSize& cadre = {}) {
    // Only BMP is a skin: a picture of another type under a .bmp name is refused.
    lecteur.setAutoDetectImageFormat(false);
    lecteur.setFormat("bmp");
    const QSize taille = lecteur.size(); // header only, before any pixel is allocated
    if (!taille.isValid() || taille.isEmpty() || taille.width() > LimitesSkin::CoteBitmapMax ||
        taille.height() > LimitesSkin::CoteBitmapMax ||
        qint64(taille.width()) * taille.height() > LimitesSkin::PixelsBitmapMax)
        return {};
    QSize attendue = taille;
    if (cadre.isValid()) {
        attendue = taille.scaled(cadre, Qt::KeepAspectRatio).boundedTo(taille);
        lecteur.setScaledSize(attendue);
    }
    lecteur.setAllocationLimit(int(LimitesSkin::PixelsBitmapMax * 4 / (1024 * 1024)) + 1);
    QImage image = lecteur.read();
    if (image.isNull() || image.size() != attendue) return {};
    return image.convertToFormat(QImage::Format_RGB32);
}

QImage charger(const QString& chemin, const QSize& cadre) {
    // Opened once without blocking and checked on the descriptor: a pipe or a device swapped in
    // could block or never end. The picture is then decoded from that very descriptor. A link
    // is followed: the player chose this path, and skins may well be linked into place.
    FichierOuvert fichier =
        FichierOuvert::ouvrir(chemin, LimitesSkin::TailleFichierBitmapMax, Liens::Suivis);
    if (fichier.etat() != FichierOuvert::Etat::Ouvert) return {};
    QFile flux;
    if (!flux.open(fichier.descripteur(), QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
        return {};
    QImageReader lecteur(&flux, "bmp");
    return lire(lecteur, cadre);
}

// Copies the part of `zone` that lies in `bitmap` into `cible` (same depth), at its place.
void copierIntersection(const QImage& bitmap, const QRect& zone, QImage& cible) {
    const QRect commun = zone.intersected(bitmap.rect());
    if (commun.isEmpty()) return;
    const int dx = commun.left() - zone.left();
    const int dy = commun.top() - zone.top();
    const size_t octets = size_t(commun.width()) * 4;
    for (int y = 0; y < commun.height(); ++y) {
        const auto* src = reinterpret_cast<const QRgb*>(bitmap.constScanLine(commun.top() + y));
        auto* dst = reinterpret_cast<QRgb*>(cible.scanLine(dy + y));
        std::memcpy(dst + dx, src + commun.left(), octets);
    }
}

} // namespace

QImage chargerBitmapSkin(const QString& chemin) {
    return charger(chemin, {});
}

QImage apercuBitmapSkin(const QString& chemin, const QSize& cadre) {
    return charger(chemin, cadre);
}

QImage decoderBitmapSkin(const QByteArray& octets) {
    QBuffer tampon;
    tampon.setData(octets);
    tampon.open(QIODevice::ReadOnly);
    QImageReader lecteur(&tampon, "bmp");
    return lire(lecteur);
}

QImage couperSprite(const QImage& bitmap, const QRect& zone) {
    if (zone.isEmpty()) return {};
    QImage sprite(zone.size(), QImage::Format_ARGB32_Premultiplied);
    sprite.fill(Qt::transparent);
    copierIntersection(bitmap, zone, sprite);
    for (int y = 0; y < sprite.height(); ++y) {
        auto* ligne = reinterpret_cast<QRgb*>(sprite.scanLine(y));
        for (int x = 0; x < sprite.width(); ++x)
            if (estCouleurCle(ligne[x])) ligne[x] = 0;
    }
    return sprite;
}

QImage couperOpaque(const QImage& bitmap, const QRect& zone) {
    if (zone.isEmpty()) return {};
    QImage image(zone.size(), QImage::Format_RGB32);
    image.fill(Qt::black);
    copierIntersection(bitmap, zone, image);
    return image;
}

QImage copierFond(const QImage& bitmap, const QRect& zone) {
    if (zone.isEmpty()) return {};
    QImage fond(zone.size(), QImage::Format_ARGB32_Premultiplied);
    fond.fill(Qt::transparent);
    copierIntersection(bitmap, zone, fond); // RGB32 pixels are opaque premultiplied pixels
    return fond;
}

QColor couleurPixel(const QImage& bitmap, int x, int y) {
    if (!bitmap.valid(x, y)) return QColor(Qt::black);
    return QColor(bitmap.pixel(x, y));
}

} // namespace joyfall
