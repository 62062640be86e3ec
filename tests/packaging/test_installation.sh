#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Joyfall2 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# `cmake --install` into a DESTDIR: exactly the expected files, valid desktop files and manual
# page, and the installed program runs with a fresh home.
# Usage (inside an X server): test_installation.sh BUILD_DIR
. "$(dirname "$0")/../e2e/commun.sh"
. "$(dirname "$0")/commun_paquet.sh"
construction=$1

DESTDIR=$RACINE/destdir cmake --install "$construction" --prefix /usr >"$RACINE/install.log" ||
    { cat "$RACINE/install.log"; echec "cmake --install failed"; }
verifier_liste "$RACINE/destdir" "$(dirname "$0")/fichiers_installes.txt"
[ -x "$RACINE/destdir/usr/bin/joyfall2" ] || echec "the program is not executable"
verifier_fichiers_bureau "$RACINE/destdir/usr"
verifier_lancement "$RACINE/destdir/usr" "$RACINE/destdir/usr/bin/joyfall2"
echo ok
