#!/usr/bin/env bash
# vantacore-headless from the command line: its options reach the game, its
# files land in the game folder, and bad options are refused with code 2.
#
#   bash headless_runner.sh <vantacore-headless> [<optimised vantacore-headless>]
#
# The runs that compare digests (the same script twice, the autopilot, a
# replay played to its end) use the optimised runner when there is one; the
# runner under test makes every other run, the recording and a playback of
# it among them, which the comparisons then hold to the optimised runs.
#
# Needs identify (imagemagick) for the screenshot's size.
set -u

RUNNER=${1:?usage: headless_runner.sh <vantacore-headless> [<optimised vantacore-headless>]}
FAST=${2:-$RUNNER}
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

fail() {
    echo "headless_runner: FAILED: $*" >&2
    [ -s "$WORK/log" ] && { echo "--- runner output ---" >&2; cat "$WORK/log" >&2; }
    exit 1
}
run() { "$RUNNER" "$@" >"$WORK/log" 2>&1; }
run_fast() { "$FAST" "$@" >"$WORK/log" 2>&1; }

run --help || fail "--help ended with $?"
for option in --frames --input --screenshot --game-dir --real-time --no-draw; do
    grep -q -- "$option" "$WORK/log" || fail "--help does not list $option"
done

# Refused: the game does not start, nothing is written.
printf '3 keys=NO_SUCH_KEY\n' >"$WORK/bad.script"
for bad in "--frames" "--frames x" "--frames -1" "--screenshot 0:a.png" "--screenshot 5" "--wat" \
           "--answer-exit maybe" "--input $WORK/missing.script" "--input $WORK/bad.script" "--no-autopilot" \
           "--boss-fight" "--boss-fight 4" "--boss-fight x" "--boss-fight 1 --scripted-play" "--digest-from-replay" "--digest-per-frame" "--screen-log"; do
    # shellcheck disable=SC2086  # the options are split on purpose
    (cd "$WORK" && "$RUNNER" $bad >"$WORK/log" 2>&1)
    status=$?
    [ "$status" -eq 2 ] || fail "'$bad' ended with $status, expected 2"
done
[ ! -e "$WORK/data" ] || fail "a refused start wrote data/"

# A scripted run in a game folder that does not exist yet: it starts on the
# defaults, takes its screenshot, and Escape with OK at pass 40 ends it
# before the frame limit, with its files written in that folder.
GAME_DIR="$WORK/fresh/game"
printf '# Escape once\n40 keys=ESCAPE\n' >"$WORK/exit.script"
run --game-dir "$GAME_DIR" --frames 100 --input "$WORK/exit.script" --answer-exit ok \
    --screenshot "10:$WORK/pass10.png" || fail "the scripted run ended with $?"
grep -q "40 passes, the game returned 0" "$WORK/log" || fail "the run did not end at the Escape of pass 40"
size=$(identify -format '%wx%h' "$WORK/pass10.png" 2>/dev/null)
[ "$size" = "1280x768" ] || fail "the screenshot of pass 10 is '$size', expected 1280x768"
for expected in config0000.dat:960 keyboardSetting.dat:88 bkeep0000.dat:27576; do
    file=$GAME_DIR/data/${expected%%:*}
    [ -f "$file" ] || fail "no data/${expected%%:*} in the game folder"
    [ "$(stat -c %s "$file")" -eq "${expected##*:}" ] || fail "data/${expected%%:*} is not ${expected##*:} bytes"
done

# Without drawing, and with Escape answered Cancel: the frame limit ends it.
run --game-dir "$GAME_DIR" --frames 50 --input "$WORK/exit.script" --no-draw ||
    fail "the no-draw run ended with $?"
grep -q "50 passes, the game returned 0" "$WORK/log" || fail "the no-draw run did not run its 50 passes"

# The scripted scene flown by an input script: the same script twice plays
# the same game, and the script, not the autopilot, steers the ships.
printf '1-300 pad1=0x10 pad2=0x10\n1-150 pad1=0x02 pad2=0x24\n151-300 pad1=0x28 pad2=0x01\n' >"$WORK/fly.script"
for name in first second; do
    run_fast --game-dir "$WORK/fly-$name" --frames 300 --no-draw --scripted-play --no-autopilot \
        --input "$WORK/fly.script" --digest "$WORK/fly-$name.txt" || fail "the flown scripted run ended with $?"
done
run_fast --game-dir "$WORK/fly-autopilot" --frames 300 --no-draw --scripted-play --input "$WORK/fly.script" \
    --digest "$WORK/fly-autopilot.txt" || fail "the autopilot scripted run ended with $?"
[ "$(wc -l <"$WORK/fly-first.txt")" -eq 300 ] || fail "the flown scripted run wrote no digest a pass"
cmp -s "$WORK/fly-first.txt" "$WORK/fly-second.txt" || fail "the same input script played two different games"
cmp -s "$WORK/fly-first.txt" "$WORK/fly-autopilot.txt" && fail "--no-autopilot left the autopilot flying"

# A recorded run saved as a replay file and played back from it with
# nothing on the pads gives the same digest after every pass; a file cut
# short is refused with exit code 1 and no run.
run --game-dir "$WORK/rec" --frames 300 --no-draw --scripted-play --no-autopilot --input "$WORK/fly.script" \
    --digest "$WORK/rec.txt" --save-replay "$WORK/fly.replay" || fail "the recorded run ended with $?"
[ "$(stat -c %s "$WORK/fly.replay")" -eq 327768 ] || fail "the saved replay is not 327,768 bytes"
cmp -s "$WORK/rec.txt" "$WORK/fly-first.txt" || fail "saving the replay changed the run (or the builds differ)"
run --game-dir "$WORK/verify" --frames 300 --scripted-play --verify-replay "$WORK/fly.replay" \
    --digest "$WORK/verify.txt" || fail "the verified replay ended with $?"
cmp -s "$WORK/rec.txt" "$WORK/verify.txt" || fail "the replay played a different game"
run_fast --game-dir "$WORK/verify-open" --scripted-play --verify-replay "$WORK/fly.replay" --digest "$WORK/verify-open.txt" ||
    fail "the replay without a pass limit ended with $?"
played=$(wc -l <"$WORK/verify-open.txt")
[ "$played" -gt 150 ] && [ "$played" -le 300 ] || fail "the open replay ran $played passes"
head -c 327767 "$WORK/fly.replay" >"$WORK/short.replay"
run --game-dir "$WORK/verify-short" --scripted-play --verify-replay "$WORK/short.replay"
code=$?
[ "$code" -eq 1 ] || fail "a replay cut short gave exit code $code"
grep -q "refused" "$WORK/log" || fail "a replay cut short was not reported as refused"
run --game-dir "$WORK/verify-short-menus" --verify-replay "$WORK/short.replay"
code=$?
[ "$code" -eq 1 ] || fail "a replay cut short, played from the menus, gave exit code $code"
[ ! -e "$WORK/verify-short-menus/data" ] || fail "a refused replay started the game"

# Real time sleeps for real: the start-up's display-mode change alone waits
# 1.2 s, which the virtual clock passes at once.
start=$(date +%s%N)
run --game-dir "$GAME_DIR" --frames 2 --real-time --no-draw || fail "the real-time run ended with $?"
elapsed_ms=$(( ($(date +%s%N) - start) / 1000000 ))
[ "$elapsed_ms" -ge 1200 ] || fail "the real-time run took $elapsed_ms ms, less than its own sleeps"
echo "headless_runner: ok"
