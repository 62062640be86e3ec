#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Joyfall2 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Panic with a notification area (a tray panel runs on the test's display): Escape hides the
# game behind an icon, the clock pauses it, a left click brings it back, the icon's menu quits.
. "$(dirname "$0")/commun.sh"

command -v trayer >/dev/null || echec "trayer is missing (scripts/install-deps installs it)"
trayer --edge bottom --align right --widthtype pixel --width 100 --heighttype pixel \
    --height 32 --transparent false >/dev/null 2>&1 &
PLATEAU_ICONES=$!
trap 'kill "$PLATEAU_ICONES" 2>/dev/null; nettoyer' EXIT
timeout 10 xdotool search --sync --name '^panel$' >/dev/null || echec "no tray panel"

MESSAGE=70x16+54+35
etat() { xwininfo -id "$WIN" | sed -n 's/.*Map State: //p'; }
icone() { xdotool search --onlyvisible --pid "$PID" --name '^Joyfall2$' | grep -vx "$WIN" | head -1; }
cache() { [ "$(etat)" = IsUnMapped ] && [ -n "$(icone)" ]; }
montre() { [ "$(etat)" = IsViewable ] && [ -z "$(icone)" ]; }

lancer
attendre_fenetre
focaliser
capturer "$RACINE/pause.png" "$MESSAGE"
xdotool key space
attendre 10 eval 'capturer "$RACINE/jeu.png" "$MESSAGE" && differentes "$RACINE/pause.png" "$RACINE/jeu.png"' ||
    echec "the level does not start"

xdotool key Escape
attendre 5 cache || echec "Escape does not hide the game behind an icon"
# The hidden window is not the active one: the clock pauses the game within a second.
sleep 1.5
xdotool mousemove --window "$(icone)" 8 8 click 1
attendre 5 montre || echec "a left click on the icon does not bring the game back"
capturer "$RACINE/retour.png" "$MESSAGE"
differentes "$RACINE/pause.png" "$RACINE/retour.png" && echec "the game was not paused while hidden"

focaliser
xdotool key Escape
attendre 5 cache || echec "the second panic does not hide the game"
# The tray may still be embedding the icon it was just given: a click it swallows is tried again,
# as a player would.
menu_ouvert() { [ "$(xdotool search --onlyvisible --pid "$PID" --name "^Joyfall2$" | wc -l)" -ge 2 ]; }
for _ in 1 2 3; do
    xdotool mousemove --window "$(icone)" 8 8 click 3
    attendre 4 menu_ouvert && break
done
menu_ouvert || echec "no menu on a right click"
xdotool key Up Return # the last item: "Quitter"
attendre_fin
[ "$CODE" = 0 ] || echec "exit status $CODE after the icon's Quitter"
[ "$(champ_niveau_demarre "$(sauvegarde_claire)")" = True ] || echec "the game was not saved"
echo "ok"
