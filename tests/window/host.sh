#!/usr/bin/env bash
# Runs the real-window tests of the platform layer on a private desktop, where they cannot skip.
# Usage: host.sh <tumik executable> <screenshot folder>
SHOTS=$2
. "$(dirname "$0")/lib.bash"
TESTS="$(dirname "$1")/tests/tests_platform"
[ -x "$TESTS" ] || fail "no $TESTS"
start_desktop
OUT=$("$TESTS" --gtest_filter='SdlHost.*:SdlHost/*' 2>&1) || { echo "$OUT" >&2; fail "the platform's window tests failed"; }
echo "$OUT" | grep -q SKIPPED && { echo "$OUT" >&2; fail "a window test skipped on a desktop"; }
echo "host: ok"
