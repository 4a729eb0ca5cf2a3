#!/usr/bin/env bash
# Starts the game in a real window and checks the frame on a screenshot.
# Usage: frame.sh <tumik executable> <screenshot folder>
SHOTS=$2
. "$(dirname "$0")/lib.bash"
start_desktop
start_game "$1"
shot frame
# Grid lines (vertical ones at x = 59 + 25k, horizontal at y = 60 + 25k).
expect_pixel 59 47 180,180,200
expect_pixel 209 47 180,180,200
expect_pixel 47 60 180,180,200
expect_pixel 47 385 180,180,200
# The three board outlines.
expect_pixel 35 200 150,150,80
expect_pixel 34 200 250,250,150
expect_pixel 33 200 150,150,150
expect_pixel 409 200 150,150,80

# The frame goes out through X11's shared memory, with no OpenGL loaded; the user's
# SDL_FRAMEBUFFER_ACCELERATION still picks SDL's OpenGL path.
gl_loaded() { grep -qE '/libGL(X)?[._]' "/proc/$GAME_PID/maps"; }
gl_loaded && fail "the game loaded OpenGL to present its frame"
kill "$GAME_PID"
wait_game_end "the first start"
SDL_FRAMEBUFFER_ACCELERATION=1 launch_game
gl_loaded || fail "SDL_FRAMEBUFFER_ACCELERATION=1 did not bring OpenGL"
shot frame-gl
expect_pixel 59 47 180,180,200
echo "frame: ok ($LAST_SHOT)"
