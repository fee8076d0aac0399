#!/usr/bin/env bash
# The desktops people run, one program start per cell: {openbox alone, openbox with picom} x
# {light, dark kdeglobals under XDG_CURRENT_DESKTOP=KDE} x {the design font, DejaVu Serif 12}
# x {scale 1, 1.5}. Each cell shows the widget and the preferences window (the very first
# start opens it), saves a screenshot and checks:
#   - without a compositor, the desktop's own colour (xsetroot -solid) beside the face;
#   - the Save and Close captions stand out from their buttons by at least 4.5 : 1;
#   - the button row is whole: under it, the window's bottom margin shows nothing but the
#     window's own colour;
#   - no text is cut on any tab: a probe loaded into the program (FitProbe.cpp) shows each tab
#     and measures every text as the unit tests do, with the cell's fonts, scale and style
#     (and saves each tab as the window draws it in tabs/);
#   - the window manager offers no maximising, nor resizing while corner resizing is off.
# Two more cells take the scale of 1.5 from Xft.dpi (144) rather than QT_SCALE_FACTOR.
# With MATRIX_SCREEN (WIDTHxHEIGHT) the screen is that size instead of 1920x1080, and every
# tab's window must lie within its work area (the probe checks it on every screen).
# Usage: matrix.sh PATH-TO-AMBREL SHOT-FOLDER PATH-TO-FIT-PROBE [CELL...]
#   a CELL is COMPOSITOR-SCHEME-FONT-SCALE, e.g. none-dark-serif12-1.5, or with a scale of
#   xft1.5 the Xft.dpi way; without, every cell.
set -euo pipefail

program=$1
shots=$2
probe=$3
shift 3

if [ -z "${E2E_INSIDE_X:-}" ]; then
    export E2E_INSIDE_X=1
    exec xvfb-run -a -s "-screen 0 ${MATRIX_SCREEN:-1920x1080}x24 -dpi 96 -noreset" "$0" "$program" "$shots" "$probe" "$@"
fi
# Qt looks for generic plugins in generic/ under each folder of QT_PLUGIN_PATH.
[ "$(basename "$(dirname "$probe")")" = generic ] || { echo "the probe must lie in a folder named generic" >&2; exit 2; }
probe_path=$(dirname "$(dirname "$probe")")

