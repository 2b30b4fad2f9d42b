# Sourced by the window tests (not a test itself: only *.sh are run). Gives
# step and fail messages under TEST_NAME, a work folder $WORK, a private Xvfb
# display and one program under test, all gone when the script ends.
#
#   TEST_NAME=... source xvfb.bash; need_tools ...; start_xvfb WxH
#   (cd "$WORK/..." && exec program) >"$PROGRAM_LOG" 2>&1 & PROGRAM_PID=$!

step() { echo "$TEST_NAME: $*"; }
fail() {
    echo "$TEST_NAME: FAILED: $*" >&2
    if [ -s "${PROGRAM_LOG:-/nonexistent}" ]; then
        echo "--- program output ---" >&2
        cat "$PROGRAM_LOG" >&2
    fi
    exit 1
}

need_tools() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null || fail "'$tool' is not installed"
    done
}

WORK=$(mktemp -d)
PROGRAM_LOG="$WORK/program.log"
XVFB_PID=""
PROGRAM_PID=""
cleanup() {
    if [ -n "$PROGRAM_PID" ] && kill -0 "$PROGRAM_PID" 2>/dev/null; then kill "$PROGRAM_PID" 2>/dev/null; fi
    if [ -n "$XVFB_PID" ] && kill -0 "$XVFB_PID" 2>/dev/null; then kill "$XVFB_PID" 2>/dev/null; fi
    wait 2>/dev/null
    rm -rf "$WORK"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

# Xvfb picks a free display itself and tells which; DISPLAY is set to it.
start_xvfb() {
    step "starting Xvfb ($1)"
    Xvfb -displayfd 9 -screen 0 "${1}x24" -nolisten tcp 9>"$WORK/display" 2>"$WORK/xvfb.log" &
    XVFB_PID=$!
    local _
    for _ in $(seq 100); do
        [ -s "$WORK/display" ] && break
        kill -0 "$XVFB_PID" 2>/dev/null || break
        sleep 0.1
    done
    [ -s "$WORK/display" ] || fail "Xvfb did not start: $(cat "$WORK/xvfb.log")"
    export DISPLAY=":$(head -n1 "$WORK/display")"
    step "display $DISPLAY"
}

# Waits (at most `seconds`, 30 by default) for the line in the program's log
# and for window $WID to have the size WxH.
await_state() {
    local line=$1 size=$2 seconds=${3:-30} got=""
    for _ in $(seq $((seconds * 10))); do
        kill -0 "$PROGRAM_PID" 2>/dev/null || fail "the program ended early"
        got=$(xdotool getwindowgeometry "$WID" 2>/dev/null | awk '/Geometry:/{print $2}')
        grep -qx "$line" "$PROGRAM_LOG" && [ "$got" = "$size" ] && return 0
        sleep 0.1
    done
    fail "expected \"$line\" and a $size window; the window is '$got'"
}

# Raises the "quit" flag and waits for the program to end with code 0.
finish_program() {
    touch "$WORK/quit"
    for _ in $(seq 100); do
        kill -0 "$PROGRAM_PID" 2>/dev/null || break
        sleep 0.1
    done
    wait "$PROGRAM_PID"
    local status=$?
    PROGRAM_PID=""
    [ "$status" -eq 0 ] || fail "the program ended with code $status"
}

# Escape until the game asks with its question box "EXIT"; the box's window
# id goes to BOX. Needs WID and PROGRAM_PID.
ask_to_exit() {
    BOX=""
    local attempt
    for attempt in 1 2 3 4 5; do
        xdotool key --window "$WID" Escape 2>/dev/null
        for _ in $(seq 30); do
            # xdotool cannot match the box's UTF-8 name; xwininfo lists it.
            BOX=$(xwininfo -root -tree 2>/dev/null | awk '$2 == "\"EXIT\":" {print $1; exit}')
            [ -n "$BOX" ] && return 0
            kill -0 "$PROGRAM_PID" 2>/dev/null || fail "the game ended on Escape without asking"
            sleep 0.1
        done
    done
    fail "no question box after Escape"
}

# OK on the box; the program must end within 30 s with code 0.
answer_ok() {
    xdotool key --window "$BOX" Return 2>/dev/null
    local status=""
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
}

# The settings, key and play-record files the game wrote at exit into the
# data folder of game folder $1, whole.
check_exit_files() {
    local expected file size
    for expected in config0000.dat:960 keyboardSetting.dat:88 bkeep0000.dat:27576; do
        file=$1/data/${expected%%:*}
        [ -f "$file" ] || fail "the game did not write data/${expected%%:*}"
        size=$(stat -c %s "$file")
        [ "$size" -eq "${expected##*:}" ] || fail "data/${expected%%:*} has $size bytes, expected ${expected##*:}"
    done
}
