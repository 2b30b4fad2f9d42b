#!/bin/bash
# A compiler launcher that runs another compiler in place of the build's:
#   compile_with.sh [--launcher L] COMPILER BUILD_COMPILER ARGS...
# runs  [L] COMPILER ARGS...  so that targets of one build tree can be
# compiled by a second compiler (still through the build's ccache, when it
# has one).
set -eu
launcher=()
if [ "$1" = --launcher ]; then
    launcher=("$2")
    shift 2
fi
compiler=$1
shift 2
exec "${launcher[@]}" "$compiler" "$@"
