// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Shared set-up of the panel tests: the application, a stand-in main window and a default skin.
#pragma once

#include "assets/Ressources.h"
#include "skin/DescriptionSkin.h"
#include "skin/SkinInstalle.h"

#include <gtest/gtest.h>
#include <memory>
#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QWidget>
#include <vector>

namespace joyfall::test {

// The application lives from before the first test to after the last one, and is gone before
// Qt's own globals are torn down at exit.
class EnvironnementQt : public ::testing::Environment {
public:
    void SetUp() override {
        static int argc = 1;
        static char nom[] = "test_panneaux";
        static char* argv[] = {nom, nullptr};
        app_ = std::make_unique<QApplication>(argc, argv);
        initialiserRessources();
    }
    void TearDown() override { app_.reset(); }

private:
    std::unique_ptr<QApplication> app_;
};

inline ::testing::Environment* const environnementQt =
    ::testing::AddGlobalTestEnvironment(new EnvironnementQt);

inline QApplication& application() {
    return *static_cast<QApplication*>(QApplication::instance());
}

// First member of a fixture, so the application exists before any widget.
struct AvecApplication {
    AvecApplication() { application(); }
};

// Distinct text colours, so a wrong colour index shows.
inline QColor couleurTexteTest(int n) {
    return QColor(20 * n, 200 - 15 * n, 40 + 10 * n);
}

// The default layout from a synthetic bitmap: window pixels encode their place, the nine
// swatches hold couleurTexteTest(1..9).
inline SkinInstalle skinTest(DescriptionSkin d = {}) {
    QImage bitmap(236, 453, QImage::Format_RGB32);
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 0; x < bitmap.width(); ++x) bitmap.setPixel(x, y, qRgb(x % 251, y % 251, 100));
    for (int n = 1; n <= 9; ++n)
        bitmap.setPixel(d.textColors[n - 1].left, d.textColors[n - 1].top,
                        couleurTexteTest(n).rgb());
    return construireSkinInstalle(bitmap, d, {});
}

// Stands for the main window: records the mouse events that reach it through the panels.
class FenetreTest : public QWidget {
public:
    FenetreTest() {
        setMouseTracking(true);
        resize(178, 438);
    }
    std::vector<QEvent::Type> recus;

protected:
    void mousePressEvent(QMouseEvent* e) override { recus.push_back(e->type()); }
    void mouseMoveEvent(QMouseEvent* e) override { recus.push_back(e->type()); }
    void mouseReleaseEvent(QMouseEvent* e) override { recus.push_back(e->type()); }
};

// Sends a mouse move without any button, as the platform does for a hovering mouse.
inline void survoler(QWidget* w, QPoint p = {2, 2}) {
    QMouseEvent e(QEvent::MouseMove, QPointF(p), QPointF(w->mapToGlobal(p)), Qt::NoButton,
                  Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

inline void entrer(QWidget* w) {
    QEnterEvent e(QPointF(2, 2), QPointF(2, 2), QPointF(w->mapToGlobal(QPoint(2, 2))));
    QApplication::sendEvent(w, &e);
}

inline void sortir(QWidget* w) {
    QEvent e(QEvent::Leave);
    QApplication::sendEvent(w, &e);
}

} // namespace joyfall::test
