#!/bin/bash
# check-layers-test.sh COMPILER: the layer check on two layers of one source each, "low" under "high", and a program
# outside them.
set -euo pipefail
check=$(dirname "$0")/../../scripts/check-layers.sh
compiler=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf '%s\n' '# From the bottom up.' low high >"$work/order"

# expect STATUS LOW_SOURCE HIGH_SOURCE [PROGRAM_SOURCE [LOW_USES [HIGH_USES]]]
expect() {
    local status=0
    echo "$2" >"$work/low.cpp"
    echo "$3" >"$work/high.cpp"
    local program=${4:-}
    [[ $program ]] || program='int main() { return 0; }'
    echo "$program" >"$work/program.cpp"
    for layer in low high; do
        "$compiler" -c "$work/$layer.cpp" -o "$work/$layer.o"
        echo "$work/$layer.o" >"$work/$layer.objects"
    done
    "$compiler" -c "$work/program.cpp" -o "$work/program.o"
    echo "$work/program.o" >"$work/program.outside"
    echo "${5:-}" >"$work/low.uses"
    echo "${6-low}" >"$work/high.uses"
    "$check" "$work" "$work/order" >"$work/said" 2>&1 || status=$?
    if ((status != $1)); then
        echo "Expected $1, got $status, from: $2 | $3 | ${4:-} | ${5:-} | ${6:-}" >&2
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

# A program may call into the layers, but no layer into the program.
expect 0 'int low() { return 1; }' 'int high() { return 2; }' 'int high(); int main() { return high(); }'
expect 1 'int outside(); int low() { return outside(); }' 'int high() { return 2; }' 'int outside() { return 3; }'
grep -q 'low (low.o) needs outside() of (program)' "$work/said"
# What the program shares with the layers from a header is weak and settles nothing.
expect 0 'inline int shared() { return 1; } int low() { return shared(); }' 'int high() { return 2; }' \
    'inline int shared() { return 1; } int main() { return shared(); }'

# The order, not the build's declarations, says which way a layer may look.
expect 1 'int high(); int low() { return high(); }' 'int high() { return 2; }' '' high ''
grep -q 'low may not use high' "$work/said"
# Nor may two layers use each other.
expect 1 'int low() { return 1; }' 'int high() { return 2; }' '' high low
grep -q 'low may not use high' "$work/said"
expect 1 'int low() { return 1; }' 'int high() { return 2; }' '' unheard low
grep -q 'low uses unheard, which is not in' "$work/said"
echo lower >>"$work/order"
expect 1 'int low() { return 1; }' 'int high() { return 2; }'
grep -q 'lower is in .* but the build has no such layer' "$work/said"
