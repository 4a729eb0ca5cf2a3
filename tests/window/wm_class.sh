#!/usr/bin/env bash
# The game's window, its message boxes and its file dialogs carry the desktop entry's name
# as their class, so that the desktop shows them as the game's; a class the user names wins.
# Usage: wm_class.sh <tumik executable> <screenshot folder>
SHOTS=$2
. "$(dirname "$0")/lib.bash"
start_desktop
start_game "$1"

ENTRY='"org.tumik.tumik", "org.tumik.tumik"'
expect_class() {
    local id=$1 what=$2 want=$3 got
    got=$(xprop -id "$id" WM_CLASS | sed 's/^WM_CLASS(STRING) = //')
    [ "$got" = "$want" ] || fail "$what has the class $got, not $want"
}
expect_class "$WIN" "the game's window" "$ENTRY"

xdotool key ctrl+n
wait_message_box "Start new game?"
expect_class "$BOX" "the message box" "$ENTRY"
xdotool key Escape
sleep 0.5

click 537 201 0.2   # "Open game"
wait_window_named "Open game"
expect_class "$(xdotool search --onlyvisible --name '^Open game$' | head -1)" "the file dialog" "$ENTRY"
xdotool key Escape
sleep 0.5
kill "$GAME_PID"
wait_game_end "the first game"

SDL_VIDEO_X11_WMCLASS=mine launch_game
expect_class "$WIN" "the game's window with SDL_VIDEO_X11_WMCLASS=mine" '"mine", "mine"'
echo "wm_class: ok"
