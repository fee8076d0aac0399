#!/usr/bin/env bash
# End-to-end scenarios: the real widget on a virtual X screen, driven as a user drives it.
# Usage: desktop.sh SCENARIO PATH-TO-AMBREL
set -euo pipefail

scenario=$1
program=$2

if [ -z "${E2E_INSIDE_X:-}" ]; then
    export E2E_INSIDE_X=1
    exec xvfb-run -a -s "-screen 0 1920x1080x24 -dpi 96 -noreset" "$0" "$@"
fi

# shellcheck source=../fixtures/scratch.sh
source "$(dirname "$0")/../fixtures/scratch.sh"
export XDG_CONFIG_HOME=$work/config
settings=$XDG_CONFIG_HOME/Ambrel/settings.ini
mkdir -p "$XDG_CONFIG_HOME/Ambrel"
printf '[Software\\Ambrel]\nfirstTimeRun=false\nmaximiseFormX= 200\nmaximiseFormY= 150\nenableSounds=0\n' >"$settings"

fail() { echo "FAIL ($scenario): $*" >&2; echo "--- settings.ini"; cat "$settings" >&2 || true; exit 1; }
key() { sed -n "s/^$1=//p" "$settings" | head -n 1; }
wait_for() { # seconds, condition (evaluated afresh at every try)
    local limit=$1 condition=$2
    for _ in $(seq $((limit * 10))); do eval "$condition" && return 0; sleep 0.1; done
    return 1
}
window_position() { xdotool getwindowgeometry "$1" | sed -n 's/ *Position: \([-0-9]*\),\([-0-9]*\).*/\1 \2/p'; }
# The red channel of one screen pixel: the face is bright, the empty screen black.
red_at() { import -window root -crop "1x1+$1+$2" -depth 8 txt:- | sed -n '2s/.*(\([0-9]*\),.*/\1/p'; }

start_widget() {
    "$program" "$@" >"$work/ambrel.log" 2>&1 &
    pid=$!
    win=$(xdotool search --sync --onlyvisible --name "^tovin Widget$" | head -n 1) || fail "no widget window"
    # Ready once the face is on the screen.
    wait_for 5 '[ "$(red_at $cx $cy)" -gt 100 ]' || fail "the face is not drawn"
}

# "Widget Preferences" from the menu: the window in $prefs, its place and size in X, Y,
# WIDTH and HEIGHT.
open_prefs() {
    xdotool mousemove $cx $cy sleep 0.2 click 3
    sleep 0.7
    xdotool key Down sleep 0.1 key Down sleep 0.1 key Return
    find_prefs
    eval "$(xdotool getwindowgeometry --shell "$prefs")"
}
# The shown preferences window in $prefs. A window that closes while xdotool walks the
# tree (the menu, say) makes one search fail at once, so it is asked again.
find_prefs() {
    wait_for 10 'prefs=$(xdotool search --onlyvisible --name "^Ambrel Preferences$" 2>/dev/null | head -n 1); [ -n "$prefs" ]' ||
        fail "no preferences window"
}

# Whether a running widget holds its name on the session bus.
owned() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:io.github.ambrel_widgets.Ambrel | grep -q "boolean true"
}

# Under a window manager: a window's inside (below its title bar) as X Y WIDTH HEIGHT, and
# the frame's extents as LEFT RIGHT TOP BOTTOM. (xdotool getwindowgeometry adds the frame's
# offset once more under openbox.)
inside() { xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
    /^ *Width:/ {w=$NF} /^ *Height:/ {h=$NF} END {print x, y, w, h}'; }
extents() { xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g'; }
# Whether two "X Y ..." places lie within 2 pixels of each other.
near() { awk -v a="$1" -v b="$2" 'BEGIN { split(a, p); split(b, q); d1 = p[1] - q[1]; d2 = p[2] - q[2];
    exit !(d1 <= 2 && d1 >= -2 && d2 <= 2 && d2 >= -2) }'; }
close_prefs() {
    xdotool windowactivate --sync "$prefs" key alt+c
    wait_for 5 '! xdotool search --onlyvisible --name "^Ambrel Preferences$" >/dev/null' || fail "Alt+C did not close"
}
# Whether the preferences window, frame and all, lies wholly on the 1920 x 1080 screen.
prefs_on_screen() {
    read -r px py pw ph <<<"$(inside "$prefs")"
    read -r el er et eb <<<"$(extents "$prefs")"
    [ $((px - el)) -ge 0 ] && [ $((py - et)) -ge 0 ] && [ $((px + pw + er)) -le 1920 ] && [ $((py + ph + eb)) -le 1080 ]
}

# Under a session bus of the scenario's own: the accessibility bus, and the program made to
# publish itself on it, as it does when a screen reader runs; atspi reads it as one does.
start_accessibility() {
    /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
    wait_for 10 'dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1' ||
        fail "the accessibility bus did not start"
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}
atspi() { /usr/bin/python3 "$(dirname "$0")/atspi.py" "$@" || fail "atspi.py $*"; }

# The face centre at the default size (zoom 0.25) of a window at (200, 150).
cx=275 cy=228

case "$scenario" in
drag)
    start_widget
    xdotool mousemove $cx $cy sleep 0.2 mousedown 1 sleep 0.1 mousemove 250 250 sleep 0.1 \
        mousemove 375 278 sleep 0.2 mouseup 1
    wait_for 5 '[ "$(key maximiseFormX)" = " 300" ] && [ "$(key maximiseFormY)" = " 200" ]' ||
        fail "position not stored after the drag"
    [ "$(window_position "$win")" = "300 200" ] || fail "window at $(window_position "$win")"
    # Outside the drawn face the mouse passes through: pressing there moves nothing.
    xdotool mousemove 700 700 sleep 0.1 mousedown 1 mousemove 800 800 sleep 0.2 mouseup 1
    sleep 0.3
    [ "$(window_position "$win")" = "300 200" ] || fail "a press outside the face dragged the window"
    ;;
polite-kill)
    start_widget
    xdotool windowmove "$win" 640 480
    sleep 0.3
    kill -TERM "$pid"
    wait "$pid" || fail "the widget did not end cleanly on SIGTERM"
    [ "$(key maximiseFormX)" = " 640" ] || fail "position not stored on SIGTERM"
    [ "$(key maximiseFormY)" = " 480" ] || fail "top not stored on SIGTERM"
    ;;
