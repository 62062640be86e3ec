# SPDX-FileCopyrightText: 2026 The Joyfall2 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Shared helpers of the end-to-end tests: private folders, starting the game, its window, pixels.
# Sourced by each test, which runs inside its own X server (xvfb-run -a).
# Environment: JOYFALL2 (the program), OUTIL_SAUVEGARDE (the scrambler tool), SKIN_DEFAUT (the
# built-in skin bitmap of the sources).
set -u

: "${JOYFALL2:?}" "${OUTIL_SAUVEGARDE:?}" "${SKIN_DEFAUT:?}"
export SDL_AUDIODRIVER=dummy
export QT_QPA_PLATFORM=xcb
unset SESSION_MANAGER # no session manager may end the game behind the test's back
# A first start speaks the desktop's language: the tests have a French desktop unless they say.
export LC_ALL=C.UTF-8 LANGUAGE=fr

# A fresh home, config, data and runtime folder: nothing touches the real user's files.
RACINE=$(mktemp -d "${TMPDIR:-/tmp}/joyfall2-e2e.XXXXXX")
export HOME=$RACINE/home XDG_CONFIG_HOME=$RACINE/config XDG_DATA_HOME=$RACINE/data
export XDG_RUNTIME_DIR=$RACINE/run
# The single-instance lock and its socket: the test's own, never the player's session folder.
export JOYFALL2_INSTANCE_DIR=$RACINE/run/instance
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"
INI=$XDG_CONFIG_HOME/Joyfall2/Joyfall2.ini
DOSSIER_SKIN_DEFAUT=$XDG_DATA_HOME/Joyfall2

PID=
WIN=
CODE=
# The board of the default layout: 8 x 18 cells of 19 pixels from (13, 81).
PLATEAU=152x342+13+81

nettoyer() {
    if [ -n "$PID" ] && kill -0 "$PID" 2>/dev/null; then kill -KILL "$PID"; fi
    rm -rf "$RACINE"
}
trap nettoyer EXIT

echec() {
    echo "FAIL: $*" >&2
    if [ -s "$RACINE/sortie.log" ]; then
        echo "--- program output:" >&2
        cat "$RACINE/sortie.log" >&2
    fi
    exit 1
}

# Repeats a command every 0.1 s until it succeeds, for at most $1 seconds.
attendre() {
    local limite=$(($(date +%s%N) + $1 * 1000000000))
    shift
    until "$@"; do
        [ "$(date +%s%N)" -lt "$limite" ] || return 1
        sleep 0.1
    done
}

# Started as from a terminal: a script's background job would otherwise inherit SIGINT
# ignored, and the game rightly keeps a signal ignored that it was given ignored.
lancer() {
    env --default-signal=INT,QUIT "$JOYFALL2" "$@" >>"$RACINE/sortie.log" 2>&1 &
    PID=$!
}

# The visible top-level window of our process named Joyfall2 (the game or its message box).
attendre_fenetre() {
    WIN=$(timeout 30 xdotool search --sync --onlyvisible --pid "$PID" --name '^Joyfall2$' |
        head -1)
    [ -n "$WIN" ] || echec "no Joyfall2 window within 30 s"
}

# A real window manager for the test: openbox, once it is ready. Openbox claims the screen early
# in its start-up and may drop a window mapped before it is done, so the game starts only once
# openbox runs the start-up command it was given.
OPENBOX=
demarrer_openbox() {
    command -v openbox >/dev/null || echec "openbox is missing (scripts/install-deps installs it)"
    openbox --sm-disable --startup "touch $RACINE/openbox.pret" >"$RACINE/openbox.log" 2>&1 &
    OPENBOX=$!
    trap 'kill "$OPENBOX" 2>/dev/null; nettoyer' EXIT
    attendre 30 test -e "$RACINE/openbox.pret" || echec "openbox did not start"
    xprop -root _NET_SUPPORTING_WM_CHECK | grep -q window || echec "openbox is not the window manager"
}

visible() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }

