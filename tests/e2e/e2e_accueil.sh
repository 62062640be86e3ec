#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Joyfall2 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A new player under a window manager (openbox): the first level's pause shows the hint how to
# start, F7 shows the help over the board and Escape returns to the board as it was, and once a
# level has been started the profile's next first pause shows no hint.
. "$(dirname "$0")/commun.sh"
export LANGUAGE=de

demarrer_openbox

demarrer() {
    lancer
    attendre_fenetre_wm
    focaliser
    read -r _ _ LARGEUR _ <<<"$(geometrie)"
    Z=$((LARGEUR / 178)) # the zoom: the default skin is 178 pixels wide
    [ "$Z" -ge 1 ] || echec "a window $LARGEUR pixels wide"
    # The hint's two lines over the top of the board, at the zoom: no smiley of a new level lies
    # there (they change faces while the game is paused without its menu).
    INDICE=$((144 * Z))x$((30 * Z))+$((17 * Z))+$((95 * Z))
    convert "$SKIN_DEFAUT" -crop 144x30+17+95 +repage -sample "$((100 * Z))%" "png:$RACINE/indice_skin.png"
}
# Whether the top of the board no longer is, or again is, the picture $1.
plateau_change() { capturer "$RACINE/p.png" "$INDICE" && differentes "$RACINE/p.png" "$1"; }
plateau_egal() { capturer "$RACINE/p.png" "$INDICE" && ! differentes "$RACINE/p.png" "$1"; }

demarrer
sleep 0.5
capturer "$RACINE/indice.png" "$INDICE" || echec "no screenshot"
differentes "$RACINE/indice.png" "$RACINE/indice_skin.png" ||
    echec "the first level of a new profile shows no hint over the board"

# F7: the help covers the board; Escape closes it (no panic), back to the board and its hint.
xdotool key F7
attendre 5 plateau_change "$RACINE/indice.png" || echec "F7 showed nothing over the board"
xdotool key Escape
attendre 5 plateau_egal "$RACINE/indice.png" ||
    echec "closing the help did not return to the board as it was"
visible "$WIN" || echec "Escape over the help hid the game"

# Any key starts the level; the profile keeps that a level was started.
xdotool key space
attendre 5 grep -q '^Hint=0' "$INI" || echec "starting the level was not kept in the profile"
cliquer_quitter "$Z"
attendre_fin
[ "$CODE" = 0 ] || echec "exit status $CODE"

# The same profile, a new game's first pause (the saved game removed): no hint.
sed -i '/^Sauvegarde=/d' "$INI"
demarrer
sleep 0.5
capturer "$RACINE/sans_indice.png" "$INDICE"
differentes "$RACINE/sans_indice.png" "$RACINE/indice_skin.png" &&
    echec "the hint came back once a level had been started"
cliquer_quitter "$Z"
attendre_fin
echo "OK"
