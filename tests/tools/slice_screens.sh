#!/usr/bin/env bash
# Draws the screens of the kept vertical slice (stage1_boost: logos, title,
# main menu, select, demonstration, take-off, mid-stage, boss, boss down,
# wreck, tally, result), of the game-over run (stage 1, continue, name
# entry, save list, title, ranking) and of the kept time-attack run
# (time_attack_arcade: the countdown and its GO, a wave, the mid-boss rising
# with its sparks and then whole with its flames, the bridge, the loop's
# trains, the boss warning, the boss, the tally and the grade) into contact
# sheets, for a person to
# look at after a change to what the game draws: each run in the horizontal
# layout in English, in the upright layout in English and in the horizontal
# layout in Japanese.
#
#   bash slice_screens.sh <vantacore-headless> <stand-in data folder> <out folder> [SHEET...]
#
# SHEET names one sheet to draw (stage1_boost, stage1_boost_upright,
# stage1_boost_japanese, stage1_game_over, ..., time_attack_arcade); without
# any, all seven. The
# layout and language other than the defaults come from the game's settings
# file, which a first short run writes and the script then changes. The
# upright screens are turned back upright on the sheet. A drawn run is slow in a
# sanitised build; an optimised runner takes a few minutes a run on a busy
# machine. The sheets kept in tests/data/screens were made this way.
set -eu
RUNNER=$1
STANDIN=$(realpath "$2")
OUT=$3
shift 3
WANTED=" $* "
DATA=$(dirname "$0")/../data
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

# Writes the settings file of a game folder with the layout and language.
# The recording's own first 600 passes write it: a settings file from a run
# that never reached the title would hold the input masks of a first start,
# and the recording would not play as it was made. Nothing else is kept.
settle() {  # FOLDER INPUT LAYOUT LANGUAGE
    local folder=$1 input=$2 layout=$3 language=$4
    "$RUNNER" --game-dir "$folder" --steam --no-draw --frames 600 --input "$input" >/dev/null 2>&1
    find "$folder/data" -type f ! -name config0000.dat -delete
    rm -rf "$folder/replay"
    python3 - "$folder/data/config0000.dat" "$layout" "$language" <<'EOF'
import struct, sys
path, layout, language = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
data = bytearray(open(path, 'rb').read())
struct.pack_into('<i', data, 88, language)   # the language
struct.pack_into('<i', data, 96, layout)     # the screen layout
open(path, 'wb').write(data)
EOF
}

sheet() {  # NAME LAYOUT LANGUAGE INPUT PASSES PASS... (four pictures a row)
    local name=$1 layout=$2 language=$3 input=$4 passes=$5
    shift 5
    case "$WANTED" in "  ") ;; *" $name "*) ;; *) return 0 ;; esac
    mkdir -p "$WORK/$name"
    for a in "$STANDIN"/*.jojo; do ln -s "$a" "$WORK/$name/"; done
    # The defaults (layout 3, English) need no settings file.
    if [ "$layout" != 3 ] || [ "$language" != 0 ]; then settle "$WORK/$name" "$input" "$layout" "$language"; fi
    local shots=() rows=() row=()
    for p in "$@"; do shots+=(--screenshot "$p:$WORK/$name-$p.png"); done
    "$RUNNER" --game-dir "$WORK/$name" --steam --frames "$passes" --input "$input" "${shots[@]}" >/dev/null 2>&1
    # Layouts 1 and 4 turn the screen a quarter clockwise, 2 and 5 the other way.
    case $layout in
        1 | 4) for p in "$@"; do mogrify -rotate -90 "$WORK/$name-$p.png"; done ;;
        2 | 5) for p in "$@"; do mogrify -rotate 90 "$WORK/$name-$p.png"; done ;;
    esac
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

BOOST_PASSES=(200 540 572 940 990 1200 5000 10400 12100 12300 12800 13200)
OVER_PASSES=(1300 3900 5600 6200 6900 7350 700 2600)
# Layout 3 is the horizontal screen, 1 the upright one; language 0 English, 1 Japanese.
sheet stage1_boost 3 0 "$DATA/replays/stage1_boost.input" 13300 "${BOOST_PASSES[@]}"
sheet stage1_boost_upright 1 0 "$DATA/replays/stage1_boost.input" 13300 "${BOOST_PASSES[@]}"
sheet stage1_boost_japanese 3 1 "$DATA/replays/stage1_boost.input" 13300 "${BOOST_PASSES[@]}"
sheet stage1_game_over 3 0 "$DATA/game_over/record.input" 7400 "${OVER_PASSES[@]}"
sheet stage1_game_over_upright 1 0 "$DATA/game_over/record.input" 7400 "${OVER_PASSES[@]}"
sheet stage1_game_over_japanese 3 1 "$DATA/game_over/record.input" 7400 "${OVER_PASSES[@]}"
TIME_ATTACK_PASSES=(1200 1380 2200 6020 6120 7420 8600 9000 10400 10700 13200 13700)
sheet time_attack_arcade 3 0 "$DATA/replays/time_attack_arcade.input" 13800 "${TIME_ATTACK_PASSES[@]}"
