#!/usr/bin/env bash
# The X server goes away under the running game: the game ends with status 0 and leaves its
# settings file as it was.
# Usage: display_lost.sh <tumik executable> <screenshot folder>
SHOTS=$2
. "$(dirname "$0")/lib.bash"
start_desktop
GAME_DIR="$WORK/game"
mkdir -p "$GAME_DIR"
write_settings Human 'AI strong'
cp "$GAME_DIR/options.ttt" "$WORK/options.before"
start_game "$1"

kill "${PIDS[0]}"   # the Xvfb
status=0
wait "$GAME_PID" || status=$?
[ "$status" = 0 ] || { cat "$WORK/game.log" >&2; fail "the game ended with status $status when the display went away"; }
cmp -s "$WORK/options.before" "$GAME_DIR/options.ttt" || fail "options.ttt changed: $(cat -A "$GAME_DIR/options.ttt")"
echo "display_lost: ok"
