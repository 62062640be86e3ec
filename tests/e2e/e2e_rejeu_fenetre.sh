#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Joyfall2 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A game that enters the hall of fame is played back from F5 at 4× to the very board it ended
# on, which "joyfall2 --verify" confirms and a changed copy fails; "joyfall2 --replay FILE" plays
# it in the window over the player's own game, refuses a damaged file or a second copy, and
# leaves the saved game alone.
. "$(dirname "$0")/commun.sh"

# A saved level 3 one piece from its end, 150 points, not started (commun.sh).
sauvegarde_presque_perdue
mkdir -p "$(dirname "$INI")"
printf '[Configuration]\nLanguage=2\n[Sauvegarde v1.7+]\nSauvegarde=%s\n' \
    "$("$OUTIL_SAUVEGARDE" coder "$clair")" >"$INI"

# Below the title bar (the counters, the preview, the board), with the one smiley's cell at
# (1, 18) painted out: its face is the animation's, not the game's.
ECRAN=178x424+0+14
capturer_jeu() { # capturer_jeu FILE
    capturer "$RACINE/brut_jeu.png" "$ECRAN" &&
        convert "$RACINE/brut_jeu.png" -fill black -draw 'rectangle 13,390 31,408' "png:$1"
}
# The title between the menu and panic icons: the skin's, or the playback's banner.
TITRE=96x12+20+1
titre_du_skin() {
    capturer "$RACINE/titre.png" "$TITRE" && region_skin "$SKIN_DEFAUT" "$TITRE" "$RACINE/titre_skin.png" &&
        ! differentes "$RACINE/titre.png" "$RACINE/titre_skin.png"
}
meme_jeu() { capturer_jeu "$RACINE/jeu.png" && ! differentes "$RACINE/jeu.png" "$1"; }

# 1. The game is lost and enters the table (the name box is kept at the quit).
perdre_partie_presque_perdue
fichiers=("$XDG_DATA_HOME"/Joyfall2/replays/Joyfall2/*.jf2r)
REJEU=${fichiers[0]}
[ -f "$REJEU" ] || echec "no replay kept"

# 2. Started again, the lost game shows its last board. F5, Enter, 4: the playback reaches the
# same board, shown as a playback; Escape gives the lost game back as it was.
lancer
attendre_fenetre
focaliser
sleep 1
capturer_jeu "$RACINE/fin_jeu.png" || echec "no screenshot"
titre_du_skin || echec "a banner before any playback"
# The game as saved, the smileys' faces left out (the animation's, not the game's).
jeu_sauve() { sauvegarde_claire | sed -E 's/-([0-9])[0-9]/-\1_/g'; }
sauvegarde_avant=$(jeu_sauve)
xdotool key F5
sleep 0.5
# Paused at once: the replay still shows the level before its first key (the recorded game
# waited more than a second for it), not the board the game ended on.
xdotool key Return space
attendre 5 eval '! titre_du_skin' || echec "no banner during the playback"
meme_jeu "$RACINE/fin_jeu.png" && echec "the playback shows the game in progress"
xdotool key 4 space
attendre 20 meme_jeu "$RACINE/fin_jeu.png" ||
    echec "the playback did not reach the board the game ended on ($(ecart "$RACINE/jeu.png" "$RACINE/fin_jeu.png") pixels differ)"
xdotool key Escape
attendre 5 titre_du_skin || echec "the banner stays after Escape"
xdotool key F5
sleep 0.5
cliquer_quitter
attendre_fin
[ "$CODE" = 0 ] || echec "exit status $CODE after the playback"
# The scrambled text differs at each write; the game it holds must not.
[ "$(jeu_sauve)" = "$sauvegarde_avant" ] || echec "the saved game changed: $sauvegarde_avant became $(jeu_sauve)"
[ "$(grep -c '^[0-9]*=.*|' "$INI")" = 1 ] || echec "the playback entered the table: $(grep -A3 HallOfFame "$INI")"

# 3. The check confirms the replay; a copy with one input moved is refused.
env -u DISPLAY "$JOYFALL2" --verify "$REJEU" >"$RACINE/verif.txt" 2>&1 ||
    echec "--verify refuses the replay: $(cat "$RACINE/verif.txt")"
grep -q '^The replay reaches what the file claims.$' "$RACINE/verif.txt" || echec "no verdict"
cp "$REJEU" "$RACINE/copie.jf2r"
printf '\x7f' | dd of="$RACINE/copie.jf2r" bs=1 seek=300 conv=notrunc status=none
env -u DISPLAY "$JOYFALL2" --verify "$RACINE/copie.jf2r" >/dev/null 2>&1 && echec "a changed copy verified"

# 4. --replay of a damaged file: its reason, status 1, no window, nothing written.
cp "$INI" "$RACINE/avant.ini"
"$JOYFALL2" --replay "$RACINE/copie.jf2r" >"$RACINE/sortie_rejeu.log" 2>&1
code=$?
[ "$code" = 1 ] || echec "--replay of a damaged file ended with $code"
grep -q 'copie.jf2r: .*damaged' "$RACINE/sortie_rejeu.log" || echec "unclear refusal: $(cat "$RACINE/sortie_rejeu.log")"
cmp -s "$INI" "$RACINE/avant.ini" || echec "--replay of a damaged file changed the store"
"$JOYFALL2" --replay "$RACINE/absent.jf2r" >/dev/null 2>&1 && echec "--replay of a missing file played"

# 5. --replay of the replay over a new game of level 1 (the saved game erased first): the
# replayed board, then Escape and the player's own game; the store untouched by the playback.
sed -i '/^Sauvegarde=/d' "$INI"
lancer --replay "$REJEU"
attendre_fenetre
focaliser
xdotool key 8
attendre 20 meme_jeu "$RACINE/fin_jeu.png" || echec "--replay did not show the replayed game to its end"
titre_du_skin && echec "no banner during --replay"
# A second start with a replay: the running copy comes forward, the replay is refused.
"$JOYFALL2" --replay "$REJEU" >"$RACINE/second.log" 2>&1
code=$?
[ "$code" = 1 ] || echec "a second --replay ended with $code: $(cat "$RACINE/second.log")"
grep -q 'not played' "$RACINE/second.log" || echec "the second --replay says nothing: $(cat "$RACINE/second.log")"
kill -0 "$PID" || echec "the running copy ended"
xdotool key Escape
attendre 5 titre_du_skin || echec "the banner stays after Escape"
meme_jeu "$RACINE/fin_jeu.png" && echec "Escape left the replayed board on screen"
cliquer_quitter
attendre_fin
[ "$CODE" = 0 ] || echec "exit status $CODE after --replay"
# The new game of level 1 is the one kept, never the replayed one.
[ -z "$(sauvegarde)" ] || [ "$(champ_niveau "$(sauvegarde_claire)")" = 001 ] ||
    echec "the saved game is not the player's: $(sauvegarde_claire)"
echo "ok"
