#!/usr/bin/env bash
# legacyViewer in a real window under Xvfb: the window shows at the size
# the settings give (read before the platform starts), asks "Do you want to
# exit the game?" on Escape, ends with code 0 on OK, and of its files writes
# only the statistics file, leaving the settings and key files as it found
# them.
#
#   bash window_open_and_exit.sh <legacyViewer>
#
# Runs twice, each on its own X server: on a 1024x768 desktop with no
# settings file the viewer opens the large 1280x768 window (it keeps the
# large size class where the game falls back to 640x480); on a 1920x1080
# desktop with a settings file of size class 0 the 640x480 window.
set -u

VIEWER=${1:?usage: window_open_and_exit.sh <legacyViewer>}
if [ -z "${SCREEN_SIZE:-}" ]; then
    SCREEN_SIZE=1024x768 EXPECTED_SIZE=1280x768 SETTINGS= bash "$0" "$@" || exit 1
    SCREEN_SIZE=1920x1080 EXPECTED_SIZE=640x480 SETTINGS=small bash "$0" "$@" || exit 1
    exit 0
fi
TITLE="HalvaneTessil ZENTRAVE"
TEST_NAME="legacy window $EXPECTED_SIZE"
source "$(dirname "$0")/../window/xvfb.bash"
need_tools Xvfb xdotool xwininfo
[ -x "$VIEWER" ] || fail "no legacyViewer at '$VIEWER'"
start_xvfb "$SCREEN_SIZE"

mkdir -p "$WORK/viewer/data"
cp "$VIEWER" "$WORK/viewer/legacyViewer" || fail "cannot copy the viewer"
if [ -n "$SETTINGS" ]; then
    # A settings file of version 1.03 with size class 0, a window block in range, French.
    python3 - "$WORK/viewer/data" <<'PY'
import struct, sys
d = bytearray(960)
struct.pack_into("<ii", d, 0x14, 60, 60)
struct.pack_into("<i", d, 0x58, 2)
struct.pack_into("<i", d, 0x60, 0)
struct.pack_into("<i", d, 0x64, 10300)
d[0x3a4], d[0x3a5], d[0x3a6], d[0x3a7] = 0, 0, 0, 1
struct.pack_into("<iiii", d, 0x3b0, 1000, 1000, 0, 0)
open(sys.argv[1] + "/config0003.dat", "wb").write(d)
open(sys.argv[1] + "/keyboardSetting.dat", "wb").write(bytes(88))
PY
fi
# The viewer's own files but the statistics file (and the Steam stand-in's
# store of the boards the start-up looks up, which is the service's), by content.
kept_files() {
    local f
    for f in "$WORK/viewer/data"/*; do
        case $(basename "$f") in bkeep* | steam-standin-*) continue ;; esac
        [ -f "$f" ] && sha256sum "$f"
    done
    return 0
}
before=$(kept_files)
(cd "$WORK/viewer" && exec ./legacyViewer) >"$PROGRAM_LOG" 2>&1 &
PROGRAM_PID=$!

step "waiting for the window \"$TITLE\" to show"
WID=$(timeout 30 xdotool search --sync --onlyvisible --name "^${TITLE}\$" 2>/dev/null | head -n1)
[ -n "$WID" ] || fail "no window titled exactly \"$TITLE\" shown within 30 s"
size=$(xdotool getwindowgeometry "$WID" 2>/dev/null | awk '/Geometry:/{print $2}')
[ "$size" = "$EXPECTED_SIZE" ] || fail "the window showed at '$size', expected $EXPECTED_SIZE"
step "the window showed at $size"
timeout 5 xdotool windowfocus --sync "$WID" 2>/dev/null

step "pressing Escape, waiting for the question box \"EXIT\""
ask_to_exit
text=$(xwininfo -root -tree 2>/dev/null | grep -c '"EXIT"')
[ "$text" -ge 1 ] || fail "no box captioned EXIT"
step "answering OK"
answer_ok

after=$(kept_files)
[ "$after" = "$before" ] || fail "the settings or key files changed: $(ls -l "$WORK/viewer/data")"
files=$(cd "$WORK/viewer/data" && ls | grep -v -e '^config0003.dat$' -e '^keyboardSetting.dat$' -e '^steam-standin-' |
    tr '\n' ' ')
[ "$files" = "bkeep0000.dat " ] || fail "the viewer wrote '$files', expected only bkeep0000.dat"
[ "$(stat -c %s "$WORK/viewer/data/bkeep0000.dat")" -eq 27576 ] || fail "bkeep0000.dat is not whole"
step "ok: the window at $size, exit code 0, only the statistics file written"
