#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Joyfall2 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A machine without GoogleTest and Google Benchmark configures the game alone: no test, no
# benchmark, no generator, and the install rules of the game.
# Usage: test_configuration_seule.sh SOURCES SCRATCH_FOLDER
set -u
sources=$1 dossier=$2
rm -rf "$dossier"
cmake -S "$sources" -B "$dossier" -G Ninja -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON \
    -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON >"$dossier.log" 2>&1 ||
    { cat "$dossier.log"; echo "FAIL: configuration failed"; exit 1; }
cibles=$(ninja -C "$dossier" -t targets all | sed -n 's/^\([^:]*\): .*/\1/p')
grep -qx 'shell/joyfall2' <<<"$cibles" || { echo "FAIL: no joyfall2 target"; exit 1; }
if grep -E '(^|/)(test_|bench_|gen_|fuzz_)[^/.]*$' <<<"$cibles"; then
    echo "FAIL: tests, benchmarks or generators are built"
    exit 1
fi
[ -f "$dossier/CTestTestfile.cmake" ] && { echo "FAIL: testing is enabled"; exit 1; }
[ -f "$dossier/packaging/cmake_install.cmake" ] || { echo "FAIL: no install rules"; exit 1; }
rm -rf "$dossier" "$dossier.log"
echo ok
