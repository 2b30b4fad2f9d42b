#!/usr/bin/env bash
# Draws the screens of the kept vertical slice (stage1_boost: logos, title,
# main menu, select, demonstration, take-off, mid-stage, boss, boss down,
# wreck, tally, result) and of the game-over run (stage 1, continue, name
# entry, save list, title, ranking) into one contact sheet each, for a
# person to look at after a change to what the game draws:
#
#   bash slice_screens.sh <vantacore-headless> <stand-in data folder> <out folder>
#
# A drawn run is slow in a sanitised build; an optimised runner takes about
# a minute a run. The sheets kept in tests/data/screens were made this way.
set -eu
RUNNER=$1
STANDIN=$(realpath "$2")
OUT=$3
DATA=$(dirname "$0")/../data
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
sheet() {  # NAME INPUT PASSES PASS... (four pictures a row)
    local name=$1 input=$2 passes=$3
    shift 3
    mkdir -p "$WORK/$name"
    for a in "$STANDIN"/*.jojo; do ln -s "$a" "$WORK/$name/"; done
    local shots=() rows=() row=()
    for p in "$@"; do shots+=(--screenshot "$p:$WORK/$name-$p.png"); done
    "$RUNNER" --game-dir "$WORK/$name" --steam --frames "$passes" --input "$input" "${shots[@]}" >/dev/null 2>&1
    for p in "$@"; do
        row+=("$WORK/$name-$p.png")
        if [ ${#row[@]} -eq 4 ]; then
            convert "${row[@]}" +append -resize 40% "$WORK/$name-row${#rows[@]}.png"
            rows+=("$WORK/$name-row${#rows[@]}.png")
            row=()
        fi
    done
    convert "${rows[@]}" -append "$OUT/${name}_screens.png"
}
sheet stage1_boost "$DATA/replays/stage1_boost.input" 13300 200 540 572 940 990 1200 5000 10400 12100 12300 12800 13200
sheet stage1_game_over "$DATA/game_over/record.input" 7400 1300 3900 5600 6200 6900 7350 700 2600
