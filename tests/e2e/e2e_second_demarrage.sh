#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Joyfall2 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A second start while the game hides behind its notification icon: the second copy ends at once
# with status 0, says on one line that its profile is ignored, and the game is shown again.
. "$(dirname "$0")/commun.sh"

command -v trayer >/dev/null || echec "trayer is missing (scripts/install-deps installs it)"
trayer --edge bottom --align right --widthtype pixel --width 100 --heighttype pixel \
    --height 32 --transparent false >/dev/null 2>&1 &
PLATEAU_ICONES=$!
trap 'kill "$PLATEAU_ICONES" 2>/dev/null; nettoyer' EXIT
timeout 10 xdotool search --sync --name '^panel$' >/dev/null || echec "no tray panel"

etat() { xwininfo -id "$WIN" | sed -n 's/.*Map State: //p'; }
icone() { xdotool search --onlyvisible --pid "$PID" --name '^Joyfall2$' | grep -vx "$WIN" | head -1; }
cache() { [ "$(etat)" = IsUnMapped ] && [ -n "$(icone)" ]; }
montre() { [ "$(etat)" = IsViewable ] && [ -z "$(icone)" ]; }

# Starts the program again in the foreground: its status in CODE2, its stderr in SORTIE2.
relancer() {
    SORTIE2=$(timeout 10 env --default-signal=INT,QUIT "$@" "$JOYFALL2" "${ARGS2[@]}" 2>&1 >/dev/null)
    CODE2=$?
}

lancer
attendre_fenetre
focaliser
xdotool key Escape
attendre 5 cache || echec "Escape does not hide the game behind an icon"

ARGS2=(autre)
relancer
[ "$CODE2" = 0 ] || echec "the second start ended with status $CODE2: $SORTIE2"
[ "$(printf '%s\n' "$SORTIE2" | wc -l)" = 1 ] && grep -q 'profile "autre" is ignored' <<<"$SORTIE2" ||
    echec "the second start does not say in one line that its profile is ignored: '$SORTIE2'"
attendre 5 montre || echec "the second start does not bring the hidden game back"
[ ! -e "$XDG_CONFIG_HOME/Joyfall2/Joyfall2_autre.ini" ] || echec "the second start made its profile's store"

# Hidden again, and started again from where no display is given (a terminal, a launcher
# script): the second copy needs none, says nothing without a profile, and the game comes back.
focaliser
xdotool key Escape
attendre 5 cache || echec "the second panic does not hide the game"
ARGS2=()
relancer -u DISPLAY -u XAUTHORITY XDG_ACTIVATION_TOKEN=jeton-de-test
[ "$CODE2" = 0 ] || echec "the second start without a display ended with status $CODE2: $SORTIE2"
[ -z "$SORTIE2" ] || echec "the second start without a profile printed: '$SORTIE2'"
attendre 5 montre || echec "the second start without a display does not bring the game back"

# The game still plays and ends normally.
focaliser
cliquer_quitter
attendre_fin
[ "$CODE" = 0 ] || echec "exit status $CODE after the quit icon"
[ -z "$(ls -A "$JOYFALL2_INSTANCE_DIR" | grep '\.sock$')" ] || echec "the socket outlived the game"
echo "ok"
