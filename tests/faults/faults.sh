#!/usr/bin/env bash
# The real widget on bad ground: damaged or odd settings files, a settings path that is no
# file at all, no permission, a full disk, leftovers of a copy that was killed, missing data
# files. In every case the program must go on (its window shown, the face drawn where the
# case allows) after showing no more than the one message the case calls for, end cleanly on
# SIGTERM, and keep every line of the settings file that it was not meant to change.
#
# Usage: faults.sh GROUP PATH-TO-AMBREL   runs one group of cases, or "all" of them, and ends
#                                         with "faults: N cases, N passed, N skipped (...)"
#        faults.sh stress PATH-TO-AMBREL  the running widget dragged and resized while copies
#                                         started as "ambrel unhide" write to the same file
set -euo pipefail

group=$1
program=$(readlink -f "$2")
build=$(dirname "$program")
self=$(readlink -f "$0")

declare -A cases=(
    [content]="binary-garbage nul-bytes line-of-1mib over-1mib no-final-newline duplicates"
    [encodings]="utf8-bom utf16le-bom utf16be-bom utf16-odd-byte cr-line-ends"
    [values]="gauge-size-text opacity-500 font-size-2000 window-level-7 hiding-time-9"
    [places]="form-x-huge form-y-minus-1e300 landscape-offset-1e300"
    [every-key]="every-key-text every-key-1e300 every-key-minus-1e300"
    [opacity]="opacity-text opacity-minus-1e300"
    [kinds]="folder named-pipe link-to-dev-zero dangling-link dangling-link-no-folder"
    [access]="read-only-file read-only-folder read-only-folder-no-file read-only-file-as-root settings-folder-is-a-file"
    [disk]="full-disk autostart-full-disk save-full-disk"
    [leftovers]="stale-lock stale-saving"
    [data]="no-face-picture no-about-picture no-sounds no-help-page no-tab-pictures no-about-text"
    [face-picture]=""
    [about-picture]=""
    [about-text]=""
    [tab-picture]=""
    [sound]=""
    [requests]="unhide-over-1mib control-character-path"
    [targets]=""
    [kill-during-message]="kill-during-file-message kill-during-value-message kill-during-menu-message"
)
group_order="content encodings values places every-key opacity kinds access disk leftovers data face-picture
    about-picture about-text tab-picture sound requests targets kill-during-message"
# The program's own data files, each of them in every bad shape a file can take: a group
# for each file, a case for each shape ("face-picture-named-pipe").
data_kinds="empty truncated named-pipe link-to-dev-zero huge-in-bytes"
for data_file in face-picture about-picture about-text tab-picture sound; do
    for kind in $data_kinds; do cases[$data_file]+=" $data_file-$kind"; done
done
for data_file in face-picture about-picture; do cases[$data_file]+=" $data_file-huge-in-pixels"; done
# The autostart entry and the settings file as links to what is no regular file, as root
# and as an unprivileged user ("autostart-to-device-as-user").
for written in autostart settings; do
    for target in device pipe folder; do
        for who in root user; do cases[targets]+=" $written-to-$target-as-$who"; done
    done
done

# ---------------------------------------------------------------------------------------
# The surroundings: a mount namespace of its own for the full disk, a virtual screen, a
# session bus of its own for the stress test.

if [ "$group" != one ] && [ -z "${FAULTS_NAMESPACE:-}" ]; then
    export FAULTS_NAMESPACE=none
    if [ "$group" = disk ] || [ "$group" = all ]; then
        # A small tmpfs is mounted in a namespace of the tests' own, never on the machine's.
        if unshare -m --propagation private true 2>/dev/null; then
            FAULTS_NAMESPACE=own exec unshare -m --propagation private "$self" "$@"
        elif unshare -r -m --propagation private true 2>/dev/null; then
            FAULTS_NAMESPACE=own exec unshare -r -m --propagation private "$self" "$@"
        fi
    fi
fi
if [ -z "${FAULTS_INSIDE_X:-}" ]; then
    # A virtual screen of the tests' own. The server itself picks a free display number and
    # tells it (-displayfd), so that test runs started side by side never share one. It takes
    # local connections only, from any user: the unprivileged user's cases need that too.
    # Without -noreset it would reset whenever its last client leaves, as between two cases,
    # and refuse the next program that connects meanwhile.
    export FAULTS_INSIDE_X=1
    x_dir=$(mktemp -d)
    Xvfb -displayfd 3 -screen 0 1920x1080x24 -dpi 96 -nolisten tcp -noreset 3>"$x_dir/display" 2>"$x_dir/log" &
    x_pid=$!
    for _ in $(seq 100); do [ -s "$x_dir/display" ] || ! kill -0 $x_pid 2>/dev/null && break; sleep 0.1; done
    [ -s "$x_dir/display" ] || { echo "Xvfb did not start: $(cat "$x_dir/log")" >&2; exit 1; }
    export DISPLAY=:$(cat "$x_dir/display")
    unset XAUTHORITY
    status=0
    "$self" "$@" || status=$?
    kill -0 $x_pid 2>/dev/null || { echo "the X server ended during the tests: $(tail -n 5 "$x_dir/log")" >&2; status=1; }
    kill $x_pid 2>/dev/null || true
    wait $x_pid 2>/dev/null || true
    rm -rf "$x_dir"
    exit $status
fi
if [ "$group" = stress ] && [ -z "${FAULTS_OWN_BUS:-}" ] && command -v dbus-run-session >/dev/null; then
    # Each unhide copy then asks the running widget over the bus at once, so the widget
    # reads and removes the request while the drags and the wheel write beside it.
    export FAULTS_OWN_BUS=1
    exec dbus-run-session -- "$self" "$@"
fi
# Without a bus of the tests' own the program must never meet the bus of whoever runs them.
[ -n "${FAULTS_OWN_BUS:-}" ] || export DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/ambrel-faults-bus

screen_w=1920 screen_h=1080
section='[Software\Ambrel]'
# The usual file: the widget at (200, 150), where the face's centre is at (275, 228).
usual='[Software\Ambrel]\nfirstTimeRun=false\nmaximiseFormX= 200\nmaximiseFormY= 150\nenableSounds=0\n'
# What the program writes on its own at start and on its way out; every other line stays.
written_keys='firstTimeRun|lastSelectedTab|skinTheme|formXPos|formYPos|maximiseFormX|maximiseFormY'
# Every key the program knows, from its own table.
setting_keys=${FAULTS_SETTING_KEYS:-$build/tests/faults/ambrel_setting_keys}
record_keys=$("$setting_keys") || { echo "cannot list the program's keys with $setting_keys" >&2; exit 2; }
[ -n "$record_keys" ] || { echo "$setting_keys listed no key" >&2; exit 2; }

wait_for() { # tenths of a second, condition (evaluated afresh at every try)
    local limit=$1 condition=$2
    for _ in $(seq "$limit"); do eval "$condition" && return 0; sleep 0.1; done
    return 1
}
visible() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 || true; }
widget_window() { visible '^tovin Widget'; }
message_box() { visible '^Ambrel$'; }
geometry() { # window -> "X Y WIDTH HEIGHT"
    local X Y WIDTH HEIGHT SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$1")"
    echo "$X $Y $WIDTH $HEIGHT"
}
# Pixels brighter than the empty screen (red above 100) inside a rectangle of the screen.
bright_pixels() { # x y width height
    import -window root -crop "$3x$4+$1+$2" png:- |
        convert png:- +repage -channel R -separate -threshold 39% -format '%[fx:round(mean*w*h)]' info:
}
# The bounding box "X Y WIDTH HEIGHT" of the bright pixels inside a rectangle of the screen.
bright_box() { # x y width height
    import -window root -crop "$3x$4+$1+$2" png:- |
        convert png:- +repage -channel R -separate -threshold 39% -trim -format '%X %Y %w %h\n' info: | tr -d '+'
}