cells=("$@")
if [ ${#cells[@]} -eq 0 ]; then
    for c in none picom; do for s in light dark; do for f in design serif12; do for k in 1 1.5; do
        cells+=("$c-$s-$f-$k")
    done; done; done; done
    cells+=(none-light-design-xft1.5 picom-dark-serif12-xft1.5)
fi

# shellcheck source=../fixtures/scratch.sh
source "$(dirname "$0")/../fixtures/scratch.sh"
mkdir -p "$shots/tabs"

root_colour='#3a6ea5'
openbox >/dev/null 2>&1 &
sleep 1
xsetroot -solid "$root_colour"

# Breeze-like colour schemes as KDE writes them.
scheme() { # light|dark
    if [ "$1" = dark ]; then
        w=42,46,50 v=27,30,32 b=49,54,59 t=252,252,252
    else
        w=239,240,241 v=252,252,252 b=239,240,241 t=35,38,41
    fi
    printf '[Colors:Window]\nBackgroundNormal=%s\nForegroundNormal=%s\n\n[Colors:View]\nBackgroundNormal=%s\nForegroundNormal=%s\n\n' "$w" "$t" "$v" "$t"
    printf '[Colors:Button]\nBackgroundNormal=%s\nForegroundNormal=%s\n\n[Colors:Selection]\nBackgroundNormal=61,174,233\nForegroundNormal=252,252,252\n\n' "$b" "$t"
    printf '[Colors:Tooltip]\nBackgroundNormal=%s\nForegroundNormal=%s\n' "$b" "$t"
}

wait_for() { # seconds, condition
    local limit=$1 condition=$2
    for _ in $(seq $((limit * 10))); do eval "$condition" && return 0; sleep 0.1; done
    return 1
}
inside() { xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
    /^ *Width:/ {w=$NF} /^ *Height:/ {h=$NF} END {print x, y, w, h}'; }
pixel() { # shot x y: the colour as #rrggbb
    convert "$1" -crop "1x1+$2+$3" -depth 8 txt:- | sed -n '2s/.*\(#[0-9A-Fa-f]\{6\}\).*/\1/p' | tr 'A-F' 'a-f'
}
# The contrast of the text in a part of a screenshot: the colour that covers most of it
# (the buttons' face) against the colour, found at least 4 times, that stands out from it
# the most (the cores of the letters).
caption_contrast() { # shot geometry
    convert "$1" -crop "$2" +repage -depth 8 -format %c histogram:info:- |
        sed -n 's/^ *\([0-9]*\): *( *\([0-9]*\), *\([0-9]*\), *\([0-9]*\)[,)].*/\1 \2 \3 \4/p' |
        awk 'function lin(v) { v /= 255; return v <= 0.04045 ? v / 12.92 : ((v + 0.055) / 1.055) ^ 2.4 }
             { n[NR] = $1; l[NR] = 0.2126 * lin($2) + 0.7152 * lin($3) + 0.0722 * lin($4)
               if ($1 > most) { most = $1; lb = l[NR] } }
             END { best = 1
                   for (i = 1; i <= NR; i++) if (n[i] >= 4) {
                       r = (l[i] > lb ? (l[i] + 0.05) / (lb + 0.05) : (lb + 0.05) / (l[i] + 0.05)); if (r > best) best = r }
                   printf "%.2f\n", best }'
}

failed=()
for cell in "${cells[@]}"; do
    IFS=- read -r compositor colours font scale <<<"$cell"
    config=$work/$cell
    mkdir -p "$config/Ambrel"
    scheme "$colours" >"$config/kdeglobals"
    {
        printf '[Software\\Ambrel]\nenableSounds=0\nmaximiseFormX= 60\nmaximiseFormY= 60\n'
        [ "$font" = serif12 ] && printf 'prefsFont=DejaVu Serif\nprefsFontSize=12\n'
    } >"$config/Ambrel/settings.ini"
    # The scale: through Qt's own variable, or through the X resources as a desktop sets it.
    scale_env=(QT_SCALE_FACTOR="$scale")
    if [[ $scale == xft* ]]; then
        scale=${scale#xft}
        scale_env=()
        echo "Xft.dpi: $(awk -v s="$scale" 'BEGIN { printf "%d", 96 * s }')" | xrdb -merge
    else
        xrdb -remove 2>/dev/null || true
    fi
    picom_pid=
    if [ "$compositor" = picom ]; then
        picom -c --backend xrender >/dev/null 2>&1 &
        picom_pid=$!
        sleep 1
    fi
    report=$work/$cell.fit
    env XDG_CONFIG_HOME="$config" XDG_CURRENT_DESKTOP=KDE KDE_SESSION_VERSION=5 "${scale_env[@]}" \
        QT_PLUGIN_PATH="$probe_path" QT_QPA_GENERIC_PLUGINS=ambrelfitprobe AMBREL_FIT_REPORT="$report" AMBREL_FIT_GRABS="$shots/tabs/$cell" \
        "$program" >"$work/$cell.log" 2>&1 &
    pid=$!
    problems=()
    tabs=? texts=?
    if ! wait_for 10 'prefs=$(xdotool search --onlyvisible --name "^Ambrel Preferences$" 2>/dev/null | head -n 1); [ -n "$prefs" ]'; then
        problems+=("no preferences window")
    fi
    win=$(xdotool search --onlyvisible --name "^tovin Widget$" 2>/dev/null | head -n 1 || true)
    # The probe has walked the tabs and shown the first one again.
    if wait_for 15 '[ -s "$report" ]'; then
        read -r _ tabs _ texts < <(head -n 1 "$report")
        [ "$tabs" = 8 ] && [ "$texts" -gt 0 ] || problems+=("the probe measured $texts texts on $tabs tabs")
        while IFS= read -r cut; do problems+=("cut text: $cut"); done < <(tail -n +2 "$report")
    else
        problems+=("no report from the fit probe")
    fi
    sleep 0.5
    shot=$shots/$cell.png
    import -window root "$shot"
    if [ -n "$win" ] && [ "$compositor" = none ]; then
        read -r wx wy _ _ < <(inside "$win")
        beside=$(pixel "$shot" $((wx + 2)) $((wy + 2)))
        [ "$beside" = "$root_colour" ] || problems+=("beside the face $beside, not the desktop's $root_colour")
    elif [ -z "$win" ]; then
        problems+=("no widget window")
    fi
    if [ -n "${prefs:-}" ]; then
        actions=$(xprop -id "$prefs" _NET_WM_ALLOWED_ACTIONS)
        if [[ $actions == *_NET_WM_ACTION_MAXIMIZE* || $actions == *_NET_WM_ACTION_RESIZE* ]]; then
            problems+=("the window manager may maximise or resize the window: $actions")
        fi
        read -r px py pw ph < <(inside "$prefs")
        # The bottom row's right half: Save and Close.
        band=$(awk -v s="$scale" 'BEGIN { printf "%d", 44 * s }')
        geometry="$((pw / 2))x$((band - 8))+$((px + pw / 2))+$((py + ph - band))"
        ratio=$(caption_contrast "$shot" "$geometry")
        awk -v r="$ratio" 'BEGIN { exit !(r >= 4.5) }' || problems+=("Save and Close captions at $ratio : 1")
        # The window's bottom margin (200 twips, less a little) is plain: no button reaches it.
        margin=$(awk -v s="$scale" 'BEGIN { printf "%d", 10 * s }')
        colours=$(convert "$shot" -crop "$((pw - 4))x$margin+$((px + 2))+$((py + ph - margin))" +repage -format %k info:)
        [ "$colours" = 1 ] || problems+=("the button row is cut: $colours colours in the bottom margin")
    fi
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    if [ -n "$picom_pid" ]; then
        kill "$picom_pid" 2>/dev/null || true
        wait "$picom_pid" 2>/dev/null || true
    fi
    if [ ${#problems[@]} -eq 0 ]; then
        echo "ok   $cell (captions ${ratio:-?} : 1, $texts texts on $tabs tabs fit)"
    else
        echo "FAIL $cell: ${problems[*]}"
        failed+=("$cell")
    fi
done
[ ${#failed[@]} -eq 0 ] || { echo "failed cells: ${failed[*]}" >&2; exit 1; }
