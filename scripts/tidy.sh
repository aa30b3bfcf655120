#!/usr/bin/env bash
# Runs clang-tidy over the game and its tools, or over the files that are named. The whole takes a good while.
set -euo pipefail
cd "$(dirname "$(realpath "$0")")/.."

# A folder of its own, only for the list of compile commands: clang's, and with no precompiled headers to be built.
cmake --preset debug -B build/tidy --log-level=WARNING -DCMAKE_CXX_COMPILER=clang++ -DPELLAMOR_TESTS=OFF \
    -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON >/dev/null
(($#)) || set -- $(git ls-files 'src/*.cpp' 'tools/*.cpp')
printf '%s\n' "$@" | xargs -P "$(nproc)" -n 4 clang-tidy -p build/tidy --quiet
