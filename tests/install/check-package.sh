#!/bin/bash
# Makes the Debian package of a build in a folder of its own, has lintian check it, and checks that its notices name
# every npm package that the lock pins for the generator.
# check-package.sh BUILD_FOLDER LOCK
set -euo pipefail
build=$1 lock=$2

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() {
    echo "$*" >&2
    exit 1
}

# Packed with gzip rather than the slower default: what lintian and the checks below read is the same.
cpack -D CPACK_DEBIAN_COMPRESSION_TYPE=gzip --config "$build/CPackConfig.cmake" -B "$scratch" >"$scratch/cpack.log" ||
    { cat "$scratch/cpack.log"; exit 1; }
package=$(find "$scratch" -maxdepth 1 -name '*.deb')
[[ -f $package ]] || fail "cpack made no package"

# Warnings are left to judgement; an error is a fault of the package, and so are an empty folder and a program built
# without the hardening of Debian's own, which lintian only mentions.
lintian --fail-on error --display-info "$package" | tee "$scratch/lintian.log"
! grep --quiet package-contains-empty-directory "$scratch/lintian.log" || fail "The package holds an empty folder"
! grep -E 'hardening-no-(bindnow|fortify-functions)' "$scratch/lintian.log" || fail "The program lacks hardening"

dpkg-deb --extract "$package" "$scratch/root"
[[ -x $scratch/root/usr/games/plinkwood ]] || fail "The package has no /usr/games/plinkwood"
copyright=$scratch/root/usr/share/doc/plinkwood/copyright
while read -r name; do
    grep --quiet --fixed-strings --line-regexp "Files: content/node_modules/$name/*" "$copyright" ||
        fail "The notices leave out the npm package $name"
done < <(jq -r '.packages[""].dependencies | keys[]' "$lock")
# Debian's format names the files of a stanza by paths relative to a root.
! grep --quiet -E '^Files:(.* )?/' "$copyright" || fail "The notices name files by absolute paths"
