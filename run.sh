#!/usr/bin/env bash
# Installs what is missing, builds what is out of date, and starts the game with these options.
set -euo pipefail
root=$(dirname "$(realpath "$0")")
source "$root/scripts/setup.sh"

# Only the game itself writes to the standard output.
{
    install_packages
    build release
} >&2
exec "$root/build/release/bin/vorbela" "$@"
