#!/usr/bin/env bash
# Plays in a real window by keys alone: the board cursor and Enter, take back and redo,
# and the information window opened with F1, its text scrolled by the wheel, closed with Esc.
# Usage: keys.sh <tumik executable> <screenshot folder>
SHOTS=$2
. "$(dirname "$0")/lib.bash"
start_desktop
start_game "$1"

centre() { echo $((25 * $1 + 23)); }   # cell centre in window pixels, column or row
# The marks' colours, as they show also under the cursor's highlight (which keeps 224 of 255).
is_x() { [[ "$(pixel "$1" "$2")" =~ ^0,(255|224),0$ ]]; }
is_o() { [[ "$(pixel "$1" "$2")" =~ ^(255|224),(255|224),(255|224)$ ]]; }
expect_x() { is_x "$1" "$2" || fail "no X at ($1, $2) but $(pixel "$1" "$2") (see $LAST_SHOT)"; }
expect_o() { is_o "$1" "$2" || fail "no O at ($1, $2) but $(pixel "$1" "$2") (see $LAST_SHOT)"; }

# Nothing but the keys: the pointer rests off the window, the window has the focus.
xdotool mousemove 0 0
xdotool windowactivate --sync "$WIN" 2>/dev/null || xdotool windowfocus --sync "$WIN"
sleep 0.3
press() {
    xdotool key --window "$WIN" --clearmodifiers "$1" 2>/dev/null || xdotool key "$1"
    sleep "${2:-0.3}"
}

# The first arrow shows the cursor in the centre; Enter plays there and "AI medium"
# answers at row 9, column 6.
press Right
press Return 2.5
shot keys-answer
expect_x "$(centre 8)" "$(centre 8)"
expect_o $(($(centre 6) + 10)) "$(centre 9)"

press ctrl+z 1
shot keys-takeback
! is_x "$(centre 8)" "$(centre 8)" || fail "Ctrl+Z left the X on the board"
! is_o $(($(centre 6) + 10)) "$(centre 9)" || fail "Ctrl+Z left the O on the board"

press ctrl+y 2.5
shot keys-redo
expect_x "$(centre 8)" "$(centre 8)"
expect_o $(($(centre 6) + 10)) "$(centre 9)"

# The cursor goes on from where it was: one up is h7.
press Up
press Return 2.5
shot keys-second
expect_x "$(centre 8)" "$(centre 7)"

# F1 opens the information window (its double rule at y = 82); Esc closes it.
press F1 1.5
shot keys-info
expect_pixel 200 82 57,0,0

# The wheel over the text scrolls it a notch; a notch back shows the same text again.
# Pixels of the text view (375 x 259 at (35, 86)) that differ between two shots.
text_change() {
    compare -metric AE -crop 375x259+35+86 "$SHOTS/$1.png" "$SHOTS/$2.png" null: 2>&1 || true
}
window_origin
xdotool mousemove $((WX + 200)) $((WY + 200))
sleep 0.5
shot keys-info-pointed
xdotool click 5
sleep 0.5
shot keys-info-wheeled
[ "$(text_change keys-info-pointed keys-info-wheeled)" != 0 ] || fail "the wheel did not scroll the text (see $LAST_SHOT)"
xdotool click 4
sleep 0.5
shot keys-info-back
[ "$(text_change keys-info-pointed keys-info-back)" = 0 ] || fail "a notch back did not bring the text back (see $LAST_SHOT)"
xdotool mousemove 0 0
sleep 0.3
press Escape 1.5
shot keys-closed
expect_pixel 59 47 180,180,200
expect_x "$(centre 8)" "$(centre 7)"
kill -0 "$GAME_PID" || fail "the game ended"
echo "keys: ok"
