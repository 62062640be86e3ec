// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Shared set-up of the window tests: the application, the real default skin and pixel helpers.
#pragma once

#include "assets/Ressources.h"
#include "display/FenetreJeu.h"
#include "skin/DescriptionSkin.h"
#include "skin/InstallerSkin.h"

#include <gtest/gtest.h>
#include <memory>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

namespace joyfall::test {

// Never destroyed: at exit Qt's own statics are gone before a static application would be.
inline QApplication& application() {
    static int argc = 1;
    static char nom[] = "test_fenetre_jeu";
    static char* argv[] = {nom, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

// The built-in skin as the program installs it (written to a folder, read back), and the raw
// bitmap the expectations are computed from.
struct SkinDefaut {
    QByteArray octets;
    QImage brut; // RGB32
    SkinInstalle installe;

    static const SkinDefaut& instance() {
        static const SkinDefaut s = [] {
            application();
            initialiserRessources();
            SkinDefaut d;
            QFile f(QString::fromLatin1(ressources::SkinDefaut));
            if (f.open(QIODevice::ReadOnly)) d.octets = f.readAll();
            d.brut = QImage::fromData(d.octets, "BMP").convertToFormat(QImage::Format_RGB32);
            static QTemporaryDir dossier;
            d.installe = InstallerSkin({}, dossier.path(), d.octets).skin;
            return d;
        }();
        return s;
    }
};

// A "menu panel" that is only a flag, so the animation can be covered and uncovered; otherwise
// what a bare window has: no record panel, no store, the window's own commands.
class PanneauDrapeau : public SansPanneaux {
public:
    bool visible = false;
    bool MenuVisible() const override { return visible; }
    void AfficherMenu() override { visible = true; }
    void MasquerMenu() override { visible = false; }
};

// Built before the window, which is given it.
struct AvecPanneauDrapeau {
    PanneauDrapeau panneauDrapeau;
};

// A bare window with that flag for its menu panel, counting the display ticks.
class FenetreEssai : public AvecPanneauDrapeau, public FenetreJeu {
public:
    explicit FenetreEssai(std::uint64_t graine = 1234)
        : FenetreJeu(graine, nullptr, ServicesFenetre{&panneauDrapeau}) {
        panneauDrapeau.commande = [this](int touche) { Commande(touche); };
    }

    bool& panneau = panneauDrapeau.visible;
    int ticksAnimation = 0;
    int ticksClignotement = 0;
    void TickAnimation() override {
        ++ticksAnimation;
        FenetreJeu::TickAnimation();
    }
    void TickClignotement() override { ++ticksClignotement; }
};

// Top-left of cell (x, y) in the window with the default layout; row 50 is the next-piece box.
inline QPoint coinCase(int x, int y) {
    const DescriptionSkin d;
    if (y == LigneApercu) return {d.next.left + (x - 1) * d.largeurCase, d.next.top};
    return {d.game.left + (x - 1) * d.largeurCase, d.game.top + (y - 1) * d.hauteurCase};
}

inline QRect rectCase(int x, int y) {
    const DescriptionSkin d;
    return QRect(coinCase(x, y), QSize(d.largeurCase, d.hauteurCase));
}

// What a cell must show: the skin under it, with the sprite of (colour column, row) drawn over
// it where the sprite is not pure red. ligne < 0: background only.
inline QImage caseAttendue(int x, int y, int colonne, int ligne) {
    const DescriptionSkin d;
    const QImage& brut = SkinDefaut::instance().brut;
    QImage attendu = brut.copy(rectCase(x, y));
    if (ligne < 0) return attendu;
    const QPoint origine(d.smilies.left + (colonne - 1) * d.largeurCase,
                         d.smilies.top + ligne * d.hauteurCase);
    for (int dy = 0; dy < d.hauteurCase; ++dy)
        for (int dx = 0; dx < d.largeurCase; ++dx) {
            const QRgb p = brut.pixel(origine + QPoint(dx, dy));
            if ((p & 0xFFFFFF) != 0xFF0000) attendu.setPixel(dx, dy, p);
        }
    return attendu;
}

inline QImage rgb(const QImage& image) {
    return image.convertToFormat(QImage::Format_RGB32);
}

inline QImage zoneEcran(const FenetreJeu& f, const QRect& zone) {
    return rgb(f.vue().ecran().copy(zone));
}

// Pixels of `zone` in a picture of the window that differ from the skin under them.
inline QRect encreDans(const QImage& image, const QRect& zone) {
    const QImage ecran = rgb(image);
    const QImage& brut = SkinDefaut::instance().brut;
    QRect encre;
    for (int y = zone.top(); y <= zone.bottom(); ++y)
        for (int x = zone.left(); x <= zone.right(); ++x)
            if (ecran.pixel(x, y) != brut.pixel(x, y)) encre |= QRect(x, y, 1, 1);
    return encre;
}

inline QRect encreDans(const FenetreJeu& f, const QRect& zone) {
    return encreDans(f.vue().ecran(), zone);
}

// The screen picture with `zone` blanked, to see that nothing outside it changed.
inline QImage horsZone(const QImage& image, const QRect& zone) {
    QImage copie = rgb(image);
    for (int y = zone.top(); y <= zone.bottom(); ++y)
        for (int x = zone.left(); x <= zone.right(); ++x) copie.setPixel(x, y, 0);
    return copie;
}

// A screen of the offscreen platform's configuration (JOYFALL_ECRANS_OFFSCREEN), by name.
inline QScreen* ecranNomme(const QString& nom) {
    application();
    for (QScreen* e : QGuiApplication::screens())
        if (e->name() == nom) return e;
    return nullptr;
}

class FixtureFenetre : public ::testing::Test {
protected:
    void SetUp() override {
        const SkinDefaut& skin = SkinDefaut::instance();
        ASSERT_FALSE(skin.brut.isNull());
        fenetre = std::make_unique<FenetreEssai>();
        fenetre->AppliquerSkin(skin.installe);
    }

    // Empties the well (border cells stay walls) without going through a level set-up.
    void viderPuits() {
        for (int x = 0; x <= LargeurGrille + 1; ++x)
            for (int y = 0; y <= HauteurGrille + 1; ++y) {
                const bool bord =
                    x == 0 || y == 0 || x == LargeurGrille + 1 || y == HauteurGrille + 1;
                fenetre->jeu().InitImg(x, y, bord ? CaseMur : CaseVide);
            }
        fenetre->jeu().InitImg(1, LigneApercu, CaseVide);
        fenetre->jeu().InitImg(2, LigneApercu, CaseVide);
    }

    // Puts the window on a screen of the tests' configuration ("1080", "768", "2160"); the next
    // zoom choice takes that screen's size.
    void surEcran(const char* nom) {
        QScreen* e = ecranNomme(QString::fromLatin1(nom));
        ASSERT_NE(e, nullptr) << "no offscreen screen named " << nom;
        fenetre->setScreen(e);
    }

    std::unique_ptr<FenetreEssai> fenetre;
};

// The window shown and active, its first level set up and waiting for a key.
class FixtureFenetreActive : public FixtureFenetre {
protected:
    void SetUp() override {
        FixtureFenetre::SetUp();
        fenetre->show();
        fenetre->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre.get()));
        fenetre->jeu().InitJeu(false, 0, 0);
        ASSERT_TRUE(fenetre->jeu().Etat().EnPause);
    }
};

} // namespace joyfall::test
