#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Joyfall2 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Under a real window manager (openbox): the new-game dialog is a plain modal dialog of the game
# window, and minimising it leaves neither it nor the game off the screen.
. "$(dirname "$0")/commun.sh"

demarrer_openbox
lancer
attendre_fenetre_wm
focaliser
xdotool key F2 # a game is in progress: the confirmation
DIALOGUE=$(timeout 20 xdotool search --sync --all --onlyvisible --pid "$PID" --name '^Nouvelle partie' |
    head -1)
[ -n "$DIALOGUE" ] || echec "no new-game dialog"

proprietes=$(xprop -id "$DIALOGUE" _NET_WM_WINDOW_TYPE WM_TRANSIENT_FOR _NET_WM_STATE _MOTIF_WM_HINTS)
echo "$proprietes"
grep -q '_NET_WM_WINDOW_TYPE(ATOM) = _NET_WM_WINDOW_TYPE_DIALOG' <<<"$proprietes" ||
    echec "the dialog is not a dialog for the window manager"
grep -q "WM_TRANSIENT_FOR(WINDOW): window id # $(printf '0x%x' "$WIN")" <<<"$proprietes" ||
    echec "the dialog does not belong to the game window"
grep -q '_NET_WM_STATE_MODAL' <<<"$proprietes" || echec "the dialog is not modal"
# Motif hints: flags, functions, decorations. No minimise (8) and no maximise (16) function.
read -r drapeaux fonctions <<<"$(sed -n 's/^_MOTIF_WM_HINTS(_MOTIF_WM_HINTS) = \(0x[0-9a-f]*\), \(0x[0-9a-f]*\).*/\1 \2/p' <<<"$proprietes")"
[ -n "$drapeaux" ] && [ $((drapeaux & 1)) = 1 ] && [ $((fonctions & 0x19)) = 0 ] ||
    echec "the dialog offers to be minimised or maximised (Motif hints $drapeaux $fonctions)"

# Minimised anyway (openbox ignores the Motif functions): both come back.
xdotool windowminimize "$DIALOGUE"
sleep 0.5
attendre 5 visible "$WIN" || echec "the game window stayed minimised"
attendre 5 visible "$DIALOGUE" || echec "the dialog stayed minimised"
kill -0 "$PID" 2>/dev/null || echec "the game ended"

# The dialog still answers: Cancel leaves the game as it was.
timeout 10 xdotool windowactivate --sync "$DIALOGUE" 2>/dev/null || xdotool windowfocus "$DIALOGUE"
xdotool key Escape
attendre 5 eval '! visible "$DIALOGUE"' || echec "the dialog did not close on Escape"
visible "$WIN" || echec "the game window went away"

cliquer_quitter
attendre_fin
[ "$CODE" = 0 ] || echec "exit status $CODE"
echo "ok"
