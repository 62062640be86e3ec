// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The settings store: one INI file per store name in the user's config folder.
#include "shell/store/MagasinReglages.h"

#include <cstdio>
#include <optional>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

namespace joyfall {

namespace {

// NAME_MAX is 255 bytes, and the atomic save needs room beside the name for its temporary file.
constexpr qsizetype LongueurMaxNomFichier = 200;

// Shared by all stores of the process and never reset, so only the first failure to save is
// printed.
bool signale = false;

// Optional sign, then decimal digits only; must fit 32 bits.
std::optional<int> lireDecimal(QStringView texte) {
    bool negatif = false;
    if (!texte.isEmpty() && (texte.front() == u'-' || texte.front() == u'+')) {
        negatif = texte.front() == u'-';
        texte = texte.sliced(1);
    }
    // Also catches a sign with nothing after it.
    if (texte.isEmpty()) return std::nullopt;
    qint64 valeur = 0;
    for (QChar c : texte) {
        if (c < u'0' || c > u'9') return std::nullopt;
        valeur = valeur * 10 + (c.unicode() - u'0');
        // Checked after each digit, so the 64-bit value cannot overflow however long the text is.
        // The limit is one above INT32_MAX to let "-2147483648" through; the same digits without
        // the minus are refused by the test after the sign is applied.
        if (valeur > 0x80000000LL) return std::nullopt;
    }
    if (negatif) valeur = -valeur;
    if (valeur > INT32_MAX) return std::nullopt;
    return static_cast<int>(valeur);
}

QString hex(uint valeur, int chiffres) {
    // The width is a minimum filled with zeros: 0x0A in two digits gives "0A".
    return QStringLiteral("%1").arg(valeur, chiffres, 16, QLatin1Char('0')).toUpper();
}

} // namespace

QString MagasinReglages::NomConfiguration(const QString& argument) {
    // The argument is put in as it stands; characters a file name cannot hold are escaped later,
    // by nomFichier.
    if (argument.isEmpty()) return QStringLiteral("Joyfall2.ini");
    return QStringLiteral("Joyfall2_") + argument + QStringLiteral(".ini");
}

QString MagasinReglages::dossierParDefaut() {
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    // A relative XDG_CONFIG_HOME is ignored like an empty one, otherwise the folder would depend
    // on the working directory.
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.config");
    return base + QStringLiteral("/Joyfall2");
}

QString MagasinReglages::nomFichier(const QString& nomConfiguration) {
    // '%' starts every escape and is itself escaped, and each escape has a fixed shape ("%XX",
    // "%uXXXX", "%~" + hash), so the mapping can be undone: distinct names stay distinct.
    if (nomConfiguration == u"." || nomConfiguration == u"..")
        return QString(nomConfiguration).replace(u'.', QStringLiteral("%2E"));
    // No other name gives a lone "%": a real percent sign becomes "%25", and every other escape
    // has characters after it.
    if (nomConfiguration.isEmpty()) return QStringLiteral("%");

    // Each piece is one character, surrogate pair or escape, kept apart so that the shortening
    // below cannot cut through one.
    QStringList morceaux;
    for (qsizetype i = 0; i < nomConfiguration.size(); ++i) {
        const QChar c = nomConfiguration[i];
        if (c.isHighSurrogate() && i + 1 < nomConfiguration.size() &&
            nomConfiguration[i + 1].isLowSurrogate()) {
            morceaux << nomConfiguration.sliced(i, 2);
            ++i;
        } else if (c.isSurrogate()) {
            // A lone half has no UTF-8 form; written as is it would merge with others.
            morceaux << QStringLiteral("%u") + hex(c.unicode(), 4);
        } else if (c < u' ' || c == u'\x7F' || c == u'/' || c == u'%') {
            // Escaping '/' keeps the result a single path component: "a/b" becomes "a%2Fb".
            morceaux << u'%' + hex(c.unicode(), 2);
        } else {
            morceaux << QString(c);
        }
    }
    QString sur = morceaux.join(QString());
    // Measured in UTF-8 bytes, not in QString units, because the file name limit counts bytes.
    if (sur.toUtf8().size() <= LongueurMaxNomFichier) return sur;

    // Too long: keep a readable beginning and make it unique with a digest of the whole name.
    const QString queue =
        QStringLiteral("%~") +
        QString::fromLatin1(
            QCryptographicHash::hash(sur.toUtf8(), QCryptographicHash::Sha256).toHex()) +
        QStringLiteral(".ini");
    // The tail is plain ASCII, so its size is also its byte count: 2 for "%~", 64 for the digest
    // and 4 for ".ini" make 70, leaving 130 bytes for the beginning.
    const qsizetype place = LongueurMaxNomFichier - queue.size();
    QString debut;
    qsizetype octets = 0;
    for (const QString& morceau : morceaux) {
        const qsizetype taille = morceau.toUtf8().size();
        // Stops at the first piece that does not fit instead of trying shorter ones after it, so
        // the beginning is a true prefix of the escaped name.
        if (octets + taille > place) break;
        debut += morceau;
        octets += taille;
    }
    return debut + queue;
}

QString MagasinReglages::cheminFichier(const QString& nomConfiguration, const QString& dossier) {
    return QDir(dossier).filePath(nomFichier(nomConfiguration));
}

MagasinReglages MagasinReglages::lire(const QString& nomConfiguration, const QString& dossier) {
    MagasinReglages magasin;
    magasin.chemin_ = cheminFichier(nomConfiguration, dossier);
    magasin.document_ = FichierIni::charger(magasin.chemin_);
    // Remembers that the file could not be read, so that fermer does not replace its contents with
    // a document that never held them.
    magasin.protege_ = magasin.document_.illisible();
    return magasin;
}

MagasinReglages MagasinReglages::ouvrir(const QString& nomConfiguration, const QString& dossier) {
    MagasinReglages magasin = lire(nomConfiguration, dossier);
    // Only a missing file is created, empty, so a folder that cannot be written is reported at
    // opening and not at the first change.
    if (!magasin.document_.existe() && !magasin.protege_) {
        QString raison = QStringLiteral("cannot create the folder");
        // mkpath gives no reason of its own, hence the text set beforehand; enregistrer receives
        // it to put its own there.
        if (!QDir().mkpath(dossier) || !FichierIni().enregistrer(magasin.chemin_, &raison))
            magasin.signalerEchec(raison);
    }
    return magasin;
}

MagasinReglages::MagasinReglages(MagasinReglages&& autre) noexcept
    : chemin_(std::move(autre.chemin_)), document_(std::move(autre.document_)),
      modifie_(autre.modifie_), protege_(autre.protege_) {
    // The source's destructor calls fermer too. With the flag cleared it finds nothing to save and
    // leaves the moved-from path and document alone.
    autre.modifie_ = false;
}

MagasinReglages& MagasinReglages::operator=(MagasinReglages&& autre) noexcept {
    if (this != &autre) {
        // This store's own pending writes are saved before its path and document are replaced, or
        // they would be lost.
        fermer();
        chemin_ = std::move(autre.chemin_);
        document_ = std::move(autre.document_);
        modifie_ = autre.modifie_;
        protege_ = autre.protege_;
        autre.modifie_ = false;
    }
    return *this;
}

MagasinReglages::~MagasinReglages() {
    // Saves what is pending if the owner did not call fermer. The result is dropped here, so a
    // caller that needs it must close explicitly.
    fermer();
}

int MagasinReglages::lireEntier(QStringView section, QStringView cle, int defaut) const {
    if (!document_.contientCle(section, cle)) return defaut;
    // A value that is present but malformed, such as "12x", or too large for 32 bits gives the
    // default, like a missing key.
    return lireDecimal(document_.lireTexteComplet(section, cle, {})).value_or(defaut);
}

bool MagasinReglages::lireBooleen(QStringView section, QStringView cle, bool defaut) const {
    // Any non-zero number reads as true. A word such as "true" is not a decimal and gives the
    // default.
    return lireEntier(section, cle, defaut ? 1 : 0) != 0;
}

QString MagasinReglages::lireTexte(QStringView section, QStringView cle,
                                   const QString& defaut) const {
    // Whole values: a saved game is longer than the private-profile cap.
    return document_.lireTexteComplet(section, cle, defaut);
}

void MagasinReglages::ecrireEntier(QStringView section, QStringView cle, int valeur) {
    // Numbers and booleans go through ecrireTexte, so that modifie_ is maintained in one place.
    ecrireTexte(section, cle, QString::number(valeur));
}

void MagasinReglages::ecrireBooleen(QStringView section, QStringView cle, bool valeur) {
    ecrireTexte(section, cle, valeur ? QStringLiteral("1") : QStringLiteral("0"));
}

void MagasinReglages::ecrireTexte(QStringView section, QStringView cle, const QString& valeur) {
    // The flag is only ever raised here: a write the document answers with false does not cancel
    // earlier ones still waiting to be saved.
    if (document_.ecrireTexte(section, cle, valeur)) modifie_ = true;
}

void MagasinReglages::effacerSection(QStringView section) {
    if (document_.effacerSection(section)) modifie_ = true;
}

bool MagasinReglages::fermer() {
    // With nothing pending the disk is not touched and the call succeeds, even for a protected
    // store. Closing twice is therefore harmless.
    if (!modifie_) return true;
    // These writes are either saved now or lost; a second attempt would fail the same way.
    modifie_ = false;
    if (protege_) {
        signalerEchec(QStringLiteral("the file is there but cannot be read, so it is left alone"));
        return false;
    }
    QString raison = QStringLiteral("cannot create the folder");
    // The folder is made again here because it may have been missing or removed since the store
    // was read. A failed mkpath skips the save and leaves the preset reason.
    if (QDir().mkpath(QFileInfo(chemin_).absolutePath()) && document_.enregistrer(chemin_, &raison))
        return true;
    signalerEchec(raison);
    return false;
}

void MagasinReglages::signalerEchec(const QString& raison) const {
    if (signale) return;
    signale = true;
    std::fprintf(stderr, "Joyfall2: cannot save the settings to %s (%s); they will not be kept.\n",
                 qPrintable(chemin_), qPrintable(raison));
    std::fflush(stderr);
}

namespace Reglages {

ReglagesDemarrage lireDemarrage(const MagasinReglages& magasin) {
    ReglagesDemarrage r;
    r.langue = magasin.lireEntier(SectionConfiguration, CleLangue, LangueDefaut);
    r.son = magasin.lireBooleen(SectionConfiguration, CleSon, SonDefaut);
    r.fichierSkin = magasin.lireTexte(SectionSkin, CleFichierSkin);
    r.recordNom = magasin.lireTexte(SectionRecord, CleRecordNom);
    // Read as a 32-bit integer: a stored score beyond that range comes back as the default.
    r.recordScore = magasin.lireEntier(SectionRecord, CleRecordScore, RecordScoreDefaut);
    return r;
}

QString lireSauvegarde(const MagasinReglages& magasin) {
    return magasin.lireTexte(SectionSauvegarde, CleSauvegarde);
}

void ecrireSauvegarde(MagasinReglages& magasin, const QString& sauvegarde) {
    magasin.ecrireTexte(SectionSauvegarde, CleSauvegarde, sauvegarde);
}

// Like the other writers here, this changes only the document in memory; the file follows when the
// caller closes the store. Name and score therefore reach the disk in the same save.
void ecrireRecord(MagasinReglages& magasin, const QString& nom, int score) {
    magasin.ecrireTexte(SectionRecord, CleRecordNom, nom);
    magasin.ecrireEntier(SectionRecord, CleRecordScore, score);
}

void ecrireLangueEtSon(MagasinReglages& magasin, int langue, bool son) {
    magasin.ecrireEntier(SectionConfiguration, CleLangue, langue);
    magasin.ecrireBooleen(SectionConfiguration, CleSon, son);
}

void ecrireFichierSkin(MagasinReglages& magasin, const QString& chemin) {
    magasin.ecrireTexte(SectionSkin, CleFichierSkin, chemin);
}

} // namespace Reglages

} // namespace joyfall
