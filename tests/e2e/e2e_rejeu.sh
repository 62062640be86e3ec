#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Joyfall2 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A game lost in the real program enters the hall of fame with its replay in the data folder;
# "joyfall2 --verify" confirms it with no display at all and writes nothing; a changed copy is
# refused.
. "$(dirname "$0")/commun.sh"

# A saved level 3 one piece from its end, 150 points (commun.sh).
sauvegarde_presque_perdue
mkdir -p "$(dirname "$INI")"
printf '[Sauvegarde v1.7+]\nSauvegarde=%s\n' "$("$OUTIL_SAUVEGARDE" coder "$clair")" >"$INI"

perdre_partie_presque_perdue
REJEUX=$XDG_DATA_HOME/Joyfall2/replays/Joyfall2
fichiers=("$REJEUX"/*.jf2r)
[ "${#fichiers[@]}" = 1 ] && [ -f "${fichiers[0]}" ] || echec "no single replay in $REJEUX: ${fichiers[*]}"
REJEU=${fichiers[0]}
[[ ${REJEU##*/} =~ ^[0-9]{8}T[0-9]{6}Z-150-3\.jf2r$ ]] || echec "replay named ${REJEU##*/}"

# The check: no display of any kind, nothing written, the score and the verdict printed.
arbre() { find "$RACINE" -path "$RACINE/sortie.log" -prune -o -path "$RACINE/erreur.log" -prune -o -print | sort; }
avant=$(arbre)
verifier() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XAUTHORITY "$JOYFALL2" --verify "$@"; }
sortie=$(verifier "$REJEU" 2>"$RACINE/erreur.log")
code=$?
[ "$code" = 0 ] || echec "--verify ended with status $code: $sortie $(cat "$RACINE/erreur.log")"
grep -Eq '^  score +150 +150$' <<<"$sortie" || echec "--verify does not print the score: $sortie"
grep -Eq '^  level +3 +3$' <<<"$sortie" || echec "--verify does not print the level: $sortie"
grep -Eq '^  time +0:1[01] +0:1[01]$' <<<"$sortie" || echec "--verify does not print the time: $sortie"
grep -q 'the saved game of level 3 with 150 points' <<<"$sortie" || echec "--verify hides the start: $sortie"
grep -q '^The replay reaches what the file claims.$' <<<"$sortie" || echec "no verdict: $sortie"
[ "$(arbre)" = "$avant" ] || echec "--verify wrote files: $(diff <(echo "$avant") <(arbre))"

# One byte of the copy changed: refused, status 1.
cp "$REJEU" "$RACINE/copie.jf2r"
printf '\x7f' | dd of="$RACINE/copie.jf2r" bs=1 seek=300 conv=notrunc status=none
verifier "$RACINE/copie.jf2r" >/dev/null 2>"$RACINE/erreur.log"
code=$?
[ "$code" = 1 ] || echec "a changed replay gave status $code"
grep -q 'damaged' "$RACINE/erreur.log" || echec "unclear refusal: $(cat "$RACINE/erreur.log")"
verifier "$RACINE/absent.jf2r" >/dev/null 2>&1 && echec "a missing file verified"
echo "ok"
