#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Joyfall2 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A first start killed (SIGKILL) at moments from its first picture on, while it writes the
# built-in skins and the store's note of them: each file is whole or absent, the store names only
# a skin already written, and the next start shows the window and completes the files.
. "$(dirname "$0")/commun.sh"
: "${SKIN_ACCESSIBLE:=$(dirname "$SKIN_DEFAUT")/Joyfall2_AccessibleSkin.bmp}"
DEFAUT=$DOSSIER_SKIN_DEFAUT/Joyfall2_DefaultSkin
ACCESSIBLE=$DOSSIER_SKIN_DEFAUT/Joyfall2_AccessibleSkin
TUERIES=${JOYFALL_KILLS:-16}

# Every file start-up writes, when whole.
complet() {
    cmp -s "$DEFAUT.bmp" "$SKIN_DEFAUT" && cmp -s "$ACCESSIBLE.bmp" "$SKIN_ACCESSIBLE" &&
        cmp -s "$DEFAUT.ini" "$RACINE/reference.ini" &&
        cmp -s "$ACCESSIBLE.ini" "$RACINE/reference.ini" &&
        grep -qx "FileName=$DEFAUT.bmp" "$INI"
}

# A normal start and end on the folders as they are; every file whole afterwards.
demarrage_normal() {
    lancer
    attendre_fenetre
    attendre 10 complet || echec "$1: the start-up files are not all written"
    cliquer_quitter
    attendre_fin
    [ "$CODE" = 0 ] || echec "$1: exit status $CODE"
}

# The description the game generates for a built-in skin, from a start of its own (the second
# skin's is written last).
lancer
attendre_fenetre
attendre 10 test -s "$ACCESSIBLE.ini" || echec "reference start: the built-in skins are not written"
cliquer_quitter
attendre_fin
cp "$DEFAUT.ini" "$RACINE/reference.ini" || echec "no description written at all"
grep -qx 'Width=178' "$RACINE/reference.ini" || echec "the description is not the default one"

mkfifo "$RACINE/trace"
partiels=0
for i in $(seq 0 $((TUERIES - 1))); do
    rm -rf "$XDG_CONFIG_HOME" "$XDG_DATA_HOME"
    mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME"
    # From the first picture's mark on, every 8 ms: the writes follow the system fonts' loading
    # and take a few milliseconds each.
    delai=$(printf '0.%03d' $((8 * i)))
    env --default-signal=INT,QUIT JOYFALL2_TRACE_PREMIERE_IMAGE=1 "$JOYFALL2" \
        >"$RACINE/trace" 2>>"$RACINE/sortie.log" &
    PID=$!
    exec 4<"$RACINE/trace"
    read -r -t 30 marque <&4 || echec "kill $i: no first picture"
    [[ $marque == premiere-image* ]] || echec "kill $i: unexpected output '$marque'"
    sleep "$delai"
    kill -KILL "$PID"
    wait "$PID" 2>/dev/null
    exec 4<&-
    PID=

    # Whole or absent, file by file; the store names the skin only once it is on disk.
    presents=0
    for paire in "$DEFAUT.bmp:$SKIN_DEFAUT" "$ACCESSIBLE.bmp:$SKIN_ACCESSIBLE" \
        "$DEFAUT.ini:$RACINE/reference.ini" "$ACCESSIBLE.ini:$RACINE/reference.ini"; do
        f=${paire%%:*}
        [ -e "$f" ] || continue
        presents=$((presents + 1))
        cmp -s "$f" "${paire#*:}" || echec "kill $i after ${delai}s: $f is not whole"
    done
    if [ -e "$INI" ] && grep -q '^FileName=' "$INI"; then
        grep -qx "FileName=$DEFAUT.bmp" "$INI" || echec "kill $i: the store names $(grep '^FileName=' "$INI")"
        cmp -s "$DEFAUT.bmp" "$SKIN_DEFAUT" && cmp -s "$DEFAUT.ini" "$RACINE/reference.ini" ||
            echec "kill $i: the store names the default skin before it is written"
        presents=$((presents + 1))
    fi
    [ "$presents" -gt 0 ] && [ "$presents" -lt 5 ] && partiels=$((partiels + 1))
    echo "kill $i, ${delai}s after the first picture: $presents of 5 writes done"

    demarrage_normal "start after kill $i"
done
# How many kills met the writes under way (on a fast disk most land before or after them).
echo "kills in the middle of the writes: $partiels of $TUERIES"
echo "ok"
