# What ./check arm64 needs beyond the cross-compiler. Source it from the repository's root.

arm64_root=build/arm64-root

# Unpacks Debian's arm64 builds of the game's libraries into a folder of their own. Installing them instead would
# take root, and would fight the machine's own packages wherever the two versions differ.
fetch_arm64_libraries() {
    local packages
    packages=$(awk '$2 ~ /^lib.*-dev$|json/ { print $2 }' packages.txt)
    [[ -f $arm64_root/.packages && $(<"$arm64_root/.packages") == "$packages" ]] && return

    echo "Fetching the arm64 builds of the game's libraries into $arm64_root."
    local state=$PWD/build/arm64-apt package link
    rm -rf "$state" "$arm64_root"
    mkdir -p "$state/lists/partial" "$state/archives/partial" "$arm64_root"
    touch "$state/status"
    local apt=(apt-get -qq -o APT::Architecture=arm64 -o APT::Architectures::=arm64 -o Debug::NoLocking=1
        -o "APT::Sandbox::User=$(id -un)" -o "Dir::State=$state" -o "Dir::State::status=$state/status"
        -o "Dir::Cache=$state")
    "${apt[@]}" update || echo "Could not read every package list; trying with those at hand." >&2
    # shellcheck disable=SC2086
    "${apt[@]}" install -y --download-only --no-install-recommends libstdc++-12-dev $packages
    for package in "$state"/archives/*.deb; do dpkg-deb --extract "$package" "$arm64_root"; done

    # Absolute links would lead out of the folder, to this machine's own files.
    find "$arm64_root" -type l -lname '/*' -print0 | while read -r -d '' link; do
        ln -sfnr "$arm64_root$(readlink "$link")" "$link"
    done
    rm -rf "$state"
    echo "$packages" >"$arm64_root/.packages"
}
