#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Joyfall2 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The skin chooser never blocks on a file. Qt's file dialog opened each file it listed to guess
# its type, from the game's own thread: with a FIFO and a regular file swapped under one name in
# the skins folder, F4 froze the game for good, and SIGTERM no longer ended it. Here listing the
# folder opens none of its files (strace), and 20 starts with F4 open over the swap each end
# within 1 s of a SIGTERM sent at a random moment, with status 0.
. "$(dirname "$0")/commun.sh"

skin=$(ecrire_skin Bleu "$SKIN_DEFAUT")
choisir_skin "$skin"
dossier=$RACINE/skins
# What only the dialog could open: a file without a suffix and another skin's description.
printf 'x' >"$dossier/sans-suffixe"
printf '[Form]\n' >"$dossier/Vert.ini"
printf 'notes' >"$dossier/notes.txt"

# The dialog of the running game, once shown: another visible window of the process.
dialogue() {
    local w
    for w in $(xdotool search --all --onlyvisible --pid "$PID" --name '.' 2>/dev/null); do
        [ "$w" != "$WIN" ] && return 0
    done
    return 1
}

# 1. What the listing opens, seen by strace. Nothing in the folder but the skin the game installed
# before the dialog (Bleu.bmp, Bleu.ini).
env --default-signal=INT,QUIT strace -f -qq -e trace=open,openat -o "$RACINE/trace" \
    "$JOYFALL2" >>"$RACINE/sortie.log" 2>&1 &
STRACE=$!
PID=
attendre 30 eval 'PID=$(pgrep -P "$STRACE" -x "$(basename "$JOYFALL2")" | head -1); [ -n "$PID" ]' ||
    echec "the game did not start under strace"
attendre_fenetre
focaliser
xdotool key F4
attendre 20 dialogue || echec "F4 shows no dialog"
sleep 2 # the folder listed, its files' details gathered
kill -TERM "$PID"
attendre 20 eval '! kill -0 "$STRACE" 2>/dev/null' || echec "the game under strace did not end"
PID=
ouverts=$(grep -o "\"$dossier/[^\"]*\"" "$RACINE/trace" | sort -u | tr -d '"')
for f in sans-suffixe Vert.ini notes.txt; do
    ! grep -qx "$dossier/$f" <<<"$ouverts" || echec "listing the folder opened $f: $ouverts"
done

# 2. The swap under one name (without a suffix, which Qt would have guessed the type from), and
# a SIGTERM at any moment.
# As fast as the system goes (a shell loop leaves the FIFO in place too long between forks to hit
# the moment between Qt's look at the file and its opening).
echanger() {
    cd "$dossier" && exec perl -MPOSIX -e '
        for (;;) {
            POSIX::mkfifo(".tube", 0600) and rename(".tube", "piege");
            open(my $f, ">", ".fichier") or next;
            print $f "BM";
            close($f) and rename(".fichier", "piege");
        }'
}
echanger &
ECHANGE=$!
trap 'kill "$ECHANGE" 2>/dev/null; nettoyer' EXIT
for essai in $(seq 20); do
    lancer
    attendre_fenetre
    focaliser
    xdotool key F4
    attendre 20 dialogue || echec "try $essai: F4 shows no dialog"
    sleep "0.$((RANDOM % 10))$((RANDOM % 10))"
    debut=$(date +%s%N)
    kill -TERM "$PID"
    while kill -0 "$PID" 2>/dev/null && [ $(($(date +%s%N) - debut)) -lt 1000000000 ]; do
        sleep 0.02
    done
    kill -0 "$PID" 2>/dev/null && echec "try $essai: SIGTERM did not end the game within 1 s"
    attendre_fin 1
    [ "$CODE" = 0 ] || echec "try $essai: exit status $CODE"
done
echo "ok"
