#!/usr/bin/env bash
# The game in a real window under Xvfb: it opens its window with the right
# title and size, shows a picture, asks on Escape, ends with code 0 on OK and
# leaves its files in <game folder>/data.
#
#   bash open_and_exit.sh <vantacore> <vantacore-headless>
#
# Needs Xvfb, xdotool, xwininfo (x11-utils), import (imagemagick) and the X
# core fonts of xfonts-base (the question box draws with them).
set -u

GAME=${1:?usage: open_and_exit.sh <vantacore> <vantacore-headless>}
TITLE="HalvaneTessil ZENTRAVE"
SCREEN_SIZE=1920x1080
# On a desktop of at least 1280x768 the game's default is the large window.
EXPECTED_SIZE=1280x768
SHOT="$PWD/window-open_and_exit.png"

TEST_NAME=open_and_exit
source "$(dirname "$0")/xvfb.bash"
need_tools Xvfb xdotool xwininfo import
[ -x "$GAME" ] || fail "no game executable at '$GAME' (is core/ built?)"
start_xvfb "$SCREEN_SIZE"

# The game works in its own folder.
mkdir "$WORK/game"
cp "$GAME" "$WORK/game/vantacore" || fail "cannot copy the game"
(cd "$WORK/game" && exec ./vantacore) >"$PROGRAM_LOG" 2>&1 &
PROGRAM_PID=$!

step "waiting for the window \"$TITLE\""
WID=$(timeout 30 xdotool search --sync --name "^${TITLE}\$" 2>/dev/null | head -n1)
[ -n "$WID" ] || fail "no window titled exactly \"$TITLE\" within 30 s"

# The first mode is a small one; the start-up applies the real size soon after.
step "waiting for the window size $EXPECTED_SIZE"
size=""
for _ in $(seq 100); do
    size=$(xdotool getwindowgeometry "$WID" 2>/dev/null | awk '/Geometry:/{print $2}')
    [ "$size" = "$EXPECTED_SIZE" ] && break
    kill -0 "$PROGRAM_PID" 2>/dev/null || fail "the game ended before its window took its size"
    sleep 0.2
done
[ "$size" = "$EXPECTED_SIZE" ] || fail "window size is '$size', expected $EXPECTED_SIZE"

step "screenshot to $SHOT"
import -window root "$SHOT" 2>"$WORK/import.log" || fail "import failed: $(cat "$WORK/import.log")"
[ -s "$SHOT" ] || fail "the screenshot is empty"

# Without a window manager nothing gives the focus; the game reads keys only
# while it has it.
timeout 5 xdotool windowfocus --sync "$WID" 2>/dev/null

step "pressing Escape, waiting for the question box \"EXIT\""
BOX=""
for attempt in 1 2 3 4 5; do
    xdotool key --window "$WID" Escape 2>/dev/null
    for _ in $(seq 30); do
        # xdotool cannot match the box's UTF-8 name; xwininfo lists it.
        BOX=$(xwininfo -root -tree 2>/dev/null | awk '$2 == "\"EXIT\":" {print $1; exit}')
        [ -n "$BOX" ] && break 2
        kill -0 "$PROGRAM_PID" 2>/dev/null || fail "the game ended on Escape without asking"
        sleep 0.1
    done
done
[ -n "$BOX" ] || fail "no question box after Escape"

step "answering OK"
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

files=$(find "$WORK/game/data" -maxdepth 1 -type f 2>/dev/null | wc -l)
[ "$files" -ge 1 ] || fail "the game wrote nothing into its data folder"
step "ok: exit code 0, $files files in data/"