# ---------------------------------------------------------------------------------------
# One case: set up, start the program, close the messages it shows, look at the widget, end
# it with SIGTERM and look at the files. Runs as a process of its own; exit status 0 is a
# pass, 77 a skip (the reason in $case_dir/skipped), anything else a failure.

run_one() {
    name=$1
    case_dir=$FAULTS_WORK/$name
    mkdir -p "$case_dir"
    chmod 755 "$case_dir"
    config=$case_dir/config
    dir=$config/Ambrel
    settings=$dir/settings.ini
    mkdir -p "$dir"
    # What the case expects, set by its setup.
    boxes=0 # message boxes: 0, 1, or 0-1 (at most one)
    face=drawn # drawn, or window: the window shown, with nothing to draw in it
    place="" # "X Y": where the widget must stand
    # kept: every line but the program's own keys; prefix: every byte, the program's section
    # added at the end; same: every byte; none: not a regular file, the case looks itself
    file=kept
    as=me # me, or user: an unprivileged user
    end_at_box=no # yes: SIGTERM while the first message box is open
    prog=$program
    term_within=150 # tenths of a second the program may take to end on SIGTERM
    data_file="" # the data file a case of the data files' table spoils
    if declare -F "setup_${name//-/_}" >/dev/null; then "setup_${name//-/_}"; else setup_data_file "$name"; fi
    [ "$file" = none ] || [ -L "$settings" ] || cp -p "$settings" "$case_dir/before"
    # A case that is no start of the widget runs on its own.
    if declare -F "only_${name//-/_}" >/dev/null; then
        "only_${name//-/_}"
        return
    fi

    runner=()
    if [ "$as" = user ] && [ "$(id -u)" = 0 ]; then
        command -v setpriv >/dev/null || skip "setpriv is missing, so the case cannot run as an unprivileged user"
        runner=(setpriv --reuid=65534 --regid=65534 --clear-groups env HOME=/nonexistent)
        setpriv --reuid=65534 --regid=65534 --clear-groups true 2>/dev/null ||
            skip "cannot switch to the unprivileged user 65534"
        prog=$(program_for_user)
    fi
    XDG_CONFIG_HOME=$config "${runner[@]}" "$prog" >"$case_dir/log" 2>&1 &
    pid=$!
    trap 'kill -KILL $pid 2>/dev/null || true' EXIT

    # Until the start is over: the window shown, no message box for two seconds, at least
    # two seconds of life, and the hidden preferences window loaded (it may be the one to
    # show a message): seen when it writes skinTheme, as it does where the file lacks it
    # and can be written, or when it opens, as on a first start; else five seconds.
    local signal=no
    if [ -f "$case_dir/before" ] && [ -z "$(key skinTheme "$case_dir/before")" ] && [ "$as" = me ]; then signal=yes; fi
    seen=0 shown_at="" last_box=0 step=0
    while [ $step -lt 400 ]; do
        step=$((step + 1))
        kill -0 $pid 2>/dev/null || fail "the program ended at start (exit $(exit_status))"
        box=$(message_box)
        if [ -n "$box" ]; then
            seen=$((seen + 1))
            if [ "$end_at_box" = yes ]; then
                end_with_box_open
                return
            fi
            close_box "$box"
            last_box=$step
            continue
        fi
        if [ -z "$shown_at" ] && [ -n "$(widget_window)" ]; then shown_at=$step; fi
        if [ -n "$shown_at" ] && [ $((step - shown_at)) -ge 20 ] && [ $((step - last_box)) -ge 20 ]; then
            [ $((step - shown_at)) -ge 50 ] && break
            [ -n "$(visible '^Ambrel Preferences')" ] && break
            [ $signal = yes ] && [ -n "$(key skinTheme)" ] && break
        fi
        sleep 0.1
    done
    [ -n "$shown_at" ] || fail "no widget window"
    [ $step -lt 400 ] || fail "the start never settled"
    check_boxes
    check_widget
    if declare -F "act_${name//-/_}" >/dev/null; then
        "act_${name//-/_}"
    elif [ -n "$data_file" ]; then
        act_data_file
    fi
    check_memory
    end_politely
    check_files
    if declare -F "check_${name//-/_}" >/dev/null; then
        "check_${name//-/_}"
    elif [ -n "$data_file" ]; then
        check_data_file
    fi
    echo "boxes: $seen, peak memory: $((peak_kb / 1024)) MB"
}

# The program's peak memory (VmHWM) stays under 300 MB.
check_memory() {
    peak_kb=$(awk '/^VmHWM:/ { print $2 }' "/proc/$pid/status" 2>/dev/null || true)
    [ -n "$peak_kb" ] || fail "the program ended (exit $(exit_status))"
    [ "$peak_kb" -lt $((300 * 1024)) ] || fail "the program took $((peak_kb / 1024)) MB of memory"
}

# The program as the unprivileged user can run it. A checkout inside a folder that user
# cannot enter (a private home, say) holds a program it cannot even start; a copy of the
# program with its data beside it, in the tests' own work folder, serves it then.
program_for_user() {
    local from copy
    from=$(dirname "$program")
    if setpriv --reuid=65534 --regid=65534 --clear-groups \
        sh -c 'test -x "$1" && test -r "$2/resources"' - "$program" "$from" 2>/dev/null; then
        echo "$program"
        return
    fi
    copy=$FAULTS_WORK/program-for-user
    if [ ! -x "$copy/$(basename "$program")" ]; then
        mkdir -p "$copy"
        cp "$program" "$copy/"
        cp -r "$from/resources" "$from/help" "$copy/"
        cp "$from"/ambrel-multimedia.so "$copy/" 2>/dev/null || true
        chmod -R a+rX "$copy"
    fi
    echo "$copy/$(basename "$program")"
}

fail() {
    echo "FAIL ($name): $*" >&2
    echo "--- program output" >&2
    tail -n 20 "$case_dir/log" >&2 || true
    exit 1
}
skip() {
    echo "$*" >"$case_dir/skipped"
    exit 77
}
exit_status() {
    local status=0
    wait $pid || status=$?
    [ $status -gt 128 ] && echo "$status, signal $((status - 128))" || echo $status
}

close_box() { # box
    xdotool windowfocus --sync "$1" key Return 2>/dev/null || true
    wait_for 50 "[ -z \"\$(xdotool search --onlyvisible --name '^Ambrel\$' 2>/dev/null | grep -x '$1')\" ]" ||
        fail "the message box did not close on Return"
}

# Waits for the message boxes an action shows and closes them.
expect_box() { # what the box is about
    wait_for 50 '[ -n "$(message_box)" ]' || fail "no message about $1"
    seen=$((seen + 1))
    close_box "$(message_box)"
    sleep 1
    [ -z "$(message_box)" ] || fail "a second message about $1"
    kill -0 $pid 2>/dev/null || fail "the program ended after the message about $1 (exit $(exit_status))"
}

check_boxes() {
    case "$boxes" in
    0-1) [ "$seen" -le 1 ] || fail "$seen message boxes, at most one expected" ;;
    *) [ "$seen" -eq "$boxes" ] || fail "$seen message boxes, $boxes expected" ;;
    esac
}

