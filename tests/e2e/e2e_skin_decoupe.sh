#!/usr/bin/env bash
# A skin with pure-red corners: the window takes the outline, the corners show what lies below.
. "$(dirname "$0")/commun.sh"

convert "$SKIN_DEFAUT" -fill 'rgb(255,0,0)' -stroke none \
    -draw 'rectangle 0,0 11,11' -draw 'rectangle 166,0 177,11' \
    -draw 'rectangle 0,426 11,437' -draw 'rectangle 166,426 177,437' \
    -type TrueColor "BMP3:$RACINE/decoupe.bmp"
choisir_skin "$(ecrire_skin Decoupe "$RACINE/decoupe.bmp")"

lancer
attendre_fenetre
read -r x y l h < <(geometrie)
[ "${l}x$h" = 178x438 ] || echec "window is ${l}x$h"
xwininfo -id "$WIN" -shape | grep -q 'Window shape extents' || echec "no window shape"

# On the screen, no corner shows the key colour: the root window shows through. Just inside
# the outline, on the frame left of the board, the skin is drawn as it is.
import -window root "png:$RACINE/ecran.png"
for coin in "12x12+$x+$y" "12x12+$((x + 166))+$y" "12x12+$x+$((y + 426))" \
    "12x12+$((x + 166))+$((y + 426))"; do
    [ "$(rouges "$coin")" = 0 ] || echec "the corner $coin shows the key colour"
done
convert "$RACINE/ecran.png" -crop "10x40+$((x + 1))+$((y + 100))" +repage "png:$RACINE/dedans.png"
region_skin "$RACINE/decoupe.bmp" 10x40+1+100 "$RACINE/dedans_skin.png"
differentes "$RACINE/dedans.png" "$RACINE/dedans_skin.png" && echec "the frame beside the board is not the skin"

kill -TERM "$PID"
attendre_fin
[ "$CODE" = 0 ] || echec "exit status $CODE"
echo "ok"
