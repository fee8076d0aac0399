#!/usr/bin/env bash
# Builds the drawing program in tools/artwork and paints Ambrel's pictures:
# - resources/images: Ambrel.png, Ambrel@2x.png, about.png, about@2x.png, help.png, help@2x.png
#   and the preferences window's tab pictures (<tab>-icon-<dark|light>-<size>[-clicked].jpg);
# - src/prefs/images: the small flat tab pictures built into the program (<tab>[-clicked].png);
# - packaging/icons/hicolor: the application's icon (NxN/apps/ambrel.png, scalable/apps/ambrel.svg).
# Needs qt6-base-dev, cmake, ninja-build and fonts-dejavu-core (all in scripts/deps) and
# libjpeg-dev, which it installs when missing.
# tools/artwork/check-artwork.py checks the result (it needs python3, imagemagick and librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")/../.."
if ! dpkg-query -W -f='${Status}' libjpeg-dev 2>/dev/null | grep -q "install ok installed"; then
    sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends libjpeg-dev >/dev/null
fi
cmake -S tools/artwork -B build-artwork -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-artwork
QT_QPA_PLATFORM=offscreen ./build-artwork/ambrel-artwork resources/images \
    --tab-icons src/prefs/images --app-icons packaging/icons/hicolor
