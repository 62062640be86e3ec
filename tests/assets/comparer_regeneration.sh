#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Joyfall2 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs an asset generator into a scratch folder and checks that each file it writes is identical
# to the committed one.
# Usage: comparer_regeneration.sh COMMITTED_FOLDER SCRATCH_FOLDER GENERATOR [ARG...]
# (the scratch folder is passed to the generator as its last argument).
set -u
reference=$1 brouillon=$2
shift 2
rm -rf "$brouillon"
mkdir -p "$brouillon"
"$@" "$brouillon"
rc=$?
[ $rc -ne 0 ] && { echo "generator failed with exit code $rc"; exit 1; }

n=0 differents=0
while IFS= read -r -d '' f; do
    rel=${f#"$brouillon"/}
    n=$((n + 1))
    if ! cmp -s "$f" "$reference/$rel"; then
        echo "differs from the generator's output: $rel"
        differents=$((differents + 1))
    fi
done < <(find "$brouillon" -type f -print0)
[ $n -gt 0 ] || { echo "the generator wrote nothing"; exit 1; }
echo "$n files compared, $differents different"
[ $differents -eq 0 ]
