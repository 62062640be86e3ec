// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Registration of the shipped fonts, the game's font factories and the fitting of texts.
#include "assets/polices/Polices.h"

#include <fontconfig/fontconfig.h>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QResource>
#include <QStyle>
#include <QtCore/qglobal.h>

// Q_INIT_RESOURCE must be expanded outside any namespace.
static void enregistrerRessourcesPolices() {
    Q_INIT_RESOURCE(polices);
}

namespace joyfall {

namespace {

// Start-up configuration: no font folder, no cache, nothing included; the rendering rules are the
// stock configuration's (10-yes-antialias, 10-hinting-slight, 11-lcdfilter-default), the only
// ones that apply to the shipped fonts.
constexpr const char* ConfigurationDemarrage = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <match target="pattern">
    <edit name="antialias" mode="append"><bool>true</bool></edit>
    <edit name="hintstyle" mode="append"><const>hintslight</const></edit>
    <edit name="lcdfilter" mode="append"><const>lcddefault</const></edit>
  </match>
</fontconfig>
)";

bool demarrageSeul = false;
std::array<int, FichiersPolices.size()> idsPolices{-1, -1, -1};

int enregistrerPolice(const char* chemin) {
    const QResource ressource(QString::fromLatin1(chemin));
    if (!ressource.isValid() || !ressource.data() ||
        ressource.compressionAlgorithm() != QResource::NoCompression)
        return -1;
    // Read in place: only the pages of the glyphs drawn are ever loaded.
    const QByteArray donnees = QByteArray::fromRawData(
        reinterpret_cast<const char*>(ressource.data()), qsizetype(ressource.size()));
    return QFontDatabase::addApplicationFontFromData(donnees);
}

QFont police(const char* famille, int pixels, bool gras) {
    initialiserPolices();
    QFont f(QString::fromLatin1(famille));
    f.setPixelSize(pixels);
    f.setBold(gras);
    return f;
}

} // namespace

bool initialiserPolices() {
    static bool fait = false;
    static bool toutes = false;
    if (fait || !qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return toutes;
    fait = true;
    enregistrerRessourcesPolices();
    toutes = true;
    for (std::size_t i = 0; i < FichiersPolices.size(); ++i) {
        idsPolices[i] = enregistrerPolice(FichiersPolices[i]);
        toutes = idsPolices[i] >= 0 && toutes;
    }
    return toutes;
}

bool preparerPolicesDemarrage() {
    // Once Qt has read a configuration, swapping it would leave Qt's font list out of step.
    if (demarrageSeul || QCoreApplication::instance()) return false;
    FcConfig* config = FcConfigCreate();
    if (!config) return false;
    const bool pret =
        FcConfigParseAndLoadFromMemory(
            config, reinterpret_cast<const FcChar8*>(ConfigurationDemarrage), FcTrue) &&
        FcConfigSetCurrent(config);
    FcConfigDestroy(config); // the current configuration holds its own reference
    demarrageSeul = pret;
    return pret;
}

bool policesDemarrageSeules() {
    return demarrageSeul;
}

void chargerPolicesSysteme() {
    if (!demarrageSeul) return;
    initialiserPolices(); // so that Qt's list is read again below, whoever filled it
    demarrageSeul = false;
    // What FcInit would have loaded at the first text, honouring FONTCONFIG_FILE and the rest.
    FcConfig* systeme = FcInitLoadConfigAndFonts();
    if (!systeme) return; // the shipped fonts go on serving alone
    FcConfigSetCurrent(systeme);
    FcConfigDestroy(systeme);
    // Qt lists the fonts again (with ours) at its next use of the list: registering a font
    // anew is the public way to ask for that. Done now, while the game waits for the player.
    for (std::size_t i = 0; i < idsPolices.size(); ++i)
        if (idsPolices[i] >= 0) {
            QFontDatabase::removeApplicationFont(idsPolices[i]);
            idsPolices[i] = enregistrerPolice(FichiersPolices[i]);
        }
    (void)QFontDatabase::families();
}

QFont policeVerdana(int pixels, bool gras) {
    return police(FamilleVerdana, pixels, gras);
}

QFont policeArial(int pixels, bool gras) {
    return police(FamilleArial, pixels, gras);
}

bool texteTient(const QFont& police, const QString& texte, const QSize& boite, int drapeaux) {
    if (texte.isEmpty()) return true;
    const QFontMetrics fm(police);
    if (drapeaux & Qt::TextWordWrap) {
        // Lines laid out in the box's width from its top; all of them must be inside.
        const int horizontal = drapeaux & Qt::AlignHorizontal_Mask;
        const QRect lignes = fm.boundingRect(QRect(0, 0, boite.width(), 1 << 20),
                                             horizontal | Qt::AlignTop | Qt::TextWordWrap, texte);
        return lignes.width() <= boite.width() && lignes.height() <= boite.height();
    }
    if (fm.horizontalAdvance(texte) > boite.width()) return false;
    // One line: its ink, not its line box, has to be inside the box's height.
    int haut = 0;
    if (drapeaux & Qt::AlignBottom)
        haut = boite.height() - fm.height();
    else if (drapeaux & Qt::AlignVCenter)
        haut = (boite.height() - fm.height()) / 2;
    const int ligneDeBase = haut + fm.ascent();
    const QRect encre = fm.tightBoundingRect(texte);
    return ligneDeBase + encre.top() >= 0 && ligneDeBase + encre.bottom() < boite.height();
}

QFont policeAjustee(const QFont& police, const QString& texte, const QSize& boite, int drapeaux) {
    QFont f = police;
    int pixels = f.pixelSize();
    if (pixels <= 0) pixels = QFontMetrics(f).height();
    while (pixels > TaillePoliceMin && !texteTient(f, texte, boite, drapeaux)) {
        --pixels;
        f.setPixelSize(pixels);
    }
    return f;
}

EtiquetteAjustee::EtiquetteAjustee(QWidget* parent) : QLabel(parent) {}

int EtiquetteAjustee::drapeauxTexte() const {
    return int(alignment()) | (wordWrap() ? int(Qt::TextWordWrap) : 0);
}

QFont EtiquetteAjustee::policeAffichee() const {
    const QString t = text();
    const QFont f = font();
    const QSize boite = contentsRect().size();
    const int drapeaux = drapeauxTexte();
    if (!dernierValide_ || dernier_.texte != t || dernier_.police != f || dernier_.boite != boite ||
        dernier_.drapeaux != drapeaux) {
        // A label never laid out (no size yet) keeps its font.
        dernier_ = {t, f, boite, drapeaux,
                    boite.isEmpty() ? f : policeAjustee(f, t, boite, drapeaux)};
        dernierValide_ = true;
    }
    return dernier_.resultat;
}

void EtiquetteAjustee::paintEvent(QPaintEvent* event) {
    if (text().isEmpty() || textFormat() != Qt::PlainText) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter p(this);
    drawFrame(&p);
    p.setFont(policeAffichee());
    style()->drawItemText(&p, contentsRect(), drapeauxTexte(), palette(), isEnabled(), text(),
                          foregroundRole());
}

} // namespace joyfall
