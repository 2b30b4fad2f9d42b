#!/usr/bin/env bash
# legacyViewer from its start through its own menus: the title (no logos),
# PRESS START, the main menu, REPLAY, the user list, the confirm page and
# YES on a replay of 1.02 (the kept game-over run, its version word
# patched), its playback to the game over with the digests of vantacore's
# playback frame for frame, and the list again after it.
#
#   bash menu_path.sh <vantacore-headless> <replay data folder> <legacy stand-in folder>
set -u
RUNNER=${1:?usage: menu_path.sh <vantacore-headless> <replay data folder> <legacy stand-in folder>}
DATA=${2:?replay data folder}
STANDIN=$(realpath "${3:?legacy stand-in folder}")
NAME=stage1_game_over
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
fail() {
    echo "menu_path: FAILED: $*" >&2
    [ -s "$WORK/log" ] && tail -n 20 "$WORK/log" >&2
    [ -s "$WORK/screens" ] && cat "$WORK/screens" >&2
    exit 1
}

game="$WORK/game"
mkdir -p "$game/replay"
for archive in "$STANDIN"/*.jojo; do ln -s "$archive" "$game/"; done
python3 - "$DATA/$NAME.replay" "$game/replay/001.replay" <<'PY' || fail "cannot patch the replay"
import struct, sys
d = bytearray(open(sys.argv[1], "rb").read())
w = struct.unpack_from("<i", d, 48)[0]
struct.pack_into("<i", d, 48, 10200 + w % 100)
open(sys.argv[2], "wb").write(d)
PY
# Pad 1: the shot button starts, decides and confirms; down moves the cursor.
cat >"$WORK/input" <<'IN'
300 pad1=0x10
330 pad1=0x1
334 pad1=0x1
338 pad1=0x1
345 pad1=0x10
400 pad1=0x10
430 pad1=0x10
IN
"$RUNNER" --program legacyViewer --game-dir "$game" --no-draw --frames 6000 --input "$WORK/input" \
    --screen-log "$WORK/screens" --digest "$WORK/digest" --digest-from-replay --digest-per-frame >"$WORK/log" 2>&1 ||
    fail "the viewer ended with $?"
# The screens in order: no logos, the list, the stage, and the list again.
order=$(awk '{print $2}' "$WORK/screens" | awk '!/^(other|startup|title-opening|stage-0)$/' | uniq | tr '\n' ' ')
case "$order" in
    "title main-menu replay-list stage-1 "*"continue "*"replay-list "*) ;;
    *) fail "the screens came in the order: $order" ;;
esac
grep -q ' logos$' "$WORK/screens" && fail "the viewer showed the start-up logos"
# The kept digests run to a frame past the last recorded event; the game
# over goes on after it.
head -n "$(wc -l <"$DATA/$NAME.digest")" "$WORK/digest" >"$WORK/played"
cmp -s "$WORK/played" "$DATA/$NAME.digest" ||
    fail "the playback through the menus played another game: $("$RUNNER" --compare "$DATA/$NAME.digest" "$WORK/played")"
echo "menu_path: ok: $order"
