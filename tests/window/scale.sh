#!/usr/bin/env bash
# At factor 2 the window shows the factor-1 frame scaled up, pixel for pixel, and a click
# on the middle of a cell places its mark there.
# Usage: scale.sh <tumik executable> <screenshot folder>
SHOTS=$2
SCREEN_SIZE=1600x1200
. "$(dirname "$0")/lib.bash"
start_desktop
copy_game "$1"
# Two people play, so that nothing but the click changes the board.
write_settings Human Human

# Cell h8's middle in frame pixels.
CELL_X=$((35 + 25 * 7 + 12)) CELL_Y=$((35 + 25 * 7 + 12))

# Shots <name>-start and <name>-placed of the game at the given factor, before and after
# a click on the middle of h8.
play_at() {
    local factor=$1 name=$2
    xdotool mousemove 0 0   # the pointer's highlight stays out of the first shot
    WINDOW_SIZE=$((594 * factor))x$((444 * factor))
    TUMIK_SCALE=$factor launch_game
    shot "$name-start"
    window_origin
    xdotool mousemove $((WX + factor * CELL_X)) $((WY + factor * CELL_Y)) sleep 0.2 click 1
    sleep 1.5
    shot "$name-placed"
    kill "$GAME_PID"
    wait_game_end "$name"
}

play_at 1 scale-one
play_at 2 scale-two
for step in start placed; do
    convert "$SHOTS/scale-one-$step.png" -sample 200% "$WORK/expected-$step.png"
    differing=$(compare -metric AE "$WORK/expected-$step.png" "$SHOTS/scale-two-$step.png" null: 2>&1 || true)
    [ "$differing" = 0 ] || fail "$step: $differing pixels of $SHOTS/scale-two-$step.png differ from the frame scaled up"
done
# The mark is in h8: its cell changed, the cell beside it did not.
cell_changed() {
    local one=$SHOTS/scale-one-start.png two=$SHOTS/scale-one-placed.png
    local crop="25x25+$((35 + 25 * $1))+$((35 + 25 * 7))"
    convert "$one" -crop "$crop" +repage "$WORK/cell-a.png"
    convert "$two" -crop "$crop" +repage "$WORK/cell-b.png"
    ! same_png cell-a cell-b
}
cell_changed 7 || fail "no mark in h8 after the click"
cell_changed 8 && fail "cell i8 changed too"
echo "scale: ok ($SHOTS/scale-two-placed.png)"
