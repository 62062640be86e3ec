#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Joyfall2 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The installed game in a Wayland session: under weston (headless, drawing with pixman), with no
# X display and no platform chosen, Qt's Wayland plugin shows the window natively, borderless,
# with the desktop entry's id; outside a cut skin's outline the window is transparent and takes
# no input.
# Usage: test_wayland.sh BUILD_DIR
. "$(dirname "$0")/../e2e/commun.sh"
. "$(dirname "$0")/commun_paquet.sh"
construction=$1

# As a Wayland desktop starts its programs: no X server, Qt left to choose.
unset DISPLAY XAUTHORITY QT_QPA_PLATFORM
WESTON=
arreter_weston() {
    if [ -n "$WESTON" ]; then kill -TERM "$WESTON" 2>/dev/null && wait "$WESTON"; fi
    nettoyer
}
trap arreter_weston EXIT

DESTDIR=$RACINE/destdir cmake --install "$construction" --prefix /usr >"$RACINE/install.log" ||
    { cat "$RACINE/install.log"; echec "cmake --install failed"; }
JOYFALL2=$RACINE/destdir/usr/bin/joyfall2

# A plain green desktop, without panel or animations, so the window's pixels stand out.
cat >"$RACINE/weston.ini" <<'FIN'
[core]
idle-time=0
[shell]
background-color=0xff00ff00
panel-position=none
locking=false
animation=none
startup-animation=none
FIN
export WAYLAND_DISPLAY=joyfall2-test
# --debug lets weston-screenshooter read the screen back.
weston --backend=headless-backend.so --use-pixman --debug --config="$RACINE/weston.ini" \
    --socket="$WAYLAND_DISPLAY" --width=640 --height=600 >"$RACINE/weston.log" 2>&1 &
WESTON=$!
attendre 20 test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ||
    { cat "$RACINE/weston.log"; echec "weston did not start"; }

# A skin whose corners are pure red: outside the outline.
choisir_skin_decoupe

# The client's side of the protocol, as libwayland logs it.
journal=$RACINE/wayland.log
(cd / && exec env --default-signal=INT,QUIT WAYLAND_DEBUG=client "$JOYFALL2" >"$journal" 2>&1) &
PID=$!

# The window: a toplevel with the desktop entry's id, then, once the compositor's first
# configure is acknowledged, a buffer attached and committed.
montree() {
    grep -q "xdg_toplevel@[0-9]*\.set_app_id(\"$ID\")" "$journal" &&
        sed -n '/xdg_surface@[0-9]*\.ack_configure/,$p' "$journal" |
        grep -A2 'wl_surface@[0-9]*\.attach(wl_buffer@' | grep -q 'wl_surface@[0-9]*\.commit()'
}
attendre 30 montree || { tail -50 "$journal"; echec "no window shown on Wayland"; }
grep -q 'qt\.qpa\.xcb' "$journal" && echec "the game tried X11"
[ -f "$RACINE/destdir/usr/share/applications/$ID.desktop" ] ||
    echec "the app id $ID names no installed desktop entry"

# The outline is the window's input region: a click on a cut corner reaches what lies below.
# The rectangles of the region last set, as the client built it.
rectangles=$(awk '
    match($0, /create_region\(new id wl_region@[0-9]+\)/) {
        id = substr($0, RSTART + 21, RLENGTH - 22); faits[id] = "" }
    match($0, /wl_region@[0-9]+\.add\([0-9, ]*\)/) {
        morceau = substr($0, RSTART, RLENGTH); id = morceau; sub(/\.add.*/, "", id)
        sub(/.*\.add/, "", morceau); faits[id] = faits[id] morceau }
    match($0, /set_input_region\(wl_region@[0-9]+\)/) {
        id = substr($0, RSTART + 17, RLENGTH - 18); dernier = faits[id] }
    END { print dernier }' "$journal")
[ "$rectangles" = "(12, 0, 154, 12)(0, 12, 178, 414)(12, 426, 154, 12)" ] ||
    echec "the input region is $rectangles, not the outline"

# The screen as weston composes it: the window alone on the green desktop, no frame around it
# (the non-green area is exactly the skin's size), the cut corners show the desktop, the frame
# beside the board shows the skin as it is.
capture() {
    rm -f "$RACINE"/ecran/*.png
    mkdir -p "$RACINE/ecran"
    (cd "$RACINE/ecran" && weston-screenshooter >/dev/null 2>&1) || return 1
    mv "$RACINE"/ecran/wayland-screenshot-*.png "$RACINE/ecran.png" 2>/dev/null || return 1
    read -r l h x y < <(convert "$RACINE/ecran.png" -format '%@' info: |
        sed -E 's/^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$/\1 \2 \3 \4/')
    [ "${l}x$h" = 178x438 ]
}
attendre 20 capture || echec "the window on screen is ${l:-?}x${h:-?}, not 178x438"
for coin in $(coins_decoupe "$x" "$y"); do
    [ "$(convert "$RACINE/ecran.png" -crop "$coin" +repage -format %c histogram:info: |
        grep -vci '#00FF00\b')" = 0 ] || echec "the corner $coin does not show the desktop"
done
verifier_decoupe "$x" "$y"

kill -TERM "$PID"
attendre_fin
[ "$CODE" = 0 ] || { tail -20 "$journal"; echec "exit status $CODE"; }
echo ok
