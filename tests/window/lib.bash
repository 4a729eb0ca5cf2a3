# Shared by the window tests: a private X desktop (Xvfb + openbox), the game started in a
# folder of its own, screenshots and pixel probes. Sourced, not run.
set -euo pipefail

SHOTS=${SHOTS:-/tmp}
mkdir -p "$SHOTS"
WORK=$(mktemp -d)
PIDS=()

cleanup() {
    local pid= i
    for pid in "${PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
    # Whatever does not end on SIGTERM within two seconds must not keep the test waiting.
    for i in $(seq 20); do
        for pid in "${PIDS[@]}"; do kill -0 "$pid" 2>/dev/null && break; done
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    for pid in "${PIDS[@]}"; do kill -KILL "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$WORK"
}
trap cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# True when two pictures are equal pixel for pixel; a bare name stands for $WORK/NAME.png.
same_png() {
    local a=$1 b=$2
    [[ $a == */* ]] || a=$WORK/$a.png
    [[ $b == */* ]] || b=$WORK/$b.png
    [ "$(compare -metric AE "$a" "$b" null: 2>&1 || true)" = 0 ]
}

# Every program the window tests run, and the Debian package that has it.
TOOLS=(Xvfb:xvfb openbox:openbox xdotool:xdotool xprop:x11-utils import:imagemagick convert:imagemagick
    compare:imagemagick)