# The widget's window stands on the screen, and the face is drawn in it where it can be.
check_widget() {
    win=$(widget_window)
    [ -n "$win" ] || fail "the widget window is not shown"
    read -r wx wy ww wh < <(geometry "$win")
    if [ -n "$place" ]; then
        [ "$wx $wy" = "$place" ] || fail "the widget stands at ($wx, $wy), not at (${place/ /, })"
    fi
    [ "$wx" -ge 0 ] && [ "$wx" -le $((screen_w - 50)) ] && [ "$wy" -ge 0 ] && [ "$wy" -le $((screen_h - 50)) ] ||
        fail "the widget stands off the screen at ($wx, $wy)"
    [ "$face" = drawn ] || return 0
    # The preferences window (a first start) would hide part of the face.
    for prefs in $(xdotool search --onlyvisible --name '^Ambrel Preferences' 2>/dev/null); do
        xdotool windowunmap --sync "$prefs"
    done
    local cw=$((ww < screen_w - wx ? ww : screen_w - wx)) ch=$((wh < screen_h - wy ? wh : screen_h - wy))
    local pixels
    pixels=$(bright_pixels "$wx" "$wy" "$cw" "$ch")
    [ "$pixels" -gt 200 ] || fail "the face is not drawn ($pixels bright pixels in the window)"
}

# SIGTERM, and the program must end with status 0; the words say in what state it was.
terminate_cleanly() { # [words]
    kill -TERM $pid
    wait_for "$term_within" '! kill -0 $pid 2>/dev/null' ||
        fail "the program did not end within $((term_within / 10)) s of SIGTERM${1:-}"
    local status
    status=$(exit_status)
    [ "$status" = 0 ] || fail "the program did not end cleanly on SIGTERM${1:-} (exit $status)"
    trap - EXIT
}

end_politely() {
    kill -0 $pid 2>/dev/null || fail "the program ended (exit $(exit_status))"
    terminate_cleanly
}

end_with_box_open() {
    sleep 0.5
    terminate_cleanly " with a message box open"
    check_files
    echo "ended cleanly with the message box open"
}

# The file as lines of UTF-8 that end with LF, less the keys the program writes.
kept_lines() { # file output
    local text=$2.text
    if [ ! -f "$1" ]; then
        : >"$2"
        : >"$text"
        return
    fi
    case "$(head -c 2 "$1" | od -An -tx1 | tr -d ' ')" in
    fffe | feff) iconv -f UTF-16 -t UTF-8 "$1" >"$text" || fail "$1 is no longer valid UTF-16" ;;
    *) cat "$1" >"$text" ;;
    esac
    if [ "$(tr -cd '\n' <"$text" | wc -c)" -eq 0 ]; then
        tr '\r' '\n' <"$text" >"$text.lf"
        mv "$text.lf" "$text"
    fi
    [ ! -s "$text" ] || [ "$(tail -c 1 "$text" | od -An -tx1 | tr -d ' ')" = 0a ] || echo >>"$text"
    LC_ALL=C grep -a -v -i -E "^[ 	]*($written_keys)[ 	]*=" "$text" >"$2" || true
}

# A key's value in the settings file (or another), its first occurrence, decoded when the
# file is UTF-16.
key() { # key [file]
    kept_lines "${2:-$settings}" "$case_dir/key.kept"
    LC_ALL=C sed -n "s/^$1=//p" "$case_dir/key.kept.text" | head -n 1
}

check_files() {
    local leftovers
    leftovers=$(ls -A "$dir" | grep -E '\.(saving|lock)$' || true)
    [ -z "$leftovers" ] || fail "left behind: $leftovers"
    case "$file" in
    prefix)
        # A file without the program's section keeps every byte, and gets the section with
        # the program's keys at its end, in the file's own line ends.
        local size
        size=$(stat -c %s "$case_dir/before")
        cmp -s -n "$size" "$case_dir/before" "$settings" || fail "the file's bytes changed"
        tail -c +$((size + 1)) "$settings" | tr '\r' '\n' >"$case_dir/added"
        local odd
        odd=$(LC_ALL=C grep -avxiE "|\[Software\\\\Ambrel\]|($written_keys)=.*" "$case_dir/added" || true)
        [ -z "$odd" ] || fail "added at the end: $odd"
        LC_ALL=C grep -aqxF "$section" "$case_dir/added" || fail "no section added at the end"
        [ "$(key maximiseFormX "$case_dir/added")" = " $wx" ] || fail "the place was not stored"
        ;;
    same)
        cmp -s "$case_dir/before" "$settings" || fail "the file changed: $(cmp "$case_dir/before" "$settings" 2>&1)"
        ;;
    kept)
        [ -f "$settings" ] || fail "the settings file is gone"
        kept_lines "$case_dir/before" "$case_dir/before.kept"
        kept_lines "$settings" "$case_dir/after.kept"
        if ! cmp -s "$case_dir/before.kept" "$case_dir/after.kept"; then
            # A file without the program's section gets it at its end.
            { cat "$case_dir/before.kept" && echo "$section"; } >"$case_dir/before.kept+section"
            LC_ALL=C grep -aqixF "$section" "$case_dir/before.kept" ||
                cmp -s "$case_dir/before.kept+section" "$case_dir/after.kept" ||
                fail "lines were lost or changed: $(diff <(od -c "$case_dir/before.kept") <(od -c "$case_dir/after.kept") | head -n 12)"
        fi
        # The place stored on the way out is where the window stood.
        if [ -n "${wx:-}" ]; then
            [ "$(key maximiseFormX)" = " $wx" ] && [ "$(key maximiseFormY)" = " $wy" ] ||
                fail "stored place ($(key maximiseFormX), $(key maximiseFormY)), window at ($wx, $wy)"
        fi
        ;;
    esac
}

# The widget's right-click menu, then keys.
menu() { # keys...
    xdotool mousemove 275 228 sleep 0.3 click 3 sleep 0.7
    for k in "$@"; do xdotool key "$k" sleep 0.1; done
}

# ---------------------------------------------------------------------------------------
# The cases. Each setup makes the ground and says what it expects.

