#!/usr/bin/env bash
# Writes the kept replays' digests again after a change that adds to what
# the digest covers (a new named record) but must not change the play. Each
# NAME.replay of the replay data folder is played back by the runner before
# the change (OLD) and after it (NEW) with the digest report of every part
# (--digest-detail, one pass a frame): every part both reports know (each
# pool, both ships, the loose words, every named record OLD has) must agree
# in every frame, and NEW must last as many frames. Only then is NEW's digest
# kept as NAME.digest; otherwise nothing is written for that replay, since
# the play changed: record it again as replay_data.sh says. The first frame
# and part that differ are named.
#
# --tail N lets the last N frames differ: a kept run whose playback ends a
# few frames into a stage whose script has just been built (a run recorded
# to the end of stage 2's result plays the first frames of stage 3).
# --skip-part NAME (repeatable) leaves a part out of the comparison: one
# from which the change took fields that play never reads (the rest, every
# pool, ship and the generator's words, still shows a changed play).
#
#   bash refresh_digests.sh [--tail N] [--skip-part NAME]... <OLD vantacore-headless> <NEW vantacore-headless> \
#       <stand-in data folder> <replay data folder> [NAME...]
set -u
tail_frames=0
skipped=()
while [ $# -gt 0 ]; do
    case $1 in
        --tail) tail_frames=${2:?--tail needs a number of frames}; shift 2 ;;
        --skip-part) skipped+=("${2:?--skip-part needs the name of a part}"); shift 2 ;;
        *) break ;;
    esac
done
OLD=${1:?usage: refresh_digests.sh OLD NEW STANDIN DATA [NAME...]}
NEW=${2:?usage: refresh_digests.sh OLD NEW STANDIN DATA [NAME...]}
STANDIN=$(realpath "${3:?stand-in data folder}")
DATA=${4:?replay data folder}
shift 4
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
names=("$@")
if [ ${#names[@]} -eq 0 ]; then
    for replay in "$DATA"/*.replay; do names+=("$(basename "$replay" .replay)"); done
fi
game() { mkdir -p "$WORK/$1"; for a in "$STANDIN"/*.jojo; do ln -s "$a" "$WORK/$1/"; done; echo "$WORK/$1"; }
# The parts of a report that the other also has; of each pass line only its
# number (the whole pass's value takes in the new parts).
common() { awk -v skip="${skipped[*]:-}" 'BEGIN { n = split(skip, names, " "); for (i = 1; i <= n; ++i) left[names[i]] = 1 }
                function key() { k = $1; for (i = 2; i < NF; ++i) k = k " " $i; return k }
                NR == FNR { if ($1 != "pass" && !(key() in left) && !($1 in left)) known[key()] = 1; next }
                $1 == "pass" { print "pass " $2; next }
                key() in known' "$2" "$1"; }
status=0
for name in "${names[@]}"; do
    replay="$DATA/$name.replay"
    # A training run's replay is played from the same training start.
    training=()
    [ -f "$DATA/$name.training" ] && training=(--training "$(cat "$DATA/$name.training")")
    for side in old new; do
        exe=$OLD
        [ $side = new ] && exe=$NEW
        "$exe" --game-dir "$(game "$side-$name")" --verify-replay "$replay" "${training[@]}" --digest "$WORK/$name.$side" \
            --digest-detail "$WORK/$name.$side.detail" --digest-from-replay --digest-per-frame >/dev/null 2>&1 ||
            { echo "$name: the $side playback failed"; status=1; continue 2; }
    done
    if [ "$(wc -l <"$WORK/$name.old")" -ne "$(wc -l <"$WORK/$name.new")" ]; then
        echo "$name: the playbacks last $(wc -l <"$WORK/$name.old") and $(wc -l <"$WORK/$name.new") frames"
        status=1
        continue
    fi
    common "$WORK/$name.old.detail" "$WORK/$name.new.detail" >"$WORK/$name.old.common"
    common "$WORK/$name.new.detail" "$WORK/$name.old.detail" >"$WORK/$name.new.common"
    # The first line that differs, and the pass (frame) it belongs to.
    first=$(cmp "$WORK/$name.old.common" "$WORK/$name.new.common" 2>/dev/null | grep -o 'line [0-9]*' | grep -o '[0-9]*')
    if [ -n "$first" ]; then
        frame=$(head -n "$first" "$WORK/$name.new.common" | grep -c '^pass')
        part=$(sed -n "${first}p" "$WORK/$name.new.common" | awk '{ NF--; print }')
        frames=$(wc -l <"$WORK/$name.new")
        if [ "$frame" -le $((frames - tail_frames)) ]; then
            echo "$name: a part both digests cover differs from frame $frame of $frames on (${part# }): the play changed"
            status=1
            continue
        fi
        echo "$name: the last $((frames - frame + 1)) frames differ (${part# }), within --tail $tail_frames"
    fi
    if cmp -s "$WORK/$name.new" "$DATA/$name.digest"; then
        echo "$name: unchanged ($(wc -l <"$WORK/$name.new") frames)"
    else
        cp "$WORK/$name.new" "$DATA/$name.digest"
        echo "$name: digest written again ($(wc -l <"$WORK/$name.new") frames, every part both know the same)"
    fi
done
exit $status
