#!/usr/bin/env bash
# The kept whole-game run (full_run.input) played live, as it was recorded,
# through the branches only a real run takes after stage 4:
# - stage 5's boss down hands over to the extra boss's arena (stage 6), whose
#   clear leads to the ending; the run took continues, so the ending is the
#   not-all-clear picture and no name entry follows it;
# - the same run paused while the extra boss is on screen and its stage
#   retried: the game goes back to stage 5 (not 6), with the score, the
#   ships in stock and the continues of the stage-5 start as the stage
#   snapshot kept them, the snapshot itself untouched by the arena, and the
#   stage marked as retried.
#
#   bash full_run_branches.sh <vantacore-headless> <stand-in data folder> <replay data folder>
#
# An optimised runner takes about a minute (four runs of up to 120,000 passes).
set -eu
RUNNER=$1
STANDIN=$(realpath "$2")
DATA=$3
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
fail() { echo "full_run_branches: FAILED: $*" >&2; exit 1; }
game() { mkdir -p "$WORK/$1"; for a in "$STANDIN"/*.jojo; do ln -s "$a" "$WORK/$1/"; done; echo "$WORK/$1"; }
first() { awk -v s="$2" '$2 == s { print $1; exit }' "$1"; }

# The run as recorded, to well past its ending.
"$RUNNER" --game-dir "$(game whole)" --no-draw --frames 122000 --input "$DATA/full_run.input" \
    --screen-log "$WORK/whole.log" >/dev/null 2>&1 || fail "the run ended with $?"
order=$(awk '{ print $2 }' "$WORK/whole.log" | grep -E '^(stage-5-boss-down|stage-6|stage-6-boss|stage-6-clear|not-all-clear|name-entry|ending|ranking-.*)$' |
    uniq | tr '\n' ' ')
case $order in
    "stage-5-boss-down stage-6 stage-6-boss stage-6-clear not-all-clear ranking-"*) ;;
    *) fail "after stage 5's boss the screens came as: $order" ;;
esac
stage5=$(first "$WORK/whole.log" stage-5)
arena=$(first "$WORK/whole.log" stage-6-boss)
[ -n "$stage5" ] && [ -n "$arena" ] || fail "no stage 5 or extra boss in the run"

# The same input to the extra boss's 300th pass, then START (the pause),
# down to RESTART STAGE, decide, and YES.
pause=$((arena + 300))
{
    awk -v P="$pause" '/^#/ { next }
        { split($1, a, "-"); f = a[1] + 0; t = (a[2] == "" ? f : a[2] + 0)
          if (f >= P) next; if (t >= P) t = P - 1
          if (t > f) print f "-" t, $2; else print f, $2 }' "$DATA/full_run.input"
    printf '%s\n' "$pause pad1=0x100" "$((pause + 40)) pad1=0x1" "$((pause + 60)) pad1=0x10" "$((pause + 100)) pad1=0x10"
} >"$WORK/retry.input"
"$RUNNER" --game-dir "$(game retry)" --no-draw --frames $((pause + 400)) --input "$WORK/retry.input" \
    --screen-log "$WORK/retry.log" >/dev/null 2>&1 || fail "the retried run ended with $?"
after=$(awk -v P="$pause" '$1 >= P { print $2 }' "$WORK/retry.log" | tr '\n' ' ')
case $after in
    "pause stage-4 stage-5"*) ;;
    *) fail "the retry from the extra boss showed: $after" ;;
esac
again=$(awk -v P="$pause" '$1 > P && $2 == "stage-5" { print $1; exit }' "$WORK/retry.log")

# The fields at stage 5's first pass, once as first played and once retried.
fields() {  # NAME INPUT PASS
    "$RUNNER" --game-dir "$(game "$1")" --no-draw --frames "$3" --input "$2" --digest-detail "$WORK/$1.det" \
        --digest-fields --digest-detail-from "$3" >/dev/null 2>&1 || fail "the $1 run ended with $?"
    awk -v p="$3" '$1 == "pass" { f = ($2 == p); next } f && NF == 2 { print $1, $2 }' "$WORK/$1.det" |
        grep -E '^(stageSnapshot\.|runningResult\.score\.|playSession\.(playerStock|continueCount)|stageProgress\.(stageNumber|stageRetriedFlag) )' \
        >"$WORK/$1.fields"
}
fields first "$DATA/full_run.input" "$stage5"
fields retried "$WORK/retry.input" "$again"
grep -q '^stageProgress.stageNumber 5$' "$WORK/retried.fields" || fail "the retry is not in stage 5"
grep -q '^stageProgress.stageRetriedFlag 1$' "$WORK/retried.fields" || fail "the retried stage is not marked"
grep -q '^stageSnapshot.scoreLow ' "$WORK/first.fields" || fail "no snapshot fields in the digest detail"
differ=$(diff <(grep -v stageRetriedFlag "$WORK/first.fields") <(grep -v stageRetriedFlag "$WORK/retried.fields") || true)
[ -z "$differ" ] || fail "the retried stage 5 starts otherwise than the first: $differ"
echo "full_run_branches: stage 5 to the extra boss, its clear and the not-all-clear ending; retried from the extra boss's pass $pause into stage 5 at pass $again as it first began at $stage5"
