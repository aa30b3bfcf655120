#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests, with no display.
#   ./test.sh [PRESET] [CTEST ARGUMENT...]      PRESET is release (the default), debug, sanitize or threads
set -euo pipefail
cd "$(dirname "$(realpath "$0")")"
source scripts/setup.sh

preset=release
if [[ ${1:-} =~ ^(release|debug|sanitize|threads)$ ]]; then
    preset=$1
    shift
fi

install_packages play test
install_motifs
# The content is the same for every build, and the optimised builder is the quickest to make it.
build release content
build "$preset" all
env -u DISPLAY -u WAYLAND_DISPLAY ctest --preset "$preset" --parallel "$(nproc)" "$@"
