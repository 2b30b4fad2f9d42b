#!/bin/bash
# The stage-1 boss and the stage-2 mid-boss fought in every game mode
# (vantacore-headless --boss-fight, --boss stage2mid): a run of one build and
# two runs of another build (optimised, or by another compiler) must give the
# same state digest after every pass and the same fight result (kill frame,
# score, items, wreck taken, draws; the mid-boss's phase frames and kills).
# The repeat is of the second build, the quicker one when the first is
# sanitised.
# The runs have no data files, so no image load can make the next stage's
# transition wait a different time in one run than in another.
# Usage: boss_fight_builds.sh HEADLESS_A HEADLESS_B [--once]
# --once runs HEADLESS_B once per mode, for a second comparison whose
# repeat-run check another entry already makes.
set -eu
a=$1
b=$2
runs="a1 b b2"
[ "${3:-}" = --once ] && runs="a1 b"
# Passes per mode, past the stage clear (the death run's slow motion takes
# several passes a frame): BOOST and TIME ATTACK kill the boss, the others
# outlast it.
passes_of=(8000 9000 9000 6500)
# The mid-boss's fights end with its wreck: the gatling, the right pod, the
# left pod and the body go down in turn before the escape in every mode.
mid_passes_of=(6500 6500 7000 5400)
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
status=0
for boss in stage1 stage2mid; do
for mode in 0 1 2 3; do
    passes=${passes_of[$mode]}
    label="mode $mode"
    key=$mode
    if [ "$boss" = stage2mid ]; then
        passes=${mid_passes_of[$mode]}
        label="stage-2 mid-boss, mode $mode"
        key=mid$mode
    fi
    for run in $runs; do
        exe=$a
        case $run in b*) exe=$b ;; esac
        mkdir -p "$dir/$key-$run"
        if ! "$exe" --no-draw --frames "$passes" --boss-fight "$mode" --boss "$boss" --game-dir "$dir/$key-$run" \
            --digest "$dir/$key-$run.txt" 2> "$dir/$key-$run.err"; then
            echo "$label: run $run of $exe failed"
            tail -3 "$dir/$key-$run.err"
            exit 1
        fi
        grep "boss fight from" "$dir/$key-$run.err" > "$dir/$key-$run.result" || true
    done
    lines=$(wc -l < "$dir/$key-a1.txt")
    if [ "$lines" -ne "$passes" ]; then
        echo "$label: expected $passes digest lines, got $lines"
        status=1
        continue
    fi
    if [ "$boss" = stage1 ] && ! grep -q "kill frame [0-9].*clear frame [0-9]" "$dir/$key-a1.result"; then
        echo "$label: the boss never went down, or the stage never cleared"
        status=1
    fi
    if [ "$boss" = stage2mid ] &&
        ! grep -q "kills: gatling [0-9]* ([^)]*) right pod [0-9]* ([^)]*) left pod [0-9]* ([^)]*) body [0-9]" \
            "$dir/$key-a1.result"; then
        echo "$label: the parts and the body did not go down in turn"
        status=1
    fi
    for other in ${runs#a1 }; do
        if ! cmp -s "$dir/$key-a1.txt" "$dir/$key-$other.txt"; then
            echo "$label: run $other parts at pass:"
            diff "$dir/$key-a1.txt" "$dir/$key-$other.txt" | head -4
            status=1
        fi
        if ! cmp -s "$dir/$key-a1.result" "$dir/$key-$other.result"; then
            echo "$label: run $other ends differently:"
            cat "$dir/$key-a1.result" "$dir/$key-$other.result"
            status=1
        fi
    done
    echo "$label: $(sed 's/^vantacore-headless: //' "$dir/$key-a1.result")"
done
done
[ "$status" -eq 0 ] && echo "every mode: the runs of both builds agree in every pass"
exit $status
