#!/usr/bin/env bash
# Moves the game's window by dragging it, minimises it and brings it back, on a real desktop.
# Usage: drag.sh <tumik executable> <screenshot folder>
SHOTS=$2
. "$(dirname "$0")/lib.bash"
start_desktop
start_game "$1"

# Drag by the title art: the window must follow the pointer exactly.
window_origin
X0=$WX Y0=$WY
xdotool mousemove $((X0 + 500)) $((Y0 + 15)) sleep 0.2 mousedown 1 sleep 0.2 \
    mousemove $((X0 + 530)) $((Y0 + 40)) sleep 0.2 mousemove $((X0 + 560)) $((Y0 + 80)) sleep 0.3 mouseup 1
sleep 0.5
window_origin
[ "$WX" -eq $((X0 + 60)) ] && [ "$WY" -eq $((Y0 + 65)) ] ||
    fail "window at ($WX, $WY) after a drag by (60, 65) from ($X0, $Y0)"

# Quick drags, as a hand makes them: the pressed spot stays under the pointer however
# fast it goes. Case: steps, pixels per step (x, y), seconds between steps.
quick_drag() {
    local steps=$1 sx=$2 sy=$3 pause=$4 i
    window_origin
    local x0=$WX y0=$WY cmd
    cmd="mousemove $((x0 + 500)) $((y0 + 15)) sleep 0.2 mousedown 1"
    for i in $(seq "$steps"); do cmd="$cmd sleep $pause mousemove $((x0 + 500 + sx * i)) $((y0 + 15 + sy * i))"; done
    # shellcheck disable=SC2086
    xdotool $cmd sleep 0.3 mouseup 1
    sleep 0.5
    window_origin
    [ "$WX" -eq $((x0 + sx * steps)) ] && [ "$WY" -eq $((y0 + sy * steps)) ] ||
        fail "window at ($WX, $WY) after $steps quick steps of ($sx, $sy) from ($x0, $y0)"
}
quick_drag 8 -40 10 0.02
quick_drag 8 40 -10 0.02
quick_drag 40 -6 4 0.005

# Minimised, the window leaves the screen; restored, it shows its frame again.
xdotool windowminimize "$WIN"
sleep 0.5
xdotool search --onlyvisible --pid "$GAME_PID" 2>/dev/null | grep -qx "$WIN" && fail "the window is still visible"
xdotool windowactivate "$WIN" 2>/dev/null || xdotool windowmap "$WIN"
sleep 0.7
shot drag-restored
expect_pixel 59 47 180,180,200
kill -0 "$GAME_PID" || fail "the game ended"
echo "drag: ok ($LAST_SHOT)"
