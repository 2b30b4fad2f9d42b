#!/usr/bin/env bash
# The shipped game on its data in a real window under Xvfb, driven by keys
# alone: PRESS START, START GAME, ARCADE, a mode, TYPE-I, the demonstration
# skipped with START, then a few seconds of stage 1. The play field is
# looked at (a picture, not blank, with the HUD panels at its sides), then
# Escape and OK end the game, which leaves its settings and record files in
# its data folder.
#
#   bash play_and_exit.sh <vantacore> <vantacore-headless>
#
# The game reads the keyboard by its key table: Z shot and decide, X lock-on
# and cancel, V start and pause, the arrow keys.
#
# Needs Xvfb, xdotool, xwininfo (x11-utils), import, identify and convert
# (imagemagick) and the X core fonts of xfonts-base.
set -u

GAME=${1:?usage: play_and_exit.sh <vantacore> <vantacore-headless>}
TITLE="HalvaneTessil ZENTRAVE"
SHOT="$PWD/window-play_and_exit.png"
TEST_NAME="play_and_exit"
source "$(dirname "$0")/xvfb.bash"
need_tools Xvfb xdotool xwininfo import identify convert compare
[ -x "$GAME" ] || fail "no game executable at '$GAME'"
DATA_FOLDER=$(dirname "$GAME")
ls "$DATA_FOLDER"/*.jojo >/dev/null 2>&1 || fail "no data archives beside the game in $DATA_FOLDER"
start_xvfb 1024x768

mkdir "$WORK/game"
cp "$GAME" "$WORK/game/vantacore" || fail "cannot copy the game"
for archive in "$DATA_FOLDER"/*.jojo; do ln -s "$archive" "$WORK/game/"; done
(cd "$WORK/game" && exec ./vantacore) >"$PROGRAM_LOG" 2>&1 &
PROGRAM_PID=$!

step "waiting for the window \"$TITLE\""
WID=$(timeout 30 xdotool search --sync --name "^${TITLE}\$" 2>/dev/null | head -n1)
[ -n "$WID" ] || fail "no window titled exactly \"$TITLE\" within 30 s"
for _ in $(seq 100); do
    size=$(xdotool getwindowgeometry "$WID" 2>/dev/null | awk '/Geometry:/{print $2}')
    [ "$size" = "640x480" ] && break
    sleep 0.2
done
timeout 5 xdotool windowfocus --sync "$WID" 2>/dev/null

alive() { kill -0 "$PROGRAM_PID" 2>/dev/null || fail "the game ended by itself ($1)"; }
# A key held over a few frames, so that a frame's read sees it.
press() {
    alive "$1"
    xdotool keydown --window "$WID" "$1" 2>/dev/null
    sleep 0.15
    xdotool keyup --window "$WID" "$1" 2>/dev/null
    sleep "${2:-0.6}"
}
# Standard deviation of a region of a picture, 0..1.
spread() { convert "$1" -crop "$2" +repage -colorspace gray -format '%[fx:standard_deviation]' info: 2>/dev/null; }
above() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a > b) }'; }

# What the window shows now: a picture, and the colour of one pixel of it.
snap() { import -window "$WID" "$WORK/now.png" 2>/dev/null; }
rgb() { convert "$WORK/now.png" -format "%[pixel:p{$1}]" info: 2>/dev/null | tr -dc '0-9,' | cut -d, -f1-3; }
is_colour() {
    local c
    c=$(rgb "$1")
    awk -v c="$c" -v w="$2" 'BEGIN { split(c, a, ","); split(w, b, ",");
        for (i = 1; i <= 3; i++) if (a[i] - b[i] > 12 || b[i] - a[i] > 12) exit 1 }'
}
# The cursor bar pulses: any clearly green pixel.
is_green() {
    awk -v c="$(rgb "$1")" 'BEGIN { split(c, a, ","); exit !(a[2] > a[1] + 30 && a[2] > a[3] + 10) }'
}
# The game runs as fast as the machine lets it, so each step waits for what
# the screen shows: the main menu's green cursor bar on START GAME, and the
# dark blue side panels of the play (the left one's face, the right one's box).
menu_open() { snap; is_green 230,268; }
panels() { is_colour 60,200 22,25,37 && is_colour 600,300 35,41,63; }
# The demonstration's field is a bright green grid; stage 1's is not.
green_grid() {
    local f
    f=$(convert "$WORK/now.png" -crop 300x400+170+20 +repage -fx "(g>0.45 && r<0.35 && b<0.35)" -format "%[fx:mean]" info: 2>/dev/null)
    above "${f:-0}" 0.05
}
in_demo() { snap; panels && green_grid; }
in_play() { snap; panels && ! green_grid; }

step "the logos, then PRESS START on the title (BREAK, which the menus ignore)"
opened=0
for _ in $(seq 120); do
    press c 0.3
    if menu_open; then opened=1; break; fi
done
[ "$opened" -eq 1 ] || { cp "$WORK/now.png" "${SHOT%.png}-last.png"; fail "no main menu within a minute (last picture: ${SHOT%.png}-last.png)"; }
sleep 1.5
# Each press is repeated until the screen shows it took (a press the game
# did not see in a busy moment is simply made again).
press_until() {
    local key=$1 what=$2
    shift 2
    for _ in 1 2 3 4 5 6; do
        press "$key" 0.8
        if "$@"; then return 0; fi
    done
    cp "$WORK/now.png" "${SHOT%.png}-last.png"
    fail "no $what (last picture: ${SHOT%.png}-last.png)"
}
bar_on() { snap; is_green "230,$1"; }
start_game_page() { bar_on 306 || bar_on 326; }
start_game_left() { ! bar_on 326; }
step "START GAME, then ARCADE"
press_until z "START GAME page" start_game_page
press_until Down "cursor on ARCADE" bar_on 326
press_until z "start of the select" start_game_left
step "the mode and TYPE-I: decide held through the select"
xdotool keydown --window "$WID" z 2>/dev/null
sleep 10
xdotool keyup --window "$WID" z 2>/dev/null
# The demonstration shows the panels too; skipped, it gives way to a white
# flash and the transition's black before stage 1 shows them again.
wait_for() {
    local seconds=$1
    shift
    for _ in $(seq $((seconds * 2))); do
        alive "waiting"
        if "$@"; then return 0; fi
        sleep 0.5
    done
    return 1
}
step "the demonstration, skipped with START, then stage 1"
wait_for 60 in_demo || { cp "$WORK/now.png" "${SHOT%.png}-last.png"; fail "no demonstration (last picture: ${SHOT%.png}-last.png)"; }
# Held briefly: in stage 1 the same button pauses.
xdotool keydown --window "$WID" v 2>/dev/null
sleep 3
xdotool keyup --window "$WID" v 2>/dev/null
# Not skipped, the demonstration ends by itself within 90 seconds.
wait_for 120 in_play || { cp "$WORK/now.png" "${SHOT%.png}-last.png"; fail "no play after the demonstration (last picture: ${SHOT%.png}-last.png)"; }
step "stage 1 for a few seconds, the shot held"
sleep 5
xdotool keydown --window "$WID" z 2>/dev/null
sleep 4
alive "play"
in_play || fail "the play field went away"

import -window "$WID" "$SHOT" 2>"$WORK/import.log" || fail "import failed: $(cat "$WORK/import.log")"
sleep 1
import -window "$WID" "$WORK/later.png" 2>/dev/null || fail "second screenshot failed"
xdotool keyup --window "$WID" z 2>/dev/null
[ "$(identify -format '%wx%h' "$SHOT")" = "640x480" ] || fail "the screenshot is not 640x480"
whole=$(spread "$SHOT" 640x480+0+0)
left=$(spread "$SHOT" 160x480+0+0)
right=$(spread "$SHOT" 80x480+560+0)
field=$(spread "$SHOT" 370x470+175+5)
step "spread: whole $whole, left panel $left, right panel $right, field $field"
above "$whole" 0.05 || fail "the play field picture is blank"
above "$left" 0.02 || fail "no HUD panel on the left"
above "$right" 0.02 || fail "no HUD panel on the right"
above "$field" 0.02 || fail "an empty play field"
moved=$(compare -metric AE -fuzz 5% -crop 370x470+175+5 "$SHOT" "$WORK/later.png" null: 2>&1 | awk '{print $1}')
step "field pixels changed in a second: $moved"
above "${moved:-0}" 1000 || fail "the play field stands still: not in play"

step "Escape, then OK on the question box \"EXIT\""
ask_to_exit
answer_ok
check_exit_files "$WORK/game"
# The record file counts the game that was started: ARCADE ORIGINAL's
# stage-1 start count (offset 28 + 4 x (mode 1 + 4)).
starts=$(od -An -t d4 -j $((28 + 4 * 5)) -N 4 "$WORK/game/data/bkeep0000.dat" | tr -d ' ')
step "ARCADE ORIGINAL stage-1 starts recorded: $starts"
[ "${starts:-0}" -ge 1 ] || fail "the record file counts no start of stage 1 in ARCADE ORIGINAL"
step "ok: played, pictured, exit code 0, settings, key and record files written"