# The game's window once the window manager has shown it, in WIN: the program may hold other
# windows of the same name that are never shown, so the first one found is not necessarily the
# game's.
fenetre_montree() {
    local w
    for w in $(xdotool search --all --pid "$PID" --name '^Joyfall2$' 2>/dev/null); do
        visible "$w" && WIN=$w && return 0
    done
    return 1
}
attendre_fenetre_wm() {
    attendre 30 fenetre_montree ||
        echec "the window manager did not show the game window: $(cat "$RACINE/openbox.log")"
}

focaliser() {
    timeout 10 xdotool windowfocus --sync "$WIN" || echec "the window does not take the focus"
}

# Waits for the process to end (at most $1 seconds, 30 by default); its exit status in CODE.
attendre_fin() {
    attendre "${1:-30}" eval '! kill -0 "$PID" 2>/dev/null' || echec "the program did not end"
    wait "$PID"
    CODE=$?
    PID=
}

# A left click on the quit icon at (140, 0), 15 x 14 (times the zoom, when one is given).
cliquer_quitter() { # cliquer_quitter [ZOOM]
    local z=${1:-1}
    xdotool mousemove --window "$WIN" $((147 * z)) $((7 * z)) click 1
}

geometrie() { # prints X Y WIDTH HEIGHT of the window
    xwininfo -id "$WIN" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4}
        /Width:/{w=$2} /Height:/{h=$2} END{print x, y, w, h}'
}

