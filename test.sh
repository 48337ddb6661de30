#!/bin/bash
# Installs what is missing, builds everything, runs the tests, checks the layers of the app's objects, and plays every
# game to its end at four shapes.
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"

install_packages
build default build
run_tests build
"$root/scripts/check-layers.sh" "$root/build/layers"
# A tablet's 4:3, a laptop's 16:10, the usual 16:9, a phone's 2.16:1 and a wide phone's 7:3. The boards are watched at
# the widest stage, 2.4:1, among the tests.
for size in 1024x768 1280x800 1280x720 1600x740 2520x1080; do
    "$root/build/playtest" play --all --size "$size"
done
"$root/build/playtest" monkey --minutes 10
