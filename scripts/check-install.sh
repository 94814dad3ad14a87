#!/usr/bin/env bash
# check-install.sh BUILD: installs into an empty prefix, which must hold nothing extra, and plays from there.
set -euo pipefail
here=$(dirname "$(realpath "$0")")
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$1" --prefix "$prefix" >/dev/null

diff --recursive "$1/share/vorbela" "$prefix/share/vorbela"
diff <(find "$prefix" -type f -printf '%P\n' | grep -v ^share/vorbela/ | sort) <(printf '%s\n' \
    bin/vorbela bin/vorbela-server share/applications/vorbela.desktop share/icons/hicolor/256x256/apps/vorbela.png)
grep --quiet --line-regexp --fixed-strings "Exec=\"$prefix/bin/vorbela\"" "$prefix/share/applications/vorbela.desktop" ||
    { echo "The desktop entry does not start the installed game"; exit 1; }

# The game finds its resources from its own place, not from the working folder.
cd /
"$here/check-window.sh" "$prefix/bin"
