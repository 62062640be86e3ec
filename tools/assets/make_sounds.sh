#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Joyfall2 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Regenerates the eight built-in sound cues (assets/sons/*.wav) from espeak-ng and sox.
#
# Usage: tools/assets/make_sounds.sh [output folder]     (default: assets/sons of this tree)
#
# Needs the Debian packages espeak-ng and sox; they are for regenerating only, the WAVs are
# committed and the build never runs this. The output is byte-for-byte reproducible with the same
# tool versions: sox runs in repeatable mode (-R, fixed seeds for noise and dither) and espeak-ng is
# deterministic.
set -euo pipefail

for tool in sox espeak-ng; do
    command -v "$tool" >/dev/null || { echo "make_sounds: $tool is missing (apt-get install $tool)" >&2; exit 77; }
done

here=$(cd "$(dirname "$0")" && pwd)
out=${1:-$here/../../assets/sons}
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# calc EXPR: floating-point arithmetic for the durations and frequencies below.
calc() { awk "BEGIN { print $1 }"; }

# Everything is built as 32-bit float at one working rate and only reduced at the very end.
WR=44100
SOX=(sox -R -V1)
RAW=(-r "$WR" -c 1 -e floating-point -b 32)

# tone OUT FREQ LENGTH AMP [RING]: one sine partial with a 3 ms rise and a logarithmic decay that
# would reach silence RING seconds after the start (default: LENGTH); cut to LENGTH.
tone() {
    local ring=${5:-$3}
    "${SOX[@]}" -n "${RAW[@]}" "$1" synth "$ring" sine "$2" \
        fade l 0.003 "$ring" "$(calc "$ring - 0.003")" pad 0 "$3" trim 0 "$3" vol "$4"
}

# bell OUT FREQ LENGTH AMP [RING]: a soft bell, the fundamental with a few quieter partials that
# die sooner (one slightly inharmonic, for shimmer).
bell() {
    local o=$1 f=$2 len=$3 amp=$4 ring=${5:-$3}
    tone "$work/p1.wav" "$f" "$len" 1.0 "$ring"
    tone "$work/p2.wav" "$(calc "$f * 2")" "$len" 0.30 "$(calc "$ring * 0.6")"
    tone "$work/p3.wav" "$(calc "$f * 3")" "$len" 0.12 "$(calc "$ring * 0.35")"
    tone "$work/p4.wav" "$(calc "$f * 4.16")" "$len" 0.06 "$(calc "$ring * 0.2")"
    "${SOX[@]}" -m -v 1 "$work/p1.wav" -v 1 "$work/p2.wav" -v 1 "$work/p3.wav" -v 1 "$work/p4.wav" \
        "$o" vol "$amp"
}

# at OUT DELAY IN: IN shifted later by DELAY seconds.
at() { "${SOX[@]}" "$3" "$1" pad "$2"; }

