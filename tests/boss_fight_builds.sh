#!/bin/bash
# The stage-1 boss fought in every game mode (vantacore-headless --boss-fight):
# a run of one build and two runs of another build (optimised, or by another
# compiler) must give the same state digest after every pass and the same
# fight result (kill frame, score, items, wreck taken, draws). The repeat is
# of the second build, the quicker one when the first is sanitised.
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
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
status=0
for mode in 0 1 2 3; do
    passes=${passes_of[$mode]}
    for run in $runs; do
        exe=$a
        case $run in b*) exe=$b ;; esac
        mkdir -p "$dir/$mode-$run"
        if ! "$exe" --no-draw --frames "$passes" --boss-fight "$mode" --game-dir "$dir/$mode-$run" \
            --digest "$dir/$mode-$run.txt" 2> "$dir/$mode-$run.err"; then
            echo "mode $mode: run $run of $exe failed"
            tail -3 "$dir/$mode-$run.err"
            exit 1
        fi
        grep "boss fight from" "$dir/$mode-$run.err" > "$dir/$mode-$run.result" || true
    done
    lines=$(wc -l < "$dir/$mode-a1.txt")
    if [ "$lines" -ne "$passes" ]; then
        echo "mode $mode: expected $passes digest lines, got $lines"
        status=1
        continue
    fi
    if ! grep -q "kill frame [0-9].*clear frame [0-9]" "$dir/$mode-a1.result"; then
        echo "mode $mode: the boss never went down, or the stage never cleared"
        status=1
    fi
    for other in ${runs#a1 }; do
        if ! cmp -s "$dir/$mode-a1.txt" "$dir/$mode-$other.txt"; then
            echo "mode $mode: run $other parts at pass:"
            diff "$dir/$mode-a1.txt" "$dir/$mode-$other.txt" | head -4
            status=1
        fi
        if ! cmp -s "$dir/$mode-a1.result" "$dir/$mode-$other.result"; then
            echo "mode $mode: run $other ends differently:"
            cat "$dir/$mode-a1.result" "$dir/$mode-$other.result"
            status=1
        fi
    done
    echo "mode $mode: $(sed 's/^vantacore-headless: //' "$dir/$mode-a1.result")"
done
[ "$status" -eq 0 ] && echo "every mode: the runs of both builds agree in every pass"
exit $status
