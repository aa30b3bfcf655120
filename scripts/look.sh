#!/usr/bin/env bash
# Renders the look test's shots: each script in tests/look/shots/ plays the game from a fresh start, and its last
# screen is the shot. With no names, every shot.
#   scripts/look.sh [--drive PROGRAM] [--out FOLDER] [NAME...]
# By default it builds the release driver and the content, and writes the shots over the references beside their
# scripts; look at each one that changed before committing it. The look test renders through this script too.
# A shot is taken on a 720 x 1600 screen, or on the screen that ends its name, as works_768x1024.
set -euo pipefail
cd "$(dirname "$(realpath "$0")")/.."

shots=tests/look/shots
drive=
out=$shots
while (($#)); do
    case $1 in
    --drive) drive=$(realpath "$2") && shift 2 ;;
    --out) out=$2 && shift 2 ;;
    -*) echo "look.sh: unknown option $1" >&2 && exit 2 ;;
    *) break ;;
    esac
done

names=("$@")
if ((!${#names[@]})); then
    for script in "$shots"/*.txt; do
        names+=("$(basename "$script" .txt)")
    done
fi

if [[ -z $drive ]]; then
    source scripts/setup.sh
    install_packages play
    install_motifs
    build release pellamor-drive content
    drive=build/release/pellamor-drive
fi

mkdir -p "$out"
out=$(realpath "$out")
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

# Everything that a shot depends on is fixed here: the screen (the scripts tap in its pixels), the calendar, the seed,
# the language and an empty settings file, whatever the machine or the developer's own settings.
for name in "${names[@]}"; do
    [[ -f $shots/$name.txt ]] || { echo "look.sh: there is no shot $name in $shots" >&2 && exit 2; }
    size=720x1600
    [[ $name =~ _([0-9]+x[0-9]+)$ ]] && size=${BASH_REMATCH[1]}
    rm -rf "${data:?}"/*
    echo '{}' >"$data/settings.json"
    { cat "$shots/$name.txt" && printf 'shot %s\n' "$out/$name.png"; } |
        env -u DISPLAY -u WAYLAND_DISPLAY -u LC_MESSAGES -u LANGUAGE LC_ALL=C.UTF-8 LANG=C.UTF-8 TZ=UTC \
            "$drive" --data-dir "$data/player" --settings "$data/settings.json" --size "$size" \
            --date "2026-06-01 10:00" --seed 1 -
    echo "$out/$name.png"
done
