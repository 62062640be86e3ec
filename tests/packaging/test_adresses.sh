#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Joyfall2 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The project's addresses come from the CMake cache alone: configured with other addresses, every
# file that carries them says the new ones and none says the default placeholder; an address that
# would break the XML, roff or control files is refused at configure.
# Usage: test_adresses.sh SOURCES SCRATCH_FOLDER
set -u
sources=$1 dossier=$2
echec() { echo "FAIL: $*" >&2; exit 1; }

configurer() { # configurer -DVAR=VALUE...: configure the game alone into $dossier
    rm -rf "$dossier"
    cmake -S "$sources" -B "$dossier" -G Ninja -DBUILD_TESTING=OFF "$@" >"$dossier.log" 2>&1
}

configurer -DJOYFALL_HOMEPAGE=https://jeu.example.net/joyfall2 \
    -DJOYFALL_BUGTRACKER=https://suivi.example.net/joyfall2/issues \
    -DJOYFALL_CONTACT=gens@jeu.example.net || { cat "$dossier.log"; echec "configure failed"; }
p=$dossier/packaging
fichiers=("$p/io.github.joyfall.Joyfall2.metainfo.xml" "$p/joyfall2.6" "$p/changelog.Debian"
    "$p/copyright" "$dossier/CPackConfig.cmake")
grep -n 'example\.org\|@JOYFALL_[A-Z_]*@' "${fichiers[@]}" && echec "the default addresses are left"
verifier() { # verifier FILE TEXT: the file holds the text on a line of its own (spaces aside)
    sed 's/^ *//' "$1" | grep -qxF -- "$2" || echec "$(basename "$1") lacks: $2"
}
verifier "$p/io.github.joyfall.Joyfall2.metainfo.xml" '<url type="homepage">https://jeu.example.net/joyfall2</url>'
verifier "$p/io.github.joyfall.Joyfall2.metainfo.xml" '<url type="bugtracker">https://suivi.example.net/joyfall2/issues</url>'
verifier "$p/io.github.joyfall.Joyfall2.metainfo.xml" '<update_contact>gens@jeu.example.net</update_contact>'
grep -qF '>https://jeu.example.net/joyfall2/packaging/screenshots/partie.png</image>' \
    "$p/io.github.joyfall.Joyfall2.metainfo.xml" || echec "the screenshots are not under the home page"
verifier "$p/joyfall2.6" '.UR https://jeu.example.net/joyfall2'
verifier "$p/joyfall2.6" '.UR https://suivi.example.net/joyfall2/issues'
verifier "$p/changelog.Debian" '-- The Joyfall2 developers <gens@jeu.example.net>  Tue, 15 Dec 2026 12:00:00 +0000'
verifier "$p/copyright" 'Upstream-Contact: The Joyfall2 developers <gens@jeu.example.net>'
verifier "$p/copyright" 'Source: https://jeu.example.net/joyfall2'
verifier "$dossier/CPackConfig.cmake" 'set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://jeu.example.net/joyfall2")'
verifier "$dossier/CPackConfig.cmake" 'set(CPACK_PACKAGE_CONTACT "The Joyfall2 developers <gens@jeu.example.net>")'

# The screenshots may live apart from the home page (a repository's raw files).
configurer -DJOYFALL_SCREENSHOTS=https://fichiers.example.net/captures ||
    { cat "$dossier.log"; echec "configure failed"; }
grep -qF '>https://fichiers.example.net/captures/skin.png</image>' \
    "$p/io.github.joyfall.Joyfall2.metainfo.xml" || echec "the screenshots' folder is not used"

# Each configure takes a while: one address that would break the XML, one the roff.
for mauvais in "-DJOYFALL_HOMEPAGE=https://jeu.example.net/<b>&" "-DJOYFALL_CONTACT=gens@jeu.example.net
.SH"; do
    configurer "$mauvais" && echec "configure took $mauvais"
    grep -q 'is not a plain' "$dossier.log" || { cat "$dossier.log"; echec "$mauvais: no reason given"; }
done
rm -rf "$dossier" "$dossier.log"
echo ok
