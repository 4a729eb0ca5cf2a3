#!/usr/bin/env bash
# `tumik FILE` starts with that record on the board; a refused file shows its message over
# the new game, which then goes on.
# Usage: open_file.sh <tumik executable> <screenshot folder>
SHOTS=$2
. "$(dirname "$0")/lib.bash"
start_desktop
copy_game "$1"
write_settings Human Human
printf 'Tumik game record\r\n\r\n2003\r\nPlayer 1: Human\r\nPlayer 2: Human\r\n   1. h8\ti9\r\n   2. _0\t_0\r\nTumik game record\r\n\r\n2003\r\n' \
    >"$WORK/two.mlf"
printf 'not a game\r\n' >"$WORK/bad.mlf"

# Cell (column, row) of the last shot, counted from 0.
cell() { convert "$LAST_SHOT" -crop "25x25+$((35 + 25 * $1))+$((35 + 25 * $2))" +repage "$WORK/$3.png"; }

xdotool mousemove 0 0   # the pointer's highlight stays out of the shots
launch_game
shot open-file-none
for c in "7 7 h8" "8 8 i9" "0 7 a8"; do set -- $c; cell "$1" "$2" "empty-$3"; done
kill "$GAME_PID"
wait_game_end "the game without a file"

spawn_game "$WORK/two.mlf"
wait_main_window
shot open-file-record
for c in "7 7 h8" "8 8 i9" "0 7 a8"; do set -- $c; cell "$1" "$2" "record-$3"; done
same_png empty-h8 record-h8 && fail "no mark in h8 (see $LAST_SHOT)"
same_png empty-i9 record-i9 && fail "no mark in i9 (see $LAST_SHOT)"
same_png empty-a8 record-a8 || fail "a8 changed (see $LAST_SHOT)"
find_message_box && fail "a message box over a good record"
kill "$GAME_PID"
wait_game_end "the game with a record"

spawn_game "$WORK/bad.mlf"
wait_main_window
wait_message_box "the message about the bad record"
box_shot open-file-refused
xdotool key Return
sleep 0.5
find_message_box && fail "the message stayed up"
shot open-file-after-refusal
cell 7 7 refused-h8
same_png empty-h8 refused-h8 || fail "the board is not the new game's (see $LAST_SHOT)"
kill -0 "$GAME_PID" || fail "the game ended after the refused file"
echo "open_file: ok ($SHOTS/open-file-record.png)"
