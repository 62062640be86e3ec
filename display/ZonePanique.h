// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Panic: the game hidden behind an icon of the notification area, or minimised where there is none.
#pragma once

#include <functional>
#include <QIcon>
#include <QObject>
#include <QString>

class QAction;
class QMenu;
class QSystemTrayIcon;
class QWidget;

namespace joyfall {

class ZonePanique : public QObject {
public:
    // `restaurer` and `quitter` are the two commands of the icon's menu.
    ZonePanique(QWidget* fenetre, std::function<void()> restaurer, std::function<void()> quitter);

    // Hides the window behind the icon (its tool tip `bulle`, the game's name when empty), or
    // minimises it when no notification area can take the icon.
    void Activer(const QString& bulle);
    // The window is back: no longer in panic (the icon stays until Retirer).
    void Quitter() { enPanique_ = false; }
    bool EnPanique() const { return enPanique_; }
    // Hides the icon (the window came back, or the program ends).
    void Retirer();

    QSystemTrayIcon* Icone() const { return icone_; }
    QMenu* Menu() const { return menu_; }
    void DefinirTextesMenu(const QString& restaurer, const QString& quitter);
    void DefinirIcone(const QIcon& icone) { image_ = icone; }
    // Tests force the absence of a notification area.
    void DefinirZoneDisponible(bool disponible) { zoneDisponible_ = disponible; }
    bool ZoneDisponible() const;

private:
    void CreerIcone();

    QWidget* fenetre_;
    std::function<void()> restaurer_, quitter_;
    bool enPanique_ = false;
    bool zoneDisponible_ = true;
    QIcon image_;
    QSystemTrayIcon* icone_ = nullptr;
    QMenu* menu_ = nullptr;
    QAction* actionRestaurer_ = nullptr;
    QAction* actionQuitter_ = nullptr;
    QString texteRestaurer_ = QStringLiteral("Retour au jeu");
    QString texteQuitter_ = QStringLiteral("Quitter");
};

} // namespace joyfall
