#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Joyfall2 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A skin with pure-red corners: the window takes the outline, the corners show what lies below.
. "$(dirname "$0")/commun.sh"

choisir_skin_decoupe

lancer
attendre_fenetre
read -r x y l h < <(geometrie)
[ "${l}x$h" = 178x438 ] || echec "window is ${l}x$h"
xwininfo -id "$WIN" -shape | grep -q 'Window shape extents' || echec "no window shape"

# On the screen, no corner shows the key colour: the root window shows through.
import -window root "png:$RACINE/ecran.png"
verifier_decoupe "$x" "$y"

kill -TERM "$PID"
attendre_fin
[ "$CODE" = 0 ] || echec "exit status $CODE"
echo "ok"
