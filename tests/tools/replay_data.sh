#!/usr/bin/env bash
# Every replay kept in the replay data folder plays back headless as it was
# recorded: NAME.replay, verified by vantacore-headless from the title on the
# stand-in data, gives exactly the digests of NAME.digest, one a replay frame,
# written by the run that recorded it (from its first stage-1 frame on; a
# pass that runs no replay frame holds the live pads, which a playback has not).
#
#   bash replay_data.sh <vantacore-headless> <replay data folder> <stand-in data folder> [NAME]
#
# With NAME, only NAME.replay (the test build gives each kept replay an entry
# of its own, so that they run in parallel).
#
# NAME.training beside a replay names the training start it was recorded from
# (record_training.sh records those); its playback takes the runner's way to
# that start instead of the replay list's.
#
# NAME.input beside them is the input script that recorded the replay. When
# a change to the play is meant to change the game, record again in a game
# folder linking the stand-in archives:
#   vantacore-headless --game-dir G --no-draw --frames 4140 --input NAME.input \
#       --save-replay NAME.replay --digest rec.digest --digest-from-replay --digest-per-frame
# and keep as NAME.digest the lines of rec.digest that the verification of
# the new NAME.replay writes (up to one frame past its last recorded event).
# A change that only adds to what the digest covers (a new named record)
# keeps the play: refresh_digests.sh writes the digests again once it has
# shown that every part the old digest covered is the same in every frame.
set -u

RUNNER=${1:?usage: replay_data.sh <vantacore-headless> <replay data folder> <stand-in data folder>}
DATA=${2:?usage: replay_data.sh <vantacore-headless> <replay data folder> <stand-in data folder>}
STANDIN=${3:?usage: replay_data.sh <vantacore-headless> <replay data folder> <stand-in data folder>}
# The game folders link the archives, so by a path that holds from anywhere.
STANDIN=$(realpath "$STANDIN")
ONLY=${4:-}
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

fail() {
    echo "replay_data: FAILED: $*" >&2
    [ -s "$WORK/log" ] && { echo "--- runner output ---" >&2; tail -n 20 "$WORK/log" >&2; }
    exit 1
}

count=0
pattern='*'
[ -n "$ONLY" ] && pattern=$ONLY
for replay in "$DATA"/$pattern.replay; do
    [ -e "$replay" ] || continue
    name=$(basename "$replay" .replay)
    expected="$DATA/$name.digest"
    [ -f "$expected" ] || fail "$name.replay has no $name.digest beside it"
    game="$WORK/game-$name"
    mkdir -p "$game"
    for archive in "$STANDIN"/*.jojo; do ln -s "$archive" "$game/"; done
    # A training run's replay is played from the same training start.
    training=()
    [ -f "$DATA/$name.training" ] && training=(--training "$(cat "$DATA/$name.training")")
    "$RUNNER" --game-dir "$game" --verify-replay "$replay" "${training[@]}" --digest "$WORK/$name.txt" \
        --digest-from-replay --digest-per-frame >"$WORK/log" 2>&1 || fail "the verification of $name ended with $?"
    if ! cmp -s "$WORK/$name.txt" "$expected"; then
        fail "$name played another game: $("$RUNNER" --compare "$expected" "$WORK/$name.txt")"
    fi
    echo "replay_data: $name: $(wc -l <"$expected") frames as recorded"
    count=$((count + 1))
done
[ "$count" -ge 1 ] || fail "no replay ${ONLY:+$ONLY }in $DATA"
echo "replay_data: ok"
