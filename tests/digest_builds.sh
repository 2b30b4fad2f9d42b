#!/bin/bash
# The scripted play under two builds of the headless runner (this build and
# an optimised one without sanitizers, or one by another compiler) must give
# the same state digest after every pass.
# Usage: digest_builds.sh HEADLESS_A HEADLESS_B [PASSES]
set -eu
a=$1
b=$2
passes=${3:-1500}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
mkdir -p "$dir/a" "$dir/b"
"$a" --no-draw --frames "$passes" --scripted-play --game-dir "$dir/a" --digest "$dir/a.txt" 2>/dev/null
"$b" --no-draw --frames "$passes" --scripted-play --game-dir "$dir/b" --digest "$dir/b.txt" 2>/dev/null
lines=$(wc -l < "$dir/a.txt")
if [ "$lines" -ne "$passes" ]; then
    echo "expected $passes digest lines, got $lines"
    exit 1
fi
if ! cmp -s "$dir/a.txt" "$dir/b.txt"; then
    echo "the builds part at pass:"
    diff "$dir/a.txt" "$dir/b.txt" | head -4
    exit 1
fi
echo "$passes passes, identical digests"
