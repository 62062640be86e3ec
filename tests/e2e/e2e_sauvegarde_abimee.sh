#!/usr/bin/env bash
# A damaged saved game: a message box, the saved game erased, nothing else written, no game.
. "$(dirname "$0")/commun.sh"

# A level-1 game whose board holds a letter where a cell's digits should be.
plateau=
for x in 0 1 2 3 4 5 6 7 8 9; do
    for y in $(seq 0 19); do
        if [ "$x" = 0 ] || [ "$x" = 9 ] || [ "$y" = 0 ] || [ "$y" = 19 ]; then
            plateau+=099
        else
            plateau+=098
        fi
    done
done
plateau=${plateau:0:200}0x8${plateau:203} # cell (3, 7)
clair="${plateau}001005000000012000345004000002011033021023True000000FINI!!!"
[ "${#clair}" = 659 ] || echec "test text of ${#clair} characters"
code=$("$OUTIL_SAUVEGARDE" coder "$clair")
[ "$("$OUTIL_SAUVEGARDE" decoder "$code" | cut -c1-600)" = "$plateau" ] || echec "scrambler"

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