setup_binary_garbage() {
    # Bytes of every value, from a fixed seed, none of them a byte-order mark at the start.
    { printf '#'; LC_ALL=C awk 'BEGIN { srand(7); for (i = 0; i < 8192; i++) printf "%c", int(rand() * 256) }'; } >"$settings"
    place="0 0" file=prefix
}
setup_nul_bytes() {
    printf "$usual"'a\0comment\0with\0NULs\n\0\0\0\nkey\0=value\0\n' >"$settings"
    place="200 150"
}
# A file just under the limit whose one long line is 1 MiB less a little; the program's own
# keys no longer fit, so it may write only what keeps the file within 1 MiB.
setup_line_of_1mib() {
    printf "$usual" >"$settings"
    local size
    size=$(stat -c %s "$settings")
    { printf '#'; head -c $((1048576 - 24 - size - 2)) /dev/zero | tr '\0' x; echo; } >>"$settings"
    place="200 150"
}
check_line_of_1mib() {
    [ "$(stat -c %s "$settings")" -le 1048576 ] || fail "the file grew past 1 MiB"
}
setup_over_1mib() {
    printf "$usual" >"$settings"
    local size
    size=$(stat -c %s "$settings")
    { printf '#'; head -c $((1048577 - size - 2)) /dev/zero | tr '\0' x; echo; } >>"$settings"
    [ "$(stat -c %s "$settings")" -eq 1048577 ] || fail "setup: $(stat -c %s "$settings") bytes"
    boxes=1 file=same place="0 0"
}
check_over_1mib() {
    grep -q "settings.ini: it is larger than 1 MiB" "$case_dir/log" || fail "no word of the size"
}
setup_utf8_bom() {
    printf '\xEF\xBB\xBF'"$usual"'; Grüße ✓\n' >"$settings"
    place="200 150"
}
check_utf8_bom() {
    [ "$(head -c 4 "$settings" | od -An -tx1 | tr -d ' ')" = efbbbf5b ] || fail "the mark is not kept once at the start"
    [ "$(key skinTheme)" = dark ] || fail "the file was not written"
}
utf16_file() { # iconv encoding
    printf '\xEF\xBB\xBF'"$usual"'; Grüße ✓\r\n' | iconv -f UTF-8 -t "$1" >"$settings"
    place="200 150"
}
check_utf16_file() { # first two bytes
    [ "$(head -c 2 "$settings" | od -An -tx1 | tr -d ' ')" = "$1" ] || fail "the byte-order mark changed"
    [ "$(key skinTheme)" = dark ] || fail "the file was not written in its encoding"
}
setup_utf16le_bom() { utf16_file UTF-16LE; }
check_utf16le_bom() { check_utf16_file fffe; }
setup_utf16be_bom() { utf16_file UTF-16BE; }
check_utf16be_bom() { check_utf16_file feff; }
# One byte too many for UTF-16: read as far as it goes, said once, never written.
setup_utf16_odd_byte() {
    utf16_file UTF-16LE
    printf 'x' >>"$settings"
    boxes=1 file=same
}
check_utf16_odd_byte() {
    grep -q "settings.ini: it is UTF-16 encoded but holds bytes that are not valid UTF-16" "$case_dir/log" ||
        fail "no word of the encoding"
}
setup_cr_line_ends() {
    printf "$usual"'; a comment\n' | tr '\n' '\r' >"$settings"
    place="200 150"
}
check_cr_line_ends() {
    [ "$(tr -cd '\n' <"$settings" | wc -c)" -eq 0 ] || fail "LF line ends were written into a CR file"
    [ "$(key skinTheme)" = dark ] || fail "the file was not written"
}
setup_no_final_newline() {
    printf "$usual"'; the last line' >"$settings"
    place="200 150"
}
check_no_final_newline() {
    LC_ALL=C grep -qx '; the last line' "$settings" || fail "the last line was changed"
}
# The first section and, within it, the first key win; the second stays as it is.
setup_duplicates() {
    printf '[Software\\Ambrel]\nfirstTimeRun=false\nmaximiseFormX= 300\nmaximiseFormX= 900\nmaximiseFormY= 150\nenableSounds=0\n[other]\nkey=1\n[Software\\Ambrel]\nmaximiseFormY= 700\ngaugeSize=50\n' >"$settings"
    place="300 150"
}
check_duplicates() {
    # The face has its default size: the second section's gaugeSize=50 is not read.
    [ "$face_box" = "143 143" ] || [ "$face_box" = "142 142" ] || [ "$face_box" = "144 144" ] ||
        fail "the face measures $face_box, not its default 143 pixels"
    LC_ALL=C grep -qx 'maximiseFormX= 900' "$settings" || fail "the second maximiseFormX was changed"
    LC_ALL=C grep -qx 'maximiseFormY= 700' "$settings" || fail "the second section's maximiseFormY was changed"
    [ "$(grep -n '^skinTheme=' "$settings" | cut -d: -f1)" -lt "$(grep -n '^\[other\]$' "$settings" | cut -d: -f1)" ] ||
        fail "the keys went into the second section"
}
act_duplicates() {
    read -r _ _ fw fh < <(bright_box "$wx" "$wy" 600 600)
    face_box="$fw $fh"
}

# Values that are out of range or no numbers at all: the widget still stands on the screen
# and draws its face. The hidden preferences window may say once that a control cannot
# show a value.
value_case() { # lines
    printf "$usual"'%b' "$1" >"$settings"
    boxes=0-1
}
setup_gauge_size_text() { value_case 'gaugeSize=abc\n'; place="200 150"; }
setup_opacity_500() { value_case 'opacity=500\n'; place="200 150"; }
setup_font_size_2000() { value_case 'prefsFontSize=2000\n'; place="200 150"; }
setup_window_level_7() { value_case 'windowLevel=7\n'; place="200 150"; }
setup_hiding_time_9() { value_case 'hidingTime=9\n'; place="200 150"; }
setup_form_x_huge() { value_case 'maximiseFormX=99999999999\n'; }
setup_form_y_minus_1e300() { value_case 'maximiseFormY=-1e300\n'; }
setup_landscape_offset_1e300() { value_case 'widgetLandscape=1\nlandscapeHoffset=1e300\nlandscapeYoffset=1e300\n'; }
every_key() { # value
    printf '[Software\\Ambrel]\n' >"$settings"
    for k in $record_keys; do
        # The opacity has cases of its own.
        [ "$k" = opacity ] || printf '%s=%s\n' "$k" "$1" >>"$settings"
    done
    boxes=0-1
}
setup_every_key_text() { every_key abc; }
setup_every_key_1e300() { every_key 1e300; }
setup_every_key_minus_1e300() { every_key -1e300; }
# An opacity that is no number, or far below the range, must still leave the face drawn:
# taken as 0 it would be fully transparent, take no click, and be neither seen nor reached
# with the mouse. The preferences' slider goes from 20 to 100.
setup_opacity_text() { value_case 'opacity=abc\n'; place="200 150"; }
setup_opacity_minus_1e300() { value_case 'opacity=-1e300\n'; place="200 150"; }
# A settings path that is no regular file: one message, the defaults, nothing written there.
setup_folder() {
    mkdir "$settings"
    boxes=1 file=none place="0 0"
}
check_folder() {
    [ -d "$settings" ] && [ -z "$(ls -A "$settings")" ] || fail "something was written into the folder"
    grep -q "settings.ini: it is not a regular file but a folder" "$case_dir/log" || fail "no word of the folder"
}
setup_named_pipe() {
    mkfifo "$settings"
    boxes=1 file=none place="0 0"
}
check_named_pipe() {
    [ -p "$settings" ] || fail "the named pipe was replaced"
    grep -q "settings.ini: it is not a regular file but a named pipe" "$case_dir/log" || fail "no word of the pipe"
}
setup_link_to_dev_zero() {
    ln -s /dev/zero "$settings"
    boxes=1 file=none place="0 0"
}
check_link_to_dev_zero() {
    [ "$(readlink "$settings")" = /dev/zero ] || fail "the link was replaced"
    grep -q "settings.ini: it is not a regular file but a device" "$case_dir/log" || fail "no word of the device"
}
# A link to a file that is not there yet: the file is made where the link points.
setup_dangling_link() {
    ln -s "$dir/elsewhere.ini" "$settings"
    file=none place="0 0"
}
check_dangling_link() {
    [ "$(readlink "$settings")" = "$dir/elsewhere.ini" ] || fail "the link was replaced"
    [ "$(sed -n 1p "$dir/elsewhere.ini")" = "$section" ] || fail "the file it points to was not made"
    [ "$(key maximiseFormX)" = " $wx" ] || fail "the place was not stored through the link"
}
setup_dangling_link_no_folder() {
    ln -s "$dir/missing/elsewhere.ini" "$settings"
    boxes=1 file=none place="0 0"
}
check_dangling_link_no_folder() {
    [ "$(readlink "$settings")" = "$dir/missing/elsewhere.ini" ] && [ ! -e "$dir/missing" ] ||
        fail "the link or its folder changed"
}

