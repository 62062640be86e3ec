#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Joyfall2 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The first start speaks the desktop's language; a stored language wins over it afterwards.
. "$(dirname "$0")/commun.sh"

unset LC_ALL LANGUAGE LC_MESSAGES
export LANG=de_DE.UTF-8
lancer
attendre_fenetre
cliquer_quitter
attendre_fin
[ "$CODE" = 0 ] || echec "exit status $CODE"
grep -qx 'Language=3' "$INI" || echec "a German desktop's first start did not speak German: $(grep Language "$INI")"

# An Italian desktop now: the stored language stays.
export LANG=it_IT.UTF-8
lancer
attendre_fenetre
cliquer_quitter
attendre_fin
grep -qx 'Language=3' "$INI" || echec "the stored language was not kept: $(grep Language "$INI")"

# A desktop in none of the seven languages: English.
rm -f "$INI"
export LANG=ja_JP.UTF-8
lancer
attendre_fenetre
cliquer_quitter
attendre_fin
grep -qx 'Language=2' "$INI" || echec "a Japanese desktop's first start is not English: $(grep Language "$INI")"
echo "ok"
