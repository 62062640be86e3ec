#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Joyfall2 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the screenshots of packaging/screenshots/ (the software centre's and the README's) from
# the real program under Xvfb, at ZOOM times the skin's size (2 by default): the default skin in
# play, the menu, and the same game in the second built-in skin, the accessible one, as the game
# itself writes it beside the default skin.
# Usage: [ZOOM=n] tools/screenshots/make_screenshots.sh BUILD_DIR
#        (needs xvfb, xdotool, imagemagick)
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
# The enlargement is Qt's own scale factor: it draws the skin with every pixel an exact ZOOM x ZOOM
# square (checked below on each shot) and the texts in fonts of ZOOM times the size, crisp.
ZOOM=${ZOOM:-2}
export QT_SCALE_FACTOR=$ZOOM

# The window as the desktop shows it: outside its outline (pure red in the skin) transparent.
# The frame left of the board, where nothing is drawn over the skin, must be the bitmap's pixels
# enlarged by nearest neighbour, or the shot is blurred.
photographier() { # photographier BITMAP FILE
    capturer "$RACINE/fenetre.png"
    convert "$1" -crop 12x342+1+81 +repage -scale "${ZOOM}00%" "png:$RACINE/bord_skin.png"
    convert "$RACINE/fenetre.png" -crop "$((12 * ZOOM))x$((342 * ZOOM))+$ZOOM+$((81 * ZOOM))" \
        +repage "png:$RACINE/bord.png"
    [ "$(ecart "$RACINE/bord.png" "$RACINE/bord_skin.png")" = 0 ] ||
        echec "$2: the skin is not drawn with square ${ZOOM}x$ZOOM pixels"
    convert "$1" -crop 178x438+0+0 +repage -scale "${ZOOM}00%" -fill white +opaque 'rgb(255,0,0)' \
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

# The same game, restored, in the accessible skin the first start wrote beside the default one
# (the skin chooser, F4, offers both from that folder).
accessible=$DOSSIER_SKIN_DEFAUT/Joyfall2_AccessibleSkin.bmp
[ -s "$accessible" ] || echec "the game did not write its accessible skin"
sed -i "s|^FileName=.*|FileName=$accessible|" "$INI"
lancer
attendre_fenetre
focaliser
sleep 1
xdotool key --window "$WIN" Return
sleep 1
photographier "$accessible" "$sortie/skin.png"
kill -TERM "$PID"
attendre_fin
identify "$sortie"/*.png
