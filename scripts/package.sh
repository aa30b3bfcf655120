#!/usr/bin/env bash
# Makes the Debian packages from the install rules, as a distribution lays a game out, and checks them with lintian.
#   scripts/package.sh      leaves pellamor_VERSION_ARCH.deb and pellamor-data_VERSION_all.deb in build/package/
# Every time in them is SOURCE_DATE_EPOCH, or the last commit's: two runs on one tree give the same bytes.
set -euo pipefail
cd "$(dirname "$(realpath "$0")")/.."
source scripts/setup.sh

install_packages play package
install_motifs
build release content

say "Configuring the package's build"
# Laid out as Debian's games are, and hardened as its packages are built.
cmake -S . -B build/package -G Ninja --log-level=WARNING -DCMAKE_BUILD_TYPE=Release -DPELLAMOR_TESTS=OFF \
    -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_BINDIR=games -DCMAKE_INSTALL_DATADIR=share/games \
    -DPELLAMOR_INSTALL_CONTENTDIR=share/games/pellamor \
    "-DCMAKE_CXX_FLAGS=-D_FORTIFY_SOURCE=2 -fstack-protector-strong" "-DCMAKE_EXE_LINKER_FLAGS=-Wl,-z,relro,-z,now"
say "Building the game"
cmake --build build/package --target pellamor desktop-files
say "Packing"
rm -f build/package/*.deb
# CPack says that "the package will have no dependencies" of the pictures' package alone, where it reads as if of both:
# what each depends on is said below, by name.
(cd build/package && cpack -G DEB) | { grep -v "the package will have no dependencies" || true; }

packages=(build/package/pellamor_*.deb build/package/pellamor-data_*.deb)
say "Checking ${packages[*]}"
# The warnings that are left are overridden, each with its reason, in assets/desktop/*.lintian-overrides.
lintian --fail-on error --display-info "${packages[@]}"
for package in "${packages[@]}"; do
    depends=$(dpkg-deb --field "$package" Depends)
    say "Made $package, which depends on ${depends:-nothing}"
done
