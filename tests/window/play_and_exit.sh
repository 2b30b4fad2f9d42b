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

step "the logos, then PRESS START on the title"
sleep 14
press z 2
step "START GAME, then ARCADE"
press z 1.5
press Down
press z 3
step "a mode, then TYPE-I"
press z 2.5
press z 3
step "the demonstration, skipped with START"
sleep 3
alive "demonstration"
xdotool keydown --window "$WID" v 2>/dev/null
sleep 2
xdotool keyup --window "$WID" v 2>/dev/null
step "stage 1 for a few seconds, the shot held"
sleep 4
xdotool keydown --window "$WID" z 2>/dev/null
sleep 4
alive "play"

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
BOX=""
for attempt in 1 2 3 4 5; do
    xdotool key --window "$WID" Escape 2>/dev/null
    for _ in $(seq 30); do
        BOX=$(xwininfo -root -tree 2>/dev/null | awk '$2 == "\"EXIT\":" {print $1; exit}')
        [ -n "$BOX" ] && break 2
        alive "Escape"
        sleep 0.1
    done
done
[ -n "$BOX" ] || fail "no question box after Escape"
xdotool key --window "$BOX" Return 2>/dev/null

status=""
for _ in $(seq 300); do
    if ! kill -0 "$PROGRAM_PID" 2>/dev/null; then
        wait "$PROGRAM_PID"
        status=$?
        break
    fi
    sleep 0.1
done
[ -n "$status" ] || fail "the game did not end within 30 s after OK"
PROGRAM_PID=""
[ "$status" -eq 0 ] || fail "the game ended with code $status, expected 0"

for expected in config0000.dat:960 keyboardSetting.dat:88 bkeep0000.dat:27576; do
    file=$WORK/game/data/${expected%%:*}
    [ -f "$file" ] || fail "the game did not write data/${expected%%:*}"
    size=$(stat -c %s "$file")
    [ "$size" -eq "${expected##*:}" ] || fail "data/${expected%%:*} has $size bytes, expected ${expected##*:}"
done
# The record file counts the game that was started: ARCADE ORIGINAL's
# stage-1 start count (offset 28 + 4 x (mode 1 + 4)).
starts=$(od -An -t d4 -j $((28 + 4 * 5)) -N 4 "$WORK/game/data/bkeep0000.dat" | tr -d ' ')
step "ARCADE ORIGINAL stage-1 starts recorded: $starts"
[ "${starts:-0}" -ge 1 ] || fail "the record file counts no start of stage 1 in ARCADE ORIGINAL"
step "ok: played, pictured, exit code 0, settings, key and record files written"
