#!/usr/bin/env bash
# The golden pair: a full run recorded by vantacore, kept in the replay data
# folder, plays the same game in legacyViewer. Its version word is patched
# to 1.02's (102 x 100 + its game mode), as a replay of an earlier version
# that the viewer exists for would carry; the viewer then plays it from its
# own replay folder through its own loader, on its own stand-in data, and
# must give exactly the digests of NAME.digest (vantacore's playback), one
# a replay frame.
#
#   bash golden_pair.sh <vantacore-headless> <replay data folder> <legacy stand-in folder> NAME
set -u

RUNNER=${1:?usage: golden_pair.sh <vantacore-headless> <replay data folder> <legacy stand-in folder> NAME}
DATA=${2:?usage: golden_pair.sh <vantacore-headless> <replay data folder> <legacy stand-in folder> NAME}
STANDIN=$(realpath "${3:?usage: golden_pair.sh <vantacore-headless> <replay data folder> <legacy stand-in folder> NAME}")
NAME=${4:?usage: golden_pair.sh <vantacore-headless> <replay data folder> <legacy stand-in folder> NAME}
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

fail() {
    echo "golden_pair: FAILED: $*" >&2
    [ -s "$WORK/log" ] && { echo "--- runner output ---" >&2; tail -n 20 "$WORK/log" >&2; }
    exit 1
}

replay="$DATA/$NAME.replay"
expected="$DATA/$NAME.digest"
[ -f "$replay" ] || fail "no $NAME.replay in $DATA"
[ -f "$expected" ] || fail "$NAME.replay has no $NAME.digest beside it"
[ -f "$STANDIN/Sh.jojo" ] || fail "no legacy stand-in archives in $STANDIN"
ls "$STANDIN"/Ru3.jojo "$STANDIN"/Du2.jojo >/dev/null 2>&1 && fail "the legacy stand-in set holds Ru3 or Du2 archives"

# The version word at offset 48: version x 100 + game mode.
python3 - "$replay" "$WORK/patched.replay" <<'PY' || fail "cannot patch the version word"
import struct, sys
data = bytearray(open(sys.argv[1], "rb").read())
word = struct.unpack_from("<i", data, 48)[0]
if word // 100 != 106:
    sys.exit("the kept replay's version word is %d, not a vantacore one" % word)
struct.pack_into("<i", data, 48, 102 * 100 + word % 100)
open(sys.argv[2], "wb").write(data)
PY

game="$WORK/game"
mkdir -p "$game"
for archive in "$STANDIN"/*.jojo; do ln -s "$archive" "$game/"; done
"$RUNNER" --program legacyViewer --game-dir "$game" --verify-replay "$WORK/patched.replay" \
    --digest "$WORK/legacy.digest" --digest-from-replay --digest-per-frame >"$WORK/log" 2>&1 ||
    fail "the legacy viewer's playback of $NAME ended with $?"
if ! cmp -s "$WORK/legacy.digest" "$expected"; then
    fail "$NAME played another game in legacyViewer: $("$RUNNER" --compare "$expected" "$WORK/legacy.digest")"
fi
# The viewer writes nothing but its statistics file.
written=$(cd "$game" && find . -type f ! -path './replay/*' | sort | tr '\n' ' ')
case "$written" in
    "./data/bkeep0000.dat " | "") ;;
    *) fail "the legacy viewer wrote $written" ;;
esac
echo "golden_pair: $NAME: $(wc -l <"$expected") frames as in vantacore"
