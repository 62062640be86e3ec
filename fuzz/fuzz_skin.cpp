// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzing skin installation with any description file and any BMP bytes.
// A description over the built-in bitmap, or any bitmap with any description, installs in
// bounded time and memory or is refused; nothing crashes.
#include "skin/BitmapSkin.h"
#include "skin/DescriptionSkin.h"
#include "skin/FichierIni.h"
#include "skin/InstallerSkin.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <QFile>

using namespace joyfall;

namespace {

// Between the description file and the BMP bytes; without it the built-in bitmap is used.
constexpr QByteArrayView Separateur("\0BMP\0", 5);

[[noreturn]] void Echec(const char* quoi) {
    std::fprintf(stderr, "fuzz_skin: %s\n", quoi);
    std::abort();
}

const QImage& BitmapIntegre() {
    static const QImage image = [] {
        QFile f(QStringLiteral(SKIN_INTEGRE));
        if (!f.open(QIODevice::ReadOnly)) Echec("cannot read the built-in skin");
        QImage i = decoderBitmapSkin(f.readAll());
        if (i.isNull()) Echec("the built-in skin does not decode");
        return i;
    }();
    return image;
}

bool DansLimites(const QImage& image, int cote) {
    return image.isNull() || (image.width() <= cote && image.height() <= cote);
}

void Verifier(const SkinInstalle& s) {
    using namespace LimitesSkin;
    if (s.tailleFenetre.width() > CoteFenetreMax || s.tailleFenetre.height() > CoteFenetreMax ||
        s.tailleFenetre.width() < 0 || s.tailleFenetre.height() < 0)
        Echec("window size out of bounds");
    if (s.largeurCase < 0 || s.largeurCase > CoteCaseMax || s.hauteurCase < 0 ||
        s.hauteurCase > CoteCaseMax)
        Echec("cell size out of bounds");
    for (const QImage& sprite : s.spritesCases)
        if (!DansLimites(sprite, CoteCaseMax)) Echec("sprite larger than a cell may be");
    for (const QImage& icone : s.imagesIcones)
        if (!DansLimites(icone, CoteIconeMax)) Echec("icon larger than an icon may be");
    if (s.contourFenetre.rectCount() > RectanglesContourMax)
        Echec("an outline too intricate for the window system");
    if (!s.contourFenetre.boundingRect().isEmpty() &&
        !QRect(QPoint(0, 0), s.tailleFenetre).contains(s.contourFenetre.boundingRect()))
        Echec("the outline leaves the window");
    // Every code the board can hold finds its sprite or none, without reading past the array.
    for (int code = -40; code <= 100; ++code) {
        (void)s.spritePourCode(code, false);
        (void)s.spritePourCode(code, true);
    }
    // Panel backgrounds are cut from the bitmap at window places.
    (void)copierFond(s.bitmap, s.panneaux);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray octets(reinterpret_cast<const char*>(data), qsizetype(size));
    const qsizetype coupure = octets.indexOf(Separateur);
    if (coupure < 0) {
        const DescriptionSkin d = lireDescriptionSkin(FichierIni::depuisOctets(octets));
        Verifier(construireSkinInstalle(BitmapIntegre(), d, QStringLiteral("/skins")));
        return 0;
    }
    const QByteArray description = octets.first(coupure);
    const QByteArray bmp = octets.sliced(coupure + Separateur.size());
    const std::optional<SkinInstalle> s =
        installerDepuisOctets(bmp, description, QStringLiteral("/skins"));
    if (s) {
        if (s->bitmap.width() > LimitesSkin::CoteBitmapMax ||
            s->bitmap.height() > LimitesSkin::CoteBitmapMax ||
            qint64(s->bitmap.width()) * s->bitmap.height() > LimitesSkin::PixelsBitmapMax)
            Echec("a bitmap over the bounds was accepted");
        Verifier(*s);
    }
    return 0;
}
