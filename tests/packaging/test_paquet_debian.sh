#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Joyfall2 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package made by CPack from the build: its files, its control fields, lintian, and
# the program run from the package's contents (extracted, never installed on the machine).
# Usage (inside an X server): test_paquet_debian.sh BUILD_DIR
. "$(dirname "$0")/../e2e/commun.sh"
. "$(dirname "$0")/commun_paquet.sh"
construction=$1
ici=$(dirname "$0")

(cd "$construction" && cpack -G DEB -B "$RACINE/paquet") >"$RACINE/cpack.log" 2>&1 ||
    { cat "$RACINE/cpack.log"; echec "cpack failed"; }
deb=$(ls "$RACINE"/paquet/joyfall2_*_*.deb 2>/dev/null)
[ "$(wc -w <<<"$deb")" = 1 ] || echec "not one package: $deb"
[ "$(basename "$deb")" = "joyfall2_2.0.0-1_$(dpkg --print-architecture).deb" ] ||
    echec "package named $(basename "$deb")"

# Files: the installed ones, the program in usr/games as Debian keeps games, plus the package's
# own copyright and changelog; owned by root.
dpkg-deb -c "$deb" >"$RACINE/contenu.txt" || echec "dpkg-deb -c"
awk '$1 !~ /^d/ {print $6}' "$RACINE/contenu.txt" | sed 's|^\./||' | LC_ALL=C sort >"$RACINE/obtenu.txt"
printf '%s\n' usr/share/doc/joyfall2/copyright usr/share/doc/joyfall2/changelog.Debian.gz |
    cat - "$ici/fichiers_installes.txt" | sed 's|^usr/bin/|usr/games/|' | LC_ALL=C sort >"$RACINE/attendu.txt"
diff -u "$RACINE/attendu.txt" "$RACINE/obtenu.txt" || echec "package files differ from the list"
awk '{print $2}' "$RACINE/contenu.txt" | grep -vx 'root/root' && echec "a file not owned by root"

# Control fields: Depends computed from the executable; the sound library and Qt's Wayland
# plugin recommended; the project's addresses.
dpkg-deb -I "$deb" >"$RACINE/infos.txt" || echec "dpkg-deb -I"
champ() { dpkg-deb -f "$deb" "$1"; }
[ "$(champ Section)" = games ] || echec "section $(champ Section)"
[ "$(champ Package)" = joyfall2 ] || echec "package $(champ Package)"
[ "$(champ Version)" = 2.0.0-1 ] || echec "version $(champ Version)"
[ "$(champ Recommends)" = "libsdl2-2.0-0, qt6-wayland" ] || echec "recommends $(champ Recommends)"
[ "$(champ Homepage)" = "$JOYFALL_HOMEPAGE" ] || echec "home page $(champ Homepage)"
[ "$(champ Maintainer)" = "The Joyfall2 developers <$JOYFALL_CONTACT>" ] ||
    echec "maintainer $(champ Maintainer)"
for lib in libqt6widgets6 libqt6gui6 libqt6core6 libc6 libstdc++6; do
    champ Depends | tr ',' '\n' | grep -q "^ *$lib\b" || echec "Depends lacks $lib: $(champ Depends)"
done
champ Depends | grep -qi 'sdl' && echec "SDL is required, not recommended: $(champ Depends)"
grep -q 'md5sums' "$RACINE/infos.txt" || echec "no md5sums"

# lintian: no error, and only the warnings the packaging has reasons to keep
# (tests/packaging/lintian_admis.txt says why for each).
lintian --tag-display-limit 0 "$deb" >"$RACINE/lintian.txt" 2>&1
cat "$RACINE/lintian.txt"
grep -q '^E:' "$RACINE/lintian.txt" && echec "lintian reports errors"
admis=$(grep -v '^#' "$ici/lintian_admis.txt" | awk 'NF {print $1}')
while IFS= read -r ligne; do
    etiquette=$(awk '{print $3}' <<<"$ligne")
    grep -qx -- "$etiquette" <<<"$admis" || echec "lintian warning not accepted: $ligne"
done < <(grep '^W:' "$RACINE/lintian.txt")

grep -E '^[EWI]: .*copyright' "$RACINE/lintian.txt" && echec "lintian has remarks on the copyright file"

# The package's contents, extracted aside, are a working game.
dpkg-deb -x "$deb" "$RACINE/racine" || echec "dpkg-deb -x"
# Its copyright file in Debian's machine-readable format: the project's licence for the whole,
# each file of another licence named with it, and every licence named given in full (or, for
# those Debian ships, pointed at in /usr/share/common-licenses).
/usr/bin/python3 - "$RACINE/racine/usr/share/doc/joyfall2/copyright" <<'FIN' || echec "the copyright file"
import sys
from debian import copyright

with open(sys.argv[1], encoding="utf-8") as f:
    c = copyright.Copyright(f, strict=True)
fichiers = {p: para.license.synopsis for para in c.all_files_paragraphs() for p in para.files}
attendu = {"*": "GPL-3.0-or-later",
           "packaging/io.github.joyfall.Joyfall2.metainfo.xml": "CC0-1.0",
           "assets/polices/DejaVuSans.ttf": "Bitstream-Vera",
           "assets/polices/DejaVuSans-Bold.ttf": "Bitstream-Vera",
           "assets/polices/LiberationSans-Regular.ttf": "OFL-1.1-RFN"}
if fichiers != attendu:
    sys.exit(f"files and licences: {fichiers}")
textes = {para.license.synopsis: para.license.text for para in c.all_license_paragraphs()}
for nom in set(fichiers.values()):
    texte = textes.get(nom, "")
    if len(texte) < 1000 and "/usr/share/common-licenses/" not in texte:
        sys.exit(f"no text for {nom}")
FIN
verifier_fichiers_bureau "$RACINE/racine/usr"
file -b "$RACINE/racine/usr/games/joyfall2" | grep -q 'not stripped' && echec "the program is not stripped"
verifier_lancement "$RACINE/racine/usr" "$RACINE/racine/usr/games/joyfall2"
echo ok
