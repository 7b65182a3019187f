# What ./run and ./check share. Both source it from the root of the tree.

# packages [SECTION]: the packages that every mode needs, plus those under "[SECTION]".
packages() {
    awk -v wanted="[${1:-}]" '
        { sub(/#.*/, "") }
        /^\[/ { section = $1; next }
        NF && (section == "" || section == wanted) { print $1 }' packages.txt
}

as_root() {
    if ((EUID == 0)); then "$@"; else sudo "$@"; fi
}

# install_packages [SECTION]: installs those of them that are missing.
install_packages() {
    local wanted installed missing=() name
    mapfile -t wanted < <(packages "${1:-}")
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package} ${Package}:${Architecture} \n' \
        "${wanted[@]}" 2>/dev/null | grep '^installed' || true)
    for name in "${wanted[@]}"; do
        [[ $installed == *" $name "* ]] || missing+=("$name")
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}"
    [[ ${missing[*]} != *:armhf* ]] || as_root dpkg --add-architecture armhf
    as_root apt-get update -q
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -qy --no-install-recommends "${missing[@]}"
}

# build_dir PRESET: where that preset builds.
build_dir() {
    if [[ $1 == default ]]; then echo build; else echo "build/$1"; fi
}

# build PRESET [TARGET...]: configures when needed, then builds.
build() {
    local preset=$1 dir
    shift
    dir=$(build_dir "$preset")
    [[ $dir/build.ninja -nt CMakePresets.json ]] || cmake --preset "$preset"
    ninja -C "$dir" "$@"
}
