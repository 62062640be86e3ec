#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Joyfall2 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Without a display the program says so in one line and ends with status 1, without Qt's abort
# and core dump, and makes no file at all (no store, no lock); --help and --version (-h, -v) need
# no display and write nothing; a platform chosen on purpose (offscreen) still runs.
. "$(dirname "$0")/commun.sh"

unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM XAUTHORITY

arbre() { find "$RACINE" -path "$RACINE/sortie.log" -prune -o -print | sort; }
avant=$(arbre)
aide=$("$JOYFALL2" --help) || echec "--help ended with status $?"
grep -q '^Usage: joyfall2 \[PROFILE\]' <<<"$aide" || echec "--help prints no usage: '$aide'"
grep -q "$XDG_CONFIG_HOME/Joyfall2/Joyfall2.ini" <<<"$aide" || echec "--help does not say where settings live"
version=$("$JOYFALL2" --version) || echec "--version ended with status $?"
[[ $(head -1 <<<"$version") =~ ^joyfall2\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || echec "--version prints '$version'"
grep -qx 'Licence: GPL-3.0-or-later, .*' <<<"$version" || echec "--version states no licence: '$version'"
# What players type: the same answers, never a profile named "-h".
[ "$("$JOYFALL2" -h)" = "$aide" ] || echec "-h is not --help"
[ "$("$JOYFALL2" -v)" = "$version" ] || echec "-v is not --version"
[ "$(arbre)" = "$avant" ] || echec "--help or --version wrote files: $(diff <(echo "$avant") <(arbre))"

# A display number nobody serves.
libre=97
while [ -e "/tmp/.X11-unix/X$libre" ]; do libre=$((libre + 1)); done

sans_affichage() { # sans_affichage DESCRIPTION [VAR=VALUE...]
    local nom=$1
    shift
    local err
    err=$(ulimit -c 0; timeout 20 env "$@" "$JOYFALL2" 2>&1 >/dev/null)
    local code=$?
    [ "$code" = 1 ] || echec "$nom: status $code (134 is an abort), stderr: $err"
    [ "$(printf '%s\n' "$err" | wc -l)" = 1 ] || echec "$nom: more than one line: $err"
    grep -q '^joyfall2: cannot open a display' <<<"$err" || echec "$nom: unclear message: $err"
    [ ! -e "$INI" ] || echec "$nom: the settings store was written"
    [ "$(arbre)" = "$avant" ] || echec "$nom: files were made: $(diff <(echo "$avant") <(arbre))"
}
sans_affichage "no DISPLAY"
sans_affichage "X server absent" DISPLAY=:$libre
sans_affichage "Wayland without a compositor" QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=joyfall2-absent
sans_affichage "Wayland then X11, neither there" "QT_QPA_PLATFORM=wayland;xcb" \
    WAYLAND_DISPLAY=joyfall2-absent DISPLAY=:$libre

# Offscreen on purpose: the game runs, without any display, and ends normally.
QT_QPA_PLATFORM=offscreen lancer
attendre 30 test -s "$DOSSIER_SKIN_DEFAUT/Joyfall2_DefaultSkin.bmp" || echec "offscreen: the game does not start"
sleep 0.5
kill -TERM "$PID"
attendre_fin
[ "$CODE" = 0 ] || echec "offscreen: exit status $CODE"
[ -n "$(sauvegarde)" ] || echec "offscreen: the game was not saved"
echo "ok"
