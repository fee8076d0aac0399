#!/usr/bin/env bash
# Synthesises Ambrel's three sounds with sox into resources/sounds:
#   ting.wav  a small bell chime (closing, confirming)
#   lock.wav  a mechanical click-clack (locking)
#   till.wav  a soft two-note rising chime (opening the help)
# All are 16-bit PCM, mono, 44100 Hz, peaking at -6 dBFS, and start and end in silence.
# Needs the sox package.
set -euo pipefail
cd "$(dirname "$0")/../.."
out=resources/sounds
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fmt=(-r 44100 -c 1 -b 16 -e signed-integer)

# One partial of a bell: a sine at FREQ Hz, LEN seconds long, with a 5 ms fade in and a
# fade out over its whole length, at GAIN dB. The fade is logarithmic (l, a fast decay, for
# the bright overtones of the strike) unless SHAPE says otherwise (h, a half sine, lets the
# main tone ring on).
partial() { # NAME FREQ LEN GAIN [SHAPE]
    sox -R -n "${fmt[@]}" "$work/$1.wav" synth "$3" sine "$2" fade "${5:-l}" 0.005 "$3" "$3" gain "$4"
}

# Mixes the named pieces, trims to LEN, adds a last short fade and normalises to -6 dBFS.
finish() { # OUTPUT LEN PIECE...
    local target=$1 len=$2
    shift 2
    local inputs=()
    for piece in "$@"; do inputs+=("$work/$piece.wav"); done
    if [ ${#inputs[@]} -gt 1 ]; then
        sox -R -m "${inputs[@]}" "${fmt[@]}" "$work/mix.wav"
    else
        cp "${inputs[0]}" "$work/mix.wav"
    fi
    sox -R "$work/mix.wav" "${fmt[@]}" "$out/$target" trim 0 "$len" fade h 0.002 "$len" 0.03 gain -n -6
    echo "wrote $out/$target"
}

# ting: a small bell around A6, with the bright, slightly inharmonic overtones of a bell.
partial t1 1760 0.55 0 h
partial t2 4224 0.30 -8
partial t3 5280 0.18 -13
partial t4 880 0.45 -14
finish ting.wav 0.55 t1 t2 t3 t4

# lock: two short clicks of filtered noise over a tiny knock, the second lower and a
# little louder, as a latch first catches and then seats.
sox -R -n "${fmt[@]}" "$work/click.wav" synth 0.014 whitenoise fade q 0.0008 0.014 0.012 \
    bandpass 3200 1.2q gain -n -3
sox -R -n "${fmt[@]}" "$work/knock1.wav" synth 0.03 sine 900 fade q 0.001 0.03 0.028 gain -12
sox -R -n "${fmt[@]}" "$work/clack.wav" synth 0.022 whitenoise fade q 0.001 0.022 0.02 \
    bandpass 1700 1.0q gain -n -1
sox -R -n "${fmt[@]}" "$work/knock2.wav" synth 0.05 sine 420 fade q 0.001 0.05 0.047 gain -8
sox -R -m "$work/click.wav" "$work/knock1.wav" "${fmt[@]}" "$work/first.wav" pad 0.004 0.076
sox -R -m "$work/clack.wav" "$work/knock2.wav" "${fmt[@]}" "$work/second.wav" pad 0.004 0.04
sox -R "$work/first.wav" "$work/second.wav" "${fmt[@]}" "$work/latch.wav" \
    lowpass 7000 reverb 8 50 10 0 0 0 channels 1
finish lock.wav 0.2 latch

# till: E6 then A6 (a rising fourth), each a soft sine bell with a quiet octave.
partial e1 1318.5 0.42 0 h
partial e2 2637 0.2 -16
partial a1 1760 0.4 0 h
partial a2 3520 0.2 -16
sox -R -m "$work/e1.wav" "$work/e2.wav" "${fmt[@]}" "$work/low.wav" gain -2
sox -R -m "$work/a1.wav" "$work/a2.wav" "${fmt[@]}" "$work/high.wav" pad 0.13 0
sox -R -m "$work/low.wav" "$work/high.wav" "${fmt[@]}" "$work/both.wav"
finish till.wav 0.53 both
