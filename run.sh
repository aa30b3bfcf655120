#!/usr/bin/env bash
# Installs what is missing, builds the game, its content and its desktop files (all that an install copies), and
# starts it. Any arguments go to the game.
set -euo pipefail
root=$(dirname "$(realpath "$0")")

(
    cd "$root"
    source scripts/setup.sh
    install_packages play
    install_motifs
    build release pellamor pellamor-drive content desktop-files
) >&2
exec "$root/build/release/pellamor" "$@"
