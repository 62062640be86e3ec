#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Joyfall2 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A second start while the game hides behind its notification icon: the second copy ends at once
# with status 0, says on one line that its profile is ignored, and the game is shown again; the
# same while a flood of silent peers holds the activation sockets; a renamed copy of the program
# on the same store is a second start too, on a store of its own it plays; a second start of the
# profile that runs says so.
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

cacher() {
    focaliser
    xdotool key Escape
    attendre 5 cache || echec "Escape does not hide the game $1"
}

# Peers that connect to every activation socket of the game and never speak, eight new ones each
# 0.2 s per socket: every place a connection may wait in stays taken.
cacher "before the flood"
perl -MIO::Socket::UNIX -e '$| = 1; my @muets; print "ready\n";
    for (;;) {
        for my $f (glob "$ENV{JOYFALL2_INSTANCE_DIR}/*.sock") {
            push @muets, IO::Socket::UNIX->new(Peer => $f) for 1 .. 8;
        }
        splice(@muets, 0, @muets - 64) if @muets > 64;
        select(undef, undef, undef, 0.2);
    }' >"$RACINE/muets" 2>&1 &
MUETS=$!
trap 'kill "$PLATEAU_ICONES" "$MUETS" 2>/dev/null; nettoyer' EXIT
attendre 5 grep -qx ready "$RACINE/muets" || echec "the silent peers did not start"
sleep 1
relancer
kill "$MUETS"
[ "$CODE2" = 0 ] || echec "the second start during the flood ended with status $CODE2: $SORTIE2"
attendre 5 montre || echec "a flood of silent peers keeps the second start from being served"

# A renamed copy of the program (an old build kept aside) on the same store: one game per store,
# so it brings the running one forward and ends; with a profile of its own it plays.
cp "$JOYFALL2" "$RACINE/joyfall2-ancien"
cacher "before the renamed copy"
SORTIE2=$(timeout 10 "$RACINE/joyfall2-ancien" 2>&1 >/dev/null)
[ "$?" = 0 ] || echec "the renamed copy on the same store did not end at once: $SORTIE2"
attendre 5 montre || echec "the renamed copy does not bring the running game forward"
env --default-signal=INT,QUIT "$RACINE/joyfall2-ancien" propre >>"$RACINE/sortie.log" 2>&1 &
AUTRE=$!
AUTRE_WIN=$(timeout 30 xdotool search --sync --all --onlyvisible --pid "$AUTRE" --name '^Joyfall2$' |
    head -1)
[ -n "$AUTRE_WIN" ] || echec "a renamed copy with a profile of its own does not play"
kill -TERM "$AUTRE"
wait "$AUTRE" || echec "the renamed copy ended with status $?"

# The game still plays and ends normally.
focaliser
cliquer_quitter
attendre_fin
[ "$CODE" = 0 ] || echec "exit status $CODE after the quit icon"
[ -z "$(ls -A "$JOYFALL2_INSTANCE_DIR" | grep '\.\(sock\|lock\)$')" ] ||
    echec "a socket or a lock outlived the game: $(ls -A "$JOYFALL2_INSTANCE_DIR")"

# A second start of the profile that runs says so: the game is there, brought forward.
lancer joueur
attendre_fenetre
ARGS2=(joueur)
relancer
[ "$CODE2" = 0 ] || echec "the second start of the running profile ended with status $CODE2"
[ "$SORTIE2" = 'joyfall2: the game is already running with the profile "joueur"; it was brought forward' ] ||
    echec "the second start of the running profile says: '$SORTIE2'"
kill -TERM "$PID"
attendre_fin
[ "$CODE" = 0 ] || echec "exit status $CODE after SIGTERM"
echo "ok"
