#!/usr/bin/env bash
# Records a kept replay of the vertical slice again: the menus from
# NAME.menus, then the stages flown by the runner's stage pilot through
# every wave, the mid-boss, the boss and its wreck to the stage clear of
# stage N (NAME starts with stageN_; the pilot takes a continue where it
# loses its ships). Writes NAME.input (the whole run as a fixed input
# script), NAME.replay and NAME.digest (the per-frame digests of its
# playback from stage 1 frame 1), after checking that the recording and
# the playback agree.
#
#   bash record_slice.sh <vantacore-headless> <stand-in data folder> <replay data folder> NAME [PASSES]
#
# Refuses to keep a run whose pilot did not clear stage N, and reports the
# replay frames of each stage's mid-boss, boss, its death and the clear.
# Re-record the slices after a deliberate change to their play (any build
# gives the same game; the optimised one records in seconds):
#   for n in stage1_boost stage1_original; do
#       bash tests/tools/record_slice.sh build/tests/vantacore-headless-optimised build/standin tests/data/replays $n; done
#   for n in stage2_boost stage2_original; do
#       bash tests/tools/record_slice.sh build/tests/vantacore-headless-optimised build/standin tests/data/replays $n 40000; done
#   for n in stage3_boost stage3_original; do
#       bash tests/tools/record_slice.sh build/tests/vantacore-headless-optimised build/standin tests/data/replays $n 62000; done
# and the whole game, from the title through the five stages, the extra
# boss where the run meets it and the ending to what follows it:
#   bash tests/tools/record_slice.sh build/tests/vantacore-headless-optimised build/standin tests/data/replays full_run 120000
set -eu
RUNNER=$1
STANDIN=$2
DATA=$3
NAME=$4
PASSES=${5:-14200}
STAGE=$(printf '%s\n' "$NAME" | sed -n 's/^stage\([0-9]\)_.*/\1/p')
# The whole game: all five stages (and the extra boss's arena where stage 5
# hands over to it) to the ending.
[ "$NAME" = full_run ] && STAGE=5
STAGE=${STAGE:-1}
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
game() { mkdir -p "$WORK/$1"; for a in "$STANDIN"/*.jojo; do ln -s "$(realpath "$a")" "$WORK/$1/"; done; echo "$WORK/$1"; }

"$RUNNER" --game-dir "$(game pilot)" --no-draw --frames "$PASSES" --input "$DATA/$NAME.menus" \
    --pilot-input "$WORK/pilot.input" >/dev/null 2>"$WORK/pilot.log"
report=$(grep -o 'stage 1 at replay frames.*' "$WORK/pilot.log")
cleared=$(printf '%s\n' "$report" | grep -o "stage $STAGE at replay frames[^;]*" | grep -o 'clear -\{0,1\}[0-9]*$')
[ "$STAGE" = 5 ] && printf '%s\n' "$report" | grep -q 'stage 6 (the extra boss) at' &&
    cleared=$(printf '%s\n' "$report" | grep -o "stage 6[ (a-z)]* at replay frames[^;]*" | grep -o 'clear -\{0,1\}[0-9]*$')
case $cleared in
    "clear -1" | "")
        echo "record_slice: $NAME: the pilot did not clear stage $STAGE in $PASSES passes ($report)" >&2
        exit 1
        ;;
esac
{ sed -n 's/^# \{0,1\}/# /p' "$DATA/$NAME.menus" | head -3; grep -v '^#' "$WORK/pilot.input"; } >"$DATA/$NAME.input"
"$RUNNER" --game-dir "$(game record)" --no-draw --frames "$PASSES" --input "$DATA/$NAME.input" \
    --save-replay "$DATA/$NAME.replay" --digest "$WORK/rec.digest" --digest-from-replay --digest-per-frame >/dev/null 2>&1
"$RUNNER" --game-dir "$(game verify)" --verify-replay "$DATA/$NAME.replay" --digest "$WORK/play.digest" \
    --digest-from-replay --digest-per-frame >/dev/null 2>&1
lines=$(wc -l <"$WORK/play.digest")
if [ "$NAME" = full_run ]; then
    # A playback leaves by rule where the ending begins (a fade back to the
    # replay list), while the recording goes on into the ending: the two
    # agree on every frame to the last stage's result and its ending's
    # start, and the digest kept is the playback's own, to its end.
    split=$(awk 'NR == FNR { rec[FNR] = $0; next } rec[FNR] != $0 { print FNR; exit }' \
        "$WORK/rec.digest" "$WORK/play.digest")
    last=$(printf '%s\n' "$cleared" | grep -o '[0-9]*$')
    split=${split:-$((lines + 1))}
    if [ "$split" -le "$last" ]; then
        echo "record_slice: $NAME: the playback parts from the recording before the ending:" \
            "$("$RUNNER" --compare "$WORK/rec.digest" "$WORK/play.digest")" >&2
        exit 1
    fi
    cp "$WORK/play.digest" "$DATA/$NAME.digest"
    lines="$((split - 1)) frames alike to the ending's start, $lines played back"
else
    head -n "$lines" "$WORK/rec.digest" >"$DATA/$NAME.digest"
    cmp -s "$DATA/$NAME.digest" "$WORK/play.digest" || {
        echo "record_slice: $NAME: the playback parts from the recording:" \
            "$("$RUNNER" --compare "$DATA/$NAME.digest" "$WORK/play.digest")" >&2
        exit 1
    }
fi
echo "record_slice: $NAME: $lines frames recorded and played back alike; $report"
