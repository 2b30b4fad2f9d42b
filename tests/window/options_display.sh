#!/usr/bin/env bash
# SCREEN SETTINGS in a real window under Xvfb: APPLY of HIGH(1280x768)
# resizes the window and a cancel on the confirm restores 640x480; ROTATION
# to VERTICAL1 and APPLY of LOW-V(480x640) turns the window upright, and
# without an answer the confirm restores 640x480 after its 16 seconds.
#
#   bash options_display.sh <vantacore> <vantacore-headless> <display-switch> <vantacore-options-display>
#
# Needs Xvfb, xdotool and ImageMagick (import, convert).
set -u

DRIVER=${4:?usage: options_display.sh <vantacore> <vantacore-headless> <display-switch> <vantacore-options-display>}
TITLE="vantacore options display"

TEST_NAME=options_display
source "$(dirname "$0")/xvfb.bash"
need_tools Xvfb xdotool import convert
[ -x "$DRIVER" ] || fail "no driver executable at '$DRIVER'"
start_xvfb 1920x1080

(cd "$WORK" && exec "$DRIVER") >"$PROGRAM_LOG" 2>&1 &
PROGRAM_PID=$!

WID=$(timeout 30 xdotool search --sync --name "^${TITLE}\$" 2>/dev/null | head -n1)
[ -n "$WID" ] || fail "no window titled \"$TITLE\" within 30 s"

# The colour at x,y of a screenshot, within 40 per channel of r,g,b.
probe() {
    local shot=$1 x=$2 y=$3 want=$4 what=$5 got g w k
    got=$(convert "$shot" -format "%[fx:int(255*p{$x,$y}.r+0.5)],%[fx:int(255*p{$x,$y}.g+0.5)],%[fx:int(255*p{$x,$y}.b+0.5)]" info:) ||
        fail "cannot read $shot"
    IFS=, read -r -a g <<<"$got"
    IFS=, read -r -a w <<<"$want"
    for k in 0 1 2; do
        local d=$((${g[k]:-999} - w[k]))
        [ "${d#-}" -le 40 ] || fail "$(basename "$shot") at $x,$y ($what): got $got, expected $want"
    done
}

# One state: raise its flag (none for the first), wait for its line and
# window size, take the screenshot.
state() {
    local flag=$1 line=$2 size=$3 seconds=$4 shot="$PWD/window-options_display-$5.png"
    step "$line ($SECONDS s)"
    [ -z "$flag" ] || touch "$WORK/$flag"
    await_state "$line" "$size" "$seconds"
    import -window "$WID" "$shot" 2>/dev/null || fail "import failed"
    SHOT=$shot
}

state "" "0 started 640x480 layout 0" 640x480 30 start
probe "$SHOT" 120 100 255,0,0 "red, top left"
probe "$SHOT" 520 380 90,90,90 "grey, bottom right"

state large "1 applied 1280x768 layout 3" 1280x768 30 high
probe "$SHOT" 640 384 90,90,90 "grey in the middle"

state cancel "2 reverted 640x480 layout 0" 640x480 30 high-reverted
probe "$SHOT" 120 100 255,0,0 "red, top left again"
probe "$SHOT" 520 380 90,90,90 "grey, bottom right again"

state upright "3 applied 480x640 layout 1" 480x640 30 upright
probe "$SHOT" 240 320 90,90,90 "grey in the middle"
probe "$SHOT" 240 20 0,0,0 "black above the turned screen"

# No answer: the confirm gives up after 960 frames (16 s at 60 a second,
# longer when the machine is busy).
state "" "4 reverted 640x480 layout 1" 640x480 90 upright-reverted
probe "$SHOT" 320 240 90,90,90 "grey in the middle"

finish_program
step "ok: 640x480 -> 1280x768 -> back, 480x640 upright -> back by itself ($SECONDS s)"