menu-lock)
    start_widget
    xdotool mousemove $cx $cy sleep 0.2 click 3
    sleep 0.7
    # From the top of the menu, Up wraps to "Close Widget", then "Hide Widget", then "Lock Widget".
    xdotool key Up sleep 0.1 key Up sleep 0.1 key Up sleep 0.1 key Return
    wait_for 5 '[ "$(key preventDragging)" = "1" ]' || fail "Lock Widget did not write preventDragging=1"
    xdotool mousemove $cx $cy sleep 0.2 mousedown 1 mousemove 300 300 sleep 0.2 mouseup 1
    sleep 0.3
    [ "$(window_position "$win")" = "200 150" ] || fail "a locked widget moved"
    ;;
close)
    start_widget
    xdotool windowmove "$win" 412 300
    sleep 0.3
    xdotool mousemove 487 378 sleep 0.2 click 3
    sleep 0.7
    xdotool key Up sleep 0.1 key Return
    wait_for 10 '! kill -0 $pid 2>/dev/null' || fail "Close Widget did not end the program"
    [ "$(key maximiseFormX)" = " 412" ] || fail "position not stored on close"
    [ "$(key maximiseFormY)" = " 300" ] || fail "top not stored on close"
    ;;
unhide)
    start_widget
    xdotool mousemove $cx $cy sleep 0.2 click 3
    sleep 0.7
    xdotool key Up sleep 0.1 key Up sleep 0.1 key Return
    wait_for 5 '[ "$(key widgetHidden)" = "1" ]' || fail "Hide Widget did not store widgetHidden=1"
    wait_for 3 '[ "$(red_at $cx $cy)" -lt 30 ]' || fail "the hidden face is still drawn"
    "$program" unhide >"$work/second.log" 2>&1 || fail "the unhide copy failed"
    [ "$(key unhide)" = "true" ] || [ -z "$(key unhide)" ] || fail "unexpected unhide value"
    wait_for 9 '[ "$(red_at $cx $cy)" -gt 100 ]' || fail "the face did not come back within 6 s"
    wait_for 2 '! grep -q "^unhide=" "$settings"' || fail "the request was not removed"
    kill -0 "$pid" || fail "the running widget ended"
    ;;
about | help)
    # About is the menu's first entry; the one-page help is the fourth (Down passes over the
    # blank line before it).
    downs=1
    [ "$scenario" = help ] && downs=4
    start_widget
    [ "$(red_at 960 540)" -lt 30 ] || fail "something is drawn at the screen's centre already"
    xdotool mousemove $cx $cy sleep 0.2 click 3
    sleep 0.7
    for _ in $(seq $downs); do xdotool key Down sleep 0.1; done
    xdotool key Return
    wait_for 5 '[ "$(red_at 960 540)" -gt 150 ]' || fail "the $scenario window did not open in the screen's centre"
    xdotool mousemove 960 540 sleep 0.2 click 1
    wait_for 5 '[ "$(red_at 960 540)" -lt 30 ]' || fail "a click did not close the $scenario window"
    ;;
window-manager)
    # Under a real window manager: kept below the other windows and out of the taskbar, as
    # the settings say, and still dragged exactly.
    openbox >/dev/null 2>&1 &
    sleep 1
    printf 'windowLevel=0\nshowTaskbar=0\n' >>"$settings"
    start_widget
    states=$(xprop -id "$win" _NET_WM_STATE)
    for state in _NET_WM_STATE_BELOW _NET_WM_STATE_SKIP_TASKBAR _NET_WM_STATE_SKIP_PAGER; do
        case "$states" in *"$state"*) ;; *) fail "$state missing: $states" ;; esac
    done
    xdotool mousemove $cx $cy sleep 0.2 mousedown 1 sleep 0.1 mousemove 300 260 sleep 0.1 \
        mousemove 375 278 sleep 0.2 mouseup 1
    wait_for 5 '[ "$(key maximiseFormX)" = " 300" ] && [ "$(key maximiseFormY)" = " 200" ]' ||
        fail "position not stored after the drag"
    ;;
drag-no-gap)
    # Under a window manager, a release at the very instant of the last move stores the place
    # the move reached, not the one before it.
    openbox >/dev/null 2>&1 &
    sleep 1
    start_widget
    x=200 y=150
    for i in 1 2 3 4 5 6 7 8 9 10; do
        dx=$(((i % 2) * 2 - 1))
        step=$((dx * (20 + i)))
        xdotool mousemove $((x + 75)) $((y + 78)) sleep 0.3 mousedown 1 \
            mousemove $((x + 75 + step)) $((y + 78 + step)) mouseup 1
        x=$((x + step)) y=$((y + step))
        wait_for 5 '[ "$(window_position "$win")" = "$x $y" ]' || fail "drag $i: the window is at $(window_position "$win")"
        wait_for 5 '[ "$(key maximiseFormX)" = " $x" ] && [ "$(key maximiseFormY)" = " $y" ]' ||
            fail "drag $i: stored ($(key maximiseFormX), $(key maximiseFormY)), the window is at ($x, $y)"
    done
    ;;
no-bus)
    # Without a session bus the program starts none: libdbus's X11 autolaunch would leave a
    # dbus-daemon running and name it on the root window.
    unset DBUS_SESSION_BUS_ADDRESS
    export XDG_RUNTIME_DIR=$work/runtime
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    start_widget
    sleep 2
    "$program" >"$work/second.log" 2>&1 &
    second=$!
    wait_for 5 '[ "$(xdotool search --onlyvisible --name "^tovin Widget$" | wc -l)" = 2 ]' ||
        fail "without a bus the second start made no widget of its own"
    kill -TERM "$second" "$pid"
    wait "$second" "$pid" || true
    bus=$(xprop -root _DBUS_SESSION_BUS_ADDRESS 2>/dev/null || true)
    case "$bus" in *"="*) fail "a session bus was started for the program: $bus" ;; esac
    ;;
