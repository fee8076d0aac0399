#!/usr/bin/env bash
# The program's command line as a terminal sees it, with no display at all: --help and
# --version answer on standard output, and a Wayland session without XWayland ends with
# one clear line instead of a widget that cannot be placed.
# Usage: command-line.sh PATH-TO-AMBREL VERSION
set -euo pipefail

program=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }
# Runs the program in a bare environment plus the given variables; sets status, out, err.
run() {
    local -a vars=()
    while [ "$1" != -- ]; do vars+=("$1"); shift; done
    shift
    status=0
    env -i PATH="$PATH" HOME="$work" XDG_CONFIG_HOME="$work/config" "${vars[@]}" \
        "$program" "$@" >"$work/out" 2>"$work/err" || status=$?
    out=$(cat "$work/out")
    err=$(cat "$work/err")
}

run -- --version
[ "$status" = 0 ] || fail "--version ended with $status: $err"
[ "$out" = "ambrel $version" ] || fail "--version printed '$out'"
[ -z "$err" ] || fail "--version wrote to standard error: $err"

run -- --help
[ "$status" = 0 ] || fail "--help ended with $status: $err"
[ "$(head -n 1 <<<"$out")" = "Usage: ambrel [unhide]" ] || fail "--help printed '$out'"
for word in unhide --version settings.ini; do
    grep -qF -- "$word" <<<"$out" || fail "--help does not mention $word"
done
[ -z "$err" ] || fail "--help wrote to standard error: $err"

# Qt's options before it change nothing.
run -- -style fusion --version
[ "$status" = 0 ] && [ "$out" = "ambrel $version" ] || fail "-style fusion --version: $status '$out'"

message="ambrel: this desktop widget needs X11; on Wayland it runs through XWayland, which is not available (DISPLAY is not set)."
for words in "" "unhide"; do
    run WAYLAND_DISPLAY=wayland-0 -- $words
    [ "$status" != 0 ] || fail "'$words' on Wayland without XWayland ended with 0"
    [ "$err" = "$message" ] || fail "'$words' on Wayland without XWayland said: $err"
    [ -z "$out" ] || fail "'$words' on Wayland without XWayland printed: $out"
    [ ! -e "$work/config/Ambrel" ] || fail "'$words' touched the settings before giving up"
done

# The answers come first, Wayland or not.
run WAYLAND_DISPLAY=wayland-0 -- --version
[ "$status" = 0 ] && [ "$out" = "ambrel $version" ] || fail "--version on Wayland: $status '$out' $err"

echo "PASS (command line)"
