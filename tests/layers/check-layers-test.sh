#!/bin/bash
# check-layers-test.sh COMPILER: the layer check on two layers of one source each, "low" under "high".
set -euo pipefail
check=$(dirname "$0")/../../scripts/check-layers.sh
compiler=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# expect STATUS LOW_SOURCE HIGH_SOURCE
expect() {
    local status=0
    echo "$2" >"$work/low.cpp"
    echo "$3" >"$work/high.cpp"
    for layer in low high; do
        "$compiler" -c "$work/$layer.cpp" -o "$work/$layer.o"
        echo "$work/$layer.o" >"$work/$layer.objects"
    done
    echo >"$work/low.uses"
    echo low >"$work/high.uses"
    "$check" "$work" >"$work/said" 2>&1 || status=$?
    if ((status != $1)); then
        echo "Expected $1, got $status, from: $2 | $3" >&2
        cat "$work/said" >&2
        exit 1
    fi
}

expect 0 'int low() { return 1; }' 'int low(); int high() { return low(); }'
expect 1 'int high(); int low() { return high(); }' 'int high() { return 2; }'
# A virtual call down which the higher layer implements is the seam the check lets through.
expect 0 'struct Seam { virtual int up() = 0; }; int low(Seam& seam) { return seam.up(); }' \
    'struct Seam { virtual int up() = 0; }; struct Up : Seam { int up() override { return 2; } }; Up made;'
# Nor may an object of the low layer name the high layer's data.
expect 1 'extern int level; int low() { return level; }' 'int level = 3;'
grep -q 'low (low.o) needs level of high' "$work/said"
