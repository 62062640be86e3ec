#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Joyfall2 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Ends the game did not choose: the X server killed under it, SIGKILL after a pause, and SIGTERM
# while the damaged-game message waits for an answer.
. "$(dirname "$0")/commun.sh"

MESSAGE=70x16+54+35 # "Pause" while the level waits, the clock once it runs

# Starts the level with a key and waits until its clock runs.
demarrer_niveau() {
    focaliser
    capturer "$RACINE/message0.png" "$MESSAGE"
    xdotool key space
    attendre 10 eval 'capturer "$RACINE/message1.png" "$MESSAGE" && differentes "$RACINE/message0.png" "$RACINE/message1.png"' ||
        echec "$1: the level does not start"
}

# 1. The X server dies during play: before Qt ends the process, the game and the settings are
# written as a normal shut-down would write them.
AFFICHAGE_TEST=$DISPLAY
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$RACINE/affichage" 2>/dev/null &
XPID=$!
attendre 10 test -s "$RACINE/affichage" || echec "no X server of our own"
export DISPLAY=:$(cat "$RACINE/affichage")
lancer
attendre_fenetre
demarrer_niveau "X killed"
sleep 0.5
grep -q '^Language=' "$INI" && echec "X killed: the settings were written before the end"
kill -KILL "$XPID"
wait "$XPID" 2>/dev/null
attendre_fin 20
[ "$CODE" = 1 ] || echec "X killed: exit status $CODE"
grep -q 'The X11 connection broke' "$RACINE/sortie.log" || echec "X killed: Qt did not say why"
grep -qx 'Language=1' "$INI" || echec "X killed: the shut-down's writes did not run"
clair=$(sauvegarde_claire)
[ "$(champ_niveau "$clair")" = 001 ] || echec "X killed: no saved game: '$clair'"
[ "$(champ_niveau_demarre "$clair")" = True ] || echec "X killed: the started level was not saved"
export DISPLAY=$AFFICHAGE_TEST

# 2. SIGKILL after a pause: the pause saved the game (and only the game).
rm -f "$INI"
: >"$RACINE/sortie.log"
lancer
attendre_fenetre
demarrer_niveau "SIGKILL"
[ -z "$(sauvegarde)" ] || echec "SIGKILL: saved while playing, before any pause"
xdotool key Return # pause with the menu
attendre 5 eval '[ -n "$(sauvegarde)" ]' || echec "SIGKILL: the pause did not save the game"
kill -KILL "$PID"
attendre_fin
clair=$(sauvegarde_claire)
[ "$(champ_niveau "$clair")" = 001 ] || echec "SIGKILL: no saved game: '$clair'"
[ "$(champ_niveau_demarre "$clair")" = True ] || echec "SIGKILL: the started level was not saved"
grep -q '^Language=' "$INI" && echec "SIGKILL: language written before the shut-down"

# 3. SIGTERM while the damaged-game message is shown: the program ends at once, the saved game
# stays erased and nothing else is written.
sauvegarde_abimee
mkdir -p "$(dirname "$INI")"
cat >"$INI" <<FIN
[Configuration]
Language=2
Sound=0

[Sauvegarde v1.7+]
Sauvegarde=$("$OUTIL_SAUVEGARDE" coder "$clair")
FIN
lancer
attendre_fenetre
read -r _ _ l h < <(geometrie)
[ "${l}x$h" != 178x438 ] || echec "SIGTERM: the game window opened instead of the message"
grep -v '^\[Sauvegarde v1.7+\]$' "$INI" | grep -v '^Sauvegarde=' | grep -v '^$' >"$RACINE/attendu.txt"
kill -TERM "$PID"
attendre_fin 10
[ "$CODE" = 0 ] || echec "SIGTERM: exit status $CODE"
grep -q 'Sauvegarde' "$INI" && echec "SIGTERM: the saved game was not erased"
grep -v '^$' "$INI" >"$RACINE/obtenu.txt"
diff "$RACINE/attendu.txt" "$RACINE/obtenu.txt" >&2 || echec "SIGTERM: the store was written beyond the erase"
echo "ok"
