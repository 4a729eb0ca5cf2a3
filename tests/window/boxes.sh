#!/usr/bin/env bash
# The question "Start new game?" is a modal dialog of the game's window with the question
# icon; Esc answers No and keeps the settings window open, Enter answers Yes.
# Usage: boxes.sh <tumik executable> <screenshot folder>
SHOTS=$2
. "$(dirname "$0")/lib.bash"
start_desktop
start_game "$1"

ask() {
    click 332 325 0.2   # "OK" of the settings window, with a player changed
    wait_message_box "$1"
}

click 519 110 1.5   # "Game"
click 223 151 0.5   # X: "Human" becomes "AI easy"
ask question
xprop -id "$BOX" WM_TRANSIENT_FOR | grep -q "# $(printf '0x%x' "$WIN")\$" ||
    fail "the box is not a dialog of the game's window: $(xprop -id "$BOX" WM_TRANSIENT_FOR)"
xprop -id "$BOX" _NET_WM_STATE | grep -q _NET_WM_STATE_MODAL || fail "the box is not modal"
box_shot boxes-question
[ "$(icon_pixels boxes-question 215)" -gt 100 ] || fail "the box shows no question icon (see $SHOTS/boxes-question.png)"

xdotool key Escape
sleep 0.5
find_message_box && fail "Esc left the box up"
ask "the settings window after No"   # still open: its "OK" asks again
xdotool key Return
sleep 0.5
find_message_box && fail "Enter left the box up"
# Yes closed the settings window and started the new game: "OK" is gone with it.
click 332 325 1.0
find_message_box && fail "the settings window is still open after Yes"
kill -0 "$GAME_PID" || fail "the game ended"
echo "boxes: ok ($SHOTS/boxes-question.png)"
