// The open-picture dialog of the skin command.
#include "DialogueSkin.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>

namespace joyfall {

void preparerDialogueSkin(QFileDialog& dialogue) {
    dialogue.setObjectName(QStringLiteral("OpenPictureDialogSkin"));
    dialogue.setAcceptMode(QFileDialog::AcceptOpen);
    dialogue.setFileMode(QFileDialog::ExistingFile);
    dialogue.setNameFilter(QStringLiteral("Bitmaps (*.bmp)"));
    dialogue.setSizeGripEnabled(true);
}

std::optional<QString> DemanderFichierSkin(QWidget* parent, const QString& dossier) {
    QPointer<QFileDialog> dialogue = new QFileDialog(parent, QString(), dossier);
    preparerDialogueSkin(*dialogue);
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