second-start-activates)
    # Run under dbus-run-session, with openbox: a second start, as from the launcher, makes the
    # widget the active window, so its keys (the Menu key, Shift+F10) work at once.
    [ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || fail "no session bus"
    openbox >/dev/null 2>&1 &
    sleep 1
    start_widget
    wait_for 5 owned || fail "the widget did not take its name on the session bus"
    xmessage -geometry +900+600 "another window" &
    other=$(xdotool search --sync --onlyvisible --name "^xmessage$" | head -n 1) || fail "no other window"
    xdotool windowactivate --sync "$other"
    [ "$(xdotool getactivewindow)" = "$other" ] || fail "the other window is not active"
    timeout 10 "$program" >"$work/second.log" 2>&1 || fail "the second start failed: $(cat "$work/second.log")"
    wait_for 5 '[ "$(xdotool getactivewindow)" = "$win" ]' || fail "the widget is not the active window"
    # Keys only from here: Shift+F10 opens the widget's menu.
    menus() { xdotool search --onlyvisible --class ambrel 2>/dev/null | wc -l; }
    before=$(menus)
    xdotool key shift+F10
    wait_for 5 '[ "$(menus)" -gt "$before" ]' || fail "Shift+F10 opened no menu"
    xdotool key Escape
    ;;
single-instance-late)
    # Run under dbus-run-session: a first copy that answers late (stopped here for 4 s, as
    # on a swapping machine) still keeps the session to one widget; the second start waits.
    [ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || fail "no session bus"
    start_widget
    wait_for 5 owned || fail "the widget did not take its name on the session bus"
    kill -STOP "$pid"
    "$program" >"$work/second.log" 2>&1 &
    second=$!
    sleep 4
    kill -0 "$second" 2>/dev/null || fail "the second start ended while the first was stopped: $(cat "$work/second.log")"
    kill -CONT "$pid"
    wait_for 8 '! kill -0 $second 2>/dev/null' || fail "the second start did not end once the first answered"
    status=0
    wait "$second" || status=$?
    [ "$status" = 0 ] || fail "the second start ended with $status: $(cat "$work/second.log")"
    grep -q "has not answered" "$work/second.log" || fail "no word of the wait: $(cat "$work/second.log")"
    sleep 1
    [ "$(xdotool search --onlyvisible --name "^tovin Widget$" | wc -l)" = 1 ] || fail "more than one widget window"
    kill -0 "$pid" || fail "the running widget ended"
    ;;
tooltip)
    # Hovering the face shows its tooltip even while another window is the active one.
    openbox >/dev/null 2>&1 &
    sleep 1
    start_widget
    xmessage -geometry +900+600 "another window" &
    other=$(xdotool search --sync --onlyvisible --name "^xmessage$" | head -n 1) || fail "no other window"
    xdotool windowactivate --sync "$other"
    [ "$(xdotool getactivewindow)" = "$other" ] || fail "the other window is not active"
    shown() { xdotool search --onlyvisible --class ambrel 2>/dev/null | wc -l; }
    before=$(shown)
    xdotool mousemove $cx $cy sleep 0.2 mousemove $((cx + 4)) $((cy + 3))
    wait_for 5 '[ "$(shown)" -gt "$before" ]' || fail "no tooltip over the face of an inactive widget"
    ;;
dblclick-blanks)
    # A double-click command whose program lies in a folder with blanks in its name.
    mkdir -p "$work/my tools"
    printf '#!/bin/sh\ntouch "%s/ran"\n' "$work" >"$work/my tools/run.sh"
    chmod +x "$work/my tools/run.sh"
    printf 'dblClickCommand=%s\n' "$work/my tools/run.sh" >>"$settings"
    start_widget
    xdotool mousemove $cx $cy sleep 0.2 click --repeat 2 --delay 80 1
    wait_for 5 '[ -e "$work/ran" ]' || fail "the command with blanks in its path did not run"
    ;;
qt-options)
    # Qt's own options come before the word: this is a normal start, not an unhide request.
    start_widget -style fusion unhide
    sleep 1
    kill -0 "$pid" 2>/dev/null || fail "the start with Qt options before unhide ended"
    grep -q "^unhide=" "$settings" && fail "Qt's options made an unhide request"
    ;;
xwayland)
    # A Wayland session with XWayland: the widget runs on X11, where it can place itself, and
    # the commands it starts still see the session's own choice of Qt platform.
    printf '#!/bin/sh\necho "${QT_QPA_PLATFORM-unset}" >"%s/platform"\n' "$work" >"$work/probe.sh"
    chmod +x "$work/probe.sh"
    printf 'dblClickCommand=%s\n' "$work/probe.sh" >>"$settings"
    WAYLAND_DISPLAY=wayland-0 XDG_SESSION_TYPE=wayland start_widget
    [ "$(window_position "$win")" = "200 150" ] || fail "window at $(window_position "$win")"
    grep -qi wayland "$work/ambrel.log" && fail "Qt tried Wayland: $(cat "$work/ambrel.log")"
    xdotool mousemove $cx $cy sleep 0.2 click --repeat 2 --delay 80 1
    wait_for 5 '[ -e "$work/platform" ]' || fail "the double-click command did not run"
    [ "$(cat "$work/platform")" = unset ] || fail "the command saw QT_QPA_PLATFORM=$(cat "$work/platform")"
    ;;
