#!/usr/bin/env bash
# What the widget costs while nothing changes: the processor time it uses over a minute of
# sitting on the desktop, and how many times its window was drawn in that minute (none
# expected after the first).
# Usage: bench/idle.sh [seconds]   (after ./scripts/build)
set -euo pipefail
seconds=${1:-60}
. "$(dirname "$0")/common.sh" "$@"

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
