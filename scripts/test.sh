#!/usr/bin/env bash
# Installs what the tests need, builds everything and runs every test through CTest.
# The window tests start their own Xvfb, so no display is needed.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/deps.sh
install_deps libgtest-dev libbenchmark-dev xvfb xauth xdotool imagemagick x11-apps openbox appstream desktop-file-utils
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/test -j"$(nproc)"
cd build/test
ctest --output-on-failure -j"$(nproc)"
