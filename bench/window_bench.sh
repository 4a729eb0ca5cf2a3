#!/usr/bin/env bash
# Measures the game's window in a real X server (its own Xvfb with openbox), once with the
# present path the game picks and once with SDL's OpenGL path forced: the CPU time per
# pointer move while the pointer crosses the board (mixed: diagonally, a few moves in each
# cell; within one cell; every move to another cell), the resident memory after start-up,
# and the computer's answer at "AI strong" on a board of 120 marks, seen from the window:
# from the click to the first pixel of its answer's mark, and its thinking, from the moment
# the clicked cell shows its finished mark (after that mark's animation) to that first pixel.
# Beside them, the same moves over a window that only takes its events (pointer_floor, built
# with the benchmarks), read with Xlib alone and through SDL's event loop: what a move costs
# any program here before it draws.
# When KDE's five-in-a-row game is installed (Debian package bovo), the same pointer moves are
# made over its board, scaled to its cells, and its CPU is measured the same way beside ours.
# Not a test: it prints figures and asserts nothing.
# Usage: [OPENGL=0] [PEER=/usr/games/bovo] [FLOOR=build/bench/pointer_floor] bench/window_bench.sh <tumik executable> [pointer moves] [answers]
BIN=$(realpath "$1")
MOVES=${2:-600}
ANSWERS=${3:-4}   # the scripted game has ended by the fifth
SHOTS=${SHOTS:-/tmp}
. "$(dirname "$0")/../tests/window/lib.bash"
start_desktop
copy_game "$BIN"

# A record of 60 pairs without a four of either side, X (at the mouse) to move, O the
# computer at "AI strong"; its empty cells go to cells.txt.
python3 - "$WORK/late.mlf" "$WORK/cells.txt" <<'PY'
import random, sys
random.seed(7)
N = 15
def fours(board):
    for r in range(N):
        for c in range(N):
            for dr, dc in ((0, 1), (1, 0), (1, 1), (1, -1)):
                cells = [(r + dr * k, c + dc * k) for k in range(5)]
                if not all(0 <= y < N and 0 <= x < N for y, x in cells): continue
                marks = [board.get(p) for p in cells]
                for side in "XO":
                    if marks.count(side) >= 4 and marks.count(None) + marks.count(side) == 5: return True
    return False
while True:
    board, order = {}, []
    free = [(r, c) for r in range(N) for c in range(N)]
    random.shuffle(free)
    for p in free:
        if len(order) == 120: break
        side = "XO"[len(order) % 2]
        board[p] = side
        if fours(board): del board[p]; continue
        order.append(p)
    if len(order) == 120: break
half = lambda p: "abcdefghijklmno"[p[1]] + str(p[0] + 1)
lines = ["Tumik game record", "", "2003", "Player 1: Human", "Player 2: AI strong"]
for i in range(60):
    lines.append("%4d. %s\t%s" % (i + 1, half(order[2 * i]), half(order[2 * i + 1])))
lines += ["  61. _0\t_0", "Tumik game record", "", "2003"]
open(sys.argv[1], "w", newline="").write("\r\n".join(lines) + "\r\n")
open(sys.argv[2], "w").write(" ".join("%d,%d" % (r, c) for r in range(N) for c in range(N) if (r, c) not in board))
PY

# Pointer moves, CPU ticks and answer times through Xlib and XTest, without the delay of
# starting a program per step.
cat >"$WORK/probe.py" <<'PY'
import ctypes, os, sys, time
X = ctypes.CDLL("libX11.so.6"); T = ctypes.CDLL("libXtst.so.6")
class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int), ("format", ctypes.c_int),
                ("data", ctypes.POINTER(ctypes.c_char)), ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
                ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int), ("depth", ctypes.c_int),
                ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int)]
X.XOpenDisplay.restype = ctypes.c_void_p
X.XDefaultRootWindow.argtypes = [ctypes.c_void_p]; X.XDefaultRootWindow.restype = ctypes.c_ulong
X.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint, ctypes.c_uint,
                        ctypes.c_ulong, ctypes.c_int]
X.XGetImage.restype = ctypes.POINTER(XImage)
X.XFree.argtypes = [ctypes.c_void_p]; X.XFlush.argtypes = [ctypes.c_void_p]; X.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
T.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int, ctypes.c_ulong]
T.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
d = X.XOpenDisplay(None); root = X.XDefaultRootWindow(d)
mode, pid, wx, wy = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4])
# The moves are laid out on our board (cell a1 at 35, 35, cells of 25 pixels); another board
# takes them scaled to its cells, its a1 at wx + 35, wy + 35.
scale = float(os.environ.get("CELL", "25")) / 25

def move(x, y):
    T.XTestFakeMotionEvent(d, -1, wx + 35 + round((x - 35) * scale), wy + 35 + round((y - 35) * scale), 0); X.XFlush(d)

