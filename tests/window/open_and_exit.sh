#!/usr/bin/env bash
# The game in a real window under Xvfb: it shows its window with the right
# title, at the right size from the first, shows a picture, asks on Escape,
# ends with code 0 on OK and leaves its settings and record files in
# <game folder>/data.
#
#   bash open_and_exit.sh <vantacore> <vantacore-headless>
#
# Runs twice, each on its own X server: on a 1024x768 desktop the game opens
# its small 640x480 window, on a 1920x1080 one the large 1280x768 window.
#
# Needs Xvfb, xdotool, xwininfo (x11-utils), import and identify (imagemagick)
# and the X core fonts of xfonts-base (the question box draws with them).
set -u

GAME=${1:?usage: open_and_exit.sh <vantacore> <vantacore-headless>}
if [ -z "${SCREEN_SIZE:-}" ]; then
    SCREEN_SIZE=1024x768 EXPECTED_SIZE=640x480 bash "$0" "$@" || exit 1
    SCREEN_SIZE=1920x1080 EXPECTED_SIZE=1280x768 bash "$0" "$@" || exit 1
    exit 0
fi
TITLE="HalvaneTessil ZENTRAVE"
SHOT="$PWD/window-open_and_exit-$EXPECTED_SIZE.png"

TEST_NAME="open_and_exit $EXPECTED_SIZE"
source "$(dirname "$0")/xvfb.bash"
need_tools Xvfb xdotool xwininfo import identify
[ -x "$GAME" ] || fail "no game executable at '$GAME' (is core/ built?)"
start_xvfb "$SCREEN_SIZE"

# The game works in its own folder.
mkdir "$WORK/game"
cp "$GAME" "$WORK/game/vantacore" || fail "cannot copy the game"
(cd "$WORK/game" && exec ./vantacore) >"$PROGRAM_LOG" 2>&1 &
PROGRAM_PID=$!

step "waiting for the window \"$TITLE\" to show"
WID=$(timeout 30 xdotool search --sync --onlyvisible --name "^${TITLE}\$" 2>/dev/null | head -n1)
[ -n "$WID" ] || fail "no window titled exactly \"$TITLE\" shown within 30 s"

# The start-up's first mode is a provisional 320x240 one; the window shows
# only once the layout's size is applied, so its first size is the right one.
size=$(xdotool getwindowgeometry "$WID" 2>/dev/null | awk '/Geometry:/{print $2}')
[ "$size" = "$EXPECTED_SIZE" ] || fail "the window showed at '$size', expected $EXPECTED_SIZE"
step "the window showed at $size"

step "screenshot of the window to $SHOT"
import -window "$WID" "$SHOT" 2>"$WORK/import.log" || fail "import failed: $(cat "$WORK/import.log")"
shot_size=$(identify -format '%wx%h' "$SHOT" 2>/dev/null)
[ "$shot_size" = "$EXPECTED_SIZE" ] || fail "the screenshot is '$shot_size', expected $EXPECTED_SIZE"

# Without a window manager nothing gives the focus; the game reads keys only
# while it has it.
timeout 5 xdotool windowfocus --sync "$WID" 2>/dev/null

step "pressing Escape, waiting for the question box \"EXIT\""
ask_to_exit
# The box over the game, for a look: its text and its OK and Cancel buttons.
sleep 0.3
import -window root "${SHOT%.png}-question.png" 2>/dev/null || step "no picture of the question box"

step "answering OK"
answer_ok
check_exit_files "$WORK/game"
step "ok: exit code 0, settings, key and record files written"
