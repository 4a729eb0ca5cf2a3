#!/usr/bin/env bash
# Installs what the tests need, builds everything and runs every test through CTest; then runs
# the whole suite again under AddressSanitizer and UndefinedBehaviorSanitizer, the signal test
# under ThreadSanitizer, and gives each fuzz target a short run. The window tests start their own Xvfb, so no display is needed.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/deps.sh
install_deps libgtest-dev libbenchmark-dev xvfb xauth xdotool imagemagick x11-apps openbox clang libclang-rt-dev appstream desktop-file-utils \
    x11-utils libxml2-utils shared-mime-info dpkg-dev
jobs=$(nproc)
root=$PWD

# The Wayland window test runs the game in a nested Weston.
install_deps weston

stage() { echo "== $1 (at ${SECONDS} s)"; }

stage "Release build and tests (build/test)"
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/test -j"$jobs"
(cd build/test && ctest --output-on-failure -j"$jobs")

# The release build drops the asserts (NDEBUG); the sanitizer and fuzz builds keep them, so every
# assert runs on the whole suite and on every fuzz input. Only the optimisation level is set,
# without NDEBUG: -O1 for the suite, which is quick to build, -O2 for the fuzzers' speed.
stage "Sanitizer build and tests, with asserts (build/sanitize)"
cmake -S . -B build/sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTUMIK_SANITIZE=ON \
    -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -g" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g" >/dev/null
cmake --build build/sanitize -j"$jobs"
(
    export ASAN_OPTIONS=detect_leaks=1
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    export LSAN_OPTIONS=suppressions=$root/scripts/lsan-suppressions.txt:print_suppressions=0
    cd build/sanitize && ctest --output-on-failure -j"$jobs"
)

stage "ThreadSanitizer on the signal test, with asserts (build/tsan)"
scripts/tsan-signals.sh

stage "Fuzz targets, with asserts (build/fuzz, clang and libFuzzer)"
cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -g" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g" \
    -DTUMIK_FUZZ=ON -DBUILD_TESTING=OFF >/dev/null
targets=(record psq options midi protocol game)
cmake --build build/fuzz -j"$jobs" --target "${targets[@]/#/fuzz_}"
seconds=${TUMIK_FUZZ_SECONDS:-10}
# All targets run at once; new inputs go to build/fuzz/corpus/<target>, crashes to build/fuzz/crashes/.
mkdir -p build/fuzz/crashes
# The game target draws with fontconfig's fonts, whose kept patterns the suppressions name.
export LSAN_OPTIONS=suppressions=$root/scripts/lsan-suppressions.txt:print_suppressions=0
pids=()
for t in "${targets[@]}"; do
    mkdir -p "build/fuzz/corpus/$t"
    # A game script reads at most 16 actions of at most five bytes after its players' byte.
    max_len=4096
    [ "$t" = game ] && max_len=96
    build/fuzz/fuzz/fuzz_"$t" -max_total_time="$seconds" -max_len="$max_len" -timeout=30 -print_final_stats=1 \
        -artifact_prefix="build/fuzz/crashes/$t-" "build/fuzz/corpus/$t" "fuzz/corpus/$t" \
        >"build/fuzz/$t.log" 2>&1 &
    pids+=($!)
done
failed=0
for i in "${!targets[@]}"; do
    t=${targets[$i]}
    if wait "${pids[$i]}"; then
        echo "fuzz_$t: $(grep -E '^Done [0-9]+ runs' "build/fuzz/$t.log")"
    else
        echo "fuzz_$t FAILED; its log, build/fuzz/$t.log, ends:"
        tail -40 "build/fuzz/$t.log"
        failed=1
    fi
done
stage "Done"
exit "$failed"
