#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Joyfall2 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A game played, closed with the quit icon and started again: the same board comes back.
# The skin freezes the smileys' faces (Interval=0), so two screenshots of one board are equal.
. "$(dirname "$0")/commun.sh"

# SKIN_PARTIE plays the same game on another skin of the default layout (the accessible one).
choisir_skin "$(ecrire_skin Fige "${SKIN_PARTIE:-$SKIN_DEFAUT}" "[Animation]" "Interval=0")"
HAUT=152x57+13+81  # rows 1 to 3, where a new piece enters
BAS=152x171+13+252 # rows 10 to 18: the level's smileys and where a dropped piece lands

lancer
attendre_fenetre
focaliser
capturer "$RACINE/haut0.png" "$HAUT"
capturer "$RACINE/bas0.png" "$BAS"

# A key starts the level; a piece enters the well and falls row by row.
xdotool key space
attendre 10 eval 'capturer "$RACINE/haut1.png" "$HAUT" && differentes "$RACINE/haut0.png" "$RACINE/haut1.png"' ||
    echec "no piece enters the well after a key"
attendre 5 eval 'capturer "$RACINE/haut2.png" "$HAUT" && differentes "$RACINE/haut1.png" "$RACINE/haut2.png"' ||
    echec "the piece does not fall"

# Down drops it at 60 ms a row: it reaches the bottom rows long before the normal fall could
# (at least 5.8 s at 650 ms a row).
xdotool key Down
attendre 4 eval 'capturer "$RACINE/bas1.png" "$BAS" && differentes "$RACINE/bas0.png" "$RACINE/bas1.png"' ||
    echec "Down does not drop the piece"
# Landed (and any clearing over) once the bottom rows stand still; the next piece is still high.
stable() {
    capturer "$RACINE/bas1.png" "$BAS" && sleep 0.2 && capturer "$RACINE/bas1b.png" "$BAS" &&
        ! differentes "$RACINE/bas1.png" "$RACINE/bas1b.png"
}
attendre 5 stable || echec "the bottom rows never settle"

cliquer_quitter
attendre_fin
[ "$CODE" = 0 ] || echec "exit status $CODE after the quit icon"
s1=$(sauvegarde)
clair=$(sauvegarde_claire)
[ "$(champ_niveau "$clair")" = 001 ] || echec "no level-1 game saved: '$clair'"
[ "$(champ_niveau_demarre "$clair")" = True ] || echec "the saved level is not started"
# The dropped piece lies in rows 10..18, unless it cleared a line and scored.
pose=0
for x in 1 2 3 4 5 6 7 8; do
    for yy in 10 11 12 13 14 15 16 17 18; do
        c=$(champ_case "$clair" "$x" "$yy")
        case "$c" in -*) continue ;; esac # a smiley
        v=$((10#$c))
        if [ "$v" -ge 10 ] && [ "$v" -le 34 ] && [ $((v % 10)) -le 4 ]; then pose=1; fi
    done
done
[ "$pose" = 1 ] || [ "$((10#$(champ_score "$clair")))" -gt 0 ] ||
    echec "the saved board holds no landed piece"

# Restarted and closed at once: the game comes back paused under the menu and is saved again
# exactly as it was.
lancer
attendre_fenetre
cliquer_quitter
attendre_fin
[ "$CODE" = 0 ] || echec "exit status $CODE on the second run"
[ "$(sauvegarde)" = "$s1" ] || echec "the restored game was saved differently"

# Restarted and resumed: the board shows what it showed before closing.
lancer
attendre_fenetre
focaliser
capturer "$RACINE/bas2.png" "$BAS"
differentes "$RACINE/bas2.png" "$RACINE/bas1.png" || echec "the menu does not cover the board"
xdotool key F1
attendre 5 eval 'capturer "$RACINE/bas2.png" "$BAS" && ! differentes "$RACINE/bas1.png" "$RACINE/bas2.png"' ||
    echec "the restored board differs in $(ecart "$RACINE/bas1.png" "$RACINE/bas2.png") pixels"
differentes "$RACINE/bas2.png" "$RACINE/bas0.png" || echec "the restored board shows no piece"
kill -TERM "$PID"
attendre_fin
[ "$CODE" = 0 ] || echec "exit status $CODE on SIGTERM"
echo "ok"