# No permission to write, as a user who has none: the file is read, never changed.
setup_read_only_file() {
    printf "$usual"'; mine\n' >"$settings"
    chmod 755 "$FAULTS_WORK" "$config"
    chown -R 65534:65534 "$dir" 2>/dev/null || true
    chmod 444 "$settings"
    as=user file=same place="200 150"
}
check_read_only_file() {
    grep -q "settings.ini: it cannot be written to" "$case_dir/log" || fail "no word of the permission"
}
setup_read_only_folder() {
    printf "$usual"'; mine\n' >"$settings"
    chmod 755 "$FAULTS_WORK" "$config" "$dir"
    chmod 644 "$settings"
    [ "$(id -u)" = 0 ] || chmod 555 "$dir"
    as=user file=same place="200 150"
}
check_read_only_folder() {
    grep -q "settings.ini: its folder .* cannot be written to" "$case_dir/log" || fail "no word of the folder"
}
setup_read_only_folder_no_file() {
    chmod 755 "$FAULTS_WORK" "$config" "$dir"
    [ "$(id -u)" = 0 ] || chmod 555 "$dir"
    as=user boxes=1 file=none place="0 0"
}
check_read_only_folder_no_file() {
    [ -z "$(ls -A "$dir")" ] || fail "something was made in the read-only folder"
}

# A full disk: every write fails and leaves the old file; once there is room, writing works.
setup_full_disk() {
    [ "${FAULTS_NAMESPACE:-}" = own ] || skip "no mount namespace of the tests' own (unshare -m needs root or user namespaces), so no small tmpfs can be mounted"
    rmdir "$dir"
    mount -t tmpfs -o size=256k,mode=755 tmpfs "$config" 2>/dev/null || skip "a tmpfs cannot be mounted here"
    mkdir "$dir"
    printf "$usual"'; mine\n' >"$settings"
    dd if=/dev/zero of="$config/filler" bs=4k 2>/dev/null || true
    [ "$(df --output=avail "$config" | tail -n 1 | tr -d ' ')" -eq 0 ] || fail "setup: the disk is not full"
    place="200 150"
}
act_full_disk() {
    cmp -s "$case_dir/before" "$settings" || fail "the file changed on a full disk"
    grep -q "settings.ini: the new file cannot be written (No space left on device)" "$case_dir/log" ||
        fail "no word of the full disk"
    # Room again: the next write, the place after a drag, goes through.
    rm "$config/filler"
    xdotool mousemove 275 228 sleep 0.2 mousedown 1 sleep 0.1 mousemove 300 260 sleep 0.1 \
        mousemove 375 278 sleep 0.2 mouseup 1
    wait_for 50 '[ "$(key maximiseFormX)" = " 300" ] && [ "$(key maximiseFormY)" = " 200" ]' ||
        fail "the place after the drag was not stored once there was room"
    read -r wx wy _ _ < <(geometry "$win")
}

# What a copy killed while writing leaves behind, cleared by the next write.
setup_stale_lock() {
    printf "$usual" >"$settings"
    echo 4242 >"$settings.lock"
    place="200 150"
}
check_stale_lock() { [ "$(key skinTheme)" = dark ] || fail "the file was not written past the stale lock"; }
setup_stale_saving() {
    printf "$usual" >"$settings"
    printf '[Software\\Ambrel]\nfirstTimeRun=tr' >"$settings.saving"
    place="200 150"
}
check_stale_saving() { [ "$(key skinTheme)" = dark ] || fail "the file was not written past the leftover"; }

