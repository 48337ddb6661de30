#!/bin/bash
# check-layers.sh [FOLDER [ORDER]]
#
# Fails when the build lets a layer of the app use one that is not under it, or when an object of one layer needs a
# symbol that only a layer which it may not use defines, or that only code outside the layers defines. The include
# paths stop a layer from naming what lies above it, but not a declaration that sits low while its body sits high:
# such a call runs up through the layers unseen, and this finds it in the objects themselves.
#
# FOLDER is the build's layers/ folder, where configuring writes NAME.uses (the layers that NAME may use), for a layer
# with sources NAME.objects (its object files), and TARGET.outside (the objects of a program's own sources, which
# belong to no layer). ORDER is the intended order of the layers (src/layers.txt): each layer may use only those of
# the lines above its own.
set -euo pipefail
folder=${1:-$(dirname "$0")/../build/layers}
order=${2:-$(dirname "$0")/../src/layers.txt}

declare -A uses
for file in "$folder"/*.uses; do
    [[ -e $file ]] || break
    uses[$(basename "$file" .uses)]=$(tr ';' ' ' <"$file")
done
if ((${#uses[@]} == 0)); then
    echo "No layers in $folder: configure the build first" >&2
    exit 2
fi

# Holds the number of the line of each layer of the order, counting only lines that name layers.
declare -A rank
line=0
while read -r -a names; do
    ((${#names[@]})) || continue
    ((++line))
    for name in "${names[@]}"; do
        rank[$name]=$line
    done
done < <(sed 's/#.*//' "$order")

wrong=()
for layer in "${!uses[@]}"; do
    if [[ ! ${rank[$layer]:-} ]]; then
        wrong+=("$layer is not in $order")
        continue
    fi
    for used in ${uses[$layer]}; do
        if [[ ! ${rank[$used]:-} ]]; then
            wrong+=("$layer uses $used, which is not in $order")
        elif ((rank[$used] >= rank[$layer])); then
            wrong+=("$layer may not use $used, which is not under it")
        fi
    done
done
for layer in "${!rank[@]}"; do
    [[ ${uses[$layer]+declared} ]] || wrong+=("$layer is in $order, but the build has no such layer")
done
if ((${#wrong[@]})); then
    echo "The build's layers break their order:" >&2
    printf '%s\n' "${wrong[@]}" | sort >&2
    exit 1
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
touch "$work/defined"

for file in "$folder"/*.objects; do
    [[ -e $file ]] || break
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
# Code outside the layers counts only by what it alone defines: the inline functions and templates that it shares
# with the layers are weak.
for file in "$folder"/*.outside; do
    [[ -e $file ]] || break
    mapfile -t objects <"$file"
    nm --portability --print-file-name --defined-only --extern-only "${objects[@]}" |
        awk -v target="$(basename "$file" .outside)" '$3 !~ /^[VvWwu]$/ { print $2, "(" target ")" }' >>"$work/defined"
done

# A needed symbol that some layer or program defines, but no layer that the needing layer may use.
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
    echo "Calls that run up through the layers, or out of them:" >&2
    c++filt <"$work/upward" >&2
    exit 1
fi
echo "No object needs a symbol from a layer above it or from outside the layers ($(sort -u "$work/needed" | wc -l) needs checked)"