# mix OUT IN...: the inputs summed without the default 1/n scaling (levels are set by the caller).
mix() {
    local o=$1
    shift
    local args=()
    for f in "$@"; do args+=(-v 1 "$f"); done
    if [ $# -eq 1 ]; then cp "$1" "$o"; else "${SOX[@]}" -m "${args[@]}" "$o"; fi
}

# voice OUT SPEED PITCH TEXT: espeak-ng speech, with the silence around it trimmed.
voice() {
    espeak-ng -v en-us+Annie -s "$2" -p "$3" -w "$work/espeak.wav" "$4"
    "${SOX[@]}" "$work/espeak.wav" "${RAW[@]}" "$1" rate -v "$WR" \
        silence 1 0.005 0.3% reverse silence 1 0.005 0.3% reverse
}

# part OUT IN START END EFFECT...: the slice START..END (seconds; END empty: to the end) of IN run
# through the effects. Padding gives room to the delay that pitch bending adds; the silence
# around the result is trimmed again so that slices join without gaps.
part() {
    local o=$1 in=$2 s=$3 e=$4
    shift 4
    local cut=(trim "$s")
    [ -n "$e" ] && cut+=("=$e")
    "${SOX[@]}" "$in" "$o" "${cut[@]}" pad 0 0.15 "$@" \
        silence 1 0.001 0.05% reverse silence 1 0.001 0.05% reverse
}

# cheer IN OUT: what makes a voice warm rather than robotic: a light chorus, a small room, and no
# rumble.
cheer() {
    "${SOX[@]}" "$1" "$2" chorus 0.7 0.9 45 0.35 0.25 2 -t reverb 20 50 35 highpass 120 \
        silence 1 0.001 0.05%
}

# finish IN NAME RATE BITS LENGTH: resample, cut or pad to the exact length, fade both ends so
# nothing clicks, bring the peak to -3 dBFS and write the final mono PCM WAV.
finish() {
    local in=$1 name=$2 rate=$3 bits=$4 len=$5 enc=signed-integer
    [ "$bits" -eq 8 ] && enc=unsigned-integer
    "${SOX[@]}" "$in" -r "$rate" -c 1 -e "$enc" -b "$bits" "$out/$name.wav" \
        rate -v "$rate" pad 0 "$len" trim 0 "$len" fade h 0.002 "$len" 0.012 gain -n -3
}

# pose: a soft wooden click when a piece lands.
"${SOX[@]}" -n "${RAW[@]}" "$work/click_tone.wav" synth 0.04 sine 1500/650 fade l 0.001 0.04 0.037
"${SOX[@]}" -n "${RAW[@]}" "$work/click_noise.wav" synth 0.012 pinknoise fade l 0.0005 0.012 0.011 \
    lowpass 2500 vol 0.35 pad 0 0.028
mix "$work/pose.wav" "$work/click_tone.wav" "$work/click_noise.wav"
"${SOX[@]}" "$work/pose.wav" "$work/pose_f.wav" lowpass 3500
finish "$work/pose_f.wav" pose 11127 16 0.04

# pause: a gentle two-note chime falling a fifth, "ding-dong".
bell "$work/d1.wav" 784 0.74 0.8 1.2
bell "$work/d2.wav" 523.25 0.52 1.0 1.0
at "$work/d2d.wav" 0.22 "$work/d2.wav"
mix "$work/pause.wav" "$work/d1.wav" "$work/d2d.wav"
finish "$work/pause.wav" pause 11025 16 0.74

# letsgo: a bright "Let's go!": "go" said apart, higher and louder, its fall mostly straightened
# so that it sounds eager rather than final; the whole pitched up a little.
voice "$work/lg.wav" 175 60 "Let's go!"
voice "$work/go.wav" 175 99 "go!"
part "$work/lg1.wav" "$work/lg.wav" 0 0.355
part "$work/lg2.wav" "$work/go.wav" 0 "" bend 0.05,450,0.25 gain 2
"${SOX[@]}" -n "${RAW[@]}" "$work/gap.wav" trim 0 0.03
"${SOX[@]}" "$work/lg1.wav" "$work/gap.wav" "$work/lg2.wav" "$work/lg3.wav" pitch 200
cheer "$work/lg3.wav" "$work/lg4.wav"
finish "$work/lg4.wav" letsgo 7092 8 0.89

# ohno: a dismayed "Oh no...", lower and sinking.
voice "$work/on.wav" 185 45 "Oh no."
part "$work/on2.wav" "$work/on.wav" 0 "" pitch -100 bend 0.15,-300,0.25
cheer "$work/on2.wav" "$work/on3.wav"
finish "$work/on3.wav" ohno 10638 8 0.50

# suppr1: capsules cleared, no smiley: a soft rising swish with one light ping.
"${SOX[@]}" -n "${RAW[@]}" "$work/swish.wav" synth 0.7 pinknoise band 2200 1200 \
    fade q 0.25 0.7 0.45 vol 0.18
"${SOX[@]}" -n "${RAW[@]}" "$work/glide.wav" synth 0.5 sine 400/1200 \
    tremolo 14 40 fade h 0.05 0.5 0.3 vol 0.3
bell "$work/ping.wav" 1396.9 0.65 0.6 0.9
at "$work/pingd.wav" 0.35 "$work/ping.wav"
mix "$work/suppr1.wav" "$work/swish.wav" "$work/glide.wav" "$work/pingd.wav"
finish "$work/suppr1.wav" suppr1 24000 16 1.0

# suppr2: one smiley cleared: a quick happy two-note "bling" up a fourth.
bell "$work/b1.wav" 1046.5 0.2 0.8 0.3
bell "$work/b2.wav" 1396.9 0.22 1.0 0.35
at "$work/b2d.wav" 0.07 "$work/b2.wav"
mix "$work/suppr2.wav" "$work/b1.wav" "$work/b2d.wav"
finish "$work/suppr2.wav" suppr2 11025 16 0.29

# suppr3: several smileys cleared: a major arpeggio up to a ringing top note, then high twinkles.
parts=()
i=0
for f in 523.25 659.26 783.99 1046.5 1318.5; do
    bell "$work/a$i.wav" "$f" 0.6 0.7 0.8
    at "$work/ad$i.wav" "$(calc "$i * 0.07")" "$work/a$i.wav"
    parts+=("$work/ad$i.wav")
    i=$((i + 1))
done
for t in "2093.0 0.36 0.25" "3136.0 0.44 0.2" "2637.0 0.51 0.18" "4186.0 0.58 0.15"; do
    read -r f d a <<<"$t"
    bell "$work/tw$i.wav" "$f" 0.2 "$a"
    at "$work/twd$i.wav" "$d" "$work/tw$i.wav"
    parts+=("$work/twd$i.wav")
    i=$((i + 1))
done
mix "$work/suppr3.wav" "${parts[@]}"
finish "$work/suppr3.wav" suppr3 22050 16 0.85

# yippee: a triumphant, high "Yippee!": "pee" said apart, well above "yip", louder, and held high.
voice "$work/yp.wav" 170 85 "[[jIp'i:]]"
voice "$work/pee.wav" 170 99 "[[p'i:]]!"
part "$work/yp1.wav" "$work/yp.wav" 0 0.15
part "$work/yp2.wav" "$work/pee.wav" 0 "" bend 0.03,500,0.22 gain 4
"${SOX[@]}" "$work/yp1.wav" "$work/yp2.wav" "$work/yp3.wav" pitch 300
cheer "$work/yp3.wav" "$work/yp4.wav"
finish "$work/yp4.wav" yippee 10101 8 0.45
