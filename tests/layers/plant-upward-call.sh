#!/bin/bash
# plant-upward-call.sh COMPILER LAYERS: the layer check on a copy of the app's own layers (the build's layers/ folder),
# which passes as built and fails once core calls into the engine, declares that it uses it, or calls into main.
set -euo pipefail
check=$(dirname "$0")/../../scripts/check-layers.sh
compiler=$1
layers=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Prints the first function that the objects of a list define.
function_of() {
    mapfile -t objects <"$1"
    nm --portability --defined-only --extern-only "${objects[@]}" | awk '$2 == "T" && !found { print $1; found = 1 }'
}

# plant STATUS NAME SYMBOL: core gets an object that calls SYMBOL, and the check is to end with STATUS.
plant() {
    local status=0
    rm -rf "$work/layers"
    cp -r "$layers" "$work/layers"
    if [[ $3 ]]; then
        echo "void up() __asm__(\"$3\"); void $2() { up(); }" >"$work/$2.cpp"
        "$compiler" -c "$work/$2.cpp" -o "$work/$2.o"
        echo "$work/$2.o" >>"$work/layers/core.objects"
    fi
    if [[ ${4:-} ]]; then echo "$4" >"$work/layers/core.uses"; fi
    "$check" "$work/layers" >"$work/said" 2>&1 || status=$?
    if ((status != $1)); then
        echo "Expected $1, got $status, from $2" >&2
        cat "$work/said" >&2
        exit 1
    fi
}

plant 0 nothing ''
engine=$(function_of "$layers/engine.objects")
plant 1 intoEngine "$engine"
grep -q "core (intoEngine.o) needs" "$work/said"
# Declaring the use does not make it right.
plant 1 declared "$engine" 'platform engine'
grep -q 'core may not use engine' "$work/said"
plant 1 intoMain "$(function_of "$layers/plinkwood.outside")"
grep -q "core (intoMain.o) needs main of.* (plinkwood)" "$work/said"
