#!/usr/bin/env bash
# The program's command line as a terminal sees it, with no display at all (over SSH, say):
# --help and --version (-h, -v) answer on standard output; "unhide" stores its request; a
# plain start ends with one clear line and status 1, never with Qt's abort; so does a
# Wayland session without XWayland.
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

run -- -v
[ "$status" = 0 ] && [ "$out" = "ambrel $version" ] && [ -z "$err" ] || fail "-v: $status '$out' $err"

for option in --help -h; do
    run -- $option
    [ "$status" = 0 ] || fail "$option ended with $status: $err"
    [ "$(head -n 1 <<<"$out")" = "Usage: ambrel [unhide]" ] || fail "$option printed '$out'"
    for word in unhide -h --help -v --version settings.ini; do
        grep -qwF -- "$word" <<<"$out" || fail "$option does not mention $word"
    done
    [ -z "$err" ] || fail "$option wrote to standard error: $err"
done

# Qt's options before it change nothing.
run -- -style fusion --version
[ "$status" = 0 ] && [ "$out" = "ambrel $version" ] || fail "-style fusion --version: $status '$out'"

# A plain start without a display, or with one that cannot be opened: one line, status 1.
wayland="ambrel: this desktop widget needs X11; on Wayland it runs through XWayland, which is not available (DISPLAY is not set)."
nodisplay="ambrel: cannot show the widget: there is no display (DISPLAY is not set)."
while IFS='|' read -r vars words message; do
    # shellcheck disable=SC2086
    run $vars -- $words
    [ "$status" = 1 ] || fail "'$words' with '$vars' ended with $status: $err"
    [ "$err" = "$message" ] || fail "'$words' with '$vars' said: $err"
    [ -z "$out" ] || fail "'$words' with '$vars' printed: $out"
    [ ! -e "$work/config/Ambrel" ] || fail "'$words' with '$vars' touched the settings before giving up"
done <<CASES
||$nodisplay
|-style fusion|$nodisplay
QT_QPA_PLATFORM=xcb||$nodisplay
DISPLAY=:4321||ambrel: cannot show the widget: the display ":4321" cannot be opened.
QT_QPA_PLATFORM=nowhere||ambrel: cannot show the widget: the Qt platform "nowhere" could not be started.
WAYLAND_DISPLAY=wayland-0||$wayland
|-platform xcb|$nodisplay
WAYLAND_DISPLAY=wayland-0|-platform wayland|$wayland
WAYLAND_DISPLAY=wayland-0|--platform wayland-egl|$wayland
|-platform nowhere|ambrel: cannot show the widget: the Qt platform "nowhere" could not be started.
CASES

# A display that refuses the program (it holds no key to it): the same one line, and not the
# X libraries' own words about it.
xauth -f "$work/keys" add :0 . "$(mcookie)" 2>/dev/null
Xvfb -displayfd 3 -auth "$work/keys" -screen 0 320x240x24 3>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
refusing=:$(head -n 1 "$work/display")
[ "$refusing" != : ] || fail "Xvfb did not start"
run DISPLAY="$refusing" XAUTHORITY="$work/no-keys" --
kill "$xvfb"
wait "$xvfb" 2>/dev/null || true
[ "$status" = 1 ] || fail "a refusing display: status $status"
[ "$err" = "ambrel: cannot show the widget: the display \"$refusing\" cannot be opened." ] ||
    fail "a refusing display said: $err"

# "unhide" needs no display: it leaves its request in the settings file and ends with 0, on
# Wayland without XWayland too. Without a session bus nobody is asked.
for vars in "" "WAYLAND_DISPLAY=wayland-0"; do
    rm -rf "$work/config"
    # shellcheck disable=SC2086
    run DBUS_SESSION_BUS_ADDRESS=unix:path=$work/no-bus $vars -- unhide
    [ "$status" = 0 ] || fail "unhide with '$vars' ended with $status: $err"
    [ -z "$out$err" ] || fail "unhide with '$vars' printed: $out $err"
    grep -qx 'unhide=true' "$work/config/Ambrel/settings.ini" || fail "unhide with '$vars' stored no request"
    grep -qxF '[Software\Ambrel]' "$work/config/Ambrel/settings.ini" || fail "unhide wrote another section"
done
# A request that cannot be stored is said on standard error, with a status that says so,
# and never waits on a message box.
rm -rf "$work/config"
mkdir -p "$work/config/Ambrel/settings.ini"
run DBUS_SESSION_BUS_ADDRESS=unix:path=$work/no-bus -- unhide
[ "$status" = 1 ] || fail "unhide into a folder ended with $status"
grep -q "^ambrel unhide: .*settings.ini.*not stored" <<<"$err" || fail "unhide into a folder said: $err"
rm -rf "$work/config"

# The answers come first, Wayland or not.
run WAYLAND_DISPLAY=wayland-0 -- --version
[ "$status" = 0 ] && [ "$out" = "ambrel $version" ] || fail "--version on Wayland: $status '$out' $err"

echo "PASS (command line)"
