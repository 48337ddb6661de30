#!/bin/bash
# Installs what is missing, builds everything, runs the tests, and plays every game to its end.
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"

install_packages
build default build
run_tests build
"$root/build/playtest" play --all
"$root/build/playtest" monkey --minutes 10
