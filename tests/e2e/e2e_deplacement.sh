#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Joyfall2 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Dragging the window under a real window manager (openbox): a click that lands as the pointer
# enters the window never leaves the window on the pointer (20 tries) nor takes the keys; a drag
# moves the window by the mouse's distance while the button is held, and no further after it.
. "$(dirname "$0")/commun.sh"

demarrer_openbox
lancer
attendre_fenetre_wm
read -r x y l h < <(geometrie)

for essai in $(seq 20); do
    xdotool mousemove 5 5 # outside the window
    sleep 0.1
    # Over the board, pressed and released at once as the pointer arrives; then the mouse moves
    # on with no button held.
    xdotool mousemove $((x + 60)) $((y + 200)) click 1
    xdotool mousemove $((x + 200)) $((y + 350))
    sleep 0.2
    xdotool mousemove $((x - 150)) $((y + 100))
    sleep 0.3
    [ "$(geometrie)" = "$x $y $l $h" ] ||
        echec "try $essai: the window followed the pointer with no button held ($(geometrie))"
done

# The keys still reach the game: any key starts the level waiting in its opening pause, which
# the game then keeps (a pause when the window loses the focus) and writes at the end.
focaliser
xdotool key a

# A drag with the left button: the window follows while the button is held, not after.
xdotool mousemove $((x + 60)) $((y + 200)) mousedown 1
sleep 0.2
xdotool mousemove $((x + 100)) $((y + 230))
sleep 0.2
xdotool mousemove $((x + 190)) $((y + 170))
attendre 5 eval '[ "$(geometrie)" = "$((x + 130)) $((y - 30)) $l $h" ]' ||
    echec "the drag left the window at $(geometrie), not $((x + 130)) $((y - 30))"
xdotool mouseup 1
sleep 0.2
xdotool mousemove $((x + 400)) $((y + 300))
sleep 0.5
[ "$(geometrie)" = "$((x + 130)) $((y - 30)) $l $h" ] ||
    echec "the window moved after the release ($(geometrie))"

kill -TERM "$PID"
attendre_fin
[ "$CODE" = 0 ] || echec "exit status $CODE"
[ "$(champ_niveau_demarre "$(sauvegarde_claire)")" = True ] ||
    echec "the key typed after the clicks did not reach the game"
echo "ok"