unhide-bus)
    # Run under dbus-run-session: the unhide copy asks the running widget over the session
    # bus, and the face comes back at once, long before the settings timer's first tick.
    [ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || fail "no session bus"
    start_widget
    started=$(date +%s%N)
    wait_for 5 owned || fail "the widget did not take its name on the session bus"
    xdotool mousemove $cx $cy sleep 0.2 click 3
    sleep 0.7
    xdotool key Up sleep 0.1 key Up sleep 0.1 key Return
    wait_for 5 '[ "$(red_at $cx $cy)" -lt 30 ]' || fail "the hidden face is still drawn"
    asked=$(date +%s%N)
    "$program" unhide >"$work/second.log" 2>&1 || fail "the unhide copy failed"
    answered=$(date +%s%N)
    wait_for 2 '[ "$(red_at $cx $cy)" -gt 100 ]' || fail "the face did not come back over the bus"
    shown=$(date +%s%N)
    ms() { echo $((($2 - $1) / 1000000)); }
    echo "unhide copy: $(ms $asked $answered) ms; face back $(ms $answered $shown) ms after it ended," \
        "$(ms $asked $shown) ms after the request"
    [ "$(ms $asked $shown)" -lt 1000 ] || fail "the face took $(ms $asked $shown) ms to come back"
    # The settings timer first ticks 6 s after the start: this was not the timer.
    [ "$(ms $started $shown)" -lt 5000 ] || fail "too slow to tell the bus from the timer"
    grep -q "^unhide=" "$settings" && fail "the request was not removed"
    kill -0 "$pid" || fail "the running widget ended"
    ;;
single-instance)
    # Run under dbus-run-session: a plain second start shows the running widget (hidden
    # here, and covered by another window) and ends with 0; one widget window remains.
    [ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || fail "no session bus"
    start_widget
    wait_for 5 owned || fail "the widget did not take its name on the session bus"
    xdotool mousemove $cx $cy sleep 0.2 click 3
    sleep 0.7
    xdotool key Up sleep 0.1 key Up sleep 0.1 key Return
    wait_for 5 '[ "$(red_at $cx $cy)" -lt 30 ]' || fail "the hidden face is still drawn"
    xmessage -geometry 300x300+150+100 -bg black "over the widget" &
    cover=$(xdotool search --sync --onlyvisible --name "^xmessage$" | head -n 1)
    # Bottom to top, the order of the screen's windows.
    stacking() { xwininfo -root -children | sed -n 's/^ *\(0x[0-9a-f]*\) .*/\1/p'; }
    above() { # is window $1 above window $2?
        local order
        order=$(stacking)
        [ "$(grep -nw "$(printf '0x%x' "$1")" <<<"$order" | cut -d: -f1)" -lt \
            "$(grep -nw "$(printf '0x%x' "$2")" <<<"$order" | cut -d: -f1)" ]
    }
    above "$cover" "$win" || fail "the covering window is not above the widget"
    status=0
    timeout 10 "$program" >"$work/second.log" 2>&1 || status=$?
    [ "$status" = 0 ] || fail "the second start ended with $status: $(cat "$work/second.log")"
    wait_for 2 '[ "$(red_at $cx $cy)" -gt 100 ]' || fail "the hidden face did not come back"
    above "$win" "$cover" || fail "the widget was not raised"
    [ "$(xdotool search --onlyvisible --name "^tovin Widget$" | wc -l)" = 1 ] || fail "more than one widget window"
    kill -0 "$pid" || fail "the running widget ended"
    # "unhide" keeps its meaning beside it.
    "$program" unhide >"$work/unhide.log" 2>&1 || fail "unhide failed: $(cat "$work/unhide.log")"
    grep -q "^unhide=" "$settings" && fail "the request was not taken"
    kill -TERM "$pid"
    wait "$pid" || fail "the widget did not end cleanly"
    ;;
refused-move)
    # Under a window manager that refuses every move (as Weston's XWayland one does), a drag
    # leaves the window where it is, and that place, not the one asked for, is stored. The
    # window starts at the screen's corner, where it is made, since it can be put nowhere else.
    refusing_wm=$3
    "$refusing_wm" >"$work/wm.log" 2>&1 &
    wait_for 5 'grep -q ready "$work/wm.log"' || fail "the refusing window manager did not start"
    sed -i 's/^maximiseFormX=.*/maximiseFormX= 0/; s/^maximiseFormY=.*/maximiseFormY= 0/' "$settings"
    cx=75 cy=78
    start_widget
    [ "$(window_position "$win")" = "0 0" ] || fail "window at $(window_position "$win") before the drag"
    xdotool mousemove $cx $cy sleep 0.2 mousedown 1 sleep 0.1 mousemove 100 100 sleep 0.1 \
        mousemove 175 128 sleep 0.2 mouseup 1
    sleep 1
    [ "$(window_position "$win")" = "0 0" ] || fail "the window manager let the window move"
    # Without the read-back the place asked for, (100, 50), was stored.
    [ "$(key maximiseFormX)" = " 0" ] && [ "$(key maximiseFormY)" = " 0" ] ||
        fail "stored ($(key maximiseFormX), $(key maximiseFormY)), where the window never went"
    kill -TERM "$pid"
    wait "$pid" || fail "the widget did not end cleanly"
    [ "$(key maximiseFormX)" = " 0" ] && [ "$(key maximiseFormY)" = " 0" ] ||
        fail "stored ($(key maximiseFormX), $(key maximiseFormY)) on the way out"
    ;;
prefs-first-start)
    # The very first start opens the preferences; the next one does not. With no window
    # manager at all, both windows carry the program's icon for taskbars and switchers.
    sed -i '/^firstTimeRun=/d' "$settings"
    "$program" >"$work/ambrel.log" 2>&1 &
    pid=$!
    first=$(xdotool search --sync --onlyvisible --name "^Ambrel Preferences$" | head -n 1) || fail "no preferences on the first start"
    face=$(xdotool search --onlyvisible --name "^tovin Widget$" | head -n 1)
    for window in "$first" "$face"; do
        # xprop shows each size the icon holds.
        wait_for 5 'xprop -id "$window" _NET_WM_ICON | grep -q "Icon (16 x 16)"' ||
            fail "no icon on window $window: $(xprop -id "$window" _NET_WM_ICON | cut -c1-80)"
    done
    wait_for 5 '[ "$(key firstTimeRun)" = "false" ]' || fail "firstTimeRun not stored"
    kill -TERM "$pid"
    wait "$pid" || fail "the first start did not end cleanly"
    start_widget
    sleep 1
    xdotool search --onlyvisible --name "^Ambrel Preferences$" >/dev/null && fail "the preferences opened again"
    ;;
