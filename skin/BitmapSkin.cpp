// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Skin bitmap loading with size checks before decoding, and the pixel copies used to cut it.
#include "skin/BitmapSkin.h"

#include "skin/AccesFichier.h"

#include <cstring>
#include <optional>
#include <QBuffer>
#include <QFile>
#include <QImageReader>

namespace joyfall {

namespace {

quint32 le32(const uchar* p) {
    return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
}

// The common skin, an uncompressed 24-bit BMP stored bottom-up with the 40-byte header (both
// built-in skins), read straight into the image: Qt's reader takes a generic path for each
// pixel, 4 million instructions for the built-in skin before the first picture, against a tenth
// of that here. Nothing when the file is of another kind or ends early: Qt's reader then reads
// it from the start, as it reads every other BMP.
std::optional<QImage> lireBmp24(QIODevice& flux) {
    uchar entete[54];
    if (flux.read(reinterpret_cast<char*>(entete), sizeof entete) != qint64(sizeof entete))
        return std::nullopt;
    const qint64 debut = le32(entete + 10);
    const auto largeur = qint32(le32(entete + 18));
    const auto hauteur = qint32(le32(entete + 22));
    const bool simple = entete[0] == 'B' && entete[1] == 'M' && le32(entete + 14) == 40 &&
                        entete[26] == 1 && entete[27] == 0 && entete[28] == 24 && entete[29] == 0 &&
                        le32(entete + 30) == 0 && debut >= 54;
    if (!simple || largeur <= 0 || hauteur <= 0 || largeur > LimitesSkin::CoteBitmapMax ||
        hauteur > LimitesSkin::CoteBitmapMax ||
        qint64(largeur) * hauteur > LimitesSkin::PixelsBitmapMax)
        return std::nullopt;
    const qint64 pas = (qint64(largeur) * 3 + 3) / 4 * 4;
    if (flux.isSequential() || debut + pas * hauteur > flux.size() || !flux.seek(debut))
        return std::nullopt;
    QImage image(largeur, hauteur, QImage::Format_RGB32);
    if (image.isNull()) return std::nullopt;
    QByteArray ligne(pas, Qt::Uninitialized);
    for (int y = hauteur - 1; y >= 0; --y) { // the last row first
        if (flux.read(ligne.data(), pas) != pas) return std::nullopt;
        const auto* src = reinterpret_cast<const uchar*>(ligne.constData());
        auto* dst = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < largeur; ++x, src += 3) dst[x] = qRgb(src[2], src[1], src[0]);
    }
    return image;
}

// Reads the picture whole, or scaled down to fit `cadre` when one is given.
QImage lire(QImageReader& lecteur, const QSize& cadre = {}) {
    if (!cadre.isValid() && lecteur.device()) {
        QIODevice& flux = *lecteur.device();
        if (std::optional<QImage> image = lireBmp24(flux)) return *std::move(image);
        if (!flux.seek(0)) return {};
    }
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
