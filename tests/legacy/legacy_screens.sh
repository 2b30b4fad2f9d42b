#!/usr/bin/env bash
# Draws the screens where the two programs differ into tests/data/legacy/,
# for a person to look at after a change: each program's title, its replay
# list with a dimmed row, and its version warning, on each program's own
# stand-in set. The list holds three of the kept replays: 001 and 003 with
# their version word patched to 1.02's, 002 as vantacore wrote it (1.06);
# vantacore dims and warns about the first, the legacy viewer the second.
# (The boss warnings of both are the picture tests' references:
# boss_warning_*.png and legacy/boss_warning_*.png.)
#
#   bash legacy_screens.sh <vantacore-headless> <stand-in folder> <legacy stand-in folder> <tests/data>
set -eu
RUNNER=${1:?usage: legacy_screens.sh <vantacore-headless> <stand-in> <legacy stand-in> <tests/data>}
STANDIN=$(realpath "$2")
LEGACY_STANDIN=$(realpath "$3")
DATA=$(realpath "$4")
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

make_folder() {  # folder, stand-in
    mkdir -p "$1/replay"
    for a in "$2"/*.jojo; do ln -s "$a" "$1/"; done
    python3 - "$DATA/replays" "$1/replay" <<'PY'
import struct, sys
for name, slot, patch in [("stage1_boost", 1, True), ("stage1_original", 2, False), ("stage2_boost", 3, True)]:
    d = bytearray(open("%s/%s.replay" % (sys.argv[1], name), "rb").read())
    w = struct.unpack_from("<i", d, 48)[0]
    if patch:
        struct.pack_into("<i", d, 48, 10200 + w % 100)
    open("%s/%03d.replay" % (sys.argv[2], slot), "wb").write(d)
PY
}

# program, pass of PRESS START, rows down to the replay to confirm, name
shoot() {
    local program=$1 start=$2 rows=$3 name=$4 folder="$WORK/$4"
    make_folder "$folder" "$([ "$program" = legacyViewer ] && echo "$LEGACY_STANDIN" || echo "$STANDIN")"
    local s=$start
    {
        echo "$s pad1=0x10"
        for k in 1 2 3; do echo "$((s + 26 + 4 * k)) pad1=0x1"; done  # to REPLAY
        echo "$((s + 45)) pad1=0x10"
        for k in $(seq "$rows"); do echo "$((s + 110 + 4 * k)) pad1=0x1"; done
        echo "$((s + 140)) pad1=0x10"
    } >"$WORK/$name.input"
    "$RUNNER" --program "$program" --game-dir "$folder" --frames $((s + 160)) --input "$WORK/$name.input" \
        --screenshot $((s - 20)):"$DATA/legacy/${name}_title.png" \
        --screenshot $((s + 130)):"$DATA/legacy/${name}_list.png" \
        --screenshot $((s + 155)):"$DATA/legacy/${name}_warning.png" >"$WORK/$name.log" 2>&1 ||
        { cat "$WORK/$name.log"; exit 1; }
}

mkdir -p "$DATA/legacy"
shoot legacyViewer 300 1 legacyViewer
shoot vantacore 560 0 vantacore
echo "legacy_screens: written into $DATA/legacy"
