#!/usr/bin/env bash
# Builds the artwork and sound generators and writes their output into src/assets/.
# Usage: scripts/make-assets.sh [MOCKUP_DIR]   (with a folder, also pictures of the window)
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/assets
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" --target make_sprites make_sounds make_icon -j"$(nproc)"
mkdir -p src/assets/sounds
"$build"/src/assets/make_sprites src/assets/data/sprites.png src/assets/data/cursor.png ${1:+"$1"}
"$build"/src/assets/make_sounds src/assets/sounds
"$build"/src/assets/make_icon src/assets/icons/hicolor
