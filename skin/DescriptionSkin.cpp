// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Skin description file: one walk over every key drives the defaults, the reader and the writer.
#include "skin/DescriptionSkin.h"

#include "skin/FichierIni.h"
#include "skin/TextesSkinDefaut.h"

#include <optional>

namespace joyfall {

// The constructor sets the defaults, and the rest of the file depends on them. One walk visits
// every field by reference with its section and key. The reader replaces a field with the file's
// value or keeps what it holds; the writer copies it out. A new key is therefore one line in the
// walk plus its default, and reading must start from a freshly built value, since whatever a field
// holds serves as its fallback.
DescriptionSkin::DescriptionSkin()
    : lienDesign{QString::fromLatin1(TexteLienDesignDefaut),
                 QString::fromLatin1(AdresseLienDesignDefaut)},
      lienSmilies{QString::fromLatin1(TexteLienSmiliesDefaut),
                  QString::fromLatin1(AdresseLienSmiliesDefaut)} {
    // Index 0, 1, 2 is menu, reduce, quit, the order of NomsSectionsIcones; reordering one list
    // alone would swap the icons.
    const int iconeGauches[3] = {0, 51, 102};
    const int iconeJeu[3] = {22, 119, 140};
    for (int i = 0; i < 3; ++i) {
        const int x = iconeGauches[i];
        // The images sit 17 apart, so the 15-wide default leaves two columns between them: the
        // second icon has 51, 68 and 85. Row 439 lies below the default window, whose rows end at
        // 437.
        icones[i].normal = {x, 439};
        icones[i].survol = {x + 17, 439};
        icones[i].clic = {x + 34, 439};
        icones[i].jeu = {iconeJeu[i], 0};
    }
    // The swatches step by 7, except 8 between the fourth and the fifth.
    const int couleurGauches[9] = {175, 182, 189, 196, 204, 211, 218, 225, 232};
    for (int i = 0; i < 9; ++i) textColors[i] = {couleurGauches[i], 450};
}

namespace {

// Visits every key in the order of the file, handing over the field that holds it.
// `defautLu` is the default used on reading when it differs from the value written.
template <class Visiteur> void parcourir(DescriptionSkin& d, Visiteur& v) {
    const auto position = [&](const QString& s, PositionSkin& p) {
        v.entier(s, QStringLiteral("Left"), p.left);
        v.entier(s, QStringLiteral("Top"), p.top);
    };
    const auto rectangle = [&](const QString& s, RectangleSkin& r) {
        v.entier(s, QStringLiteral("Left"), r.left);
        v.entier(s, QStringLiteral("Top"), r.top);
        v.entier(s, QStringLiteral("Width"), r.width);
        v.entier(s, QStringLiteral("Height"), r.height);
    };

    // In an empty document, the order of these calls becomes the order of sections and keys in the
    // file written.
    v.entier(QStringLiteral("Form"), QStringLiteral("Width"), d.largeurFenetre);
    v.entier(QStringLiteral("Form"), QStringLiteral("Height"), d.hauteurFenetre);
    v.entier(QStringLiteral("Game"), QStringLiteral("Left"), d.game.left);
    // A description read from an empty file thus differs from a default-constructed one under ==,
    // by this field alone.
    v.entier(QStringLiteral("Game"), QStringLiteral("Top"), d.game.top, 80);
    position(QStringLiteral("Next"), d.next);
    rectangle(QStringLiteral("Level"), d.level);
    rectangle(QStringLiteral("Remaining"), d.remaining);
    rectangle(QStringLiteral("Score"), d.score);
    rectangle(QStringLiteral("Chrono"), d.chrono);
    rectangle(QStringLiteral("Message"), d.message);
    position(QStringLiteral("Smilies"), d.smilies);
    // Not a rectangle() call: the cell size has its own fields, and Height comes before Width.
    v.entier(QStringLiteral("Smilies"), QStringLiteral("Height"), d.hauteurCase);
    v.entier(QStringLiteral("Smilies"), QStringLiteral("Width"), d.largeurCase);
    position(QStringLiteral("LevelLabel"), d.levelLabel);
    position(QStringLiteral("SmiliesLabel"), d.smiliesLabel);
    v.texte(QStringLiteral("LinkDesign"), QStringLiteral("Label"), d.lienDesign.libelle);
    v.texte(QStringLiteral("LinkDesign"), QStringLiteral("WebSite"), d.lienDesign.adresse);
    v.texte(QStringLiteral("LinkSmilies"), QStringLiteral("Label"), d.lienSmilies.libelle);
    v.texte(QStringLiteral("LinkSmilies"), QStringLiteral("WebSite"), d.lienSmilies.adresse);
    v.booleen(QStringLiteral("Animation"), QStringLiteral("Random"), d.animAleatoire);
    v.entier(QStringLiteral("Animation"), QStringLiteral("Interval"), d.animIntervalle);
    v.booleen(QStringLiteral("Animation"), QStringLiteral("SupprRandom"), d.supprAleatoire);
    for (int i = 0; i < 3; ++i) {
        const QString s = QString::fromLatin1(NomsSectionsIcones[i]);
        IconeDescription& ic = d.icones[i];
        // The section name is also the key's prefix, without an underscore before Normal, Hover
        // and Click but with one in the keys below: IconMenuNormal_Left_OnSkin, then
        // IconMenu_Left_OnGame.
        v.entier(s, s + QStringLiteral("Normal_Left_OnSkin"), ic.normal.left);
        v.entier(s, s + QStringLiteral("Normal_Top_OnSkin"), ic.normal.top);
        v.entier(s, s + QStringLiteral("Hover_Left_OnSkin"), ic.survol.left);
        v.entier(s, s + QStringLiteral("Hover_Top_OnSkin"), ic.survol.top);
        v.entier(s, s + QStringLiteral("Click_Left_OnSkin"), ic.clic.left);
        v.entier(s, s + QStringLiteral("Click_Top_OnSkin"), ic.clic.top);
        v.entier(s, s + QStringLiteral("_Left_OnGame"), ic.jeu.left);
        v.entier(s, s + QStringLiteral("_Top_OnGame"), ic.jeu.top);
        v.entier(s, s + QStringLiteral("_Width"), ic.width);
        v.entier(s, s + QStringLiteral("_Height"), ic.height);
    }
    // Keys count from 1 and the array from 0: TextColor1 fills textColors[0].
    for (int i = 0; i < 9; ++i) position(QStringLiteral("TextColor%1").arg(i + 1), d.textColors[i]);
    for (int i = 0; i < 8; ++i)
        v.texte(QStringLiteral("Sound"), QString::fromLatin1(ClesSons[i]), d.sons[i]);
}

struct Lecteur {
    const FichierIni& ini;
    void entier(const QString& s, const QString& k, int& champ,
                std::optional<int> defautLu = std::nullopt) {
        // A missing key or text that is no number gives the fallback. No range is applied here: -5
        // comes through as -5.
        champ = ini.lireEntier(s, k, defautLu.value_or(champ));
    }
    void booleen(const QString& s, const QString& k, bool& champ) {
        // The value is read as a number: 0 is false, any other number true, and a word such as
        // "yes" keeps the default.
        champ = ini.lireBooleen(s, k, champ);
    }
    void texte(const QString& s, const QString& k, QString& champ) {
        // Unlike numbers, a key present with nothing after its '=' gives an empty text, not the
        // default. An empty WebSite thus removes a link that a missing one would keep.
        champ = ini.lireTexte(s, k, champ);
    }
};

struct Ecrivain {
    FichierIni& ini;
    // The reading default is accepted, because the walk passes it to both visitors, and ignored:
    // Game/Top is written as 81.
    void entier(const QString& s, const QString& k, int& champ, std::optional<int> = std::nullopt) {
        ini.ecrireEntier(s, k, champ);
    }
    void booleen(const QString& s, const QString& k, bool& champ) {
        // Written as 1 or 0, since booleen in the reader understands only numbers.
        ini.ecrireEntier(s, k, champ ? 1 : 0);
    }
    void texte(const QString& s, const QString& k, QString& champ) { ini.ecrireTexte(s, k, champ); }
};

} // namespace

QString cheminFichierSkinIni(const QString& fichierSkin) {
    // Without a slash, lastIndexOf gives -1 and the name starts at 0.
    const qsizetype debutNom = fichierSkin.lastIndexOf(QLatin1Char('/')) + 1;
    const qsizetype point = fichierSkin.lastIndexOf(QLatin1Char('.'));
    // A dot before the name belongs to a folder: "/skins/v1.2/bleu" has its dot at 9 and its name
    // at 12, so it becomes "/skins/v1.2/bleu.ini". With no dot, -1 fails the same test.
    const QString base = point >= debutNom ? fichierSkin.left(point) : fichierSkin;
    return base + QStringLiteral(".ini");
}

DescriptionSkin lireDescriptionSkin(const FichierIni& ini) {
    DescriptionSkin d;
    Lecteur lecteur{ini};
    parcourir(d, lecteur);
    return d;
}

void ecrireDescriptionParDefaut(FichierIni& ini) {
    DescriptionSkin defauts;
    Ecrivain ecrivain{ini};
    parcourir(defauts, ecrivain);
}

Ecriture Generer_FichierSkin_INI_DefaultName(const QString& fichierSkin) {
    const QString chemin = cheminFichierSkinIni(fichierSkin);
    // Never through a link, and never over something that cannot be read back.
    FichierIni ini = FichierIni::charger(chemin, Liens::Refuses);
    // An absent file is not unreadable: it loads as an empty document and is created below.
    if (ini.illisible()) return Ecriture::Laissee;
    ecrireDescriptionParDefaut(ini);
    return ini.enregistrerFichierRegulier(chemin) ? Ecriture::Ecrite : Ecriture::Echouee;
}

} // namespace joyfall
