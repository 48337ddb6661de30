#!/bin/bash
# check-layers.sh [FOLDER]
#
# Fails when an object of one layer of the app needs a symbol that only a layer which it may not use defines. The
# include paths stop a layer from naming what lies above it, but not a declaration that sits low while its body sits
# high: such a call runs up through the layers unseen, and this finds it in the objects themselves.
#
# FOLDER is the build's layers/ folder, where configuring writes NAME.uses (the layers that NAME may use) and, for a
# layer with sources, NAME.objects (its object files).
set -euo pipefail
folder=${1:-$(dirname "$0")/../build/layers}

declare -A uses
for file in "$folder"/*.uses; do
    uses[$(basename "$file" .uses)]=$(tr ';' ' ' <"$file")
done
if ((${#uses[@]} == 0)); then
    echo "No layers in $folder: configure the build first" >&2
    exit 2
fi

# Prints the layer and every layer under it that it may use.
reachable() {
    local -A seen=()
    local stack=("$1") layer
    while ((${#stack[@]})); do
        layer=${stack[-1]}
        unset 'stack[-1]'
        [[ ${seen[$layer]:-} ]] && continue
        seen[$layer]=1
        echo "$layer"
        # shellcheck disable=SC2206 # the list is words
        stack+=(${uses[$layer]:-})
    done
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for file in "$folder"/*.objects; do
    layer=$(basename "$file" .objects)
    reachable "$layer" | sed "s/^/$layer /" >>"$work/reachable"
    mapfile -t objects <"$file"
    # With --portability each line is "OBJECT: SYMBOL TYPE ...". Weak symbols count as defined: an inline function
    # that one object emits another may need.
    nm --portability --print-file-name --defined-only --extern-only "${objects[@]}" |
        awk -v layer="$layer" '{ print $2, layer }' >>"$work/defined"
    nm --portability --print-file-name --undefined-only "${objects[@]}" |
        awk -v layer="$layer" '{ sub(/:$/, "", $1); print layer, $1, $2 }' >>"$work/needed"
done

# A needed symbol that some layer defines, but none that the needing layer may use.
awk '
    FILENAME ~ /reachable$/ { may[$1 " " $2] = 1; next }
    FILENAME ~ /defined$/ { definers[$1] = definers[$1] " " $2; next }
    ($3 in definers) {
        count = split(definers[$3], layers, " ")
        for (i = 1; i <= count; i++)
            if (may[$1 " " layers[i]])
                next
        sub(/.*\//, "", $2)
        print $1 " (" $2 ") needs " $3 " of" definers[$3]
    }
' "$work/reachable" "$work/defined" "$work/needed" | sort -u >"$work/upward"

if [[ -s $work/upward ]]; then
    echo "Calls that run up through the layers:" >&2
    c++filt <"$work/upward" >&2
    exit 1
fi
echo "No object needs a symbol from a layer above it ($(sort -u "$work/needed" | wc -l) needs checked)"
