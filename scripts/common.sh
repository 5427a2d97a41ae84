# What ./play and ./check share. Source it from the repository's root.

# install_missing USER...: installs the packages that packages.txt lists for those users and this machine lacks.
install_missing() {
    local user package reason missing=() reasons=()
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system; make sure it has what packages.txt lists." >&2
        return
    fi
    while read -r user package reason; do
        [[ " $* " == *" $user "* ]] || continue
        dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed && continue
        missing+=("$package")
        reasons+=("  $package: $reason")
    done <packages.txt
    ((${#missing[@]})) || return 0

    echo "Duskhold needs these packages, which are missing:"
    printf '%s\n' "${reasons[@]}"
    local as_root=()
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "There is no sudo here. As root, run: apt-get update && apt-get install ${missing[*]}" >&2
            exit 1
        fi
        echo "Installing them with apt-get, through sudo because that takes root."
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update -qq || echo "Could not refresh the package lists; trying with those at hand." >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# How many compilers to run at once: one a core, but no more than the memory holds at a gigabyte each.
build_jobs() {
    local cores gigabytes
    cores=$(nproc)
    gigabytes=$(awk '/^MemTotal/ { print int($2 / 1048576) }' /proc/meminfo)
    echo $((gigabytes < 1 ? 1 : gigabytes < cores ? gigabytes : cores))
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING >/dev/null
    cmake --build "build/$preset" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(build_jobs)}" --target "${@:-all}"
}
