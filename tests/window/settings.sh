#!/usr/bin/env bash
# The sound-options window switches the effects and shows it; "Quit" writes options.ttt and a
# restart reads it back.
# Usage: settings.sh <tumik executable> <screenshot folder>
SHOTS=$2
. "$(dirname "$0")/lib.bash"
start_desktop
start_game "$1"

# The effects line of the sound-options window, as a picture to compare.
effects_line() { convert "$LAST_SHOT" -crop 190x22+65+229 +repage "$WORK/$1.png"; }

click 519 65 1.5            # "Sound"
shot settings-before
effects_line before
click 332 240 0.5           # effects on/off
shot settings-toggled
effects_line toggled
same_png before toggled && fail "the effects line did not change"
click 332 325 1.5           # "OK"
click 575 17 0.5            # "Quit"
for i in $(seq 50); do kill -0 "$GAME_PID" 2>/dev/null || break; sleep 0.1; done
kill -0 "$GAME_PID" 2>/dev/null && fail "the game did not quit"
[ -f "$GAME_DIR/options.ttt" ] || fail "Quit did not write options.ttt"
grep -q $'^Sound enabled = Yes\r$' "$GAME_DIR/options.ttt" || fail "options.ttt: $(cat -A "$GAME_DIR/options.ttt")"

launch_game
click 519 65 1.5
shot settings-restarted
effects_line restarted
same_png toggled restarted || fail "the restarted game does not show the saved setting"
echo "settings: ok"
