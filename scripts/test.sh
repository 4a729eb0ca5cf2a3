#!/usr/bin/env bash
# Installs what the tests need, builds everything and runs every test through CTest; then runs
# the whole suite again under AddressSanitizer and UndefinedBehaviorSanitizer.
# The window tests start their own Xvfb, so no display is needed.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/deps.sh
install_deps libgtest-dev libbenchmark-dev xvfb xauth xdotool imagemagick x11-apps openbox
jobs=$(nproc)
root=$PWD

stage() { echo "== $1 (at ${SECONDS} s)"; }

stage "Release build and tests (build/test)"
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/test -j"$jobs"
(cd build/test && ctest --output-on-failure -j"$jobs")

stage "Sanitizer build and tests (build/sanitize)"
cmake -S . -B build/sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTUMIK_SANITIZE=ON >/dev/null
cmake --build build/sanitize -j"$jobs"
(
    export ASAN_OPTIONS=detect_leaks=1
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    export LSAN_OPTIONS=suppressions=$root/scripts/lsan-suppressions.txt:print_suppressions=0
    cd build/sanitize && ctest --output-on-failure -j"$jobs"
)

stage "Done"
