#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Joyfall2 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# SIGTERM, SIGINT and SIGHUP during play end the program normally: the game is saved.
. "$(dirname "$0")/commun.sh"

MESSAGE=70x16+54+35 # "Pause" while the level waits, the clock once it runs

for signal in TERM INT HUP; do
    rm -f "$INI"
    lancer
    attendre_fenetre
    focaliser
    capturer "$RACINE/message0.png" "$MESSAGE"
    xdotool key space
    attendre 10 eval 'capturer "$RACINE/message1.png" "$MESSAGE" && differentes "$RACINE/message0.png" "$RACINE/message1.png"' ||
        echec "SIG$signal: the level does not start"
    kill -"$signal" "$PID"
    attendre_fin
    [ "$CODE" = 0 ] || echec "SIG$signal: exit status $CODE"
    clair=$(sauvegarde_claire)
    [ "$(champ_niveau "$clair")" = 001 ] || echec "SIG$signal: no saved game: '$clair'"
    [ "$(champ_niveau_demarre "$clair")" = True ] || echec "SIG$signal: the started level was not saved"
    grep -qx 'Language=1' "$INI" || echec "SIG$signal: the language was not written"
done
echo "ok"
