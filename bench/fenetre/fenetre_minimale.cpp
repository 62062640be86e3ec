// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick of the process benchmarks: a bare Qt Widgets window of the game's size (or of
// JOYFALL2_MINIMALE_TAILLE=WxH), which Ctrl+Plus and Ctrl+Minus resize by whole factors as the
// game's zoom does.
#include "display/TracePremiereImage.h"

#include <algorithm>
#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QTimer>
#include <QWidget>

namespace {

class FenetreMinimale : public QWidget {
public:
    explicit FenetreMinimale(QSize taille)
        : QWidget(nullptr, Qt::FramelessWindowHint | Qt::Window), taille_(taille) {
        setWindowTitle(QStringLiteral("Minimale"));
        setFixedSize(taille_);
    }

protected:
    void keyPressEvent(QKeyEvent* e) override {
        if (!(e->modifiers() & Qt::ControlModifier)) return;
        if (e->key() == Qt::Key_Plus || e->key() == Qt::Key_Equal)
            facteur_ = std::min(facteur_ + 1, 4);
        if (e->key() == Qt::Key_Minus) facteur_ = std::max(facteur_ - 1, 1);
        setFixedSize(taille_ * facteur_);
    }
    void paintEvent(QPaintEvent* e) override {
        {
            QPainter p(this);
            p.fillRect(e->rect(), (++images_ & 1) ? Qt::black : Qt::darkBlue);
        }
        joyfall::TracerPremiereImage(); // timed as the game is
    }

private:
    QSize taille_;
    int facteur_ = 1;
    unsigned images_ = 0;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QSize taille(178, 438);
    const QStringList demandee =
        qEnvironmentVariable("JOYFALL2_MINIMALE_TAILLE").split(QLatin1Char('x'));
    if (demandee.size() == 2) taille = QSize(demandee[0].toInt(), demandee[1].toInt());
    FenetreMinimale fenetre(taille.isValid() ? taille : QSize(178, 438));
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
