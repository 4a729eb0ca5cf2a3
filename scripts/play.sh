#!/usr/bin/env bash
# Installs what Tumik needs, builds it in Release and starts the game.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/deps.sh
install_deps
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build build/release --target tumik pbrain-tumik -j"$(nproc)"
exec build/release/tumik
