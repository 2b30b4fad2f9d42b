#!/usr/bin/env bash
# Whole time-attack runs flown by the stage pilot, each played twice from
# its input script (the two must give the same digest in every pass) and
# recorded, its replay played back headless (the playback must give the
# recording's digest in every replay frame):
#   restart  from the select screen (ARCADE), the quick restart (setting 1)
#            made at script frame 1200, then the second attempt to the grade
#   give-up  from the select screen (ARCADE), the give-up gesture from
#            script frame 2400
# Both hold start with the three play buttons, so the pause is moved to a
# button of its own in their game folders' settings (with start on the pause
# button the pause menu opens first and the run never sees the gesture).
# With "keep", the two kept runs are flown and recorded again into the
# replay data folder first, as record_slice.sh keeps the stage slices:
#   time_attack_arcade  from the select screen under the ARCADE rules
#   time_attack_novice  started under the NOVICE rules as the replay list
#                       starts a game (the mode select offers time attack
#                       under the ARCADE rules only)
# Each run's score and grade are printed.
#
#   bash time_attack_runs.sh <vantacore-headless> <stand-in data folder> <replay data folder> [keep]
set -eu
RUNNER=$1
STANDIN=$(realpath "$2")
DATA=$3
KEEP=${4:-}
PASSES=16000
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
MENUS="$DATA/time_attack_arcade.menus"

fail() {
    echo "time_attack_runs: FAILED: $*" >&2
    exit 1
}

game() {  # NAME [pause moved]: a game folder linking the stand-in archives
    mkdir -p "$WORK/$1"
    for a in "$STANDIN"/*.jojo; do ln -s "$a" "$WORK/$1/"; done
    if [ "${2:-}" = moved ]; then
        # The first passes of the menus write the settings file; then the
        # pause of both players goes to button 6 (0x400).
        "$RUNNER" --game-dir "$WORK/$1" --no-draw --frames 600 --input "$MENUS" >/dev/null 2>&1
        find "$WORK/$1/data" -type f ! -name config0000.dat -delete
        python3 - "$WORK/$1/data/config0000.dat" <<'EOF'
import struct, sys
path = sys.argv[1]
data = bytearray(open(path, 'rb').read())
for player in (0, 1):
    struct.pack_into('<i', data, 104 + 8 * 5 + 4 * player, 0x400)
open(path, 'wb').write(data)
EOF
    fi
    echo "$WORK/$1"
}

# RUN NAME PAUSE RUNNER-OPTIONS...: flies the run, plays its input twice,
# records and verifies its replay; leaves NAME.input, NAME.replay and
# NAME.digest in the work folder and prints the pilot's report.
fly() {
    local name=$1 pause=$2
    shift 2
    # What the runs of the input need besides it, and what the playback needs.
    local extra=() playback=()
    local opt
    for opt in "$@"; do
        case $opt in
            --quick-restart-setting=*) extra+=("$opt") && playback+=("$opt") ;;
            --start-time-attack=*) extra+=("$opt") ;;
        esac
    done
    "$RUNNER" --game-dir "$(game "$name-pilot" "$pause")" --no-draw --frames "$PASSES" "$@" \
        --pilot-input "$WORK/$name.pilot" >/dev/null 2>"$WORK/$name.log" || fail "$name: the pilot's run ended with $?"
    grep -v '^#' "$WORK/$name.pilot" >"$WORK/$name.input"
    for n in 1 2; do
        "$RUNNER" --game-dir "$(game "$name-run$n" "$pause")" --no-draw --frames "$PASSES" "${extra[@]}" \
            --input "$WORK/$name.input" --digest "$WORK/$name-run$n.digest" >/dev/null 2>&1 ||
            fail "$name: run $n ended with $?"
    done
    cmp -s "$WORK/$name-run1.digest" "$WORK/$name-run2.digest" ||
        fail "$name: two runs of one input part: $("$RUNNER" --compare "$WORK/$name-run1.digest" "$WORK/$name-run2.digest")"
    "$RUNNER" --game-dir "$(game "$name-record" "$pause")" --no-draw --frames "$PASSES" "${extra[@]}" \
        --input "$WORK/$name.input" --save-replay "$WORK/$name.replay" --digest "$WORK/$name-rec.digest" \
        --digest-from-replay --digest-per-frame >/dev/null 2>&1 || fail "$name: the recording ended with $?"
    "$RUNNER" --game-dir "$(game "$name-verify" "$pause")" "${playback[@]}" --verify-replay "$WORK/$name.replay" \
        --digest "$WORK/$name-play.digest" --digest-from-replay --digest-per-frame >/dev/null 2>&1 ||
        fail "$name: the playback ended with $?"
    # The recording stops with the results; the playback runs on to one frame
    # past the last recorded event. They must agree on every frame both have,
    # and the playback's digest is the one kept.
    local lines recorded
    lines=$(wc -l <"$WORK/$name-play.digest")
    recorded=$(wc -l <"$WORK/$name-rec.digest")
    [ "$recorded" -lt "$lines" ] && lines=$recorded
    head -n "$lines" "$WORK/$name-rec.digest" >"$WORK/$name-rec.head"
    head -n "$lines" "$WORK/$name-play.digest" >"$WORK/$name-play.head"
    cmp -s "$WORK/$name-rec.head" "$WORK/$name-play.head" ||
        fail "$name: the playback parts from the recording: $("$RUNNER" --compare "$WORK/$name-rec.head" "$WORK/$name-play.head")"
    cp "$WORK/$name-play.digest" "$WORK/$name.digest"
    local report
    report=$(grep -o 'time attack at replay frames.*' "$WORK/$name.log") || fail "$name: no time-attack run"
    echo "time_attack_runs: $name: $lines frames recorded and played back alike; $report"
}

if [ "$KEEP" = keep ]; then
    for rules in arcade novice; do
        name=time_attack_$rules
        if [ $rules = arcade ]; then
            fly $name default --input "$MENUS"
        else
            fly $name default --start-time-attack=novice
        fi
        grep -q 'clear [0-9]*; score [0-9]*, grade [A-Z]' "$WORK/$name.log" ||
            fail "$name: the run did not reach its grade: $(grep -o 'time attack at.*' "$WORK/$name.log")"
        {
            if [ $rules = arcade ]; then
                sed -n 's/^# \{0,1\}/# /p' "$MENUS" | head -3
            else
                echo "# Started as the replay list starts a time-attack game under the NOVICE rules"
                echo "# (vantacore-headless --start-time-attack novice); the stage pilot flies it."
            fi
            cat "$WORK/$name.input"
        } >"$DATA/$name.input"
        cp "$WORK/$name.replay" "$WORK/$name.digest" "$DATA/"
    done
fi

fly time_attack_restart moved --input "$MENUS" --quick-restart-setting=1 --pilot-restart-at 1200
grep -q 'restarts 1' "$WORK/time_attack_restart.log" || fail "time_attack_restart: no restart was made"
grep -q 'grade [A-Z]' "$WORK/time_attack_restart.log" || fail "time_attack_restart: the second attempt has no grade"
fly time_attack_give_up moved --input "$MENUS" --pilot-give-up-at 2400
grep -q 'gave up' "$WORK/time_attack_give_up.log" || fail "time_attack_give_up: the run did not give up"
echo "time_attack_runs: ok"
