#!/bin/bash
# Installs what is missing, builds what has changed, and starts Plinkwood with the given options.
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"

install_packages
build default build plinkwood assets
exec "$root/build/plinkwood" "$@"
