// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the game's icon, one vector drawing, as the scalable SVG and at every pixel size.
//
// Usage: gen_icons OUTPUT_ROOT   (the committed copies live in the source tree: the hicolor
// theme icons under packaging/icons/ and the window and notification icon
// assets/icones/panic.png)
//
// The drawing is a short list of shapes in a 256-unit square. The same list is written out as
// SVG and painted with QPainter at each size, so every size is the same picture, sharp at its
// own resolution rather than scaled from another bitmap.
#include <cstdio>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QString>
#include <QTextStream>
#include <QTransform>
#include <vector>

namespace {

const QString IdApplication = QStringLiteral("io.github.joyfall.Joyfall2");
constexpr int Cote = 256; // side of the drawing, in units
constexpr int Tailles[] = {16, 24, 32, 48, 64, 128, 256, 512};

struct Degrade {
    QPointF centre, foyer;
    double rayon = 0;
    std::vector<std::pair<double, QColor>> arrets;
};

// One shape: an ellipse (turned by `angle` degrees about its centre) or an open path, filled
// with a colour or a radial gradient, and stroked with round ends.
struct Forme {
    QPointF centre;
    double rx = 0, ry = 0, angle = 0;
    QString chemin; // SVG path data ("M x y Q cx cy x y"); used when not empty
    QColor remplissage = Qt::transparent;
    const Degrade* degrade = nullptr;
    double opacite = 1.0;
    QColor trait = Qt::transparent;
    double epaisseur = 0;
};

// Lit from the upper left: the gradient is centred there, its focal point on its centre.
const Degrade Visage{{96, 80},
                     {96, 80},
                     190,
                     {{0.0, QColor(0xFF, 0xD5, 0x8C)},
                      {0.42, QColor(0xFF, 0x9A, 0x1F)},
                      {1.0, QColor(0xE0, 0x6A, 0x00)}}};
const QColor Traits(0x3C, 0x18, 0x00);

// The orange smiley of the game: face, rim, eyes, smile, then a soft highlight.
std::vector<Forme> dessin() {
    std::vector<Forme> f;
    Forme visage;
    visage.centre = {128, 128};
    visage.rx = visage.ry = 118;
    visage.degrade = &Visage;
    visage.trait = QColor(0x6E, 0x30, 0x00);
    visage.epaisseur = 8;
    f.push_back(visage);
    for (double x : {90.0, 166.0}) {
        Forme oeil;
        oeil.centre = {x, 100};
        oeil.rx = 17;
        oeil.ry = 27;
        oeil.remplissage = Traits;
        f.push_back(oeil);
    }
    Forme sourire;
    sourire.chemin = QStringLiteral("M 66 146 Q 128 222 190 146");
    sourire.trait = Traits;
    sourire.epaisseur = 20;
    f.push_back(sourire);
    Forme reflet;
    reflet.centre = {82, 58};
    reflet.rx = 34;
    reflet.ry = 16;
    reflet.angle = -35;
    reflet.remplissage = Qt::white;
    reflet.opacite = 0.5;
    f.push_back(reflet);
    return f;
}

// The few path commands the drawing uses: M, L and Q with absolute coordinates.
QPainterPath lireChemin(const QString& donnees) {
    QPainterPath p;
    const QStringList jetons = donnees.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < jetons.size();) {
        const QString c = jetons[i++];
        const auto nombre = [&] { return jetons[i++].toDouble(); };
        if (c == QLatin1String("M")) {
            const double x = nombre(), y = nombre();
            p.moveTo(x, y);
        } else if (c == QLatin1String("L")) {
            const double x = nombre(), y = nombre();
            p.lineTo(x, y);
        } else if (c == QLatin1String("Q")) {
            const double cx = nombre(), cy = nombre(), x = nombre(), y = nombre();
            p.quadTo(cx, cy, x, y);
        }
    }
    return p;
}

QString couleurSvg(const QColor& c) {
    return c.name(QColor::HexRgb);
}

QString nombre(double v) {
    return QString::number(v, 'g', 6);
}

