#!/usr/bin/env bash
# Builds the game with ThreadSanitizer in build/tsan and runs the signal test on it. SIGTERM and
# SIGINT are taken on a thread of their own and handed to the main thread, which alone touches
# the game; any report that scripts/tsan-suppressions.txt does not cover fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
cmake -S . -B build/tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_FLAGS=-fsanitize=thread \
    -DCMAKE_CXX_FLAGS=-fsanitize=thread -DCMAKE_EXE_LINKER_FLAGS=-fsanitize=thread \
    -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -g" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g" >/dev/null
cmake --build build/tsan -j"$(nproc)" --target tumik
reports=$(mktemp -d)
trap 'rm -rf "$reports"' EXIT
# The game ends with _Exit, so reports are read from their files, not from the exit status.
TSAN_OPTIONS="suppressions=$root/scripts/tsan-suppressions.txt:log_path=$reports/report" \
    bash tests/window/signals.sh build/tsan/tumik build/tsan/screenshots
if compgen -G "$reports/report.*" >/dev/null; then
    cat "$reports"/report.* >&2
    echo "tsan-signals: ThreadSanitizer reported the races above" >&2
    exit 1
fi
echo "tsan-signals: no reports"
