#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Joyfall2 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The zoom in the real program under a window manager, on the screen its registration gives:
# the automatic factor (ZOOM_AUTO) at a first start, Ctrl+Plus typed as Ctrl+Shift+= never past
# the largest factor that fits (ZOOM_MAX) nor starting the level, zooming in near the screen's
# edge and out again back to the same place, the window's outline and skin pixels at x3, and the
# factor stored and back at the next start.
. "$(dirname "$0")/commun.sh"
: "${ZOOM_AUTO:?}" "${ZOOM_MAX:?}"

convert "$SKIN_DEFAUT" -fill 'rgb(255,0,0)' -stroke none \
    -draw 'rectangle 0,0 11,11' -draw 'rectangle 166,426 177,437' \
    -type TrueColor "BMP3:$RACINE/decoupe.bmp"
choisir_skin "$(ecrire_skin Decoupe "$RACINE/decoupe.bmp")"

read -r LARGEUR_ECRAN HAUTEUR_ECRAN < <(xwininfo -root | awk '/Width:/{w=$2} /Height:/{h=$2}
    END{print w, h}')
taille() { echo "$((178 * $1)) $((438 * $1))"; }
zoom_stocke() { sed -n '/^\[Display\]/,/^\[/s/^Zoom=//p' "$INI" | tr -d '\r'; }
sur_ecran() {
    local x y l h
    read -r x y l h < <(geometrie)
    [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + l)) -le "$LARGEUR_ECRAN" ] &&
        [ $((y + h)) -le "$HAUTEUR_ECRAN" ]
}
# Sends a key and waits for the window to take the size of factor $2 (and to keep it a moment,
# so that a key that must change nothing is seen doing nothing).
touche_zoom() {
    local attendue
    attendue=$(taille "$2")
    xdotool key --clearmodifiers "$1"
    attendre 10 eval '[ "$(geometrie | cut -d" " -f3-4)" = "$attendue" ]' ||
        echec "$1: the window is $(geometrie), not x$2"
    sleep 0.3
    [ "$(geometrie | cut -d" " -f3-4)" = "$attendue" ] || echec "$1: the window is $(geometrie)"
}

demarrer_openbox
lancer
attendre_fenetre_wm
[ "$(geometrie | cut -d" " -f3-4)" = "$(taille "$ZOOM_AUTO")" ] ||
    echec "automatic: the window is $(geometrie), not x$ZOOM_AUTO"
sur_ecran || echec "automatic: the window $(geometrie) is not within the screen"
[ -z "$(zoom_stocke)" ] || echec "the automatic zoom was stored as $(zoom_stocke)"

# Ctrl+Plus as typed on a US layout (Ctrl, then Shift, then =), once more than the screen allows.
focaliser
for k in $(seq $((ZOOM_AUTO + 1)) 5); do
    touche_zoom ctrl+shift+equal $((k < ZOOM_MAX ? k : ZOOM_MAX))
    sur_ecran || echec "x$ZOOM_MAX: the window $(geometrie) is not within the screen"
done
if [ "$ZOOM_MAX" -gt "$ZOOM_AUTO" ]; then
    [ "$(zoom_stocke)" = "$ZOOM_MAX" ] || echec "Ctrl+Plus stored '$(zoom_stocke)'"
else
    [ -z "$(zoom_stocke)" ] || echec "a Ctrl+Plus that changed nothing stored $(zoom_stocke)"
fi

# Near the screen's bottom right corner one factor below: the larger window is pushed onto the
# screen, and zooming out puts it back where it was.
if [ "$ZOOM_MAX" -gt 1 ]; then
    touche_zoom ctrl+minus $((ZOOM_MAX - 1))
    read -r l h < <(taille $((ZOOM_MAX - 1)))
    coin="$((LARGEUR_ECRAN - l - 10)) $((HAUTEUR_ECRAN - h - 10))"
    xdotool windowmove "$WIN" $coin
    attendre 10 eval '[ "$(geometrie | cut -d" " -f1-2)" = "$coin" ]' ||
        echec "the window manager left the window at $(geometrie), not at $coin"
    touche_zoom ctrl+plus "$ZOOM_MAX"
    sur_ecran || echec "x$ZOOM_MAX near the edge: the window $(geometrie) is not within the screen"
    touche_zoom ctrl+minus $((ZOOM_MAX - 1))
    [ "$(geometrie | cut -d" " -f1-2)" = "$coin" ] ||
        echec "zoomed in and out, the window is at $(geometrie), not back at $coin"
fi

# At x3: the red corners, three times as large, lie outside the outline; the frame beside the
# board is the skin with every pixel a 3 x 3 square.
if [ "$ZOOM_MAX" -ge 3 ]; then
    while [ "$(geometrie | cut -d" " -f3-4)" != "$(taille 3)" ]; do
        touche_zoom ctrl+minus 3
    done
    read -r x y l h < <(geometrie)
    xwininfo -id "$WIN" -shape | grep -q 'Window shape extents' || echec "x3: no window shape"
    import -window root "png:$RACINE/ecran.png"
    for coin in "36x36+$x+$y" "36x36+$((x + 498))+$((y + 1278))"; do
        [ "$(rouges "$coin")" = 0 ] || echec "x3: the corner $coin shows the key colour"
    done
    convert "$RACINE/ecran.png" -crop "30x120+$((x + 3))+$((y + 300))" +repage \
        "png:$RACINE/dedans.png"
    convert "$RACINE/decoupe.bmp" -crop 10x40+1+100 +repage -scale 300% \
        "png:$RACINE/dedans_skin.png"
    differentes "$RACINE/dedans.png" "$RACINE/dedans_skin.png" &&
        echec "x3: the frame beside the board is not the skin tripled"
fi

read -r x y l h < <(geometrie)
kill -TERM "$PID"
attendre_fin
[ "$CODE" = 0 ] || echec "exit status $CODE"
[ "$(champ_niveau_demarre "$(sauvegarde_claire)")" = False ] ||
    echec "the zoom keys started the level"

# The factor chosen last comes back at the next start.
lancer
attendre_fenetre_wm
[ "$(geometrie | cut -d" " -f3-4)" = "$l $h" ] ||
    echec "next start: the window is $(geometrie), not $l x $h"
kill -TERM "$PID"
attendre_fin
echo "ok"