prefs)
    # The preferences from the menu: a tab picture switches the tab and is remembered, the
    # lock acts on the widget at once, Alt+S saves it and Alt+C closes the window.
    start_widget
    open_prefs
    general_height=$HEIGHT
    # The Position tab's picture: 4410 + 160 + 300 twips across, 510 down, 15 twips a pixel.
    xdotool mousemove $((X + 325)) $((Y + 34)) sleep 0.2 click 1
    wait_for 5 '[ "$(key lastSelectedTab)" = "position" ]' || fail "the tab switch was not stored"
    eval "$(xdotool getwindowgeometry --shell "$prefs")"
    # Position's frame is 7440 twips high, General's 3422: the window grows by 268 pixels.
    [ $((HEIGHT - general_height)) -eq 268 ] || fail "height $general_height -> $HEIGHT"
    # From the tab the keyboard reaches the lock box: the strip is one Tab stop, then the
    # tab's eight fields and lists.
    for _ in $(seq 9); do xdotool key Tab; done
    xdotool key space
    sleep 0.3
    xdotool mousemove $cx $cy sleep 0.2 mousedown 1 mousemove 400 400 sleep 0.2 mouseup 1
    sleep 0.3
    [ "$(window_position "$win")" = "200 150" ] || fail "the lock did not act at once"
    [ "$(key preventDragging)" != "1" ] || fail "the lock was stored before Save"
    xdotool windowfocus --sync "$prefs" key alt+s
    wait_for 5 '[ "$(key preventDragging)" = "1" ]' || fail "Alt+S did not save preventDragging=1"
    xdotool key alt+c
    wait_for 5 '! xdotool search --onlyvisible --name "^Ambrel Preferences$" >/dev/null' || fail "Alt+C did not close"
    kill -0 "$pid" || fail "the widget ended"
    ;;
access)
    # The keyboard alone and a screen reader: the Menu key and Shift+F10 on the active widget
    # open its menu (its first entry chosen, so Down reaches "Widget Preferences"); the
    # preferences window is a dialog whose every setting-bearing control has a name and a
    # description, the same after the tooltips are switched off and saved; the GitHub line
    # is a link with a press action; Escape closes the window; Alt+S keeps the focus.
    start_accessibility
    openbox >/dev/null 2>&1 &
    sleep 1
    printf 'enableTooltips=1\n' >>"$settings"
    start_widget
    atspi says "Ambrel widget" frame "Shift+F10"
    xdotool windowactivate --sync "$win" sleep 0.3 key Menu sleep 0.7 key Down sleep 0.1 key Return
    find_prefs
    atspi role "Ambrel Preferences" dialog
    atspi names "Ambrel Preferences" "Choose the file to open…" "Choose the project file…"
    atspi describes "Ambrel Preferences" >"$work/tooltips-on.txt"
    atspi press "Ambrel Preferences" "Enable Tooltips on all Controls"
    atspi press "Ambrel Preferences" "Save"
    wait_for 5 '[ "$(key enableTooltips)" = "0" ]' || fail "Save through AT-SPI did not store enableTooltips=0"
    atspi describes "Ambrel Preferences" >"$work/tooltips-off.txt"
    diff "$work/tooltips-on.txt" "$work/tooltips-off.txt" >&2 || fail "the descriptions changed with the tooltips"
    # The GitHub line, followed through its press action, asks first; No leaves it there.
    atspi press "Ambrel Preferences" "The source code of this widget is on GitHub. Double-click here to visit it."
    atspi press "Ambrel" "No"
    xdotool windowactivate --sync "$prefs" sleep 0.3 key Escape
    wait_for 5 '! xdotool search --onlyvisible --name "^Ambrel Preferences$" >/dev/null' || fail "Escape did not close"
    kill -0 "$pid" || fail "the widget ended"
    xdotool windowactivate --sync "$win" sleep 0.3 key shift+F10 sleep 0.7 key Down sleep 0.1 key Return
    find_prefs
    # Alt+S leaves the focus on the control the user was on.
    xdotool windowactivate --sync "$prefs" sleep 0.3
    atspi focus "Ambrel Preferences" "Double Click Enabled *"
    xdotool key space sleep 0.2 key alt+s
    wait_for 5 '[ -n "$(key gaugeFunctions)" ]' || fail "Alt+S did not save"
    [ "$(atspi focused "Ambrel Preferences")" = "Double Click Enabled *" ] || fail "Save moved the focus"
    # Each tab, found by its name as a page tab and pressed, is shown, the window as high as
    # the tab's own height says; the heights in twips.
    atspi tabs "Ambrel Preferences" Config=4852 General=3422 Fonts=3615 Sounds=1965 Position=7440 \
        Development=6663 Window=6300 About=8580
    # From the strip, Tab goes through every enabled control of a tab in the order they stand
    # and comes back to the strip.
    xdotool windowactivate --sync "$prefs" sleep 0.3
    atspi walk "Ambrel Preferences" General Config Fonts Sounds Position Development Window About
    # The focus rings, for the eye: on the About tab's picture, where the walk left it, and
    # on the About text, one Tab on.
    shots=$(dirname "$program")/e2e-shots
    mkdir -p "$shots"
    [ "$(atspi focused-role "Ambrel Preferences") $(atspi focused "Ambrel Preferences")" = "page tab About" ] ||
        fail "the walk did not end on the About tab"
    import -window "$prefs" "$shots/access-tab-focus.png"
    xdotool key Tab sleep 0.3
    [ "$(atspi focused-role "Ambrel Preferences")" = "text" ] || fail "Tab from the About tab did not reach its text"
    import -window "$prefs" "$shots/access-about-focus.png"
    ;;
