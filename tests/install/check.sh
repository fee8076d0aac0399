#!/usr/bin/env bash
# The program as a user gets it: installed into a prefix, or unpacked from its Debian package.
# Usage: check.sh install BUILD-DIR VERSION
#        check.sh package BUILD-DIR VERSION   (AMBREL_DEB may name a package made already)
# Checks the layout and the metadata, then starts the program found there on a virtual X
# screen and looks for the face.
set -euo pipefail

source=$(cd "$(dirname "$0")/../.." && pwd)
mode=$1
build=$(cd "$2" && pwd)
version=$3
app_id=io.github.ambrel_widgets.Ambrel

if [ -z "${INSTALL_INSIDE_X:-}" ]; then
    export INSTALL_INSIDE_X=1
    exec xvfb-run -a -s "-screen 0 1280x800x24 -dpi 96 -noreset" "$0" "$@"
fi

# shellcheck source=../fixtures/scratch.sh
source "$(dirname "$0")/../fixtures/scratch.sh"
# The program must not meet the session bus of whoever runs the tests.
export DBUS_SESSION_BUS_ADDRESS=unix:path=$work/no-bus

fail() { echo "FAIL ($mode): $*" >&2; exit 1; }
red_at() { import -window root -crop "1x1+$1+$2" -depth 8 txt:- | sed -n '2s/.*(\([0-9]*\),.*/\1/p'; }
wait_for() { # seconds, condition
    local limit=$1 condition=$2
    for _ in $(seq $((limit * 10))); do eval "$condition" && return 0; sleep 0.1; done
    return 1
}

# Everything the program and the desktop need, under one prefix.
check_layout() {
    local prefix=$1
    [ -x "$prefix/bin/ambrel" ] || fail "no program in $prefix/bin"
    # The audio stack is a module of its own, loaded on the first sound, not at start; it lies
    # in a private folder of the multiarch library folder.
    local module=$prefix/lib/$(gcc -print-multiarch)/ambrel/ambrel-multimedia.so
    [ -s "$module" ] || fail "no sound module at $module"
    readelf -d "$prefix/bin/ambrel" | grep -q 'NEEDED.*libQt6Multimedia' && fail "the program itself needs Qt Multimedia"
    readelf -d "$module" | grep -q 'NEEDED.*libQt6Multimedia' || fail "the sound module does not need Qt Multimedia"
    for file in share/ambrel/resources/images/Ambrel.png share/ambrel/resources/images/about.png \
        share/ambrel/help/help.html share/applications/$app_id.desktop \
        share/metainfo/$app_id.metainfo.xml share/man/man1/ambrel.1.gz \
        share/doc/ambrel/copyright share/doc/ambrel/changelog.Debian.gz \
        share/icons/hicolor/scalable/apps/ambrel.svg; do
        [ -s "$prefix/$file" ] || fail "$file missing"
    done
    # Compressed as Debian wants: best compression, no file name or time in the header (the
    # flags byte and the four time bytes are zero), so that two builds give the same bytes.
    for file in share/man/man1/ambrel.1.gz share/doc/ambrel/changelog.Debian.gz; do
        gzip -t "$prefix/$file" || fail "$file is not gzip"
        [ "$(od -An -tx1 -j3 -N5 "$prefix/$file" | tr -d ' ')" = 0000000000 ] || fail "$file has a name or time stamp"
        [ "$(od -An -tx1 -j8 -N1 "$prefix/$file" | tr -d ' ')" = 02 ] || fail "$file is not gzip -9"
    done
    zcat "$prefix/share/doc/ambrel/changelog.Debian.gz" | head -n 1 | grep -qF "ambrel ($version-1) " ||
        fail "the changelog's first entry is not $version-1"
    # The licence, in Debian's machine-readable format, says what LICENSE says.
    local copyright=$prefix/share/doc/ambrel/copyright
    head -n 1 "$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
        fail "copyright is not in the machine-readable format"
    grep -qx 'Copyright: 2026 The Ambrel developers' "$copyright" || fail "copyright holder"
    diff <(sed -n '/^Permission/,$p' "$source/LICENSE" | sed 's/^$/./') \
        <(sed -n '/^ Permission/,$p' "$copyright" | sed 's/^ //') >/dev/null || fail "copyright differs from LICENSE"
    # Docks tie the windows (class "ambrel") to the launcher.
    grep -qx 'StartupWMClass=ambrel' "$prefix/share/applications/$app_id.desktop" || fail "no StartupWMClass"
    for size in 16 22 24 32 48 64 128 256 512; do
        [ -s "$prefix/share/icons/hicolor/${size}x${size}/apps/ambrel.png" ] || fail "no ${size}x${size} icon"
    done
}

