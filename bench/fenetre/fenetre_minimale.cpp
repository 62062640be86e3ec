// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick of the process benchmarks: a bare Qt Widgets window of the game's size.
#include "display/TracePremiereImage.h"

#include <QApplication>
#include <QPainter>
#include <QPaintEvent>
#include <QTimer>
#include <QWidget>

namespace {

class FenetreMinimale : public QWidget {
public:
    FenetreMinimale() : QWidget(nullptr, Qt::FramelessWindowHint | Qt::Window) {
        setWindowTitle(QStringLiteral("Minimale"));
        setFixedSize(178, 438);
    }

protected:
    void paintEvent(QPaintEvent* e) override {
        {
            QPainter p(this);
            p.fillRect(e->rect(), (++images_ & 1) ? Qt::black : Qt::darkBlue);
        }
        joyfall::TracerPremiereImage(); // timed as the game is
    }

private:
    unsigned images_ = 0;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    FenetreMinimale fenetre;
    fenetre.show();
    // With JOYFALL2_MINIMALE_ANIMATION=ms, three cells of the size of the game's are repainted
    // at that pace: what the smiley animation asks of Qt and the X server, and nothing more.
    QTimer anim;
    QObject::connect(&anim, &QTimer::timeout, &fenetre, [&fenetre] {
        for (int i = 0; i < 3; ++i) fenetre.update(13 + 38 * i, 252 + 19 * i, 19, 19);
    });
    if (const int ms = qEnvironmentVariableIntValue("JOYFALL2_MINIMALE_ANIMATION"); ms > 0)
        anim.start(ms);
    return app.exec();
}
