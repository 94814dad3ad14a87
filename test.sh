#!/usr/bin/env bash
# Installs what is missing, then builds and runs every check.
set -euo pipefail
root=$(dirname "$(realpath "$0")")
source "$root/scripts/setup.sh"
cd "$root"

install_packages

echo "== Formatting"
find src tests tools \( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 -P "$(nproc)" -n 64 clang-format --dry-run --Werror

echo "== Includes"
scripts/check-includes.sh

echo "== The release build, installed and in a real window"
build release
scripts/check-install.sh build/release

echo "== The tests, under the sanitizers"
build sanitize
ctest --preset sanitize --parallel "$(nproc)"
