#!/usr/bin/env bash
# Builds the archive fuzzer with clang in its own build folder and runs it
# for a bounded time.
#
#   tests/fuzz/run.sh [seconds]        (default 60)
#
# The build folder is build-fuzz at the top of the tree, or $FUZZ_BUILD_DIR.
# Exits non-zero when the build fails or the fuzzer finds a crash, a leak,
# undefined behaviour or a hang; the reproducer is left in the build folder.
set -euo pipefail

seconds="${1:-60}"
case "$seconds" in
  ''|*[!0-9]*) echo "usage: $0 [seconds]" >&2; exit 2 ;;
esac

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
build="${FUZZ_BUILD_DIR:-$root/build-fuzz}"

cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ >/dev/null
ninja -C "$build" archive_fuzz archive_fuzz_seeds

corpus="$build/corpus"
mkdir -p "$corpus"
"$build/archive_fuzz_seeds" "$corpus"

"$build/archive_fuzz" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=16384 \
  -print_final_stats=1 -artifact_prefix="$build/" "$corpus"
