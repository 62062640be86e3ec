#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Joyfall2 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A launcher's start-up id reaches the window: on the window before it maps (_NET_STARTUP_ID),
# and "remove" said once it shows, which ends the launcher's busy cursor. A second start hands
# its own id over to the running game, which does the same for its window.
. "$(dirname "$0")/commun.sh"

: "${GUETTEUR:?}"
"$GUETTEUR" >"$RACINE/messages" 2>&1 &
GUET=$!
trap 'kill "$GUET" 2>/dev/null; nettoyer' EXIT
attendre 5 grep -qx ready "$RACINE/messages" || echec "the listener does not listen"

id_fenetre() { xprop -id "$WIN" _NET_STARTUP_ID | sed -n 's/^_NET_STARTUP_ID(UTF8_STRING) = "\(.*\)"$/\1/p'; }
dit() { grep -qxF "$1" "$RACINE/messages"; }

DESKTOP_STARTUP_ID=lanceur-1-hote-joyfall2_TIME1000 lancer
attendre_fenetre
[ "$(id_fenetre)" = lanceur-1-hote-joyfall2_TIME1000 ] ||
    echec "the window does not carry the launcher's id: '$(id_fenetre)'"
attendre 5 dit "remove: ID=lanceur-1-hote-joyfall2_TIME1000" ||
    echec "the launcher is not told the start is over: $(cat "$RACINE/messages")"

# A second start from a launcher: the running window takes the second id, and the second launch
# is ended too. Its busy cursor would otherwise spin until the launcher's own time-out.
DESKTOP_STARTUP_ID=lanceur-2-hote-joyfall2_TIME2000 timeout 10 "$JOYFALL2" ||
    echec "the second start ended with status $?"
attendre 5 eval '[ "$(id_fenetre)" = lanceur-2-hote-joyfall2_TIME2000 ]' ||
    echec "the running window does not take the second start's id: '$(id_fenetre)'"
attendre 5 dit "remove: ID=lanceur-2-hote-joyfall2_TIME2000" ||
    echec "the second launch is not ended: $(cat "$RACINE/messages")"
# A value with quotes goes quoted, as the protocol asks.
DESKTOP_STARTUP_ID='lanceur-3-"hote"-joyfall2_TIME3000' timeout 10 "$JOYFALL2" ||
    echec "the third start ended with status $?"
attendre 5 dit 'remove: ID="lanceur-3-\"hote\"-joyfall2_TIME3000"' ||
    echec "an id with quotes is not quoted: $(cat "$RACINE/messages")"

# No id, nothing said.
avant=$(wc -l <"$RACINE/messages")
timeout 10 "$JOYFALL2" || echec "a second start without an id ended with status $?"
sleep 0.5
[ "$(wc -l <"$RACINE/messages")" = "$avant" ] || echec "a start without an id said something"

kill -TERM "$PID"
attendre_fin
[ "$CODE" = 0 ] || echec "exit status $CODE"
echo "ok"
