#!/usr/bin/env bash
# Takes the software-centre screenshots of packaging/screenshots/ from the real program under
# Xvfb, at twice the skin's size: the built-in skin in play, the menu, and the same game in
# another skin (the built-in bitmap with its green and blue swapped; pure red stays the key).
# Usage: tools/screenshots/make_screenshots.sh BUILD_DIR   (needs xvfb, xdotool, imagemagick)
set -eu
sources=$(cd "$(dirname "$0")/../.." && pwd)
construction=$(cd "${1:?usage: make_screenshots.sh BUILD_DIR}" && pwd)
if [ -z "${DANS_XVFB:-}" ]; then
    DANS_XVFB=1 exec xvfb-run -a -s "-screen 0 1024x1024x24 -nolisten tcp" "$0" "$@"
fi

export JOYFALL2=$construction/shell/joyfall2 OUTIL_SAUVEGARDE=/bin/false
export SKIN_DEFAUT=$sources/assets/skin/Joyfall2_DefaultSkin.bmp
. "$sources/tests/e2e/commun.sh"
set +u
sortie=$sources/packaging/screenshots
mkdir -p "$sortie"
export QT_SCALE_FACTOR=2

# The window as the desktop shows it: outside its outline (pure red in the skin) transparent.
photographier() { # photographier BITMAP FILE
    capturer "$RACINE/fenetre.png"
    convert "$1" -crop 178x438+0+0 +repage -scale 200% -fill white +opaque 'rgb(255,0,0)' \
        -fill black -opaque 'rgb(255,0,0)' "$RACINE/masque.png"
    convert "$RACINE/fenetre.png" "$RACINE/masque.png" -alpha off -compose CopyOpacity -composite \
        -strip "png:$2"
}

# A game under way: start the level, steer a few capsules, and pause with the menu.
lancer
attendre_fenetre
focaliser
sleep 1
xdotool key --window "$WIN" Return Return
for coup in Left Left Up Right Right Right Up Left Down; do
    xdotool key --window "$WIN" "$coup"
    sleep 0.9
done
sleep 4
xdotool key --window "$WIN" Return
sleep 1
photographier "$SKIN_DEFAUT" "$sortie/menu.png"
xdotool key --window "$WIN" Return
sleep 2.5
xdotool key --window "$WIN" Left Up
sleep 2
photographier "$SKIN_DEFAUT" "$sortie/partie.png"
kill -TERM "$PID"
attendre_fin

# The same game, restored, in another skin.
convert "$SKIN_DEFAUT" -separate -swap 1,2 -combine -type TrueColor "BMP3:$RACINE/autre.bmp"
cp "$DOSSIER_SKIN_DEFAUT/Joyfall2_DefaultSkin.ini" "$RACINE/autre.ini"
sed -i 's/^FileName=.*/FileName='"${RACINE//\//\\/}"'\/autre.bmp/' "$INI"
lancer
attendre_fenetre
focaliser
sleep 1
xdotool key --window "$WIN" Return
sleep 1
photographier "$RACINE/autre.bmp" "$sortie/skin.png"
kill -TERM "$PID"
attendre_fin
identify "$sortie"/*.png
