#!/usr/bin/env bash
# Fails on an include that points to a layer above, or that closes a circle of files.
set -euo pipefail
cd "$(dirname "$0")/../src"

# The folders that each layer may include besides itself.
declare -A below
below[platform]=""
below[host]="platform"
below[server]="platform"
for floor in utilities lang recipes; do
    below[$floor]="platform utilities lang recipes"
done
below[managers]=${below[utilities]}
below[ui]="managers ${below[managers]}"
below[game]="ui ${below[ui]}"
below[screens]="game ${below[game]}"
below[app]="screens ${below[screens]}"
below[launch]="app host server ${below[app]}"
below[main.cpp]="launch ${below[launch]}"

# One line for each include of ours: the file, then what it includes.
includes=$(grep --recursive --only-matching --perl-regexp '^#include "\K[^"]+' -- * | tr : ' ')
status=0

while read -r file included; do
    layer=${file%%/*}
    if [[ " $layer ${below[$layer]?"src/$layer is no layer"} " != *" ${included%%/*} "* ]]; then
        echo "src/$file includes $included, which does not stand below it"
        status=1
    fi
done <<<"$includes"

if grep --recursive --line-number --extended-regexp '^#include <(SDL|curl/)' --exclude-dir=host -- *; then
    echo "Only the host may use SDL and curl"
    status=1
fi

# A header and its source count as one file.
sed --regexp-extended 's/\.(cpp|h)\b//g' <<<"$includes" | tsort >/dev/null || status=1
exit $status
