#!/bin/bash
# The stage-1 boss, the stage-2 mid-boss and the stage-2 boss fought in every
# game mode (vantacore-headless --boss-fight, --boss stage2mid, --boss stage2),
# and the time-attack mid-boss and boss in game mode 3, the only one that
# meets them (--boss timeattackmid, --boss timeattack):
# a run of one build and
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
# The stage-2 boss: BOOST and ORIGINAL to the stage clear (their last phase
# times out), UNLIMITED into its third phase; TIME ATTACK never meets it
# (no hit points: the first hit kills it).
boss2_passes_of=(15000 15500 12500 1500)
# The time-attack mid-boss to the end of its wreck; the time-attack boss
# from script frame 9190 to the clear of its run, at frame 11400 or 600
# frames after its death.
ta_mid_passes=3200
ta_boss_passes=3000
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
status=0
for boss in stage1 stage2mid stage2 timeattackmid timeattack; do
modes="0 1 2 3"
case $boss in timeattack*) modes=3 ;; esac
for mode in $modes; do
    passes=${passes_of[$mode]}
    label="mode $mode"
    key=$mode
    if [ "$boss" = stage2mid ]; then
        passes=${mid_passes_of[$mode]}
        label="stage-2 mid-boss, mode $mode"
        key=mid$mode
    fi
    if [ "$boss" = stage2 ]; then
        passes=${boss2_passes_of[$mode]}
        label="stage-2 boss, mode $mode"
        key=boss2_$mode
    fi
    if [ "$boss" = timeattackmid ]; then
        passes=$ta_mid_passes
        label="time-attack mid-boss, mode $mode"
        key=tamid$mode
    fi
    if [ "$boss" = timeattack ]; then
        passes=$ta_boss_passes
        label="time-attack boss, mode $mode"
        key=taboss$mode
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
    if { [ "$boss" = stage1 ] || { [ "$boss" = stage2 ] && [ "$mode" != 2 ]; }; } &&
        ! grep -q "kill frame [0-9].*clear frame [0-9]" "$dir/$key-a1.result"; then
        echo "$label: the boss never went down, or the stage never cleared"
        status=1
    fi
    if [ "$boss" = timeattackmid ] && ! grep -q "kill frame [0-9].*end [0-9]" "$dir/$key-a1.result"; then
        echo "$label: the mid-boss never went down, or its wreck never ended"
        status=1
    fi
    if [ "$boss" = timeattack ] && ! grep -q "clear frame [0-9]" "$dir/$key-a1.result"; then
        echo "$label: the run never reached its stage clear"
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
