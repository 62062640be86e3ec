// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The open-picture dialog of the skin command.
#pragma once

#include <optional>
#include <QPixmap>
#include <QSize>
#include <QString>

class QFileDialog;
class QWidget;

namespace joyfall {

// Configures a dialog for choosing a skin bitmap: "Choose a skin", "Skins (*.bmp)", an existing
// file only, resizable (Qt's own dialog has no read-only box to hide).
void preparerDialogueSkin(QFileDialog& dialogue);

// Size of the picture preview beside the file list.
inline constexpr QSize TailleApercuSkin{160, 240};
// The preview of a skin bitmap, at most TailleApercuSkin; empty when it is not a readable BMP.
QPixmap apercuSkin(const QString& chemin);

// Asks for a skin bitmap, starting in `dossier`; the chosen file's full path, or nothing when
// the player cancels.
std::optional<QString> DemanderFichierSkin(QWidget* parent, const QString& dossier = {});

} // namespace joyfall