keyboard)
    # Under openbox, keys alone after the start: an arrow key on the active widget moves it
    # and stores its place; the about panel, opened from the menu, takes the focus and Escape
    # closes it; in the preferences window Ctrl+Tab opens the next tab, which is remembered.
    openbox >/dev/null 2>&1 &
    sleep 1
    start_widget
    xdotool windowactivate --sync "$win"
    wait_for 5 '[ "$(xdotool getactivewindow)" = "$win" ]' || fail "the widget window is not active"
    xdotool key Right
    wait_for 5 '[ "$(key maximiseFormX)" = " 210" ] && [ "$(key maximiseFormY)" = " 150" ]' ||
        fail "Right did not store the new place: ($(key maximiseFormX), $(key maximiseFormY))"
    [ "$(window_position "$win")" = "210 150" ] || fail "window at $(window_position "$win") after Right"
    cx=$((cx + 10))
    # The menu's first entry, chosen as it opens, is About.
    xdotool key Menu sleep 0.7 key Return
    wait_for 5 '[ "$(red_at 960 540)" -gt 150 ]' || fail "the about panel did not open"
    active_size() { xdotool getactivewindow getwindowgeometry 2>/dev/null | sed -n 's/ *Geometry: //p'; }
    wait_for 5 '[ "$(active_size)" = "350x675" ]' || fail "the about panel did not take the focus: $(active_size)"
    xdotool key Escape
    wait_for 5 '[ "$(red_at 960 540)" -lt 30 ]' || fail "Escape did not close the about panel"
    xdotool windowactivate --sync "$win"
    wait_for 5 '[ "$(xdotool getactivewindow)" = "$win" ]' || fail "the widget window is not active again"
    xdotool key Menu sleep 0.7 key Down sleep 0.1 key Return
    find_prefs
    wait_for 5 '[ "$(xdotool getactivewindow)" = "$prefs" ]' || fail "the preferences window is not active"
    tab=$(key lastSelectedTab)
    case "${tab:-general}" in general) next=config ;; *) fail "the preferences opened at $tab" ;; esac
    xdotool key ctrl+Tab
    wait_for 5 '[ "$(key lastSelectedTab)" = "$next" ]' || fail "Ctrl+Tab did not open the next tab: $(key lastSelectedTab)"
    xdotool key ctrl+shift+Tab
    wait_for 5 '[ "$(key lastSelectedTab)" = general ]' || fail "Ctrl+Shift+Tab did not go back: $(key lastSelectedTab)"
    kill -0 "$pid" || fail "the widget ended"
    ;;
prefs-stays)
    # Under openbox the preferences window opens where it was closed, round after round and
    # after a restart, and after corner resizing is switched off; every title reads as given.
    openbox >/dev/null 2>&1 &
    sleep 1
    start_widget
    open_prefs
    first=$(inside "$prefs")
    for round in 1 2 3; do
        close_prefs
        open_prefs
        near "$(inside "$prefs")" "$first" || fail "round $round: the window moved from $first to $(inside "$prefs")"
    done
    for title in "Ambrel Preferences" "tovin Widget"; do
        window=$(xdotool search --onlyvisible --name "^$title" | head -n 1)
        name=$(xprop -id "$window" _NET_WM_NAME | sed 's/.*= "//; s/"$//')
        [ "$name" = "$title" ] || fail "the title reads \"$name\", not \"$title\""
    done
    close_prefs
    kill -TERM "$pid"
    wait "$pid" || fail "the widget did not end cleanly"
    start_widget
    open_prefs
    near "$(inside "$prefs")" "$first" || fail "after a restart the window moved from $first to $(inside "$prefs")"
    # The About tab, corner resizing on, then off: the window loads again where it was.
    read -r px py pw ph <<<"$(inside "$prefs")"
    xdotool mousemove $((px + 550)) $((py + 34)) sleep 0.2 click 1
    sleep 0.5
    read -r px py pw ph <<<"$(inside "$prefs")"
    before="$px $py"
    xdotool mousemove $((px + 260)) $((py + ph - 18)) sleep 0.2 click 1 sleep 0.5 click 1
    sleep 1
    find_prefs
    near "$(inside "$prefs")" "$before" || fail "switching corner resizing off moved the window from $before to $(inside "$prefs")"
    ;;
prefs-off-screen)
    # A place stored for a screen that is gone opens the window wholly on this one, and a
    # taller tab keeps Save and Close on the screen.
    openbox >/dev/null 2>&1 &
    sleep 1
    printf 'formXPos=40000\nformYPos=20000\n' >>"$settings"
    start_widget
    open_prefs
    prefs_on_screen || fail "the window lies at $(inside "$prefs") beyond the screen"
    close_prefs
    [ "$(key formXPos)" -lt 28800 ] && [ "$(key formYPos)" -lt 16200 ] ||
        fail "stored off the screen again: $(key formXPos), $(key formYPos)"
    sed -i 's/^formYPos=.*/formYPos=9000/; s/^formXPos=.*/formXPos=3000/' "$settings"
    open_prefs
    read -r px py pw ph <<<"$(inside "$prefs")"
    xdotool mousemove $((px + 550)) $((py + 34)) sleep 0.2 click 1
    wait_for 5 '[ "$(key lastSelectedTab)" = "about" ]' || fail "the About tab did not open"
    sleep 0.5
    prefs_on_screen || fail "the About tab put the window at $(inside "$prefs"), beyond the screen"
    ;;
