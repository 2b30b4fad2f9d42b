#!/usr/bin/env bash
# The display code in a real window under Xvfb: the small horizontal window
# (640x480, layout 0) switches to the small upright one (480x640, layout 2,
# the target turned a quarter turn), then to full screen at the desktop's
# mode, stretched and moved; each picture lies where the layout and the
# presenter put it.
#
#   bash display_switch.sh <vantacore> <vantacore-headless> <vantacore-display-switch>
#
# Needs Xvfb, xdotool and ImageMagick (import, convert).
set -u

DRIVER=${3:?usage: display_switch.sh <vantacore> <vantacore-headless> <vantacore-display-switch>}
TITLE="vantacore display switch"
SHOT_BEFORE="$PWD/window-display_switch-640x480.png"
SHOT_AFTER="$PWD/window-display_switch-480x640.png"
SHOT_FULL="$PWD/window-display_switch-full-screen.png"

TEST_NAME=display_switch
source "$(dirname "$0")/xvfb.bash"
need_tools Xvfb xdotool import convert
[ -x "$DRIVER" ] || fail "no driver executable at '$DRIVER'"
start_xvfb 1920x1080

(cd "$WORK" && exec "$DRIVER") >"$PROGRAM_LOG" 2>&1 &
PROGRAM_PID=$!

WID=$(timeout 30 xdotool search --sync --name "^${TITLE}\$" 2>/dev/null | head -n1)
[ -n "$WID" ] || fail "no window titled \"$TITLE\" within 30 s"

# Each probe: x y r,g,b what. Colours are solid fills: within 40 per channel.
# One ImageMagick call reads every probe of a screenshot.
check() {
    local shot=$1 format="" args
    shift
    args=("$@")
    local i
    for ((i = 0; i < ${#args[@]}; i += 4)); do
        local p="p{${args[i]},${args[i + 1]}}"
        format+="%[fx:int(255*$p.r+0.5)],%[fx:int(255*$p.g+0.5)],%[fx:int(255*$p.b+0.5)] "
    done
    local colours
    read -r -a colours <<<"$(convert "$shot" -format "$format" info:)" || fail "cannot read $shot"
    for ((i = 0; i < ${#args[@]}; i += 4)); do
        local got=${colours[i / 4]:-none} want=${args[i + 2]} g w k
        IFS=, read -r -a g <<<"$got"
        IFS=, read -r -a w <<<"$want"
        for k in 0 1 2; do
            local d=$((${g[k]:-999} - w[k]))
            [ "${d#-}" -le 40 ] ||
                fail "$(basename "$shot") at ${args[i]},${args[i + 1]} (${args[i + 3]}): got $got, expected $want"
        done
    done
}

# One state of the driver: raise its flag (none for the first), wait for its
# line and window size, take the screenshot and check the probes.
state() {
    local flag=$1 line=$2 size=$3 shot=$4
    shift 4
    step "$line ($SECONDS s)"
    [ -z "$flag" ] || touch "$WORK/$flag"
    await_state "$line" "$size"
    import -window "$WID" "$shot" 2>/dev/null || fail "import failed"
    check "$shot" "$@"
}

# Layout 0 shows the logical screen as it is.
state "" "started 640x480 layout 0" 640x480 "$SHOT_BEFORE" \
    120 100 255,0,0 "red, top left" \
    520 100 0,255,0 "green, top right" \
    120 380 0,0,255 "blue, bottom left" \
    520 380 90,90,90 "grey, bottom right"

# Layout 2 turns the screen a quarter turn one way, the presenter a quarter
# turn back: logical (x, y) shows at (3.44 + 0.74 x, 150 + 0.74 y).
state switch "switched 480x640 layout 2" 480x640 "$SHOT_AFTER" \
    92 224 255,0,0 "red, top left" \
    388 224 0,255,0 "green, top right" \
    92 431 0,0,255 "blue, bottom left" \
    388 431 90,90,90 "grey, bottom right" \
    240 60 0,0,0 "black above the logical screen" \
    240 560 0,0,0 "black below it"

# Stretch 1500/1000, move 100/-50: the 640x480 target about its centre at
# (960 + 100, 540 - 50), 1.5 wide, covers x 580..1540, y 250..730.
state fullscreen "full screen 1920x1080 layout 0" 1920x1080 "$SHOT_FULL" \
    760 350 255,0,0 "red, top left" \
    1360 350 0,255,0 "green, top right" \
    760 630 0,0,255 "blue, bottom left" \
    1360 630 90,90,90 "grey, bottom right" \
    575 490 0,0,0 "black left of the target" \
    1545 490 0,0,0 "black right of it" \
    1060 245 0,0,0 "black above it" \
    1060 735 0,0,0 "black below it"

finish_program
step "ok: 640x480 -> 480x640 -> full screen, every picture in place ($SECONDS s)"
