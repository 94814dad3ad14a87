# Sourced by run.sh and test.sh, with the project's folder in $root.

# Installs those packages of scripts/packages.txt that this machine lacks.
install_packages() {
    local package missing=() as_root=() installed
    installed=$(dpkg-query --show --showformat='${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p')
    while read -r package; do
        grep --quiet --line-regexp --fixed-strings "$package" <<<"$installed" || missing+=("$package")
    done < <(grep '^[a-z]' "$root/scripts/packages.txt")
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}"
    if ((EUID != 0)); then
        command -v sudo >/dev/null || { echo "Installing them needs root, or sudo" >&2; return 1; }
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qq --yes --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]: brings the targets, or everything, up to date.
build() (
    local preset=$1
    shift
    cd "$root"
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING
    cmake --build --preset "$preset" ${1:+--target "$@"}
)