# The program copied beside a copy of its data less some files.
data_tree() { # files to leave out, relative to the data folder
    local tree=$case_dir/tree
    mkdir -p "$tree"
    cp "$program" "$tree/"
    # The sound module, loaded from beside the program on the first sound.
    [ ! -f "$build/ambrel-multimedia.so" ] || cp "$build/ambrel-multimedia.so" "$tree/"
    cp -r "$build/resources" "$build/help" "$tree/"
    for f in "$@"; do
        [ -e "$tree/$f" ] || fail "setup: $f is not in the data folder"
        rm -r "${tree:?}/$f"
    done
    prog=$tree/ambrel
    printf "$usual" >"$settings"
    place="200 150"
}
setup_no_face_picture() {
    data_tree resources/images/Ambrel.png resources/images/Ambrel@2x.png
    boxes=1 face=window
}
setup_no_about_picture() {
    data_tree resources/images/about.png resources/images/about@2x.png
    boxes=1
}
act_no_about_picture() {
    menu Down Return
    sleep 1.5
    kill -0 $pid 2>/dev/null || fail "About ended the program (exit $(exit_status))"
    [ -z "$(message_box)" ] || fail "About showed a message"
    check_widget
}
setup_no_sounds() {
    data_tree resources/sounds
    sed -i 's/^enableSounds=0$/enableSounds=1/' "$settings"
}
act_no_sounds() {
    # Locking plays a sound.
    menu Up Up Up Return
    wait_for 50 '[ "$(key preventDragging)" = 1 ]' || fail "Lock Widget did not store preventDragging=1"
    kill -0 $pid 2>/dev/null || fail "the program ended (exit $(exit_status))"
}
check_no_sounds() {
    [ "$(key preventDragging)" = 1 ] || fail "the lock was lost"
    # A sound that cannot be played is named in the log, whatever is wrong with it.
    grep -q "The sound .*sounds/lock.wav " "$case_dir/log" || fail "no word of the sound in the log"
}
setup_no_help_page() { data_tree help/help.html; }
act_no_help_page() {
    # Online Help and other options (Down passes over the blank line before the one-page
    # help), then Open Help Page: one message that the page is missing.
    menu Down Down Down Down Down Right Down Down Down Down Return
    expect_box "the missing help page"
}
setup_no_tab_pictures() {
    data_tree $(cd "$build" && ls resources/images/*-icon-*.jpg)
}
open_preferences() {
    menu Down Down Return
    wait_for 50 '[ -n "$(visible "^Ambrel Preferences")" ]' || fail "the preferences window did not open"
    sleep 1
    [ -z "$(message_box)" ] || fail "the preferences window showed a message"
    xdotool windowfocus --sync "$(visible "^Ambrel Preferences")" key alt+c
    wait_for 50 '[ -z "$(visible "^Ambrel Preferences")" ]' || fail "the preferences window did not close"
    kill -0 $pid 2>/dev/null || fail "the program ended (exit $(exit_status))"
}
act_no_tab_pictures() { open_preferences; }
setup_no_about_text() { data_tree resources/txt/about.txt; }
act_no_about_text() { open_preferences; }
check_no_about_text() {
    grep -q "The text file .*resources/txt/about.txt does not exist" "$case_dir/log" || fail "no word of the about text"
}

# The data files' table: one of the program's own files spoiled. The face is drawn at
# once, so a face picture that does not decode is said as a missing one is; the about
# picture is looked at when the widget starts and decoded when About is shown; the about
# text is read when the preferences window loads, hidden, after the start; a sound when it
# plays. Nothing may stall the program, fill its memory or keep it from ending on SIGTERM.
setup_data_file() { # case name: <file>-<kind>
    local kind relative
    for data_file in face-picture about-picture about-text tab-picture sound; do
        [[ $1 == "$data_file-"* ]] && break
    done
    kind=${1#"$data_file-"}
    case $data_file in
    face-picture) relative=resources/images/Ambrel.png ;;
    about-picture) relative=resources/images/about.png ;;
    about-text) relative=resources/txt/about.txt ;;
    # Every picture of the General tab, of every size and shade: whichever the window loads.
    tab-picture) relative="resources/images/general-icon-*.jpg" ;;
    sound) relative=resources/sounds/lock.wav ;;
    *) fail "setup: no data file in the case's name" ;;
    esac
    data_tree
    local f
    for f in "$case_dir"/tree/$relative; do spoil "$kind" "$f"; done
    term_within=50
    case $data_file in
    face-picture) boxes=1 face=window ;;
    # A truncated about picture still has its header, which is all the start looks at.
    about-picture) [ "$kind" = truncated ] && boxes=0 || boxes=1 ;;
    sound) sed -i 's/^enableSounds=0$/enableSounds=1/' "$settings" ;;
    esac
}
spoil() { # kind file
    local kind=$1 f=$2
    case $kind in
    empty) : >"$f" ;;
    truncated) head -c $(($(stat -c %s "$f") / 2)) "$f" >"$f.half" && mv "$f.half" "$f" ;;
    named-pipe) rm "$f" && mkfifo "$f" ;;
    link-to-dev-zero) rm "$f" && ln -s /dev/zero "$f" ;;
    # The file as it is, then zeros up to 40 MiB.
    huge-in-bytes) truncate -s 40M "$f" ;;
    huge-in-pixels)
        local png=${FAULTS_HUGE_PNG:-$build/tests/faults/ambrel_huge_png}
        [ -x "$png" ] || skip "ambrel_huge_png is not built"
        [ -f "$FAULTS_WORK/huge.png" ] || "$png" "$FAULTS_WORK/huge.png" 20000 20000 || fail "setup: no huge picture"
        cp "$FAULTS_WORK/huge.png" "$f"
        ;;
    *) fail "setup: unknown kind $kind" ;;
    esac
}
act_data_file() {
    case $data_file in
    about-picture) act_no_about_picture ;;
    about-text | tab-picture) open_preferences ;;
    sound) act_no_sounds ;;
    esac
}
check_data_file() {
    [ "$data_file" != sound ] || check_no_sounds
}

# Root passes every access check; a file marked read-only is still left alone.
setup_read_only_file_as_root() {
    printf "$usual"'; mine\n' >"$settings"
    chmod 444 "$settings"
    file=same place="200 150"
}
check_read_only_file_as_root() {
    grep -q "settings.ini: it cannot be written to" "$case_dir/log" || fail "no word of the permission"
}
# A plain file where the settings folder belongs: said as what it is.
setup_settings_folder_is_a_file() {
    rmdir "$dir"
    echo "a file of mine" >"$dir"
    boxes=1 file=none face=drawn
}
check_settings_folder_is_a_file() {
    [ "$(cat "$dir")" = "a file of mine" ] || fail "the file in the folder's place changed"
    grep -q "which is not a folder but a regular file" "$case_dir/log" || fail "no word that the folder is a file"
    ! grep -q "Permission denied" "$case_dir/log" || fail "a wrong reason: $(grep "Permission denied" "$case_dir/log")"
}

# Save in the preferences window, with "Run this widget at Login *" switched over: the
# General tab's first control, one Tab past the strip of tabs.
save_with_login_switched() {
    menu Down Down Return
    wait_for 50 '[ -n "$(visible "^Ambrel Preferences")" ]' || fail "the preferences window did not open"
    sleep 1
    local prefs
    prefs=$(visible "^Ambrel Preferences")
    xdotool windowfocus --sync "$prefs"
    xdotool key Tab sleep 0.05
    xdotool key space sleep 0.3 key alt+s
}

# The autostart entry on a full disk: the old entry stays whole, and the user is told.
setup_autostart_full_disk() {
    [ "${FAULTS_NAMESPACE:-}" = own ] || skip "no mount namespace of the tests' own (unshare -m needs root or user namespaces), so no small tmpfs can be mounted"
    printf "$usual" >"$settings"
    mkdir "$config/autostart"
    mount -t tmpfs -o size=256k,mode=755 tmpfs "$config/autostart" 2>/dev/null || skip "a tmpfs cannot be mounted here"
    printf '[Desktop Entry]\nType=Application\nName=Ambrel\nExec="/old/ambrel"\nHidden=true\n' >"$config/autostart/AmbrelWidget.desktop"
    cp -p "$config/autostart/AmbrelWidget.desktop" "$case_dir/entry.before"
    dd if=/dev/zero of="$config/autostart/filler" bs=4k 2>/dev/null || true
    [ "$(df --output=avail "$config/autostart" | tail -n 1 | tr -d ' ')" -eq 0 ] || fail "setup: the disk is not full"
    place="200 150"
}
act_autostart_full_disk() {
    save_with_login_switched
    expect_box "the autostart entry on a full disk"
    [ "$(key startup)" = 1 ] || fail "Save did not store startup=1"
    cmp -s "$case_dir/entry.before" "$config/autostart/AmbrelWidget.desktop" || fail "the autostart entry changed"
    [ "$(ls -A "$config/autostart")" = "$(printf 'AmbrelWidget.desktop\nfiller')" ] ||
        fail "left in the autostart folder: $(ls -A "$config/autostart" | tr '\n' ' ')"
    grep -q "AmbrelWidget.desktop could not be written: .*No space left on device" "$case_dir/log" ||
        fail "no word of the full disk"
}

# Save on a full disk: nothing of it is written, the user is told once, and Save, still
# enabled, stores the change once there is room. The autostart entry has a disk of its own
# with room, so the one message is Save's.
setup_save_full_disk() {
    [ "${FAULTS_NAMESPACE:-}" = own ] || skip "no mount namespace of the tests' own (unshare -m needs root or user namespaces), so no small tmpfs can be mounted"
    rmdir "$dir"
    mount -t tmpfs -o size=256k,mode=755 tmpfs "$config" 2>/dev/null || skip "a tmpfs cannot be mounted here"
    mkdir "$dir" "$config/autostart"
    mount -t tmpfs -o size=256k,mode=755 tmpfs "$config/autostart" 2>/dev/null || skip "a tmpfs cannot be mounted here"
    printf "$usual" >"$settings"
    dd if=/dev/zero of="$config/filler" bs=4k 2>/dev/null || true
    [ "$(df --output=avail "$config" | tail -n 1 | tr -d ' ')" -eq 0 ] || fail "setup: the disk is not full"
    place="200 150"
}
act_save_full_disk() {
    save_with_login_switched
    expect_box "Save on a full disk"
    cmp -s "$case_dir/before" "$settings" || fail "the file changed on a full disk"
    grep -q "settings.ini: the new file cannot be written (No space left on device)" "$case_dir/log" ||
        fail "no word of the full disk"
    rm "$config/filler"
    xdotool windowfocus --sync "$(visible "^Ambrel Preferences")" key alt+s
    wait_for 50 '[ "$(key startup)" = 1 ]' || fail "Save did not store the change once there was room"
    umount "$config/autostart" 2>/dev/null || true
}

# A link at the autostart entry's or the settings file's path to a device node (made here,
# with the numbers of /dev/null, never the system's own), a named pipe or a folder: the
# target stays exactly what it was, a message names the file the user knows, and nothing
# else is written beside the target.
setup_link_target() { # autostart|settings device|pipe|folder root|user
    local node=$config/targets/target
    mkdir -p "$config/targets"
    case $2 in
    device)
        [ "$(id -u)" = 0 ] || skip "only root can make a device node"
        mknod "$node" c 1 3 && chmod 666 "$node"
        ;;
    pipe) mkfifo -m 666 "$node" ;;
    folder) mkdir -m 777 "$node" ;;
    esac
    stat -c '%F %t:%T %i' "$node" >"$case_dir/target.before"
    if [ "$1" = autostart ]; then
        printf "$usual" >"$settings"
        mkdir "$config/autostart"
        ln -s "$node" "$config/autostart/AmbrelWidget.desktop"
        place="200 150"
    else
        ln -s "$node" "$settings"
        boxes=1 file=none place="0 0"
    fi
    if [ "$3" = user ]; then
        # The user owns every folder on the way, so only the refusal keeps the target.
        chmod 755 "$FAULTS_WORK" "$case_dir"
        chown -R -h 65534:65534 "$config"
        as=user
    fi
}
act_link_target() { # autostart|settings
    if [ "$1" = autostart ]; then
        save_with_login_switched
        expect_box "the autostart entry"
        [ "$(key startup)" = 1 ] || fail "Save did not store startup=1"
    fi
}
check_link_target() { # autostart|settings device|pipe|folder
    local node=$config/targets/target link known
    [ "$(stat -c '%F %t:%T %i' "$node")" = "$(cat "$case_dir/target.before")" ] ||
        fail "the $2 became: $(stat -c '%F %t:%T %i' "$node")"
    [ "$(ls -A "$config/targets")" = target ] || fail "written beside the $2: $(ls -A "$config/targets" | tr '\n' ' ')"
    [ "$2" != folder ] || [ -z "$(ls -A "$node")" ] || fail "written into the folder: $(ls -A "$node" | tr '\n' ' ')"
    if [ "$1" = autostart ]; then link=$config/autostart/AmbrelWidget.desktop known="autostart entry $link"
    else link=$settings known="$settings"; fi
    [ "$(readlink "$link")" = "$node" ] || fail "the link was replaced"
    local kind=$2
    [ "$kind" = pipe ] && kind="named pipe"
    grep -qF "$known" "$case_dir/log" || fail "no message names $known"
    grep -q "it is not a regular file but a $kind" "$case_dir/log" || fail "no word of the $kind"
    if [ "$1" = autostart ]; then
        [ "$(ls -A "$config/autostart")" = AmbrelWidget.desktop ] ||
            fail "left in the autostart folder: $(ls -A "$config/autostart" | tr '\n' ' ')"
    fi
}
for written in autostart settings; do
    for target in device pipe folder; do
        for who in root user; do
            eval "setup_${written}_to_${target}_as_${who}() { setup_link_target $written $target $who; }"
            eval "act_${written}_to_${target}_as_${who}() { act_link_target $written; }"
            eval "check_${written}_to_${target}_as_${who}() { check_link_target $written $target; }"
        done
    done
done

# A program whose path holds a line break: no autostart entry, and a message saying why.
setup_control_character_path() {
    data_tree
    local odd=$case_dir/$'odd\nExec=/bin/evil\n'
    mkdir -p "$odd"
    mv "$case_dir/tree" "$odd/tree"
    prog=$odd/tree/ambrel
}
act_control_character_path() {
    save_with_login_switched
    expect_box "the program's path"
    [ ! -e "$config/autostart/AmbrelWidget.desktop" ] || fail "an autostart entry was written: $(cat "$config/autostart/AmbrelWidget.desktop")"
    grep -q "control character" "$case_dir/log" || fail "no word of the control character"
}

# "ambrel unhide" must never wait on a message box: against a settings file over 1 MiB it
# says why on stderr and ends, at once and with a failure.
setup_unhide_over_1mib() { setup_over_1mib; }
only_unhide_over_1mib() {
    local status=0
    XDG_CONFIG_HOME=$config timeout -k 1 5 "$prog" unhide >"$case_dir/log" 2>&1 </dev/null || status=$?
    [ $status -ne 124 ] && [ $status -ne 137 ] || fail "ambrel unhide did not end within 5 s"
    [ $status -ne 0 ] || fail "ambrel unhide exited 0 though the request was not stored"
    grep -q "settings.ini is larger than 1 MiB" "$case_dir/log" || fail "no reason on stderr"
    grep -Eq "request (was not|could not be) stored" "$case_dir/log" || fail "no word of the request"
    check_files
    echo "exit status $status"
}

# SIGTERM while a message box is open ends the program as cleanly as at any other time.
setup_kill_during_file_message() {
    mkfifo "$settings"
    end_at_box=yes boxes=1 file=none
}
# The message of the hidden preferences window (here: its slider cannot show opacity=500)
# is shown from inside tovinPrefs::Load, and the box runs an event loop of its own, where
# SIGTERM arrives. Unloading the windows right there would let go of the preferences form
# under Load's feet: once the box returned, Load would go on with adjustPrefsTheme, and
# setThemeShade would call palette() on a null form (SIGSEGV) instead of the program
# ending with exit status 0.
setup_kill_during_value_message() {
    printf "$usual"'opacity=500\n' >"$settings"
    end_at_box=yes boxes=1
}
setup_kill_during_menu_message() { data_tree help/help.html; }
act_kill_during_menu_message() {
    menu Down Down Down Down Down Right Down Down Down Down Return
    wait_for 50 '[ -n "$(message_box)" ]' || fail "no message about the missing help page"
    seen=$((seen + 1))
    end_with_box_open
    exit 0
}

# ---------------------------------------------------------------------------------------
# The stress test: one running widget, dragged and resized without pause, while copies
# started as "ambrel unhide" one after the other write their request and ask it to look.

stress() {
    work=$(mktemp -d)
    trap 'kill $(jobs -p) 2>/dev/null || true; wait 2>/dev/null || true; [ -n "${FAULTS_KEEP:-}" ] || rm -rf "$work"' EXIT
    export XDG_CONFIG_HOME=$work/config
    settings=$XDG_CONFIG_HOME/Ambrel/settings.ini
    mkdir -p "$XDG_CONFIG_HOME/Ambrel"
    printf "$usual"'enableTooltips=0\n' >"$settings"
    name=stress case_dir=$work
    stress_fail() { echo "FAIL (stress): $*" >&2; echo "--- settings.ini" >&2; cat "$settings" >&2; exit 1; }
    skey() { sed -n "s/^$1=//p" "$settings" | head -n 1; }

    "$program" >"$work/widget.log" 2>&1 &
    local widget=$!
    local win
    win=$(xdotool search --sync --onlyvisible --name '^tovin Widget' | head -n 1) || stress_fail "no widget window"
    wait_for 100 '[ "$(skey lastSelectedTab)" = general ]' || stress_fail "the widget did not finish its start"

    # The copies: one after the other, as many as fit in a minute, at most 1000.
    local copies_limit=1000 seconds=60
    local deadline=$((SECONDS + seconds))
    (
        for i in $(seq $copies_limit); do
            [ $SECONDS -lt $deadline ] || break
            status=0
            timeout -k 5 30 "$program" unhide >>"$work/copies.log" 2>&1 || status=$?
            echo "$status" >>"$work/copies"
        done
    ) &
    local copier=$!

    # The drags and the wheel, until the copies are done. The face's centre lies at
    # 301 x zoom, 313 x zoom from the window's corner; the wheel changes the size by 2 a step.
    # A copy stores its own place only where the stored one is still what it read, which
    # is where the widget stands: after every drag, the file holds the window's place.
    local drags=0 steps=0 grow=5 shrink=4 x y size
    # The size as a whole number: the wheel's sizes are sums of steps of 0.02 and may carry
    # a rounding error.
    size_now() { skey gaugeSize | awk '{ printf "%d", $1 + 0.5 }'; }
    file_holds_place() {
        read -r x y _ _ < <(geometry "$win")
        [ "$(skey maximiseFormX)" = " $x" ] && [ "$(skey maximiseFormY)" = " $y" ]
    }
    RANDOM=2024
    # Which way the wheel turns the size: one step down, and see.
    read -r x y _ _ < <(geometry "$win")
    xdotool mousemove $((x + 75)) $((y + 78)) sleep 0.2 keydown ctrl click 5 keyup ctrl
    wait_for 50 '[ -n "$(skey gaugeSize)" ]' || stress_fail "the wheel did not store gaugeSize"
    [ "$(size_now)" -gt 25 ] || { grow=4 shrink=5; }
    steps=1
    while kill -0 $copier 2>/dev/null; do
        # Nothing but a drag moves the widget, so the place is still the one stored after
        # the last drag, whatever the copies did meanwhile.
        wait_for 5 file_holds_place ||
            stress_fail "before drag $((drags + 1)) the file holds ($(skey maximiseFormX), $(skey maximiseFormY)), the window stands at ($x, $y)"
        size=$(size_now)
        local cx=$((x + 301 * size / 100)) cy=$((y + 313 * size / 100))
        # The window's corner lands on the screen: a place above or left of it is one that
        # a copy's start-up rules move back and then store, as the next start would.
        local tx=$((301 * size / 100 + RANDOM % 700)) ty=$((313 * size / 100 + RANDOM % 400))
        xdotool mousemove $cx $cy sleep 0.03 mousedown 1 sleep 0.03 mousemove $(((cx + tx) / 2)) $(((cy + ty) / 2)) \
            sleep 0.03 mousemove $tx $ty sleep 0.03 mouseup 1
        drags=$((drags + 1))
        wait_for 30 file_holds_place ||
            stress_fail "after drag $drags the file holds ($(skey maximiseFormX), $(skey maximiseFormY)), the window stands at ($x, $y)"
        # One to three wheel steps, towards the middle of the sizes from 10 to 60.
        local button=$grow
        if [ "$size" -gt 60 ] || { [ "$size" -gt 10 ] && [ $((RANDOM % 2)) = 0 ]; }; then button=$shrink; fi
        for _ in $(seq $((1 + RANDOM % 3))); do
            xdotool keydown ctrl click $button keyup ctrl
            steps=$((steps + 1))
        done
        kill -0 $widget 2>/dev/null || stress_fail "the widget ended"
    done
    wait $copier || true
    local started failed
    started=$(wc -l <"$work/copies")
    failed=$(grep -cvx 0 "$work/copies" || true)
    echo "stress: $started copies started, $drags drags, $steps wheel steps"
    [ "$failed" -eq 0 ] || stress_fail "$failed copies did not exit 0: $(sort "$work/copies" | uniq -c | tr '\n' ' ')"
    [ "$started" -ge 50 ] || stress_fail "only $started copies started"

    # No request lost: the last one is taken and removed.
    wait_for 70 '! grep -q "^unhide=" "$settings"' || stress_fail "the unhide request stayed in the file"
    kill -0 $widget 2>/dev/null || stress_fail "the widget ended"

    # The file holds the widget's last place and size.
    sleep 0.5
    file_holds_place ||
        stress_fail "the file holds ($(skey maximiseFormX), $(skey maximiseFormY)), the window stands at ($x, $y)"
    size=$(skey gaugeSize)
    local fw
    read -r _ _ fw _ < <(bright_box "$x" "$y" 800 800)
    # The picture is 570 pixels across at 100 %.
    local expected
    expected=$(awk -v size="$size" 'BEGIN { printf "%d", 570 * size / 100 + 0.5 }')
    [ $((fw - expected)) -le 3 ] && [ $((expected - fw)) -le 3 ] ||
        stress_fail "the face is $fw pixels across; gaugeSize=$size makes $expected"

    # The file parses: sections, keys and blank lines only, each key once.
    local odd
    odd=$(grep -vnE '^(\[[^]]*\]|[A-Za-z][A-Za-z0-9]*=.*|)$' "$settings" || true)
    [ -z "$odd" ] || stress_fail "lines that are no section, key or blank line: $odd"
    [ "$(grep -c '^\[' "$settings")" -eq 1 ] || stress_fail "more than one section"
    local twice
    twice=$(grep -oE '^[A-Za-z0-9]+=' "$settings" | sort | uniq -d)
    [ -z "$twice" ] || stress_fail "keys written twice: $twice"

    kill -TERM $widget
    local status=0
    wait $widget || status=$?
    [ $status -eq 0 ] || stress_fail "the widget did not end cleanly on SIGTERM (exit $status)"
    [ "$(skey maximiseFormX)" = " $x" ] && [ "$(skey maximiseFormY)" = " $y" ] || stress_fail "the place changed on the way out"
    echo "stress: passed; the widget ended at ($x, $y), gaugeSize=$size"
}

# ---------------------------------------------------------------------------------------

case "$group" in
one)
    run_one "$3"
    exit 0
    ;;
stress)
    stress
    exit 0
    ;;
all) run_groups=$group_order ;;
*)
    [ -n "${cases[$group]:-}" ] || { echo "unknown group $group" >&2; exit 2; }
    run_groups=$group
    ;;
esac

export FAULTS_WORK
FAULTS_WORK=$(mktemp -d)
chmod 755 "$FAULTS_WORK"
cleanup() {
    for mounted in "$FAULTS_WORK"/*/config/autostart "$FAULTS_WORK"/*/config; do umount "$mounted" 2>/dev/null || true; done
    chmod -R u+w "$FAULTS_WORK" 2>/dev/null || true
    [ -n "${FAULTS_KEEP:-}" ] || rm -rf "$FAULTS_WORK" || true; [ -z "${FAULTS_KEEP:-}" ] || echo "kept $FAULTS_WORK"
}
trap cleanup EXIT
total=0 passed=0 skipped=0 reasons=() failures=()
for g in $run_groups; do
    for c in ${cases[$g]}; do
        total=$((total + 1))
        status=0
        "$self" one "$program" "$c" >"$FAULTS_WORK/$c.out" 2>&1 || status=$?
        case $status in
        0) passed=$((passed + 1)); echo "PASS $c ($(tail -n 1 "$FAULTS_WORK/$c.out"))" ;;
        77) skipped=$((skipped + 1)); reasons+=("$c: $(cat "$FAULTS_WORK/$c/skipped")"); echo "SKIP $c: $(cat "$FAULTS_WORK/$c/skipped")" ;;
        *) failures+=("$c"); echo "FAIL $c"; sed 's/^/    /' "$FAULTS_WORK/$c.out" ;;
        esac
        umount "$FAULTS_WORK/$c/config/autostart" 2>/dev/null || true
        umount "$FAULTS_WORK/$c/config" 2>/dev/null || true
    done
done
summary="faults: $total cases, $passed passed, $skipped skipped"
if [ ${#reasons[@]} -gt 0 ]; then
    summary+=" ($(printf '%s; ' "${reasons[@]}" | sed 's/; $//'))"
fi
echo "$summary"
[ ${#failures[@]} -eq 0 ] || { echo "failed: ${failures[*]}" >&2; exit 1; }
# A group that could not run at all here is a skip, not a pass.
[ "$skipped" -lt "$total" ] || exit 77