need_tools() {
    local tool missing=()
    for tool in "${TOOLS[@]}"; do
        command -v "${tool%%:*}" >/dev/null || missing+=("${tool%%:*} (package ${tool#*:})")
    done
    [ ${#missing[@]} -eq 0 ] || fail "missing: ${missing[*]}"
}

# Xvfb picks a free display itself and writes its number once it accepts clients, so two
# runs at once never share a server.
start_desktop() {
    need_tools
    Xvfb -displayfd 3 -screen 0 "${SCREEN_SIZE:-1024x768}x24" -nolisten tcp 3>"$WORK/display" >"$WORK/xvfb.log" 2>&1 &
    local xvfb=$! i
    PIDS+=($xvfb)
    for i in $(seq 100); do
        grep -q '^[0-9][0-9]*$' "$WORK/display" 2>/dev/null && break
        kill -0 "$xvfb" 2>/dev/null || { cat "$WORK/xvfb.log" >&2; fail "Xvfb ended at start-up"; }
        sleep 0.1
    done
    grep -q '^[0-9][0-9]*$' "$WORK/display" || { cat "$WORK/xvfb.log" >&2; fail "Xvfb gave no display within ten seconds"; }
    export DISPLAY=":$(cat "$WORK/display")"
    xdotool getdisplaygeometry >/dev/null 2>&1 || { cat "$WORK/xvfb.log" >&2; fail "Xvfb does not answer on $DISPLAY"; }
    openbox >"$WORK/openbox.log" 2>&1 &
    PIDS+=($!)
    sleep 0.5
}

# Copies the game and its sounds into $WORK/game, so that its settings file is its own.
GAME_DIR=
copy_game() {
    local bin=$1
    GAME_DIR="$WORK/game"
    mkdir -p "$GAME_DIR"
    cp "$bin" "$GAME_DIR/"
    cp "$(dirname "$bin")"/*.wav "$GAME_DIR/" 2>/dev/null || true
}

# Copies the game and starts it. Sound goes to a file: the desktop has no sound card.
start_game() {
    copy_game "$1"
    launch_game
}

launch_game() {
    spawn_game
    wait_main_window
}

# A settings file for the game in $GAME_DIR: no sound, the given players for X and O.
write_settings() {
    printf 'Sound enabled = No\r\nMusic enabled = No\r\nMusic file =  \r\nFirst player = %s\r\nSecond player = %s\r\n' \
        "$1" "$2" >"$GAME_DIR/options.ttt"
}

# Starts the game, with the given arguments, without waiting for its window. AUDIO_DRIVER
# picks SDL's sound driver; variables set before the call reach the game too.
spawn_game() {
    (cd "$GAME_DIR" && SDL_AUDIODRIVER=${AUDIO_DRIVER:-disk} SDL_DISKAUDIOFILE=/dev/null GSETTINGS_BACKEND=memory exec ./tumik "$@") >"$WORK/game.log" 2>&1 &
    GAME_PID=$!
    PIDS+=($GAME_PID)
}

# Waits up to five seconds for the game to end; GAME_STATUS is its exit status.
wait_game_end() {
    local i
    for i in $(seq 50); do kill -0 "$GAME_PID" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$GAME_PID" 2>/dev/null && { cat "$WORK/game.log" >&2; fail "the game did not end: $1"; }
    GAME_STATUS=0
    wait "$GAME_PID" || GAME_STATUS=$?
}

# The shown message box of the game, if any: a dialog window titled "Tumik" that sits on
# the game's window. BOX is its id.
BOX=
find_message_box() {
    local id
    BOX=
    for id in $(xdotool search --onlyvisible --name '^Tumik$' 2>/dev/null || true); do
        xprop -id "$id" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q _NET_WM_WINDOW_TYPE_DIALOG || continue
        BOX=$id
        return 0
    done
    return 1
}

# Waits for a message box.
wait_message_box() {
    local i
    for i in $(seq 100); do
        find_message_box && break
        sleep 0.1
    done
    [ -n "$BOX" ] || { import -window root "$SHOTS/no-box.png"; fail "no message box: $1"; }
    sleep 0.3
}

# Screenshot of the message box alone: $SHOTS/<name>.png.
box_shot() {
    eval "$(xdotool getwindowgeometry --shell "$BOX")"
    import -window root "$WORK/root.png"
    convert "$WORK/root.png" -crop "${WIDTH}x${HEIGHT}+$X+$Y" +repage "$SHOTS/$1.png"
}

# Pixels of the last box shot whose colour is far from grey and leans to the given hue
# (degrees, within 30): the box's icon, on GTK's grey dialog.
icon_pixels() {
    convert "$SHOTS/$1.png" -colorspace HSL -separate +channel \
        -fx "u[1] > 0.35 && u[2] > 0.2 && u[2] < 0.85 && abs(mod(u[0]*360 - $2 + 540, 360) - 180) < 30 ? 1 : 0" \
        -format '%[fx:int(mean*w*h+0.5)]' info: 2>/dev/null | head -1
}

# The main window is the 594 x 444 window of the game's process (WINDOW_SIZE when scaled).
WINDOW_SIZE=594x444
WIN=
wait_main_window() {
    local i id
    WIN=
    for i in $(seq 150); do
        for id in $(xdotool search --onlyvisible --pid "$GAME_PID" 2>/dev/null || true); do
            if xdotool getwindowgeometry "$id" 2>/dev/null | grep -q "Geometry: $WINDOW_SIZE"; then WIN=$id; fi
        done
        [ -n "$WIN" ] && break
        sleep 0.1
    done
    [ -n "$WIN" ] || { cat "$WORK/game.log" >&2; fail "the main window did not appear"; }
    sleep 0.5
}

window_origin() {
    eval "$(xdotool getwindowgeometry --shell "$WIN")"
    WX=$X
    WY=$Y
}

# Screenshot of the whole screen and of the window alone: $SHOTS/<name>.png (window).
shot() {
    local name=$1
    window_origin
    import -window root "$WORK/root.png"
    convert "$WORK/root.png" -crop "$WINDOW_SIZE+$WX+$WY" +repage "$SHOTS/$name.png"
    LAST_SHOT="$SHOTS/$name.png"
}

# Colour of window pixel (x, y) of the last shot as "r,g,b".
pixel() {
    convert "$LAST_SHOT" -format "%[fx:int(255*p{$1,$2}.r+0.5)],%[fx:int(255*p{$1,$2}.g+0.5)],%[fx:int(255*p{$1,$2}.b+0.5)]" info:
}

expect_pixel() {
    local x=$1 y=$2 want=$3 got
    got=$(pixel "$x" "$y")
    [ "$got" = "$want" ] || fail "pixel ($x, $y) is $got, expected $want (see $LAST_SHOT)"
}

# Window-relative click.
click() {
    window_origin
    xdotool mousemove $((WX + $1)) $((WY + $2)) sleep 0.1 click 1
    sleep "${3:-0.3}"
}

# Waits until a window of the given title is shown and has the focus.
wait_window_named() {
    local i id
    for i in $(seq 100); do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1 || true)
        [ -n "$id" ] && break
        sleep 0.1
    done
    [ -n "$id" ] || fail "no window \"$1\" appeared"
    xdotool windowactivate --sync "$id" 2>/dev/null || true
    sleep 0.3
}
