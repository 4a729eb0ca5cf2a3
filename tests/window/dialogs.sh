#!/usr/bin/env bash
# The file dialog opens at its own size, centred on the game's window and as its dialog; at
# TUMIK_SCALE=2 the dialogs and message boxes are drawn twice as large, as the game is,
# unless GDK_SCALE says otherwise.
# Usage: dialogs.sh <tumik executable> <screenshot folder>
SHOTS=$2
SCREEN_SIZE=1600x1200
. "$(dirname "$0")/lib.bash"
start_desktop
copy_game "$1"

# The client area's size and the top left of its frame, of window $1.
geometry() {
    local info extents
    info=$(xwininfo -id "$1")
    W=$(sed -n 's/^ *Width: *//p' <<<"$info")
    H=$(sed -n 's/^ *Height: *//p' <<<"$info")
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    read -r left _ top _ <<<"$extents"
    FX=$(($(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$info") - left))
    FY=$(($(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$info") - top))
}

# Opens the game at the given factor and measures its file dialog (DW x DH, DX, DY: the
# frame's offset from where a centred frame would be) and its message box (BW x BH).
measure() {
    local factor=$1 name=$2 dialog
    WINDOW_SIZE=$((594 * factor))x$((444 * factor))
    TUMIK_SCALE=$factor launch_game
    window_origin
    local gx=$WX gy=$WY
    xdotool mousemove $((gx + 537 * factor)) $((gy + 201 * factor)) sleep 0.1 click 1   # "Open game"
    wait_window_named "Open game"
    dialog=$(xdotool search --onlyvisible --name '^Open game$' | head -1)
    import -window root "$SHOTS/$name-file-dialog.png"
    xprop -id "$dialog" WM_TRANSIENT_FOR | grep -q "# $(printf '0x%x' "$WIN")\$" ||
        fail "$name: the file dialog is not a dialog of the game's window"
    geometry "$dialog"
    DW=$W DH=$H
    DX=$((FX - (gx + 297 * factor - W / 2))) DY=$((FY - (gy + 222 * factor - H / 2)))
    xdotool key Escape
    sleep 0.5
    xdotool key ctrl+n
    wait_message_box "$name: Start new game?"
    box_shot "$name-box"
    geometry "$BOX"
    BW=$W BH=$H
    xdotool key Escape
    sleep 0.3
    kill "$GAME_PID"
    wait_game_end "$name"
}

measure 1 dialogs-one
[ "$DW" = 720 ] && [ "$DH" = 520 ] || fail "the file dialog is ${DW}x$DH, not 720x520 (see $SHOTS/dialogs-one-file-dialog.png)"
# The frame is centred: its client area lies lower by the title bar at most.
[ "${DX#-}" -le 2 ] && [ "${DY#-}" -le 2 ] || fail "the file dialog's frame is ($DX, $DY) off the game's centre"
ONE_BOX="${BW}x$BH"

measure 2 dialogs-two
[ "$DW" = 1440 ] && [ "$DH" = 1040 ] || fail "at factor 2 the file dialog is ${DW}x$DH, not 1440x1040"
[ "${BW}x$BH" = "$((BW / 2 * 2))x$((BH / 2 * 2))" ] && [ "$((BW / 2))x$((BH / 2))" = "$ONE_BOX" ] ||
    fail "at factor 2 the message box is ${BW}x$BH, not twice $ONE_BOX (see $SHOTS/dialogs-two-box.png)"

GDK_SCALE=1 measure 2 dialogs-gdk-one
[ "${BW}x$BH" = "$ONE_BOX" ] || fail "with GDK_SCALE=1 the message box is ${BW}x$BH, not $ONE_BOX"
echo "dialogs: ok ($SHOTS/dialogs-two-box.png)"
