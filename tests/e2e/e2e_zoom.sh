#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Joyfall2 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The zoom in the real program: the factor stored, the window, its outline and its skin pixels
# at x3, Ctrl+Minus keeping the centre and stored at once, and the factor back at the next start.
# Runs on a screen 1400 lines high: the automatic factor is x1 there (x2 needs 1460).
. "$(dirname "$0")/commun.sh"

convert "$SKIN_DEFAUT" -fill 'rgb(255,0,0)' -stroke none \
    -draw 'rectangle 0,0 11,11' -draw 'rectangle 166,426 177,437' \
    -type TrueColor "BMP3:$RACINE/decoupe.bmp"
choisir_skin "$(ecrire_skin Decoupe "$RACINE/decoupe.bmp")"

centre() { echo $(($1 + $3 / 2)) $(($2 + $4 / 2)); }
zoom_stocke() { sed -n '/^\[Display\]/,/^\[/s/^Zoom=//p' "$INI" | tr -d '\r'; }

# Automatic: x1, and nothing stored.
lancer
attendre_fenetre
read -r x y l h < <(geometrie)
[ "${l}x$h" = 178x438 ] || echec "automatic: the window is ${l}x$h"
kill -TERM "$PID"
attendre_fin
[ -z "$(zoom_stocke)" ] || echec "the automatic zoom was stored as $(zoom_stocke)"

printf '[Display]\nZoom=3\n' >>"$INI"
lancer
attendre_fenetre
read -r x y l h < <(geometrie)
[ "${l}x$h" = 534x1314 ] || echec "x3: the window is ${l}x$h"
xwininfo -id "$WIN" -shape | grep -q 'Window shape extents' || echec "x3: no window shape"
# The red corners, three times as large, lie outside the outline; the frame beside the board is
# the skin with every pixel a 3 x 3 square.
import -window root "png:$RACINE/ecran.png"
for coin in "36x36+$x+$y" "36x36+$((x + 498))+$((y + 1278))"; do
    [ "$(rouges "$coin")" = 0 ] || echec "x3: the corner $coin shows the key colour"
done
convert "$RACINE/ecran.png" -crop "30x120+$((x + 3))+$((y + 300))" +repage "png:$RACINE/dedans.png"
convert "$RACINE/decoupe.bmp" -crop 10x40+1+100 +repage -scale 300% "png:$RACINE/dedans_skin.png"
differentes "$RACINE/dedans.png" "$RACINE/dedans_skin.png" &&
    echec "x3: the frame beside the board is not the skin tripled"

# Ctrl+Minus: x2 at once, around the same centre, and stored.
read -r cx cy < <(centre "$x" "$y" "$l" "$h")
focaliser
xdotool key --window "$WIN" ctrl+minus
attendre 10 eval '[ "$(geometrie | cut -d" " -f3-4)" = "356 876" ]' ||
    echec "Ctrl+Minus: the window is $(geometrie)"
read -r x2 y2 l2 h2 < <(geometrie)
read -r cx2 cy2 < <(centre "$x2" "$y2" "$l2" "$h2")
[ $((cx2 - cx)) -ge -1 ] && [ $((cx2 - cx)) -le 1 ] && [ $((cy2 - cy)) -ge -1 ] &&
    [ $((cy2 - cy)) -le 1 ] || echec "the centre moved from ($cx, $cy) to ($cx2, $cy2)"
[ "$(zoom_stocke)" = 2 ] || echec "Ctrl+Minus stored '$(zoom_stocke)'"
kill -KILL "$PID" # the choice is in the store already
attendre_fin

lancer
attendre_fenetre
read -r x y l h < <(geometrie)
[ "${l}x$h" = 356x876 ] || echec "next start: the window is ${l}x$h"
kill -TERM "$PID"
attendre_fin
[ "$CODE" = 0 ] || echec "exit status $CODE"
echo "ok"
