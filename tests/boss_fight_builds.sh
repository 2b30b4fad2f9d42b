#!/bin/bash
# One boss fight (vantacore-headless --boss-fight MODE --boss NAME) in every
# game mode: a run of one build and two runs of another build (optimised, or
# by another compiler) must give the same state digest after every pass and
# the same fight result, and the first run's fight must come to what a
# fight of its mode must (the runner's verdict: the boss down, its parts in
# turn, ...). Each fight lasts its own passes per mode (--list-boss-fights).
# The repeat is of the second build, the quicker one when the first is
# sanitised.
# The runs have no data files, so no image load can make the next stage's
# transition wait a different time in one run than in another.
# Usage: boss_fight_builds.sh HEADLESS_A HEADLESS_B NAME [--once]
# --once runs HEADLESS_B once per mode, for a second comparison whose
# repeat-run check another entry already makes.
set -eu
a=$1
b=$2
boss=$3
runs="a1 b b2"
[ "${4:-}" = --once ] && runs="a1 b"
row=$("$a" --list-boss-fights | awk -v n="$boss" '$1 == n')
if [ -z "$row" ]; then
    echo "no boss fight named $boss"
    exit 1
fi
read -r _ p0 p1 p2 p3 <<<"$row"
passes_of=("$p0" "$p1" "$p2" "$p3")
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
status=0
for mode in 0 1 2 3; do
    passes=${passes_of[$mode]}
    label="$boss, mode $mode"
    for run in $runs; do
        exe=$a
        case $run in b*) exe=$b ;; esac
        mkdir -p "$dir/$mode-$run"
        if ! "$exe" --no-draw --boss-fight "$mode" --boss "$boss" --game-dir "$dir/$mode-$run" \
            --digest "$dir/$mode-$run.txt" 2> "$dir/$mode-$run.err"; then
            echo "$label: run $run of $exe failed"
            tail -3 "$dir/$mode-$run.err"
            exit 1
        fi
        grep "boss fight from\|fight verdict" "$dir/$mode-$run.err" > "$dir/$mode-$run.result" || true
    done
    lines=$(wc -l < "$dir/$mode-a1.txt")
    if [ "$lines" -ne "$passes" ]; then
        echo "$label: expected $passes digest lines, got $lines"
        status=1
        continue
    fi
    if ! grep -q "fight verdict: ok$" "$dir/$mode-a1.result"; then
        echo "$label: $(grep -o 'fight verdict: .*' "$dir/$mode-a1.result" || echo 'no verdict')"
        status=1
    fi
    for other in ${runs#a1 }; do
        if ! cmp -s "$dir/$mode-a1.txt" "$dir/$mode-$other.txt"; then
            echo "$label: run $other parts at pass:"
            diff "$dir/$mode-a1.txt" "$dir/$mode-$other.txt" | head -4
            status=1
        fi
        if ! cmp -s "$dir/$mode-a1.result" "$dir/$mode-$other.result"; then
            echo "$label: run $other ends differently:"
            cat "$dir/$mode-a1.result" "$dir/$mode-$other.result"
            status=1
        fi
    done
    echo "$label: $(grep 'boss fight from' "$dir/$mode-a1.result" | sed 's/^vantacore-headless: //')"
done
[ "$status" -eq 0 ] && echo "$boss, every mode: the runs of both builds agree in every pass"
exit $status
