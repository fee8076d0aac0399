#!/usr/bin/env bash
# Start-up time of the widget against the least Qt program that shows the same face: the
# time from launch until the face's centre is drawn on the (virtual) screen, median of N
# runs. Both draw the face at the same place, so both are polled the same way.
# Usage: bench/startup.sh [runs]   (after ./scripts/build)
set -euo pipefail
runs=${1:-15}
. "$(dirname "$0")/common.sh" "$@"

measure() { # command...
    local times=()
    for _ in $(seq "$runs"); do
        times+=("$(build/bench/bench_first_pixel 75 78 "$@" 2>/dev/null)")
    done
    printf '%s\n' "${times[@]}" | sort -n | sed -n "$(( (runs + 1) / 2 ))p"
}

least=$(measure build/bench/bench_least_qt_face build/resources/images/Ambrel.png)
ambrel=$(measure build/ambrel)
echo "least Qt program showing the face: ${least} ms (median of $runs)"
echo "ambrel:                            ${ambrel} ms (median of $runs)"
