#!/usr/bin/env bash
# Builds the game from the source tarball in Debian's games layout (programs in games/, the
# game's folder in lib/games) with the tests off and GoogleTest and Google Benchmark made
# unfindable, then checks its staged install like the default one.
# Usage: games.sh CMAKE TARBALL WORK C_COMPILER CXX_COMPILER APP_ID VERSION
set -euo pipefail
cmake=$1 tarball=$2 work=$3 cc=$4 cxx=$5 app_id=$6 version=$7
here=$(dirname "$0")

# The unpacked source is new each run; the build folder is kept, so a second run is quick.
rm -rf "$work/source"
mkdir -p "$work/source"
tar -xJf "$tarball" -C "$work/source" --strip-components=1
"$cmake" -S "$work/source" -B "$work/build" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_C_COMPILER="$cc" -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_INSTALL_PREFIX=/usr \
    -DCMAKE_INSTALL_BINDIR=games -DCMAKE_INSTALL_LIBDIR=lib/games -DBUILD_TESTING=OFF \
    -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON \
    >"$work/configure.log" 2>&1 || { cat "$work/configure.log" >&2; echo "FAIL: configure" >&2; exit 1; }
"$cmake" --build "$work/build" -j"$(nproc)" >"$work/build.log" 2>&1 ||
    { tail -50 "$work/build.log" >&2; echo "FAIL: build" >&2; exit 1; }
exec bash "$here/staged.sh" "$cmake" "$work/build" "$work/stage" /usr games lib/games share share/man "$app_id" "$version"