hidpi)
    # At a pixel ratio of 2 the face is drawn from its large picture: its detail is finer
    # than the ordinary picture enlarged. At 1.5 it is placed and drawn where it belongs.
    shoot() { # scale crop-geometry output
        QT_SCALE_FACTOR=$1 "$program" >"$work/ambrel.log" 2>&1 &
        local p=$!
        xdotool search --sync --onlyvisible --name "^tovin Widget$" >/dev/null || fail "no widget at ratio $1"
        sleep 1.5
        import -window root -crop "$2" +repage "$3"
        kill -TERM "$p"
        wait "$p" || fail "the widget at ratio $1 did not end cleanly"
    }
    detail() { # mean difference between neighbouring pixels across the picture
        convert "$1" -colorspace Gray \( +clone -roll +1+0 \) -compose difference -composite -format '%[fx:mean]' info:
    }
    # At full size the face is 570 pixels from (215, 177) of a window at (200, 150): more than
    # the ordinary picture holds at twice the pixels. A part of its dial, at both ratios:
    printf 'gaugeSize=100\n' >>"$settings"
    shoot 1 150x150+315+277 "$work/ratio1.png"
    shoot 2 300x300+630+554 "$work/ratio2.png"
    sed -i '/^gaugeSize=/d' "$settings"
    convert "$work/ratio1.png" -filter Triangle -resize 200% "$work/enlarged.png"
    sharp=$(detail "$work/ratio2.png")
    soft=$(detail "$work/enlarged.png")
    awk -v a="$sharp" -v b="$soft" 'BEGIN { exit !(a > 1.25 * b) }' ||
        fail "the face at ratio 2 is no sharper than the ordinary picture enlarged ($sharp against $soft)"
    QT_SCALE_FACTOR=1.5 "$program" >"$work/ambrel.log" 2>&1 &
    pid=$!
    win=$(xdotool search --sync --onlyvisible --name "^tovin Widget$" | head -n 1) || fail "no widget at ratio 1.5"
    wait_for 5 '[ "$(red_at $((cx * 3 / 2)) $((cy * 3 / 2)))" -gt 100 ]' || fail "the face is not drawn at ratio 1.5"
    [ "$(window_position "$win")" = "300 225" ] || fail "window at $(window_position "$win") at ratio 1.5"
    kill -TERM "$pid"
    wait "$pid" || fail "the widget at ratio 1.5 did not end cleanly"
    # The desktop's own way to a ratio of 1.5: a font resolution of 144 dpi.
    echo "Xft.dpi: 144" | xrdb -merge
    "$program" >"$work/ambrel.log" 2>&1 &
    pid=$!
    win=$(xdotool search --sync --onlyvisible --name "^tovin Widget$" | head -n 1) || fail "no widget at Xft.dpi 144"
    wait_for 5 '[ "$(red_at $((cx * 3 / 2)) $((cy * 3 / 2)))" -gt 100 ]' || fail "the face is not drawn at Xft.dpi 144"
    [ "$(window_position "$win")" = "300 225" ] || fail "window at $(window_position "$win") at Xft.dpi 144"
    ;;
prefs-look)
    # The preferences window's balloon help, its theme menu and its corner resizing.
    start_widget
    open_prefs
    # An empty part of the General frame: its balloon shows after a moment's rest.
    shown() { xdotool search --onlyvisible --class ambrel 2>/dev/null | wc -l; }
    before=$(shown)
    xdotool mousemove $((X + 400)) $((Y + 250)) sleep 0.1 mousemove $((X + 402)) $((Y + 251))
    wait_for 3 '[ "$(shown)" -gt "$before" ]' || fail "no balloon over the General frame"
    # The window's own menu, from its background: Theme Colours, then Light Theme Enable.
    xdotool mousemove $((X + 300)) $((Y + 82)) sleep 0.2 click 3
    sleep 0.6
    xdotool key Down sleep 0.1 key Down sleep 0.1 key Down sleep 0.1 key Down sleep 0.1 key Right sleep 0.3 key Return
    wait_for 5 '[ "$(key skinTheme)" = "light" ]' || fail "the theme menu did not store skinTheme=light"
    [ "$(red_at $((X + 300)) $((Y + 82)))" = 240 ] || fail "the window is not light: $(red_at $((X + 300)) $((Y + 82)))"
    # Corner resizing, switched on from the About tab, keeps the window's proportion.
    xdotool mousemove $((X + 550)) $((Y + 34)) sleep 0.2 click 1
    sleep 0.5
    eval "$(xdotool getwindowgeometry --shell "$prefs")"
    xdotool mousemove $((X + 260)) $((Y + HEIGHT - 18)) sleep 0.2 click 1
    sleep 0.3
    xdotool windowsize "$prefs" "$WIDTH" $((HEIGHT * 3 / 2))
    sleep 1
    eval "$(xdotool getwindowgeometry --shell "$prefs")"
    expected=$((HEIGHT * 9090 / 11055))
    [ $((WIDTH - expected)) -le 2 ] && [ $((expected - WIDTH)) -le 2 ] ||
        fail "resized to ${WIDTH}x${HEIGHT}, not in proportion (width $expected)"
    ;;
