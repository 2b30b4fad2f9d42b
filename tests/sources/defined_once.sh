#!/usr/bin/env bash
# Every function and variable of the game is defined once. A static library
# does not refuse a second definition of a name: the linker takes whichever
# object it reaches first, so a placeholder left in a pending.cpp beside the
# real code would silently win over it. Lists each strong global symbol
# that more than one object of the libraries given defines, and fails then.
#
#   bash defined_once.sh LIBRARY.a...
set -eu
status=0
for library in "$@"; do
    twice=$(nm -A --defined-only "$library" | awk '$(NF-1) ~ /^[TDBR]$/ { split($1, at, ":"); print $NF, at[2] }' |
        sort -u | awk '{ n[$1]++; where[$1] = where[$1] " " $2 } END { for (s in n) if (n[s] > 1) print s ":" where[s] }' |
        sort)
    if [ -n "$twice" ]; then
        echo "$(basename "$library"): defined in more than one object:"
        while read -r line; do
            symbol=${line%%:*}
            echo "  $(echo "$symbol" | c++filt) in${line#*:}"
        done <<<"$twice"
        status=1
    fi
done
[ $status -eq 0 ] && echo "every symbol of $# libraries is defined once"
exit $status
