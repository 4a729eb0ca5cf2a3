#!/usr/bin/env bash
# On a native Wayland desktop (a nested Weston inside the test's X server) a drag by a free
# spot moves the window, through the compositor; a click on the board still plays. The
# game names itself to the compositor by the desktop entry's app id.
# Usage: wayland_drag.sh <tumik executable> <screenshot folder>
SHOTS=$2
SCREEN_SIZE=1280x1024
. "$(dirname "$0")/lib.bash"

skip() { echo "SKIP: $*"; exit 77; }
command -v weston >/dev/null || skip "weston is not installed (package weston)"

start_desktop
export XDG_RUNTIME_DIR=$WORK/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
# A plain background and no panel, so that the game's window is all that stands out.
BACKGROUND='#204060'
cat >"$WORK/weston.ini" <<EOF
[core]
idle-time=0
[shell]
background-color=0xff${BACKGROUND#\#}
panel-position=none
locking=false
animation=none
startup-animation=none
close-animation=none
focus-animation=none
EOF
OUTPUT_W=1100 OUTPUT_H=900
weston --config="$WORK/weston.ini" --backend=x11-backend.so --use-pixman --socket=tumik-test \
    --width=$OUTPUT_W --height=$OUTPUT_H >"$WORK/weston.log" 2>&1 &
PIDS+=($!)
for i in $(seq 100); do [ -S "$XDG_RUNTIME_DIR/tumik-test" ] && break; sleep 0.1; done
[ -S "$XDG_RUNTIME_DIR/tumik-test" ] || { tail -5 "$WORK/weston.log" >&2; skip "weston did not start"; }
OUT=
for i in $(seq 50); do
    # Weston names its window only in _NET_WM_NAME, which xdotool does not search.
    OUT=$(xdotool search --onlyvisible --class 'Weston Compositor' 2>/dev/null | head -1 || true)
    [ -n "$OUT" ] && break
    sleep 0.1
done
[ -n "$OUT" ] || fail "no window of the nested compositor"
# Where the output is on the X screen: xdotool would give the window manager's frame.
OX=$(xwininfo -id "$OUT" | sed -n 's/^ *Absolute upper-left X: *//p')
OY=$(xwininfo -id "$OUT" | sed -n 's/^ *Absolute upper-left Y: *//p')

copy_game "$1"
write_settings Human Human
# The client's side of the protocol goes to the log: it shows the app id the game sets.
WAYLAND_DISPLAY=tumik-test SDL_VIDEODRIVER=wayland WAYLAND_DEBUG=client spawn_game

# The game's window inside the compositor's output: the box of everything but the background,
# with the pointer parked in a corner of the output and the corner painted over, since the
# compositor draws the pointer there. The window never reaches into both corners.
GX= GY=
box_with_pointer_in_corner() {
    local x0=$1 y0=$2 w h x y
    xdotool mousemove $((OX + x0)) $((OY + y0))
    sleep 0.4
    import -window "$OUT" "$WORK/output.png"
    read -r w h x y <<<"$(convert "$WORK/output.png" -fill "$BACKGROUND" \
        -draw "rectangle $((x0 - 100)),$((y0 - 100)) $((x0 + 100)),$((y0 + 100))" \
        -fill black -fuzz 1% -opaque "$BACKGROUND" -trim -format '%w %h %X %Y' info:)"
    [ "$w" = 594 ] && [ "$h" = 444 ] || return 1
    GX=${x#+} GY=${y#+}
}
locate_game() {
    GX= GY=
    box_with_pointer_in_corner 0 0 || box_with_pointer_in_corner $((OUTPUT_W - 1)) $((OUTPUT_H - 1))
}
for i in $(seq 50); do
    kill -0 "$GAME_PID" 2>/dev/null || { grep -v '^\[' "$WORK/game.log" >&2; skip "the game did not start on Wayland"; }
    locate_game && break
    sleep 0.2
done
[ -n "$GX" ] || { cp "$WORK/output.png" "$SHOTS/wayland-start.png"; fail "the game's window did not show (see $SHOTS/wayland-start.png)"; }
cp "$WORK/output.png" "$SHOTS/wayland-start.png"

grep -q 'set_app_id("org.tumik.tumik")' "$WORK/game.log" ||
    fail "the game set no app id org.tumik.tumik: $(grep -o 'set_app_id([^)]*)' "$WORK/game.log" | head -1)"

# Drag by the title art, towards the middle of the output so that the window stays in it:
# the compositor moves the window by the pointer's way.
X0=$GX Y0=$GY
DX=60 DY=65
[ "$X0" -gt $(((OUTPUT_W - 594) / 2)) ] && DX=-60
[ "$Y0" -gt $(((OUTPUT_H - 444) / 2)) ] && DY=-65
xdotool mousemove $((OX + X0 + 500)) $((OY + Y0 + 15)) sleep 0.3 mousedown 1 sleep 0.3 \
    mousemove $((OX + X0 + 500 + DX / 2)) $((OY + Y0 + 15 + DY / 2)) sleep 0.2 \
    mousemove $((OX + X0 + 500 + DX)) $((OY + Y0 + 15 + DY)) sleep 0.3 mouseup 1
sleep 0.5
locate_game || fail "the game's window is gone after the drag"
cp "$WORK/output.png" "$SHOTS/wayland-dragged.png"
[ "$GX" -eq $((X0 + DX)) ] && [ "$GY" -eq $((Y0 + DY)) ] ||
    fail "window at ($GX, $GY) after a drag by ($DX, $DY) from ($X0, $Y0) (see $SHOTS/wayland-dragged.png)"

# A click on h8 is the game's: the cell changes, its neighbour does not.
cell() { convert "$WORK/output.png" -crop "25x25+$((GX + 35 + 25 * $1))+$((GY + 35 + 25 * 7))" +repage "$WORK/$2.png"; }
cell 7 h8-before
cell 8 i8-before
xdotool mousemove $((OX + GX + 35 + 25 * 7 + 12)) $((OY + GY + 35 + 25 * 7 + 12)) sleep 0.3 click 1
sleep 1
locate_game || fail "the game's window is gone after the click"
cp "$WORK/output.png" "$SHOTS/wayland-played.png"
cell 7 h8-after
cell 8 i8-after
same_png h8-before h8-after &&
    fail "no mark in h8 after the click (see $SHOTS/wayland-played.png)"
same_png i8-before i8-after ||
    fail "i8 changed too (see $SHOTS/wayland-played.png)"
kill -0 "$GAME_PID" || fail "the game ended"
echo "wayland_drag: ok ($SHOTS/wayland-dragged.png)"
