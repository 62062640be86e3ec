# SPDX-FileCopyrightText: 2026 The Joyfall2 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Shared checks of the installed game: its files, its desktop files and the program started from
# where it was installed. Sourced after tests/e2e/commun.sh (which gives the fresh home and the
# X server helpers).
: "${SOURCES:?}" "${ADRESSE_CAPTURES:?}"
ID=io.github.joyfall.Joyfall2

# The files under a root, one relative path a line, sorted as the lists are.
lister() { (cd "$1" && find . -type f -o -type l | sed 's|^\./||' | LC_ALL=C sort); }

# The list of files under a root is exactly the expected one.
verifier_liste() { # verifier_liste ROOT EXPECTED_LIST_FILE...
    local racine=$1
    shift
    LC_ALL=C sort "$@" >"$RACINE/attendu.txt"
    lister "$racine" >"$RACINE/obtenu.txt"
    diff -u "$RACINE/attendu.txt" "$RACINE/obtenu.txt" || echec "installed files differ from the list"
}

# The desktop files as the desktop and the software centre read them.
verifier_fichiers_bureau() { # verifier_fichiers_bureau PREFIX (e.g. ROOT/usr)
    local p=$1
    desktop-file-validate "$p/share/applications/$ID.desktop" || echec "desktop-file-validate"
    # Any remark of the validator fails: errors, warnings and infos alike (pedantic aside).
    appstreamcli validate --no-net --explain "$p/share/metainfo/$ID.metainfo.xml" \
        >"$RACINE/appstream.log" 2>&1 || { cat "$RACINE/appstream.log"; echec "appstreamcli"; }
    grep -E '^[EWI]:' "$RACINE/appstream.log" && echec "appstreamcli has remarks"
    local meta=$p/share/metainfo/$ID.metainfo.xml
    grep -qx '  <project_license>GPL-3.0-or-later</project_license>' "$meta" ||
        echec "the metainfo does not give the project's licence"
    grep -qx '  <metadata_license>CC0-1.0</metadata_license>' "$meta" ||
        echec "the metainfo's own licence is not CC0-1.0"
    # The build wrote the project's addresses into every file that names them.
    zcat -f "$meta" "$p/share/man/man6/joyfall2.6.gz" | grep -n '@[A-Z_]*@' &&
        echec "an address was left unwritten"
    # The manual page formats without a warning.
    MANWIDTH=80 man --warnings -l "$p/share/man/man6/joyfall2.6.gz" >"$RACINE/man.txt" \
        2>"$RACINE/man.err" || echec "man failed"
    [ -s "$RACINE/man.err" ] && { cat "$RACINE/man.err"; echec "man warnings"; }
    grep -q '^SYNOPSIS' "$RACINE/man.txt" || echec "the manual page has no synopsis"
    grep -q 'GPL-3.0-or-later' "$RACINE/man.txt" || echec "the manual page states no licence"
    # Each icon has the size its folder says, and the desktop entry names it.
    for t in 16 24 32 48 64 128 256 512; do
        [ "$(identify -format %wx%h "$p/share/icons/hicolor/${t}x$t/apps/$ID.png")" = "${t}x$t" ] ||
            echec "the ${t}x$t icon has another size"
    done
    grep -qx "Icon=$ID" "$p/share/applications/$ID.desktop" || echec "Icon= is not the id"
    # The game ends the launcher's busy cursor itself once its window shows.
    grep -qx "StartupNotify=true" "$p/share/applications/$ID.desktop" ||
        echec "the desktop entry does not declare StartupNotify=true"
    grep -qx "<launchable type=\"desktop-id\">$ID.desktop</launchable>" \
        <(sed 's/^ *//' "$p/share/metainfo/$ID.metainfo.xml") || echec "launchable"
    # Every screenshot of the metainfo is a picture of the sources with the size it states.
    local n=0 ligne url l h fichier
    while IFS= read -r ligne; do
        url=$(sed -E 's|.*>(https?://[^<]*)<.*|\1|' <<<"$ligne")
        l=$(sed -E 's|.*width="([0-9]+)".*|\1|' <<<"$ligne")
        h=$(sed -E 's|.*height="([0-9]+)".*|\1|' <<<"$ligne")
        [[ $url == "$ADRESSE_CAPTURES"* ]] || echec "$url is not under $ADRESSE_CAPTURES"
        fichier=$SOURCES/packaging/screenshots/${url#"$ADRESSE_CAPTURES"}
        [ -f "$fichier" ] || echec "no picture in the sources for $url"
        [ "$(identify -format %wx%h "$fichier")" = "${l}x$h" ] || echec "$fichier is not ${l}x$h"
        n=$((n + 1))
    done < <(grep '<image ' "$meta")
    [ $n = 3 ] || echec "$n screenshots instead of 3"
}

# The installed program, started from another folder with a fresh home: its window comes up
# with the class the desktop entry expects, and it writes its default skin.
verifier_lancement() { # verifier_lancement PREFIX PROGRAM
    local p=$1
    JOYFALL2=$2
    pushd / >/dev/null || echec "cd /"
    lancer
    popd >/dev/null || echec "cd back"
    attendre_fenetre
    local classe
    classe=$(xprop -id "$WIN" WM_CLASS | sed -E 's/.*", "([^"]*)"$/\1/')
    grep -qx "StartupWMClass=$classe" "$p/share/applications/$ID.desktop" ||
        echec "window class $classe is not the desktop entry's StartupWMClass"
    xprop -id "$WIN" _NET_WM_ICON | grep -q 'Icon (32 x 32)' || echec "no window icon"
    attendre 10 test -s "$DOSSIER_SKIN_DEFAUT/Joyfall2_DefaultSkin.bmp" ||
        echec "no default skin written"
    cmp -s "$DOSSIER_SKIN_DEFAUT/Joyfall2_DefaultSkin.bmp" "$SKIN_DEFAUT" ||
        echec "the default skin written is not the built-in one"
    attendre 10 test -s "$DOSSIER_SKIN_DEFAUT/Joyfall2_DefaultSkin.ini" ||
        echec "no default skin description"
    kill -TERM "$PID"
    attendre_fin
    [ "$CODE" = 0 ] || echec "exit status $CODE"
}
