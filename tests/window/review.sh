#!/usr/bin/env bash
# Steps back and forward through a game in a real window by keys: the board shows the earlier
# position with the numbered marks of a win by fours, the status line and the moves list the
# mark, and Esc brings back the frame of the game, pixel for pixel.
# Usage: review.sh <tumik executable> <screenshot folder>
SHOTS=$2
. "$(dirname "$0")/lib.bash"
start_desktop
copy_game "$1"
# Two people play, so that nothing but the clicks changes the board.
write_settings Human Human
launch_game

centre() { echo $((25 * $1 + 23)); }   # cell centre in window pixels, column or row
# Off the board and off the list: no highlight, no status text.
rest() { window_origin; xdotool mousemove $((WX + 420)) $((WY + 300)); sleep 0.3; }
press() {
    xdotool key --window "$WIN" --clearmodifiers "$1" 2>/dev/null || xdotool key "$1"
    sleep "${2:-0.5}"
}
# Pictures of the last shot (or of shot $4): the board rows first..last (1..15), the status line.
rows() {
    convert "${4:-$LAST_SHOT}" -crop "375x$((25 * ($3 - $2 + 1)))+35+$((35 + 25 * ($2 - 1)))" +repage "$WORK/$1.png"
}
# True when each "first last" range of board rows of the last shot equals that of the shot
# given; BAD_ROWS is the first range that does not.
same_rows() {
    local reference=$1 part
    shift
    for part in "$@"; do
        set -- $part
        rows shown-part "$1" "$2"
        rows reference-part "$1" "$2" "$reference"
        same_png shown-part reference-part || { BAD_ROWS="$1-$2"; return 1; }
    done
}
status_line() { convert "$LAST_SHOT" -crop 150x34+444+410 +repage "$WORK/$1.png"; }
# Pixels of exactly this colour in window rows first..last of the board.
count_in_rows() {
    convert "$LAST_SHOT" -crop "375x$((25 * ($2 - $1 + 1)))+35+$((35 + 25 * ($1 - 1)))" +repage \
        -fill black +opaque "rgb($3)" -fill white -opaque "rgb($3)" -format '%[fx:int(mean*w*h+0.5)]' info:
}
count_in_list() {
    convert "$LAST_SHOT" -crop 100x135+480+272 +repage \
        -fill black +opaque "rgb($1)" -fill white -opaque "rgb($1)" -format '%[fx:int(mean*w*h+0.5)]' info:
}

rest
shot review-start
rows start-board 1 15
# X's open three h8-j8 is let be for a15, O's h10-j10 gets its own: wins by fours for both.
# Cells as column and row.
for cell in "8 8" "8 10" "9 8" "9 10" "10 8" "10 10" "1 15"; do
    set -- $cell
    click "$(centre "$1")" "$(centre "$2")" 0.8
    rest
    if [ "$1 $2" = "10 10" ]; then shot review-six; fi
done
shot review-played
status_line played-status
expect_pixel "$(centre 1)" "$(centre 15)" 255,255,255   # X's a15, the last mark, in white
[ "$(count_in_list 255,255,0)" = 0 ] || fail "the moves list shows a yellow mark outside review"
green_six=$(LAST_SHOT=$SHOTS/review-six.png count_in_rows 8 8 0,255,0)
blue_played=$(count_in_rows 10 10 0,0,255)

# One mark back: the board after j10, j10 the last mark, and X's win by fours as numbered
# marks on row 8, the only row that differs from the game's frame after six marks.
press ctrl+Left
shot review-back
same_rows "$SHOTS/review-six.png" "1 7" "9 15" || fail "rows $BAD_ROWS after ctrl+Left differ from the game after six marks (see $LAST_SHOT)"
expect_pixel $(($(centre 10) + 10)) "$(centre 10)" 255,255,255   # j10 in white
[ "$(count_in_rows 8 8 0,255,0)" -gt "$green_six" ] || fail "no numbered X marks on row 8 (see $LAST_SHOT)"
[ "$(count_in_list 255,255,0)" -gt 0 ] || fail "the moves list does not mark j10 (see $LAST_SHOT)"
status_line back-status
same_png back-status played-status && fail "the status line did not change for the review (see $LAST_SHOT)"

# Forward to the last mark: the game's board but for O's numbered marks on row 10.
press ctrl+Right
shot review-last
same_rows "$SHOTS/review-played.png" "1 9" "11 15" || fail "rows $BAD_ROWS of the last mark differ from the game's (see $LAST_SHOT)"
[ "$(count_in_rows 10 10 0,0,255)" -gt "$blue_played" ] || fail "no numbered O marks on row 10 (see $LAST_SHOT)"
status_line last-status
same_png last-status back-status && fail "the status line is the same for j10 and a15 (see $LAST_SHOT)"

# Back again and forward: the status line of the last mark once more.
press ctrl+Left
press ctrl+Right
shot review-again
status_line again-status
same_png again-status last-status || fail "stepping back and forward changed the status line (see $LAST_SHOT)"

# The empty board is the board of the start.
press ctrl+Home
shot review-home
rows home-board 1 15
same_png home-board start-board || fail "ctrl+Home does not show the empty board of the start (see $LAST_SHOT)"

# Esc: the game's frame again, pixel for pixel.
press Escape
shot review-end
same_png "$LAST_SHOT" "$SHOTS/review-played.png" ||
    fail "after Esc the frame differs from the game's (see $LAST_SHOT)"
kill -0 "$GAME_PID" || fail "the game ended"
echo "review: ok ($SHOTS/review-back.png)"
