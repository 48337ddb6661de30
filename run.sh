#!/bin/bash
# Installs what is missing, builds what has changed, and starts Plinkwood with the given options.
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"

# The help and the version are printed without a window.
needs_display=yes
for option in "$@"; do
    case $option in
    -h | --help | --version) needs_display= ;;
    esac
done

if [[ $needs_display && -z ${DISPLAY:-}${WAYLAND_DISPLAY:-}${SDL_VIDEODRIVER:-} ]]; then
    echo "Plinkwood needs a display to show its window, and neither DISPLAY nor WAYLAND_DISPLAY is set." >&2
    exit 1
fi

install_packages
build default build plinkwood assets icons
exec "$root/build/plinkwood" "$@"
