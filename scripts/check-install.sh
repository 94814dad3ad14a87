#!/usr/bin/env bash
# check-install.sh BUILD: installs into an empty prefix, which must hold nothing extra, and plays from there.
set -euo pipefail
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$1" --prefix "$prefix" >/dev/null

diff --recursive "$1/share/vorbela" "$prefix/share/vorbela"
diff <(find "$prefix" -type f -printf '%P\n' | grep -v ^share/vorbela/ | sort) <(printf '%s\n' \
    bin/vorbela bin/vorbela-server share/applications/vorbela.desktop share/icons/hicolor/256x256/apps/vorbela.png)
"$(dirname "$0")/check-window.sh" "$prefix/bin"
