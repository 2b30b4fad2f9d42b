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

step() { echo "open_and_exit: $*"; }
fail() {
    echo "open_and_exit: FAILED: $*" >&2
    if [ -s "${WORK:-/nonexistent}/game.log" ]; then
        echo "--- game output ---" >&2
        cat "$WORK/game.log" >&2
    fi
    exit 1
}

for tool in Xvfb xdotool xwininfo import; do
    command -v "$tool" >/dev/null || fail "'$tool' is not installed"
done
[ -x "$GAME" ] || fail "no game executable at '$GAME' (is core/ built?)"

WORK=$(mktemp -d)
XVFB_PID=""
GAME_PID=""
cleanup() {
    if [ -n "$GAME_PID" ] && kill -0 "$GAME_PID" 2>/dev/null; then kill "$GAME_PID" 2>/dev/null; fi
    if [ -n "$XVFB_PID" ] && kill -0 "$XVFB_PID" 2>/dev/null; then kill "$XVFB_PID" 2>/dev/null; fi
    wait 2>/dev/null
    rm -rf "$WORK"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

# Xvfb picks a free display itself and tells which.
step "starting Xvfb ($SCREEN_SIZE)"
Xvfb -displayfd 9 -screen 0 "${SCREEN_SIZE}x24" -nolisten tcp 9>"$WORK/display" 2>"$WORK/xvfb.log" &
XVFB_PID=$!
for _ in $(seq 100); do
    [ -s "$WORK/display" ] && break
    kill -0 "$XVFB_PID" 2>/dev/null || break
    sleep 0.1
done
[ -s "$WORK/display" ] || fail "Xvfb did not start: $(cat "$WORK/xvfb.log")"
export DISPLAY=":$(head -n1 "$WORK/display")"
step "display $DISPLAY"

# The game works in its own folder.
mkdir "$WORK/game"
cp "$GAME" "$WORK/game/vantacore" || fail "cannot copy the game"
(cd "$WORK/game" && exec ./vantacore) >"$WORK/game.log" 2>&1 &
GAME_PID=$!

step "waiting for the window \"$TITLE\""
WID=$(timeout 30 xdotool search --sync --name "^${TITLE}\$" 2>/dev/null | head -n1)
[ -n "$WID" ] || fail "no window titled exactly \"$TITLE\" within 30 s"

# The first mode is a small one; the start-up applies the real size soon after.
step "waiting for the window size $EXPECTED_SIZE"
size=""
for _ in $(seq 100); do
    size=$(xdotool getwindowgeometry "$WID" 2>/dev/null | awk '/Geometry:/{print $2}')
    [ "$size" = "$EXPECTED_SIZE" ] && break
    kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended before its window took its size"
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
        kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended on Escape without asking"
        sleep 0.1
    done
done
[ -n "$BOX" ] || fail "no question box after Escape"

step "answering OK"
xdotool key --window "$BOX" Return 2>/dev/null

status=""
for _ in $(seq 300); do
    if ! kill -0 "$GAME_PID" 2>/dev/null; then
        wait "$GAME_PID"
        status=$?
        break
    fi
    sleep 0.1
done
[ -n "$status" ] || fail "the game did not end within 30 s after OK"
GAME_PID=""
[ "$status" -eq 0 ] || fail "the game ended with code $status, expected 0"

files=$(find "$WORK/game/data" -maxdepth 1 -type f 2>/dev/null | wc -l)
[ "$files" -ge 1 ] || fail "the game wrote nothing into its data folder"
step "ok: exit code 0, $files files in data/"