def cpu_ns():   # the whole process's and its main thread's, which serves the events
    tasks = "/proc/%d/task" % pid
    ran = {t: int(open("%s/%s/schedstat" % (tasks, t)).read().split()[0]) for t in os.listdir(tasks)}
    return sum(ran.values()), ran[str(pid)]

def board():   # the 15 x 15 cells' pixels, as rows of bytes per cell
    img = X.XGetImage(d, root, wx + 35, wy + 35, 375, 375, 0xFFFFFFFF, 2)
    im = img.contents; bpl = im.bytes_per_line; raw = ctypes.string_at(im.data, bpl * 375)
    X.XFree(im.data); X.XFree(img)
    return lambda r, c: b"".join(raw[(25 * r + y) * bpl + 100 * c:(25 * r + y) * bpl + 100 * c + 100] for y in range(25))

def mixed(i):   # back and forth along a diagonal, four or five moves in each cell
    k = i % 120; s = k if k < 60 else 119 - k
    return 40 + 6 * s, 60 + 5 * s

def within(i):   # around the middle of one cell, never leaving it
    return 160 + (i % 5) * 2, 160 + (i % 3) * 3

def across(i):   # row by row over the board, each move in the next cell
    return 47 + 25 * (i % 15), 47 + 25 * ((i // 15) % 15)

if mode == "moves":   # about 60 moves a second; CPU milliseconds per move
    n = int(sys.argv[5]); path = {"mixed": mixed, "within": within, "across": across}[sys.argv[6]]
    move(*path(n - 1)); time.sleep(0.5)
    before = cpu_ns()
    for i in range(n):
        move(*path(i)); time.sleep(1 / 60)
    time.sleep(0.5)
    after = cpu_ns()
    print("%.3f %.3f" % tuple((a - b) / 1e6 / n for a, b in zip(after, before)))
else:   # click empty cells and time each answer until another empty cell changes
    n = int(sys.argv[5]); empty = [tuple(map(int, p.split(","))) for p in open(sys.argv[6]).read().split()]
    times = []
    for _ in range(n):
        mine = empty[len(empty) // 2]; empty.remove(mine)
        # A cell counts as unchanged while it looks as it did with or without the
        # pointer's highlight strips across the board.
        move(-20, 200); time.sleep(0.4)
        plain = board()
        move(35 + 25 * mine[1] + 12, 35 + 25 * mine[0] + 12); time.sleep(0.4)
        lit = board(); shown = {p: (plain(*p), lit(*p)) for p in empty}
        t0 = time.monotonic()
        T.XTestFakeButtonEvent(d, 1, 1, 0); T.XTestFakeButtonEvent(d, 1, 0, 0); X.XFlush(d)
        answer = None
        # The thinking starts when the clicked cell shows its finished mark: its last
        # change before the answer, after the mark's own animation.
        mark, marked = lit(*mine), t0
        while answer is None and time.monotonic() - t0 < 20:
            now = board(); t = time.monotonic()
            if now(*mine) != mark: mark, marked = now(*mine), t
            answer = next((p for p in empty if now(*p) not in shown[p]), None)
        if answer is None: break
        times.append((1000 * (t - t0), 1000 * (t - marked))); empty.remove(answer); time.sleep(1.0)
    print(" ".join("%.0f" % a for a, _ in times) + "|" + " ".join("%.0f" % k for _, k in times))
PY

median() { printf '%s\n' "$@" | sort -n | awk 'NF {a[++n] = $1} END {if (n) print a[int((n + 1) / 2)]; else print "-"}'; }

run_config() {
    local label=$1
    xdotool mousemove 0 0
    launch_game
    sleep 1
    local rss
    rss=$(awk '/^VmRSS/ {printf "%.1f", $2 / 1024}' "/proc/$GAME_PID/status")
    window_origin
    local mixed within across
    mixed=$(python3 "$WORK/probe.py" moves "$GAME_PID" "$WX" "$WY" "$MOVES" mixed)
    within=$(python3 "$WORK/probe.py" moves "$GAME_PID" "$WX" "$WY" "$MOVES" within)
    across=$(python3 "$WORK/probe.py" moves "$GAME_PID" "$WX" "$WY" "$MOVES" across)
    click 537 201 0.2   # "Open game"
    wait_window_named "Open game"
    xdotool key ctrl+l
    sleep 0.2
    xdotool type --delay 10 "$WORK/late.mlf"
    sleep 0.3
    xdotool key Return
    sleep 1.5
    window_origin
    local both answers thinking
    both=$(python3 "$WORK/probe.py" answers "$GAME_PID" "$WX" "$WY" "$ANSWERS" "$WORK/cells.txt")
    answers=${both%|*}
    thinking=${both#*|}
    printf '%-40s %7s MB %15s %15s %15s %8s ms %8s ms   (%s | %s)\n' "$label" "$rss" "$(per_move $mixed)" \
        "$(per_move $within)" "$(per_move $across)" "$(median $answers)" "$(median $thinking)" "$answers" "$thinking"
    kill "$GAME_PID"
    wait_game_end "$label"
}

# The process's CPU per move and, after the slash, its main thread's, which serves the
# events (the sound thread mixes on its own, moves or not).
per_move() { printf '%.3f / %.3f' "$1" "$2"; }

echo "$(basename "$BIN"): $MOVES pointer moves of each kind, $ANSWERS answers at \"AI strong\" on 120 marks"
echo "CPU per pointer move in ms: the process / its main thread"
printf '%-40s %10s %15s %15s %15s %11s %11s\n' "present path" "resident" "mixed" "in a cell" "to another cell" \
    "answer" "thinking"
# The peer's board: its client window's corner from xwininfo, the board's a1 and its cell size
# as Bovo lays them out at its default window size.
run_peer() {
    local peer=$1 session pid= id= i
    dbus-run-session "$peer" >"$WORK/peer.log" 2>&1 &
    session=$!
    PIDS+=($session)
    for i in $(seq 100); do
        pid=$(pgrep -P "$session" -x "$(basename "$peer")" || true)
        id=$(xdotool search --onlyvisible --class "$(basename "$peer")" 2>/dev/null | head -1 || true)
        [ -n "$pid" ] && [ -n "$id" ] && break
        sleep 0.1
    done
    [ -n "$id" ] || { echo "$peer: no window"; kill "$session"; return; }
    sleep 2
    local rss cx cy
    rss=$(awk '/^VmRSS/ {printf "%.1f", $2 / 1024}' "/proc/$pid/status")
    cx=$(xwininfo -id "$id" | awk '/Absolute upper-left X/ {print $4}')
    cy=$(xwininfo -id "$id" | awk '/Absolute upper-left Y/ {print $4}')
    local bx=$((cx + PEER_BOARD_X - 35)) by=$((cy + PEER_BOARD_Y - 35)) kind results label
    # First as it starts, playing a game against itself; then on a new game's quiet board,
    # which draws nothing for a pointer move.
    for label in "playing its demonstration" "on a new game"; do
        results=()
        for kind in mixed within across; do
            results+=("$(per_move $(CELL=$PEER_CELL python3 "$WORK/probe.py" moves "$pid" "$bx" "$by" "$MOVES" $kind))")
        done
        printf '%-40s %7s MB %15s %15s %15s %8s    %8s\n' "$(basename "$peer"), $label" "$rss" "${results[@]}" - -
        xdotool windowactivate --sync "$id" 2>/dev/null || true
        xdotool key ctrl+n
        sleep 1
    done
    kill "$pid" 2>/dev/null || true
}
# The floor: pointer_floor's window, centred as the game's is.
run_floor() {
    local floor=$1 mode=$2 pid id= i kind results=()
    "$floor" "$mode" &
    pid=$!
    PIDS+=($pid)
    for i in $(seq 100); do
        id=$(xdotool search --onlyvisible --name '^pointer_floor$' 2>/dev/null | head -1 || true)
        [ -n "$id" ] && break
        sleep 0.1
    done
    [ -n "$id" ] || { echo "pointer_floor $mode: no window"; kill "$pid"; return; }
    sleep 1
    local fx fy
    fx=$(xwininfo -id "$id" | awk '/Absolute upper-left X/ {print $4}')
    fy=$(xwininfo -id "$id" | awk '/Absolute upper-left Y/ {print $4}')
    for kind in mixed within across; do
        results+=("$(per_move $(python3 "$WORK/probe.py" moves "$pid" "$fx" "$fy" "$MOVES" $kind))")
    done
    printf '%-40s %7s    %15s %15s %15s %8s    %8s\n' "a window that only takes events: $mode" "" "${results[@]}" - -
    kill "$pid"
}
FLOOR=${FLOOR:-$(dirname "$BIN")/bench/pointer_floor}
PEER=${PEER:-/usr/games/bovo}
PEER_BOARD_X=${PEER_BOARD_X:-11} PEER_BOARD_Y=${PEER_BOARD_Y:-66} PEER_CELL=${PEER_CELL:-12.4}

run_config "the game's own choice"
# OPENGL=0 leaves out SDL's OpenGL path.
[ "${OPENGL:-1}" = 0 ] || SDL_FRAMEBUFFER_ACCELERATION=1 run_config "OpenGL (SDL_FRAMEBUFFER_ACCELERATION=1)"
if [ -x "$FLOOR" ]; then
    run_floor "$FLOOR" xlib
    run_floor "$FLOOR" sdl
else
    echo "(no $FLOOR: build the benchmarks for the floor)"
fi
if [ -x "$PEER" ]; then run_peer "$PEER"; else echo "(the peer $PEER is not installed)"; fi
