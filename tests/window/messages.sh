#!/usr/bin/env bash
# A message box that follows a file dialog: the game's window behind it must show the
# game again, not the hole the dialog left.
# Usage: messages.sh <tumik executable> <screenshot folder>
SHOTS=$2
. "$(dirname "$0")/lib.bash"
start_desktop
start_game "$1"

# A record whose second move lands on the first one.
printf 'Tumik game record\r\n\r\n2003\r\nPlayer 1: Human\r\nPlayer 2: Human\r\n   1. h8\th8\r\n   2. _0\t_0\r\nTumik game record\r\n\r\n2003\r\n' >"$WORK/bad.mlf"

click 537 201 0.2   # "Open game"
wait_window_named "Open game"
xdotool key ctrl+l
sleep 0.2
xdotool type --delay 20 "$WORK/bad.mlf"
sleep 0.8
for attempt in 1 2; do
    xdotool key Return
    for i in $(seq 30); do
        find_message_box && break 2
        sleep 0.1
    done
done
[ -n "$BOX" ] || { import -window root "$SHOTS/messages-nobox.png"; fail "no message box about the bad record"; }
sleep 0.5
shot messages-box
expect_pixel 59 47 180,180,200   # a grid line at the top left, clear of the box
# A failure: the warning's yellow sign, not the question's blue one.
box_shot messages-warning
[ "$(icon_pixels messages-warning 45)" -gt 100 ] || fail "the box shows no warning icon (see $SHOTS/messages-warning.png)"
[ "$(icon_pixels messages-warning 215)" -lt 20 ] || fail "the warning box shows a blue icon"
xdotool key Return
sleep 0.5
shot messages-after
expect_pixel 59 47 180,180,200
echo "messages: ok"