QString svg(const std::vector<Forme>& formes) {
    QString s;
    QTextStream o(&s);
    o << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << Cote << "\" height=\"" << Cote
      << "\" viewBox=\"0 0 " << Cote << ' ' << Cote << "\">\n"
      << "  <defs>\n";
    int n = 0;
    for (const Forme& f : formes) {
        if (!f.degrade) continue;
        const Degrade& d = *f.degrade;
        o << "    <radialGradient id=\"g" << n++ << "\" gradientUnits=\"userSpaceOnUse\" cx=\""
          << nombre(d.centre.x()) << "\" cy=\"" << nombre(d.centre.y()) << "\" r=\""
          << nombre(d.rayon) << "\" fx=\"" << nombre(d.foyer.x()) << "\" fy=\""
          << nombre(d.foyer.y()) << "\">\n";
        for (const auto& [position, couleur] : d.arrets)
            o << "      <stop offset=\"" << nombre(position) << "\" stop-color=\""
              << couleurSvg(couleur) << "\"/>\n";
        o << "    </radialGradient>\n";
    }
    o << "  </defs>\n";
    n = 0;
    for (const Forme& f : formes) {
        QString peinture;
        if (f.degrade)
            peinture = QStringLiteral("fill=\"url(#g%1)\"").arg(n++);
        else if (f.remplissage.alpha() > 0)
            peinture = QStringLiteral("fill=\"%1\"").arg(couleurSvg(f.remplissage));
        else
            peinture = QStringLiteral("fill=\"none\"");
        if (f.trait.alpha() > 0)
            peinture +=
                QStringLiteral(" stroke=\"%1\" stroke-width=\"%2\" stroke-linecap=\"round\"")
                    .arg(couleurSvg(f.trait), nombre(f.epaisseur));
        if (f.opacite < 1) peinture += QStringLiteral(" opacity=\"%1\"").arg(nombre(f.opacite));
        if (!f.chemin.isEmpty()) {
            o << "  <path d=\"" << f.chemin << "\" " << peinture << "/>\n";
        } else {
            o << "  <ellipse cx=\"" << nombre(f.centre.x()) << "\" cy=\"" << nombre(f.centre.y())
              << "\" rx=\"" << nombre(f.rx) << "\" ry=\"" << nombre(f.ry) << "\"";
            if (f.angle != 0)
                o << " transform=\"rotate(" << nombre(f.angle) << ' ' << nombre(f.centre.x()) << ' '
                  << nombre(f.centre.y()) << ")\"";
            o << ' ' << peinture << "/>\n";
        }
    }
    o << "</svg>\n";
    return s;
}

QImage rendre(const std::vector<Forme>& formes, int taille) {
    QImage image(taille, taille, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(double(taille) / Cote, double(taille) / Cote);
    for (const Forme& f : formes) {
        p.save();
        p.setOpacity(f.opacite);
        if (f.degrade) {
            QRadialGradient g(f.degrade->centre, f.degrade->rayon, f.degrade->foyer);
            for (const auto& [position, couleur] : f.degrade->arrets)
                g.setColorAt(position, couleur);
            p.setBrush(g);
        } else {
            p.setBrush(f.remplissage.alpha() > 0 ? QBrush(f.remplissage) : Qt::NoBrush);
        }
        if (f.trait.alpha() > 0)
            p.setPen(QPen(f.trait, f.epaisseur, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        else
            p.setPen(Qt::NoPen);
        if (!f.chemin.isEmpty()) {
            p.drawPath(lireChemin(f.chemin));
        } else {
            // Turned as a path, so that a gradient stays in the drawing's own units.
            QPainterPath ellipse;
            ellipse.addEllipse(QPointF(0, 0), f.rx, f.ry);
            QTransform t;
            t.translate(f.centre.x(), f.centre.y());
            t.rotate(f.angle);
            p.drawPath(t.map(ellipse));
        }
        p.restore();
    }
    p.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

bool preparer(const QString& chemin) {
    if (QDir().mkpath(QFileInfo(chemin).path())) return true;
    std::fprintf(stderr, "gen_icons: cannot create the folder of %s\n", qPrintable(chemin));
    return false;
}

bool ecrireImage(const QImage& image, const QString& chemin) {
    if (preparer(chemin) && image.save(chemin, "PNG")) return true;
    std::fprintf(stderr, "gen_icons: cannot write %s\n", qPrintable(chemin));
    return false;
}

bool ecrireTexte(const QString& texte, const QString& chemin) {
    QFile f(chemin);
    if (preparer(chemin) && f.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
        f.write(texte.toUtf8()) >= 0)
        return true;
    std::fprintf(stderr, "gen_icons: cannot write %s\n", qPrintable(chemin));
    return false;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: gen_icons OUTPUT_ROOT\n");
        return 2;
    }
    // QPainter's text-free drawing needs no display, only the Gui module's set-up.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QDir racine(QString::fromLocal8Bit(argv[1]));
    const std::vector<Forme> formes = dessin();
    const QString theme = QStringLiteral("packaging/icons/hicolor/");
    bool ok = ecrireTexte(svg(formes),
                          racine.filePath(theme + "scalable/apps/" + IdApplication + ".svg"));
    for (int taille : Tailles)
        ok = ecrireImage(rendre(formes, taille),
                         racine.filePath(theme + QStringLiteral("%1x%1/apps/").arg(taille) +
                                         IdApplication + ".png")) &&
             ok;
    ok = ecrireImage(rendre(formes, 32), racine.filePath("assets/icones/panic.png")) && ok;
    return ok ? 0 : 1;
}
