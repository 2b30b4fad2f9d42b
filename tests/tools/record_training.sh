#!/usr/bin/env bash
# Records a kept training replay again: from the title the runner presses the
# way to a training run (PRESS START, TRAINING, START TRAINING) with the set
# of NAME.training (STAGE:AREA:MODE:SHIP[:LEVEL], see --training), and its
# stage pilot flies the run. Writes NAME.input (the whole run as a fixed
# input script), NAME.replay and NAME.digest (the per-frame digests of its
# playback, which takes the same way to the same start), after checking that
# the recording and the playback agree.
#
#   bash record_training.sh <vantacore-headless> <stand-in data folder> <replay data folder> NAME [PASSES]
#
# Refuses to keep a run whose pilot did not reach the boss of the start's
# area, and reports the replay frames of the boss, its death and the clear.
# Re-record after a deliberate change to their play:
#   for n in training_stage1_boss training_stage2_boss; do
#       bash tests/tools/record_training.sh build/tests/vantacore-headless-optimised build/standin tests/data/replays $n; done
set -eu
RUNNER=$1
STANDIN=$2
DATA=$3
NAME=$4
PASSES=${5:-10000}
SPEC=$(cat "$DATA/$NAME.training")
STAGE=${SPEC%%:*}
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
game() { mkdir -p "$WORK/$1"; for a in "$STANDIN"/*.jojo; do ln -s "$(realpath "$a")" "$WORK/$1/"; done; echo "$WORK/$1"; }

"$RUNNER" --game-dir "$(game pilot)" --no-draw --frames "$PASSES" --training "$SPEC" \
    --pilot-input "$WORK/pilot.input" >/dev/null 2>"$WORK/pilot.log"
report=$(grep -o "stage $STAGE at replay frames[^;]*" "$WORK/pilot.log")
case $report in
    *"boss -1,"* | "")
        echo "record_training: $NAME: the pilot did not reach the boss of stage $STAGE in $PASSES passes ($report)" >&2
        exit 1
        ;;
esac
{ echo "# From the title the runner presses the way to the training run of $NAME.training;"
  echo "# the stage pilot flies it from there."
  grep -v '^#' "$WORK/pilot.input"; } >"$DATA/$NAME.input"
"$RUNNER" --game-dir "$(game record)" --no-draw --frames "$PASSES" --training "$SPEC" --input "$DATA/$NAME.input" \
    --save-replay "$DATA/$NAME.replay" --digest "$WORK/rec.digest" --digest-from-replay --digest-per-frame >/dev/null 2>&1
"$RUNNER" --game-dir "$(game verify)" --verify-replay "$DATA/$NAME.replay" --training "$SPEC" \
    --digest "$WORK/play.digest" --digest-from-replay --digest-per-frame >/dev/null 2>&1
lines=$(wc -l <"$WORK/play.digest")
head -n "$lines" "$WORK/rec.digest" >"$DATA/$NAME.digest"
cmp -s "$DATA/$NAME.digest" "$WORK/play.digest" || {
    echo "record_training: $NAME: the playback parts from the recording:" \
        "$("$RUNNER" --compare "$DATA/$NAME.digest" "$WORK/play.digest")" >&2
    exit 1
}
echo "record_training: $NAME: $lines frames recorded and played back alike; $report"
