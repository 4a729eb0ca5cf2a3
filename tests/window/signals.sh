#!/usr/bin/env bash
# SIGTERM and SIGINT end the game at any time, also while a message box holds it: the
# settings are written as "Quit" writes them, except during start-up, before they are read.
# Usage: signals.sh <tumik executable> <screenshot folder>
SHOTS=$2
. "$(dirname "$0")/lib.bash"
start_desktop
copy_game "$1"

# Read as written below; a rewrite spells the values the program's way.
LOOSE=$'Sound enabled = no\r\nMusic enabled = no\r\nMusic file =  \r\nFirst player = human\r\nSecond player = ai strong\r\n'
WRITTEN=$'Sound enabled = No\r\nMusic enabled = No\r\nMusic file =  \r\nFirst player = Human\r\nSecond player = AI strong\r\n'

# How often the game's main thread has gone to sleep and been woken so far.
main_thread_wakes() { awk '/^voluntary_ctxt_switches/ {print $2}' "/proc/$GAME_PID/task/$GAME_PID/status"; }

# Case: signal, what holds the game when it comes, the settings file expected afterwards.
run_case() {
    local name=$1 signal=$2 expected=$3
    printf '%s' "$LOOSE" >"$GAME_DIR/options.ttt"
    case $name in
        startup-box)
            AUDIO_DRIVER=no-such-driver spawn_game   # no sound device: the start-up's message box
            wait_message_box "$name" ;;
        question-box)
            launch_game
            click 519 110 1.5   # "Game"
            click 223 151 0.5   # X: "Human" becomes "AI easy", never confirmed
            click 332 325 0.2   # "OK" asks "Start new game?"
            wait_message_box "$name"
            # Off the game's window, which repaints under the box (here the button of the
            # O player), as it may when the signal comes.
            xdotool windowmove "$BOX" 0 0
            sleep 0.5
            shot "$name-uncovered"
            expect_pixel 330 230 123,48,32 ;;
        file-dialog)
            launch_game
            click 537 201 0.2   # "Open game"
            wait_window_named "Open game" ;;
        idle)
            # Nothing happens: the main thread sleeps until the signal wakes it.
            launch_game
            sleep 1
            local woken
            woken=$(main_thread_wakes)
            sleep 2
            woken=$(($(main_thread_wakes) - woken))
            [ "$woken" -le 3 ] || fail "$name: the main thread woke $woken times in 2 s of nothing" ;;
    esac
    kill -"$signal" "$GAME_PID"
    wait_game_end "$name"
    [ "$GAME_STATUS" = 0 ] || fail "$name: the game ended with status $GAME_STATUS"
    printf '%s' "$expected" >"$WORK/expected.ttt"
    cmp -s "$WORK/expected.ttt" "$GAME_DIR/options.ttt" || fail "$name: options.ttt is $(cat -A "$GAME_DIR/options.ttt")"
}

run_case startup-box TERM "$LOOSE"
run_case question-box INT "$WRITTEN"
run_case file-dialog TERM "$WRITTEN"
run_case idle TERM "$WRITTEN"
echo "signals: ok"
