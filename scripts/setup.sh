# Sourced by run.sh and test.sh, from the project's root: installs what is missing, and builds.

say() { printf '\033[1m%s\033[0m\n' "$*" >&2; }

# The packages of the named sections of packages.txt.
listed_packages() {
    awk -v wanted=" $* " '/^\[/ { on = index(wanted, " " substr($0, 2, length($0) - 2) " ") } on && /^[a-z]/' \
        scripts/packages.txt
}

install_packages() {
    local installed package missing=() as_root=()
    installed=$(dpkg-query -W -f='${db:Status-Status} ${Package}, ${Provides},\n' | grep '^installed ')
    for package in $(listed_packages "$@"); do
        # Node may have come from elsewhere, with an npm of its own that Debian's would conflict with.
        if [[ $package == nodejs || $package == npm ]] && command -v npm >/dev/null; then continue; fi
        [[ $installed == *" $package,"* || $installed == *" $package ("* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    say "Installing ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

install_motifs() {
    [[ node_modules/.package-lock.json -nt package-lock.json ]] && return
    say "Installing the vector motifs"
    npm ci --ignore-scripts --no-audit --no-fund
}

# build PRESET TARGET...
build() {
    local preset=$1
    shift
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING
    say "Building $* ($preset)"
    cmake --build --preset "$preset" --target "$@"
}