window-extent)
    # The widget's window is as large as the face at its zoom, never the form's 1200 x 1200,
    # and Ctrl + wheel resizes it about its left and top, which never move.
    openbox >/dev/null 2>&1 &
    sleep 1
    start_widget
    extent() { # the face's extent at the stored size: the picture's place and size, scaled
        awk -v g="$(key gaugeSize)" 'BEGIN { z = (g == "" ? 25 : g) / 100
            w = 585 * z; h = 597 * z; printf "%dx%d", (w > int(w) ? int(w) + 1 : w), (h > int(h) ? int(h) + 1 : h) }'
    }
    geometry() { xwininfo -id "$win" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
        /Width:/ { w = $2 } /Height:/ { h = $2 } END { print x, y, w "x" h }'; }
    [ "$(geometry)" = "200 150 147x150" ] || fail "window $(geometry) at the default size"
    for button in 5 5 5 4; do
        xdotool mousemove $cx $cy sleep 0.2 keydown ctrl click $button keyup ctrl
        wait_for 3 '[ "$(geometry)" = "200 150 $(extent)" ]' ||
            fail "window $(geometry) at gaugeSize=$(key gaugeSize), not 200 150 $(extent)"
    done
    [ "$(key gaugeSize)" = 29 ] || fail "gaugeSize=$(key gaugeSize) after three steps up and one down"
    # The face is drawn in it.
    [ "$(red_at $((200 + 585 * 29 / 200)) $((150 + 597 * 29 / 200)))" -gt 100 ] || fail "the face is not drawn"
    ;;
no-compositor | picom)
    # Only the face is on the screen: without a compositor the desktop shows around it; under
    # picom with shadows (-c) nothing beside it changes, shown, hidden or with the about
    # panel open. Screenshots go to the build folder's e2e-shots/.
    shots="$(dirname "$program")/e2e-shots"
    mkdir -p "$shots"
    rgb_at() { import -window root -crop "1x1+$1+$2" -depth 8 txt:- | sed -n '2s/^[^(]*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1,\2,\3/p'; }
    xsetroot -solid '#336699'
    desktop=51,102,153
    openbox >/dev/null 2>&1 &
    sleep 1
    if [ "$scenario" = picom ]; then
        command -v picom >/dev/null || fail "picom is not installed (scripts/deps installs it)"
        picom -c --backend xrender >"$work/picom.log" 2>&1 &
        sleep 2
        kill -0 $! || fail "picom did not start: $(cat "$work/picom.log")"
        # picom paints the desktop its own grey where no wallpaper is set.
        desktop=$(rgb_at 1500 900)
    fi
    # Beside the face: inside the window's corners, just outside its extent (where a
    # compositor's shadow would fall), and where the old 1200 x 1200 window reached.
    beside="201,151 346,151 201,298 349,228 275,302 196,228 275,146 355,305 600,600 700,900 1390,1000"
    check_beside() { # what
        for point in $beside; do
            [ "$(rgb_at ${point%,*} ${point#*,})" = "$desktop" ] ||
                fail "$1: ($point) is $(rgb_at ${point%,*} ${point#*,}), not the desktop's $desktop"
        done
    }
    check_beside "before the start"
    start_widget
    sleep 0.5
    import -window root "$shots/$scenario-shown.png"
    check_beside "shown"
    xdotool mousemove $cx $cy sleep 0.2 click 3
    sleep 0.7
    xdotool key Up sleep 0.1 key Up sleep 0.1 key Return
    wait_for 5 '[ "$(rgb_at $cx $cy)" = "$desktop" ]' || fail "the hidden face is still drawn: $(rgb_at $cx $cy)"
    sleep 0.5
    import -window root "$shots/$scenario-hidden.png"
    check_beside "hidden"
    "$program" unhide >"$work/second.log" 2>&1 || fail "the unhide copy failed"
    wait_for 9 '[ "$(rgb_at $cx $cy)" != "$desktop" ]' || fail "the face did not come back"
    wait_for 2 '[ "$(key widgetHidden)" = 0 ]' || fail "unhide left widgetHidden=$(key widgetHidden)"
    xdotool mousemove $cx $cy sleep 0.2 click 3
    sleep 0.7
    xdotool key Down sleep 0.1 key Return
    wait_for 5 '[ "$(red_at 960 540)" -gt 150 ]' || fail "the about panel did not open"
    sleep 1.5
    import -window root "$shots/$scenario-about.png"
    # The about panel's corners (350 x 670 in the middle of the screen) and just beyond its
    # edges show the desktop.
    corners="786,206 1134,206 786,873 1134,873 1140,540 960,880"
    for point in $corners; do
        [ "$(rgb_at ${point%,*} ${point#*,})" = "$desktop" ] || fail "about panel: ($point) is $(rgb_at ${point%,*} ${point#*,})"
    done
    check_beside "about panel open"
    if [ "$scenario" = no-compositor ]; then
        # A compositor starting and stopping while the widget runs changes nothing beside it.
        picom --backend xrender >"$work/picom.log" 2>&1 &
        cm=$!
        sleep 2
        root_colour=$desktop
        desktop=$(rgb_at 1500 900) # picom's own grey where no wallpaper is set
        beside="355,305 352,228 400,228 275,400 600,600 700,900 1390,1000"
        check_beside "after a compositor started"
        kill "$cm"
        wait "$cm" 2>/dev/null || true
        sleep 1
        desktop=$root_colour
        beside="201,151 346,151 201,298 349,228 275,302 196,228 275,146 600,600 700,900 1390,1000"
        check_beside "after the compositor stopped"
        [ "$(red_at $cx $cy)" -gt 100 ] || fail "the face is gone after the compositor stopped"
    fi
    ;;
prefs-after-unhide)
    # Hide, "ambrel unhide", then "Widget Preferences": the face stays, widgetHidden=0 stays.
    openbox >/dev/null 2>&1 &
    sleep 1
    start_widget
    xdotool mousemove $cx $cy sleep 0.2 click 3
    sleep 0.7
    xdotool key Up sleep 0.1 key Up sleep 0.1 key Return
    wait_for 5 '[ "$(key widgetHidden)" = "1" ]' || fail "Hide Widget did not store widgetHidden=1"
    "$program" unhide >"$work/second.log" 2>&1 || fail "the unhide copy failed"
    wait_for 9 '[ "$(red_at $cx $cy)" -gt 100 ]' || fail "the face did not come back"
    [ "$(key widgetHidden)" = 0 ] || fail "unhide left widgetHidden=$(key widgetHidden)"
    open_prefs
    sleep 1.5
    [ "$(red_at $cx $cy)" -gt 100 ] || fail "opening the preferences hid the face again"
    [ "$(key widgetHidden)" = 0 ] || fail "widgetHidden=$(key widgetHidden) after opening the preferences"
    ;;
wayland-asked)
    # QT_QPA_PLATFORM asking for Wayland still gets X11, says why once, and the commands
    # the widget starts see the variable as it was.
    printf '#!/bin/sh\necho "${QT_QPA_PLATFORM-unset}" >"%s/platform"\n' "$work" >"$work/probe.sh"
    chmod +x "$work/probe.sh"
    printf 'dblClickCommand=%s\n' "$work/probe.sh" >>"$settings"
    WAYLAND_DISPLAY=wayland-0 QT_QPA_PLATFORM='wayland;xcb' start_widget
    [ "$(window_position "$win")" = "200 150" ] || fail "window at $(window_position "$win")"
    [ "$(grep -c "asks for Wayland" "$work/ambrel.log")" = 1 ] || fail "no single line on why: $(cat "$work/ambrel.log")"
    xdotool mousemove $cx $cy sleep 0.2 click --repeat 2 --delay 80 1
    wait_for 5 '[ -e "$work/platform" ]' || fail "the double-click command did not run"
    [ "$(cat "$work/platform")" = "wayland;xcb" ] || fail "the command saw QT_QPA_PLATFORM=$(cat "$work/platform")"
    ;;
*)
    fail "unknown scenario"
    ;;
esac
echo "PASS ($scenario)"
