#!/bin/bash
# Writes the releases of the metainfo, newest first, as the Debian changelog of a native package, compressed as
# Debian wants it.
# write-changelog.sh METAINFO OUT.gz PACKAGE MAINTAINER
set -euo pipefail
metainfo=$1 out=$2 package=$3 maintainer=$4

# Each release is a <release version="..." date="..."> element, and its notes are the paragraphs inside it.
awk -v package="$package" -v maintainer="$maintainer" '
    function close_entry() {
        if (version == "") return
        cmd = "date --utc --date=" date " \"+%a, %d %b %Y %H:%M:%S +0000\""
        cmd | getline stamp
        close(cmd)
        print ""
        print " -- " maintainer "  " stamp
        print ""
        version = ""
    }
    /<release / {
        close_entry()
        version = $0; sub(/.*version="/, "", version); sub(/".*/, "", version)
        date = $0; sub(/.*date="/, "", date); sub(/".*/, "", date)
        print package " (" version ") unstable; urgency=medium"
        print ""
    }
    version != "" && /<p>/ {
        note = $0; sub(/.*<p>/, "", note); sub(/<\/p>.*/, "", note)
        print "  * " note
    }
    /<\/releases>/ { close_entry() }
' "$metainfo" | sed '$d' | gzip -9 --no-name >"$out.new"
[[ $(gzip -dc "$out.new" | head -c 1) ]] || { echo "write-changelog.sh: $metainfo lists no release" >&2; exit 1; }
mv "$out.new" "$out"
