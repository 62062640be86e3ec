// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The open-picture dialog of the skin command.
#include "shell/panneaux/DialogueSkin.h"

#include "shell/panneaux/DialogueNouveauJeu.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QImageReader>
#include <QLabel>
#include <QPointer>

namespace joyfall {

void preparerDialogueSkin(QFileDialog& dialogue) {
    dialogue.setObjectName(QStringLiteral("OpenPictureDialogSkin"));
    dialogue.setAcceptMode(QFileDialog::AcceptOpen);
    dialogue.setFileMode(QFileDialog::ExistingFile);
    //: The file type the skin chooser lists (skin: the game's look). Keep "(*.bmp)".
    dialogue.setNameFilter(QCoreApplication::translate("DialogueSkin", "Bitmaps (*.bmp)"));
    dialogue.setSizeGripEnabled(true);

    // A preview of the selected picture beside the file list. Qt's own dialog is used, since
    // the desktop's native one cannot take an extra widget.
    dialogue.setOption(QFileDialog::DontUseNativeDialog, true);
    auto* apercu = new QLabel(&dialogue);
    apercu->setObjectName(QStringLiteral("ApercuSkin"));
    apercu->setFixedSize(TailleApercuSkin);
    apercu->setAlignment(Qt::AlignCenter);
    apercu->setFrameShape(QFrame::StyledPanel);
    if (auto* grille = qobject_cast<QGridLayout*>(dialogue.layout()))
        grille->addWidget(apercu, 0, grille->columnCount(), grille->rowCount(), 1);
    QObject::connect(&dialogue, &QFileDialog::currentChanged, apercu,
                     [apercu](const QString& chemin) { apercu->setPixmap(apercuSkin(chemin)); });
}

QPixmap apercuSkin(const QString& chemin) {
    const QFileInfo fichier(chemin);
    if (!fichier.isFile()) return {};
    QImageReader lecteur(chemin, "bmp");
    // Only the header is read to size the picture down; a huge bitmap is never decoded whole.
    const QSize taille = lecteur.size();
    if (!taille.isValid() || qint64(taille.width()) * taille.height() > 16 * 1024 * 1024) return {};
    const QSize cible = taille.scaled(TailleApercuSkin, Qt::KeepAspectRatio).boundedTo(taille);
    lecteur.setScaledSize(cible);
    const QImage image = lecteur.read();
    return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}

std::optional<QString> DemanderFichierSkin(QWidget* parent, const QString& dossier) {
    QPointer<QFileDialog> dialogue = new QFileDialog(parent, QString(), dossier);
    preparerDialogueSkin(*dialogue);
    garderSurEcran(dialogue);
    const int reponse = dialogue->exec();
    if (!dialogue) return std::nullopt;
    const QStringList choix = dialogue->selectedFiles();
    delete dialogue.data();
    if (reponse != QDialog::Accepted || choix.isEmpty()) return std::nullopt;
    const QFileInfo fichier(choix.first());
    if (!fichier.isFile()) return std::nullopt;
    return fichier.absoluteFilePath();
}

} // namespace joyfall
