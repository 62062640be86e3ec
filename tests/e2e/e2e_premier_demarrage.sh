#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Joyfall2 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# First start with an empty home: the window, the default skin written, one copy only, closing.
. "$(dirname "$0")/commun.sh"

lancer
attendre_fenetre
read -r x y l h < <(geometrie)
read -r le he < <(xwininfo -root | awk '/Width:/{w=$2} /Height:/{h=$2} END{print w, h}')
[ "$l" = 178 ] && [ "$h" = 438 ] || echec "window is ${l}x$h, not 178x438"
[ $((2 * x + l - le)) -ge -1 ] && [ $((2 * x + l - le)) -le 1 ] &&
    [ $((2 * y + h - he)) -ge -1 ] && [ $((2 * y + h - he)) -le 1 ] ||
    echec "window at $x,$y is not centred on ${le}x$he"

# The built-in skin and its description file are written once the window shows, and the store
# points at them.
attendre 10 grep -qx "FileName=$DOSSIER_SKIN_DEFAUT/Joyfall2_DefaultSkin.bmp" "$INI" ||
    echec "the store does not name the default skin"
cmp -s "$DOSSIER_SKIN_DEFAUT/Joyfall2_DefaultSkin.bmp" "$SKIN_DEFAUT" ||
    echec "the default skin was not written unchanged"
grep -qx 'Width=178' "$DOSSIER_SKIN_DEFAUT/Joyfall2_DefaultSkin.ini" &&
    grep -qx '\[Animation\]' "$DOSSIER_SKIN_DEFAUT/Joyfall2_DefaultSkin.ini" ||
    echec "no description file beside the default skin"

# The window shows the skin at its origin, with the level's smileys on the board.
capturer "$RACINE/fenetre.png"
region_skin "$SKIN_DEFAUT" 178x438+0+0 "$RACINE/skin.png"
n=$(ecart "$RACINE/fenetre.png" "$RACINE/skin.png")
echo "pixels differing from the skin: $n"
[ "$n" -gt 0 ] && [ "$n" -lt 8000 ] || echec "$n pixels differ from the skin"
capturer "$RACINE/plateau.png" "$PLATEAU"
region_skin "$SKIN_DEFAUT" "$PLATEAU" "$RACINE/plateau_vide.png"
differentes "$RACINE/plateau.png" "$RACINE/plateau_vide.png" || echec "the board is empty"

# A second copy ends at once, shows nothing and leaves the first alone.
timeout 20 "$JOYFALL2" >>"$RACINE/sortie.log" 2>&1
code2=$?
[ "$code2" = 0 ] || echec "the second copy ended with $code2 (124: it kept running)"
n=$(xdotool search --onlyvisible --name '^Joyfall2$' | wc -l)
[ "$n" = 1 ] || echec "$n Joyfall2 windows"
kill -0 "$PID" 2>/dev/null || echec "the first copy ended"

cliquer_quitter
attendre_fin
[ "$CODE" = 0 ] || echec "exit status $CODE"
clair=$(sauvegarde_claire)
[ "$(champ_niveau "$clair")" = 001 ] || echec "saved game not written: '$clair'"
[ "$(champ_niveau_demarre "$clair")" = False ] || echec "the level was not started"
grep -qx 'Language=1' "$INI" && grep -qx 'Sound=1' "$INI" || echec "language and sound not written"
echo "ok"
