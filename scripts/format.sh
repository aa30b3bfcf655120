#!/usr/bin/env bash
# Formats every source file; with --check, only says which are not formatted.
set -euo pipefail
cd "$(dirname "$(realpath "$0")")/.."

mode=(-i)
[[ ${1:-} == --check ]] && mode=(--dry-run --Werror)
find src tools tests bench \( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 -n 50 -P "$(nproc)" clang-format "${mode[@]}"
