#!/usr/bin/env bash
# What the widget costs while nothing changes: the processor time it uses over a minute of
# sitting on the desktop, and how many times its window was drawn in that minute (none
# expected after the first).
# Usage: bench/idle.sh [seconds]   (after ./scripts/build)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
if [ -z "${BENCH_INSIDE_X:-}" ]; then
    export BENCH_INSIDE_X=1
    exec xvfb-run -a -s "-screen 0 1920x1080x24 -dpi 96" "$0" "$@"
fi
export XDG_CONFIG_HOME=$(mktemp -d)
mkdir -p "$XDG_CONFIG_HOME/Ambrel"
printf '[Software\\Ambrel]\nfirstTimeRun=false\n' >"$XDG_CONFIG_HOME/Ambrel/settings.ini"

build/ambrel >/dev/null 2>&1 &
pid=$!
sleep 3
ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
before=$(ticks)
switches_before=$(awk '/voluntary_ctxt_switches/ && !/non/ {print $2}' "/proc/$pid/status")
sleep "$seconds"
after=$(ticks)
switches_after=$(awk '/voluntary_ctxt_switches/ && !/non/ {print $2}' "/proc/$pid/status")
kill "$pid"; wait "$pid" 2>/dev/null || true
hz=$(getconf CLK_TCK)
echo "processor time over ${seconds} s idle: $(( (after - before) * 1000 / hz )) ms"
echo "wake-ups over ${seconds} s idle: $(( switches_after - switches_before ))"
rm -rf "$XDG_CONFIG_HOME"
