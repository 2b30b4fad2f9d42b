#!/usr/bin/env bash
# Runs a fuzzer for a bounded time, building it first with clang in a build
# folder of its own unless it is already built.
#
#   tests/fuzz/run.sh [seconds] [archive|text_walk|image|replay|slot_file|score_file]   (default 60, archive)
#
# The work folder (corpus, reproducers) is build-fuzz at the top of the tree,
# or $FUZZ_BUILD_DIR; the fuzzers are built there too, unless $FUZZ_BIN_DIR
# names the folder that holds them built (the test build's tests/fuzz).
# VANTACORE_WERROR=ON in the environment makes the warnings of that build
# errors. Exits non-zero when the build fails or the fuzzer finds a crash, a
# leak, undefined behaviour or a hang; the reproducer is left in the work
# folder.
set -euo pipefail

seconds="${1:-60}"
target="${2:-archive}"
case "$seconds" in
  ''|*[!0-9]*) echo "usage: $0 [seconds]" >&2; exit 2 ;;
esac

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
build="${FUZZ_BUILD_DIR:-$root/build-fuzz}"
bin="${FUZZ_BIN_DIR:-}"
build_here=false

if [ -z "$bin" ]; then
  build_here=true
  cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DVANTACORE_WERROR="${VANTACORE_WERROR:-OFF}" >/dev/null
  bin="$build"
fi
# Builds the named fuzzer programs, when this script builds them.
build_programs() {
  if $build_here; then ninja -C "$build" "$@"; fi
}
mkdir -p "$build"
corpus="$build/corpus-$target"
mkdir -p "$corpus"
case "$target" in
  archive)
    build_programs archive_fuzz archive_fuzz_seeds
    "$bin/archive_fuzz_seeds" "$corpus" ;;
  text_walk)
    build_programs text_walk_fuzz
    # Seeds: plain text, markup, Shift-JIS, and texts cut off inside a character.
    printf '\001Thanks for playing.' >"$corpus/plain"
    printf '\002Dzi$e;ki za gr$e;.$q{' >"$corpus/markup"
    printf '\003\x83\x40\x83\x41\x81\x79\x99\x40\xE2' >"$corpus/two-byte"
    printf '\004a$e' >"$corpus/cut-markup"
    printf '\005a\x81' >"$corpus/cut-lead" ;;
  image)
    build_programs image_fuzz
    # Seeds: the test images, PNG and TGA, whole and cut short.
    cp "$root"/tests/data/images/*.png "$root"/tests/data/images/*.tga "$corpus"/
    head -c 2000 "$root/tests/data/images/pngtest.png" >"$corpus/pngtest-cut.png"
    head -c 400 "$root/tests/data/images/stream.tga" >"$corpus/stream-cut.tga" ;;
  replay)
    build_programs replay_fuzz
    # Seeds: a sound header with a few events each, the same cut short, and
    # a file image taken as it stands.
    python3 - "$corpus" <<'PY'
import struct, sys
d = sys.argv[1]
header = bytes([1, 0]) + bytes(6) + struct.pack('<Q', 123456789) + b'AAA'.ljust(16, b'\0') + bytes(16)
header += struct.pack('<iii', 10601, 0, -1) + struct.pack('<6i', 2026, 12, 17, 13, 0, 0) + struct.pack('<hh', 31, 1)
events = b''.join(struct.pack('<IB', f, b) for f, b in [(1, 6), (1, 0), (9, 0), (30, 6), (31, 9), (32, 9)])
open(d + '/events', 'wb').write(b'\1' + header + events + events)
open(d + '/header-cut', 'wb').write(b'\1' + header[:50])
open(d + '/as-is', 'wb').write(b'\0' + header + events)
PY
    ;;
  slot_file)
    build_programs slot_file_fuzz
    # Seeds: a used slot with a short stream and version 102, and another version.
    python3 - "$corpus" <<'PY'
import struct, sys
d = sys.argv[1]
open(d + '/slot4', 'wb').write(bytes([4, 1]) + bytes([0x11, 0x12, 0x24, 0x48, 0x80]) + struct.pack('<i', 102))
open(d + '/slot15-v103', 'wb').write(bytes([15, 1]) + bytes(40) + struct.pack('<i', 103))
open(d + '/whole', 'wb').write(bytes([0, 1, 2, 3]))
PY
    ;;
  score_file)
    build_programs score_file_fuzz
    # Seeds: a sound entry over row 0, one over a stage-1 row, a cut one
    # and a whole-file form that is too short.
    python3 - "$corpus" <<'PY'
import struct, sys
d = sys.argv[1]
entry = struct.pack('<i4xQiiiB3xii', 1, 10000000, 10000, 100, 1, 0, 2, 0) + b'ACE'.ljust(32, b'\0') + bytes(32)
entry += struct.pack('<6iiii', 1900, 1, 1, 0, 0, 0, 0, 100, 3600) + b'-' * 15 + bytes(16) + b'----' + bytes(29)
entry += bytes(4) + struct.pack('<8Q', 0, 10000000, 0, 0, 0, 0, 0, 0) + bytes(40)
assert len(entry) == 312
open(d + '/row0', 'wb').write(bytes([1]) + entry)
open(d + '/stage1-row', 'wb').write(bytes([1 + 200]) + entry)
open(d + '/cut', 'wb').write(bytes([7]) + entry[:100])
open(d + '/whole-short', 'wb').write(bytes([0]) + entry * 3)
PY
    ;;
  *) echo "unknown fuzzer: $target" >&2; exit 2 ;;
esac

# The test images are up to 26 KB: a longer limit keeps the seeds whole.
max_len=16384
[ "$target" = image ] && max_len=32768
"$bin/${target}_fuzz" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len="$max_len" \
  -print_final_stats=1 -artifact_prefix="$build/" "$corpus"
