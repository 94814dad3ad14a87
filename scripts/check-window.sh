#!/usr/bin/env bash
# check-window.sh BIN: starts the game in a real window on a virtual display, and once with no display at all;
# then plays a match in that window with the mouse.
set -euo pipefail
game=$1/vorbela
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export XDG_CONFIG_HOME=$scratch XDG_DATA_HOME=$scratch SDL_AUDIODRIVER=dummy
unset SDL_VIDEODRIVER WAYLAND_DISPLAY

timeout 60 xvfb-run --auto-servernum "$game" --quit-after-frames 10
[[ -s $scratch/vorbela/documents/data.db ]] || { echo "The game stored no data"; exit 1; }

if complaint=$(env -u DISPLAY timeout 60 "$game" --quit-after-frames 1 2>&1) || [[ $complaint != *display* ]]; then
    echo "With no display the game should say so and fail, but it said: $complaint"
    exit 1
fi

"$(dirname "$0")/check-match.sh" "$1"