# The program at this path draws the face on the screen and ends cleanly when killed.
check_starts() {
    local program=$1 config=$work/config-$RANDOM
    mkdir -p "$config/Ambrel"
    printf '[Software\\Ambrel]\nfirstTimeRun=false\nmaximiseFormX= 200\nmaximiseFormY= 150\nenableSounds=0\n' \
        >"$config/Ambrel/settings.ini"
    XDG_CONFIG_HOME=$config "$program" >"$work/ambrel.log" 2>&1 &
    local pid=$!
    # The face's centre at the default size of a window at (200, 150).
    wait_for 15 '[ "$(red_at 275 228)" -gt 100 ]' || { cat "$work/ambrel.log" >&2; fail "$program drew no face"; }
    # The class the desktop entry's StartupWMClass names.
    local window
    window=$(xdotool search --onlyvisible --name '^tovin Widget$' | head -n 1)
    xprop -id "$window" WM_CLASS | grep -q '"ambrel"' || fail "window class: $(xprop -id "$window" WM_CLASS)"
    kill -TERM $pid
    wait $pid || fail "$program did not end cleanly"
}

case "$mode" in
install)
    prefix=$work/prefix
    cmake --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install failed"
    check_layout "$prefix"
    desktop-file-validate "$prefix/share/applications/$app_id.desktop" || fail "desktop entry rejected"
    appstreamcli validate --no-net "$prefix/share/metainfo/$app_id.metainfo.xml" || fail "AppStream data rejected"
    grep -q "<release version=\"$version\"" "$prefix/share/metainfo/$app_id.metainfo.xml" ||
        fail "no release entry for $version"
    grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" \
        "$prefix/share/metainfo/$app_id.metainfo.xml" || fail "the launchable is not the desktop entry"
    for url in homepage bugtracker help vcs-browser; do
        grep -q "<url type=\"$url\">https://" "$prefix/share/metainfo/$app_id.metainfo.xml" || fail "no $url address"
    done
    grep -A3 "<release version=\"$version\"" "$prefix/share/metainfo/$app_id.metainfo.xml" | grep -q "<description>" ||
        fail "no release notes for $version"
    # The man page renders without a warning and tells of every option and file.
    page=$(zcat "$prefix/share/man/man1/ambrel.1.gz" | LC_ALL=C.UTF-8 groff -man -Tutf8 -P-cbou -ww 2>"$work/groff.log")
    [ ! -s "$work/groff.log" ] || fail "man page warnings: $(cat "$work/groff.log")"
    for word in unhide --help -h --version -v settings.ini autostart/AmbrelWidget.desktop XDG_CONFIG_HOME; do
        grep -qF -- "$word" <<<"$page" || fail "the man page does not mention $word"
    done
    # Installed, the program finds its data in share/ambrel; beside its pictures and help,
    # as in the build tree, it takes those.
    check_starts "$prefix/bin/ambrel"
    mkdir "$work/tree"
    cp "$prefix/bin/ambrel" "$work/tree/"
    cp -r "$prefix/share/ambrel/resources" "$prefix/share/ambrel/help" "$work/tree/"
    check_starts "$work/tree/ambrel"
    ;;
package)
    deb=${AMBREL_DEB:-}
    if [ -z "$deb" ]; then
        # As the README makes it; its build folder stays in the build tree, so the next run
        # builds only what changed.
        "$source/packaging/make-deb" "$build/package" "$work/out" >"$work/make-deb.log" 2>&1 ||
            { cat "$work/make-deb.log" >&2; fail "packaging/make-deb failed"; }
        deb=$(ls "$work"/out/ambrel_*.deb)
        # Made again from the same sources, the package is the same, byte for byte.
        "$source/packaging/make-deb" "$build/package" "$work/again" >"$work/make-deb-again.log" 2>&1 ||
            { cat "$work/make-deb-again.log" >&2; fail "packaging/make-deb failed the second time"; }
        cmp "$deb" "$work"/again/ambrel_*.deb || fail "two builds of the package differ"
    fi
    [ "$(dpkg-deb -f "$deb" Package)" = ambrel ] || fail "package name"
    [ "$(dpkg-deb -f "$deb" Version)" = "$version-1" ] || fail "version $(dpkg-deb -f "$deb" Version)"
    [ -n "$(dpkg-deb -f "$deb" Maintainer)" ] || fail "no maintainer"
    depends=$(dpkg-deb -f "$deb" Depends)
    echo "Depends: $depends"
    for library in libqt6core6 libqt6gui6 libqt6widgets6 libqt6multimedia6 libqt6dbus6 libxcb1 libc6 fonts-liberation; do
        grep -qE "(^|, )$library( |,|$)" <<<"$depends" || fail "Depends does not name $library"
    done
    [ "$(dpkg-deb -f "$deb" Recommends)" = xdg-utils ] || fail "Recommends: $(dpkg-deb -f "$deb" Recommends)"
    # Debian's own checks, with every tag shown: no error and no warning may remain.
    command -v lintian >/dev/null || fail "lintian is not installed (the test install.lintian installs it)"
    status=0
    lintian -i -E --pedantic --no-cfg --fail-on error,warning "$deb" || status=$?
    [ "$status" = 0 ] || fail "lintian reports errors or warnings, or could not run (status $status)"
    dpkg-deb -x "$deb" "$work/root"
    for binary in "$work/root/usr/bin/ambrel" "$work"/root/usr/lib/*/ambrel/ambrel-multimedia.so; do
        ! readelf -S "$binary" | grep -qE '\.comment\b' || fail "$(basename "$binary") keeps its .comment section"
    done
    check_layout "$work/root/usr"
    check_starts "$work/root/usr/bin/ambrel"
    ;;
*)
    fail "unknown mode"
    ;;
esac
echo "PASS ($mode)"
