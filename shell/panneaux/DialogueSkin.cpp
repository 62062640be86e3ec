// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The open-picture dialog of the skin command.
#include "shell/panneaux/DialogueSkin.h"

#include "shell/panneaux/DialogueNouveauJeu.h"
#include "skin/AccesFichier.h"
#include "skin/BitmapSkin.h"

#include <limits>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>

namespace joyfall {

namespace {

// Qt's own icon provider guesses each file's type from its first bytes: it opens every file the
// dialog lists, from the window's thread, and a FIFO swapped in for a file there froze the game
// for good. This one answers from what the listing already knows (kind and suffix), so drawing
// the list opens no file of the folder.
class IconesSansLecture : public QFileIconProvider {
public:
    IconesSansLecture() { setOptions(DontUseCustomDirectoryIcons); }

    QIcon icon(IconType type) const override { return QFileIconProvider::icon(type); }
    QIcon icon(const QFileInfo& info) const override {
        if (info.isDir()) return icon(Folder);
        if (info.suffix().compare(u"bmp", Qt::CaseInsensitive) == 0)
            return QIcon::fromTheme(
                QStringLiteral("image-bmp"),
                QIcon::fromTheme(QStringLiteral("image-x-generic"), icon(File)));
        return icon(File);
    }
    // Qt's own wording, in Qt's translations.
    QString type(const QFileInfo& info) const override {
        const auto texte = [](const char* source, const char* precision = nullptr) {
            return QCoreApplication::translate("QAbstractFileIconProvider", source, precision);
        };
        if (info.isDir()) return texte("Folder", "All other platforms");
        if (info.suffix().isEmpty()) return texte("File");
        return texte("%1 File").arg(info.suffix());
    }
};

// The provider lives as long as the dialog's file model: a child created after it goes after it.
struct PorteurIcones : QObject {
    using QObject::QObject;
    IconesSansLecture icones;
};

} // namespace

void preparerDialogueSkin(QFileDialog& dialogue) {
    dialogue.setObjectName(QStringLiteral("OpenPictureDialogSkin"));
    dialogue.setAcceptMode(QFileDialog::AcceptOpen);
    dialogue.setFileMode(QFileDialog::ExistingFile);
    //: Title of the dialog choosing a skin file (skin: the game's look, a bitmap).
    dialogue.setWindowTitle(QCoreApplication::translate("DialogueSkin", "Choose a skin"));
    //: The file type the skin chooser lists: the word for skins, then "(*.bmp)" as it is.
    dialogue.setNameFilter(QCoreApplication::translate("DialogueSkin", "Skins (*.bmp)"));
    dialogue.setSizeGripEnabled(true);
    dialogue.setOption(QFileDialog::DontUseCustomDirectoryIcons, true);
    dialogue.setIconProvider(&(new PorteurIcones(&dialogue))->icones);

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
    // Opened once without blocking and checked, like every skin file.
    const QImage image = apercuBitmapSkin(chemin, TailleApercuSkin);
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
    // Checked as every skin file is: a FIFO or a device swapped in for the chosen name is no
    // skin, and opening it never waits. (A file too large is the installation's to refuse, with
    // its message.)
    const QString chemin = QFileInfo(choix.first()).absoluteFilePath();
    if (FichierOuvert::ouvrir(chemin, std::numeric_limits<qint64>::max(), Liens::Suivis).etat() !=
        FichierOuvert::Etat::Ouvert)
        return std::nullopt;
    return chemin;
}

} // namespace joyfall
