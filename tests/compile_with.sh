#!/bin/bash
# A compiler launcher that runs another compiler in place of the build's:
#   compile_with.sh COMPILER BUILD_COMPILER ARGS...  runs  COMPILER ARGS...
# so that targets of one build tree can be compiled by a second compiler.
set -eu
compiler=$1
shift 2
exec "$compiler" "$@"
