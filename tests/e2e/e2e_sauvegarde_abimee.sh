#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Joyfall2 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A damaged saved game: a message box, the saved game erased, nothing else written, no game.
. "$(dirname "$0")/commun.sh"

sauvegarde_abimee

[ "${#clair}" = 659 ] || echec "test text of ${#clair} characters"
code=$("$OUTIL_SAUVEGARDE" coder "$clair")
[ "$("$OUTIL_SAUVEGARDE" decoder "$code" | cut -c1-600)" = "${clair:0:600}" ] || echec "scrambler"

skin=$(ecrire_skin Defaut "$SKIN_DEFAUT")
mkdir -p "$(dirname "$INI")"
cat >"$INI" <<FIN
[Configuration]
Language=2
Sound=0

[Skin]
FileName=$skin

[Record]
Name=Zoé
Score v1.7+=1234

[Sauvegarde v1.7+]
Sauvegarde=$code
FIN
cp "$INI" "$RACINE/avant.ini"

lancer
attendre_fenetre
read -r _ _ l h < <(geometrie)
[ "${l}x$h" != 178x438 ] || echec "the game window opened instead of the message"
n=$(xdotool search --onlyvisible --pid "$PID" --name '.' | wc -l)
[ "$n" = 1 ] || echec "$n windows shown with the message"
focaliser
xdotool key Return
attendre_fin
[ "$CODE" = 0 ] || echec "exit status $CODE"

grep -q 'Sauvegarde' "$INI" && echec "the saved game was not erased"
# Every other line stays as it was (blank lines aside).
grep -v '^\[Sauvegarde v1.7+\]$' "$RACINE/avant.ini" | grep -v '^Sauvegarde=' | grep -v '^$' \
    >"$RACINE/attendu.txt"
grep -v '^$' "$INI" >"$RACINE/obtenu.txt"
diff "$RACINE/attendu.txt" "$RACINE/obtenu.txt" >&2 || echec "the store was written beyond the erase"
echo "ok"
