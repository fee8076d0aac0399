#!/usr/bin/env bash
# Builds the drawing program in tools/artwork and paints Ambrel's pictures into
# resources/images: Ambrel.png, Ambrel@2x.png, about.png, about@2x.png, help.png and help@2x.png.
# Needs qt6-base-dev, cmake, ninja-build and fonts-dejavu-core (all in scripts/deps).
set -euo pipefail
cd "$(dirname "$0")/../.."
cmake -S tools/artwork -B build-artwork -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-artwork
QT_QPA_PLATFORM=offscreen ./build-artwork/ambrel-artwork resources/images
