#!/usr/bin/env bash
# Records a kept training replay again: from the title the runner presses the
# way to a training run (PRESS START, TRAINING, START TRAINING) with the set
# of NAME.training (STAGE:AREA:MODE:SHIP[:LEVEL], see --training), and its
# stage pilot flies the run. Writes NAME.input (the whole run as a fixed
# input script), NAME.replay and NAME.digest (the per-frame digests of its
# playback, which takes the same way to the same start), after checking that
# the recording and the playback agree.
#
#   bash record_training.sh <vantacore-headless> <stand-in data folder> <replay data folder> NAME [PASSES [UNTIL [AFTER]]]
#
# Refuses to keep a run whose pilot did not reach what the run is kept for:
# for stageN_* names (a whole stage from its training start) the clear of
# stage N (of the extra boss's arena where stage 5 hands over to it), for an EX-BOSS start the extra boss (the game's stage 6), else the
# boss of the start's area; reports the replay frames of each stage's
# mid-boss, boss, its death and the clear. With UNTIL (a screen of
# --screen-log, e.g. stage-6) the recording ends AFTER passes (default 60)
# after that screen first shows, so that a run kept for one boss stops once
# it hands over to the next.
# Re-record after a deliberate change to their play (R the optimised runner,
# S the stand-in folder, D tests/data/replays):
#   for n in training_stage1_boss training_stage2_boss training_stage3_boss training_stage4_boss \
#       training_extra_boss; do bash tests/tools/record_training.sh R S D $n; done
#   bash tests/tools/record_training.sh R S D training_stage5_boss 30000 stage-6
#   for n in stage4_boost stage4_original; do bash tests/tools/record_training.sh R S D $n 30000; done
#   for n in stage5_boost stage5_original; do bash tests/tools/record_training.sh R S D $n 45000; done
set -eu
RUNNER=$1
STANDIN=$2
DATA=$3
NAME=$4
PASSES=${5:-12000}
UNTIL=${6:-}
AFTER=${7:-60}
TRAINING_SET=$(cat "$DATA/$NAME.training")
STAGE=${TRAINING_SET%%:*}
AREA=$(printf '%s\n' "$TRAINING_SET" | cut -d: -f2)
WANT=boss
case $NAME in stage[0-9]_*) WANT=clear ;; esac
# The EX-BOSS start's boss is the extra boss, whose arena the game numbers 6.
[ "$AREA" = 3 ] && STAGE=6
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
game() { mkdir -p "$WORK/$1"; for a in "$STANDIN"/*.jojo; do ln -s "$(realpath "$a")" "$WORK/$1/"; done; echo "$WORK/$1"; }

pilot() {
    "$RUNNER" --game-dir "$(game "$1")" --no-draw --frames "$PASSES" --training "$TRAINING_SET" \
        --pilot-input "$WORK/pilot.input" --screen-log "$WORK/screens.log" >/dev/null 2>"$WORK/pilot.log"
}
pilot pilot
if [ -n "$UNTIL" ]; then
    at=$(awk -v s="$UNTIL" '$2 == s { print $1; exit }' "$WORK/screens.log")
    [ -n "$at" ] || { echo "record_training: $NAME: no $UNTIL screen in $PASSES passes" >&2; exit 1; }
    PASSES=$((at + AFTER))
    pilot pilot-until
fi
stages=$(grep -o 'stage 1 at replay frames.*' "$WORK/pilot.log")
report=$(grep -o "stage $STAGE[ (a-z)]* at replay frames[^;]*" "$WORK/pilot.log")
# Stage 5 won without a continue in BOOST hands over to the extra boss, whose
# arena clears in its place (and after a continue sees it retreat).
[ "$WANT:$STAGE" = clear:5 ] && grep -q 'stage 6 (the extra boss) at' "$WORK/pilot.log" &&
    report=$(grep -o "stage 6[ (a-z)]* at replay frames[^;]*" "$WORK/pilot.log")
case $WANT:$report in
    boss:*"boss -1,"* | clear:*"clear -1" | *:)
        echo "record_training: $NAME: the pilot did not reach the $WANT of stage $STAGE in $PASSES passes ($stages)" >&2
        exit 1
        ;;
esac
{ echo "# From the title the runner presses the way to the training run of $NAME.training;"
  echo "# the stage pilot flies it from there."
  grep -v '^#' "$WORK/pilot.input"; } >"$DATA/$NAME.input"
# Some passes more than the pilot flew: a playback runs a frame past the last
# recorded event, which a cut recording may have on its last pass.
"$RUNNER" --game-dir "$(game record)" --no-draw --frames "$((PASSES + 10))" --training "$TRAINING_SET" --input "$DATA/$NAME.input" \
    --save-replay "$DATA/$NAME.replay" --digest "$WORK/rec.digest" --digest-from-replay --digest-per-frame >/dev/null 2>&1
"$RUNNER" --game-dir "$(game verify)" --verify-replay "$DATA/$NAME.replay" --training "$TRAINING_SET" \
    --digest "$WORK/play.digest" --digest-from-replay --digest-per-frame >/dev/null 2>&1
lines=$(wc -l <"$WORK/play.digest")
head -n "$lines" "$WORK/rec.digest" >"$DATA/$NAME.digest"
cmp -s "$DATA/$NAME.digest" "$WORK/play.digest" || {
    echo "record_training: $NAME: the playback parts from the recording:" \
        "$("$RUNNER" --compare "$DATA/$NAME.digest" "$WORK/play.digest")" >&2
    exit 1
}
echo "record_training: $NAME: $lines frames recorded and played back alike; $stages"
