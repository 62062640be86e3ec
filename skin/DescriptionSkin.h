// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Skin description file: every section and key with its default, read from and written to INI.
#pragma once

#include "skin/AccesFichier.h"

#include <array>
#include <QString>

namespace joyfall {

class FichierIni;

struct PositionSkin {
    int left = 0;
    int top = 0;
    bool operator==(const PositionSkin&) const = default;
};

struct RectangleSkin {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const RectangleSkin&) const = default;
};

struct LienCredit {
    QString libelle; // caption shown in the menu panel
    QString adresse; // web address; empty means plain text, not a link
    bool operator==(const LienCredit&) const = default;
};

// One title-bar icon: where its three images lie in the bitmap, where it sits in the window.
struct IconeDescription {
    PositionSkin normal; // ..Normal_Left_OnSkin / ..Normal_Top_OnSkin
    PositionSkin survol; // ..Hover_..._OnSkin
    PositionSkin clic;   // ..Click_..._OnSkin
    PositionSkin jeu;    // .._Left_OnGame / .._Top_OnGame
    int width = 15;
    int height = 14;
    bool operator==(const IconeDescription&) const = default;
};

enum IconeTitre { IconeMenu = 0, IconeReduce = 1, IconeQuit = 2 };
inline constexpr std::array<const char*, 3> NomsSectionsIcones = {"IconMenu", "IconReduce",
                                                                  "IconQuit"};

// Index of a cue in DescriptionSkin::sons, in the order of the Sound section.
enum SonSkin {
    SonClick = 0,
    SonSuppr,
    SonSupprSmilies,
    SonSupprMultiSmilies,
    SonPauseStart,
    SonPauseEnd,
    SonFailed,
    SonRecord
};
inline constexpr std::array<const char*, 8> ClesSons = {
    "Path_Snd_Click",        "Path_Snd_Suppr",
    "Path_Snd_SupprSmilies", "Path_Snd_SupprMultiSmilies",
    "Path_Snd_PauseStart",   "Path_Snd_PauseEnd",
    "Path_Snd_Failed",       "Path_Snd_Record"};

// Every value of a description file. A default-constructed value holds the defaults as the
// generator writes them (so `game.top` is 81; a file lacking Game/Top reads 80).
struct DescriptionSkin {
    int largeurFenetre = 178; // Form/Width
    int hauteurFenetre = 438; // Form/Height
    PositionSkin game{13, 81};
    PositionSkin next{70, 58};
    RectangleSkin level{16, 32, 40, 16};
    RectangleSkin remaining{125, 32, 40, 16};
    RectangleSkin score{54, 423, 74, 13};
    RectangleSkin chrono{64, 33, 50, 16};
    RectangleSkin message{54, 35, 70, 16};
    PositionSkin smilies{179, 0}; // top-left of the sprite block in the bitmap
    int hauteurCase = 19;         // Smilies/Height
    int largeurCase = 19;         // Smilies/Width
    PositionSkin levelLabel{14, 22};
    PositionSkin smiliesLabel{125, 22};
    LienCredit lienDesign;
    LienCredit lienSmilies;
    bool animAleatoire = true;  // Animation/Random
    int animIntervalle = 100;   // Animation/Interval, ms
    bool supprAleatoire = true; // Animation/SupprRandom
    std::array<IconeDescription, 3> icones;
    std::array<PositionSkin, 9> textColors; // TextColor1..9: Left, Top in the bitmap
    std::array<QString, 8> sons;            // relative to the skin's folder; empty = built-in

    DescriptionSkin();
    bool operator==(const DescriptionSkin&) const = default;
};

// Description file of a skin bitmap: the file name's part from its last dot on becomes ".ini"
// (a name without a dot gets ".ini" appended); the folder stays.
QString cheminFichierSkinIni(const QString& fichierSkin);

// Reads every key in file order, each missing or malformed one taking its default.
DescriptionSkin lireDescriptionSkin(const FichierIni& ini);

// Writes every section and key, in order, with the default values into the document;
// keys already there are overwritten in place, other content stays.
void ecrireDescriptionParDefaut(FichierIni& ini);

// Writes every default key into the description file of the bitmap `fichierSkin`, keeping what
// else a file already there holds, in one atomic save as a regular file of its own. A link, or
// anything else that cannot be read as a description file, in its place is left alone (Laissee):
// a skin may ship one pointing at any file of the player.
Ecriture Generer_FichierSkin_INI_DefaultName(const QString& fichierSkin);

} // namespace joyfall
