#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Joyfall2 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The second built-in skin: written beside the default one at the first start, then chosen as
# the skin chooser stores it, it is what the window shows, and the game starts on it.
. "$(dirname "$0")/commun.sh"
: "${SKIN_ACCESSIBLE:=$(dirname "$SKIN_DEFAUT")/Joyfall2_AccessibleSkin.bmp}"
ACCESSIBLE=$DOSSIER_SKIN_DEFAUT/Joyfall2_AccessibleSkin.bmp

lancer
attendre_fenetre
# Written once the window shows, the second skin last.
attendre 10 test -s "$DOSSIER_SKIN_DEFAUT/Joyfall2_AccessibleSkin.ini" ||
    echec "the accessible skin's description was not written"
cmp -s "$ACCESSIBLE" "$SKIN_ACCESSIBLE" || echec "the accessible skin was not written unchanged"
cmp -s "$DOSSIER_SKIN_DEFAUT/Joyfall2_DefaultSkin.bmp" "$SKIN_DEFAUT" ||
    echec "the default skin was not written beside it"
cmp -s "$DOSSIER_SKIN_DEFAUT/Joyfall2_AccessibleSkin.ini" "$DOSSIER_SKIN_DEFAUT/Joyfall2_DefaultSkin.ini" ||
    echec "the accessible skin has not the default description beside it"
grep -qx "FileName=$DOSSIER_SKIN_DEFAUT/Joyfall2_DefaultSkin.bmp" "$INI" ||
    echec "the first start does not use the default skin"
cliquer_quitter
attendre_fin
[ "$CODE" = 0 ] || echec "exit status $CODE"

# The player's own edit of its description survives the next start.
echo "; mine" >>"$DOSSIER_SKIN_DEFAUT/Joyfall2_AccessibleSkin.ini"
sed -i "s|^FileName=.*|FileName=$ACCESSIBLE|" "$INI"
lancer
attendre_fenetre
focaliser
tail -1 "$DOSSIER_SKIN_DEFAUT/Joyfall2_AccessibleSkin.ini" | grep -qx '; mine' ||
    echec "the accessible skin's description was rewritten"
read -r x y l h < <(geometrie)
[ "${l}x$h" = 178x438 ] || echec "window is ${l}x$h"

# The window is that skin: the bitmap at its origin, and the board (the level not started yet,
# so no menu over it) shows the level's smileys in the accessible colours, not the default ones.
capturer "$RACINE/fenetre.png"
region_skin "$SKIN_ACCESSIBLE" 178x438+0+0 "$RACINE/skin.png"
n=$(ecart "$RACINE/fenetre.png" "$RACINE/skin.png")
[ "$n" -gt 0 ] && [ "$n" -lt 8000 ] || echec "$n pixels differ from the accessible skin"
capturer "$RACINE/plateau.png" "$PLATEAU"
region_skin "$SKIN_ACCESSIBLE" "$PLATEAU" "$RACINE/plateau_vide.png"
differentes "$RACINE/plateau.png" "$RACINE/plateau_vide.png" || echec "the board is empty"
# Colours of the sprite block of each skin, and those seen on the board.
couleurs() { convert "$1" -format %c histogram:info: | grep -o '#[0-9A-F]\{6\}' | sort -u; }
convert "$SKIN_ACCESSIBLE" -crop 57x437+179+0 +repage "png:$RACINE/sa.png"
convert "$SKIN_DEFAUT" -crop 57x437+179+0 +repage "png:$RACINE/sd.png"
couleurs "$RACINE/plateau.png" >"$RACINE/vu.txt"
acc=$(couleurs "$RACINE/sa.png" | comm -12 - "$RACINE/vu.txt" | wc -l)
def=$(couleurs "$RACINE/sd.png" | comm -12 - "$RACINE/vu.txt" | wc -l)
echo "board colours from the accessible sprites: $acc, from the default ones: $def"
[ "$acc" -gt 20 ] && [ "$acc" -gt $((4 * def)) ] || echec "the board is not drawn with the accessible sprites"

kill -TERM "$PID"
attendre_fin
[ "$CODE" = 0 ] || echec "exit status $CODE"
grep -qx "FileName=$ACCESSIBLE" "$INI" || echec "the store no longer names the accessible skin"
echo "ok"
