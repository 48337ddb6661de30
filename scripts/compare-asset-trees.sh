#!/bin/bash
# compare-asset-trees.sh TREE TREE
#
# Fails unless two asset trees hold the same files, byte for byte: the generator's output must not depend on the
# compiler that built it.
set -euo pipefail
if (($# != 2)); then
    echo "Usage: $0 TREE TREE" >&2
    exit 2
fi

status=0
differences=$(diff --recursive --brief --no-dereference "$1" "$2") || status=$?
if ((status == 0)); then
    echo "The two asset trees are the same: $(find "$1" -type f | wc -l) files"
elif ((status == 1)); then
    echo "$differences" >&2
    echo "$(wc -l <<<"$differences") files differ between $1 and $2" >&2
    exit 1
else
    exit "$status"
fi
