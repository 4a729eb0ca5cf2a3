#!/usr/bin/env bash
# Plays in a real window with the mouse: a move and the computer's answer, saving the game
# through the real file dialog, taking back, and a pop-up window opened and closed.
# Usage: play.sh <tumik executable> <screenshot folder>
SHOTS=$2
. "$(dirname "$0")/lib.bash"
start_desktop
start_game "$1"

centre() { echo $((25 * $1 + 23)); }   # cell centre in window pixels, column or row

# X (human) in the centre; "AI medium" answers at row 9, column 6.
click "$(centre 8)" "$(centre 8)" 2.5
shot play-answer
expect_pixel "$(centre 8)" "$(centre 8)" 0,255,0
expect_pixel $(($(centre 6) + 10)) "$(centre 9)" 255,255,255

# Save through the file dialog: type a path, Return.
click 563 201 0.2
wait_window_named "Save the game"
xdotool type --delay 20 "$WORK/saved"
# The name entry's completion may swallow the first Return.
sleep 0.8
for attempt in 1 2; do
    xdotool key Return
    for i in $(seq 30); do [ -f "$WORK/saved.mlf" ] && break 2; sleep 0.1; done
done
[ -f "$WORK/saved.mlf" ] || { import -window root "$SHOTS/save-dialog.png"; ls "$WORK" >&2; fail "the record was not saved"; }
grep -q $'Player 1: Human\r' "$WORK/saved.mlf" || fail "saved record lacks the X player"
grep -q $'   1. h8\tf9\r' "$WORK/saved.mlf" || fail "saved record lacks the first pair"
sleep 0.5

# Take back: the computer's answer and the human move go, the board is empty again.
click 476 201 0.8
shot play-takeback
[ "$(pixel "$(centre 8)" "$(centre 8)")" != 0,255,0 ] || fail "take back left the X on the board"
[ "$(pixel $(($(centre 6) + 10)) "$(centre 9)")" != 255,255,255 ] || fail "take back left the O on the board"

# The information window opens over the board (its double rule at y = 82) and closes again.
click 519 155 1.5
shot play-info
expect_pixel 200 82 57,0,0
click 332 375 1.5
shot play-closed
expect_pixel 59 47 180,180,200
echo "play: ok"
