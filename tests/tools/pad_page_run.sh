#!/usr/bin/env bash
# The pad page of the options, reached by pad 1 alone, where pad 1 gives
# itself to nobody (first player pad 3, second player pad 2, four pads in a
# headless run): pad 1 no longer moves the menu, but the pad and the keys of
# the menu's owner still lead it out by BACK. The screen log names every
# screen of the way, from the start-up on.
#
#   bash pad_page_run.sh <vantacore-headless> <stand-in data folder> <tests/data>
set -u
RUNNER=${1:?usage: pad_page_run.sh <vantacore-headless> <stand-in data folder> <tests/data>}
STANDIN=$(realpath "${2:?}")
DATA=$(realpath "${3:?}")/pad_page
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

fail() {
    echo "pad_page_run: FAILED: $*" >&2
    for f in "$WORK"/*.log; do [ -s "$f" ] && { echo "--- $f ---" >&2; cat "$f" >&2; }; done
    exit 1
}

EXPECTED="1 startup
243 logos
495 title-opening
507 title
520 main-menu
550 options
620 options-key
660 options-controller
950 options-key"

for way in pad2 keyboard; do
    game=$WORK/$way
    mkdir -p "$game"
    for a in "$STANDIN"/*.jojo; do ln -s "$a" "$game/"; done
    cat "$DATA/trap.input" "$DATA/leave_by_$way.input" >"$WORK/$way.input"
    "$RUNNER" --no-draw --frames 1000 --input "$WORK/$way.input" --game-dir "$game" \
        --screen-log "$WORK/$way.screens.log" >"$WORK/$way.log" 2>&1 || fail "the $way run ended with $?"
    # Only BACK leaves the pad page: pad 1's way to it (passes 800-850) did
    # nothing, the owner's at pass 950 left.
    [ "$(cat "$WORK/$way.screens.log")" = "$EXPECTED" ] || fail "the $way run showed other screens than expected"
    # The pad numbers that trapped pad 1, as the settings file keeps them.
    pads=$(od -An -tu1 -j936 -N2 "$game/data/config0000.dat" | tr -s ' ')
    [ "$pads" = " 3 2" ] || fail "the $way run left the pad numbers$pads, expected 3 2"
done
echo "pad_page_run: ok"