# A screenshot of the window, cropped to a region (WxH+X+Y) when one is given.
capturer() { # capturer FILE [REGION]
    import -window "$WIN" "png:$RACINE/brut.png" || return 1
    if [ $# -ge 2 ]; then
        convert "$RACINE/brut.png" -crop "$2" +repage "png:$1"
    else
        mv "$RACINE/brut.png" "$1"
    fi
}

# Number of pure-red pixels in a region (WxH+X+Y) of the last screenshot, $RACINE/ecran.png.
rouges() { convert "$RACINE/ecran.png" -crop "$1" +repage -format %c histogram:info: |
    grep -ci '#FF0000\b' || true; }

# Number of pixels that differ between two images of the same size.
ecart() {
    compare -metric AE "$1" "$2" null: 2>&1 | cut -d' ' -f1
}

differentes() { [ "$(ecart "$1" "$2")" != 0 ]; }

# The region of the skin bitmap itself, as the window would show it with nothing drawn on it.
region_skin() { # region_skin BITMAP REGION FILE
    convert "$1" -crop "$2" +repage "png:$3"
}

# The scrambled saved game of the store, and its plain text.
sauvegarde() {
    sed -n 's/^Sauvegarde=//p' "$INI" 2>/dev/null | tr -d '\r'
}
sauvegarde_claire() {
    "$OUTIL_SAUVEGARDE" decoder "$(sauvegarde)"
}

# Fields of a plain saved game: the board is 200 cells of 3 characters, column by column.
champ_case() { # champ_case TEXT X Y
    echo "${1:$((($2 * 20 + $3) * 3)):3}"
}
champ_niveau() { echo "${1:600:3}"; }
champ_score() { echo "${1:615:6}"; }
champ_niveau_demarre() { [ "${1:642:4}" = True ] && echo True || echo False; }

# Writes a skin into $RACINE/skins: the default bitmap, or the one given, with a description
# file holding the given lines (keys missing from it take their defaults).
ecrire_skin() { # ecrire_skin NAME BITMAP [INI LINES...]
    local nom=$1 bitmap=$2
    shift 2
    mkdir -p "$RACINE/skins"
    cp "$bitmap" "$RACINE/skins/$nom.bmp"
    printf '%s\n' "[Game]" "Left=13" "Top=81" "$@" >"$RACINE/skins/$nom.ini"
    echo "$RACINE/skins/$nom.bmp"
}

# Points the store at a skin before the program starts.
choisir_skin() {
    mkdir -p "$(dirname "$INI")"
    printf '[Skin]\nFileName=%s\n' "$1" >>"$INI"
}

# The default skin with its four 12 x 12 corners pure red (outside the outline), chosen.
choisir_skin_decoupe() {
    convert "$SKIN_DEFAUT" -fill 'rgb(255,0,0)' -stroke none \
        -draw 'rectangle 0,0 11,11' -draw 'rectangle 166,0 177,11' \
        -draw 'rectangle 0,426 11,437' -draw 'rectangle 166,426 177,437' \
        -type TrueColor "BMP3:$RACINE/decoupe.bmp"
    choisir_skin "$(ecrire_skin Decoupe "$RACINE/decoupe.bmp")"
}

# The four cut corners of that skin's window at X Y on the screen.
coins_decoupe() { # coins_decoupe X Y
    echo "12x12+$1+$2" "12x12+$(($1 + 166))+$2" "12x12+$1+$(($2 + 426))" \
        "12x12+$(($1 + 166))+$(($2 + 426))"
}

# On the screenshot $RACINE/ecran.png of that window at X Y: no corner shows the key colour,
# and just inside the outline, on the frame left of the board, the skin is drawn as it is.
verifier_decoupe() { # verifier_decoupe X Y
    local coin
    for coin in $(coins_decoupe "$1" "$2"); do
        [ "$(rouges "$coin")" = 0 ] || echec "the corner $coin shows the key colour"
    done
    convert "$RACINE/ecran.png" -crop "10x40+$(($1 + 1))+$(($2 + 100))" +repage "png:$RACINE/dedans.png"
    region_skin "$RACINE/decoupe.bmp" 10x40+1+100 "$RACINE/dedans_skin.png"
    differentes "$RACINE/dedans.png" "$RACINE/dedans_skin.png" &&
        echec "the frame beside the board is not the skin"
}

# The plain text of a level-1 saved game whose board holds a letter where the digits of cell
# (3, 7) should be, in `clair`: the game must take it as damaged.
sauvegarde_abimee() {
    local plateau= x y
    for x in 0 1 2 3 4 5 6 7 8 9; do
        for y in $(seq 0 19); do
            if [ "$x" = 0 ] || [ "$x" = 9 ] || [ "$y" = 0 ] || [ "$y" = 19 ]; then
                plateau+=099
            else
                plateau+=098
            fi
        done
    done
    plateau=${plateau:0:200}0x8${plateau:203}
    clair="${plateau}001005000000012000345004000002011033021023True000000FINI!!!"
}

# The plain text of a saved level 3 one piece from its end, in `clair`: columns 4 and 5 filled
# from row 2 with lone halves that line up nowhere, one smiley left at (1, 18), 150 points, not
# started. Its next piece lands in row 1 and the game is lost, by the rules' own ticks.
sauvegarde_presque_perdue() {
    local plateau= x y
    for x in 0 1 2 3 4 5 6 7 8 9; do
        for y in $(seq 0 19); do
            if [ "$x" = 0 ] || [ "$x" = 9 ] || [ "$y" = 0 ] || [ "$y" = 19 ]; then
                plateau+=099
            elif { [ "$x" = 4 ] || [ "$x" = 5 ]; } && [ "$y" -ge 2 ]; then
                plateau+=0$((((y + x) % 3 + 1) * 10))
            elif [ "$x" = 1 ] && [ "$y" = 18 ]; then
                plateau+=-15
            else
                plateau+=098
            fi
        done
    done
    clair="${plateau}003001000000010000150004000002011023031033False000000FINI!!!"
}

# Plays the saved game of sauvegarde_presque_perdue to its loss in the running window: a key
# starts the level, its piece lands at once and the game is lost (about 1.3 s); the quit icon
# then ends the program, which keeps the lost game in the hall of fame (150 points, level 3).
perdre_partie_presque_perdue() {
    lancer
    attendre_fenetre
    focaliser
    xdotool key space
    sleep 3
    cliquer_quitter
    attendre_fin
    [ "$CODE" = 0 ] || echec "exit status $CODE after the quit icon"
    grep -q '^1=150|3|' "$INI" ||
        echec "the lost game is not in the hall of fame: $(grep -A2 HallOfFame "$INI")"
}
