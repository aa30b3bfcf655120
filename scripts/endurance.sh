#!/usr/bin/env bash
# The long forms of the tests that try to break the game. Each takes from several minutes to an hour.
#   scripts/endurance.sh [monkey] [kills] [disk] [fuzz] [threads]      all of them unless some are named
set -euo pipefail
cd "$(dirname "$(realpath "$0")")/.."
source scripts/setup.sh

# 20 seeds of 10,000 inputs, half with ads on and half with ads off. Each run prints what the monkey reached; the
# totals follow.
monkey() {
    build sanitize tests-endurance
    local log status=0
    log=$(mktemp)
    seq 20 | PELLAMOR_ROUNDS=20 xargs -P "$(nproc)" -I{} \
        env PELLAMOR_SEED={} build/sanitize/tests/tests-endurance --gtest_filter='*Monkey*' --gtest_brief=1 |
        tee "$log" || status=$?
    { grep -h 'monkey: ' "$log" || true; } |
        sed -E 's/.*monkey: ([0-9]+) moves, ([0-9]+) pictures opened, ([0-9]+) finished.*/\1 \2 \3/' |
        awk '{ moves += $1; opened += $2; finished += $3; runs++ }
            END { printf "The monkey made %d moves in %d runs: %d pictures opened, %d finished\n", moves, runs, opened, finished }'
    say "$(grep -c '; stuck: ' "$log" || true) runs got stuck"
    rm -f "$log"
    return "$status"
}

kills() {
    build release tests-endurance
    PELLAMOR_ROUNDS=200 build/release/tests/tests-endurance --gtest_filter='Kill*'
}

disk() {
    build release tests-endurance
    PELLAMOR_ROUNDS=1000 build/release/tests/tests-endurance --gtest_filter='FailingDisk*' 2>/dev/null
}

fuzz() {
    build sanitize all
    ctest --preset sanitize -R Fuzz.Seeds
    cd build/sanitize/tests/fuzz
    # xargs fills in a command's arguments but not its name, hence env.
    printf '%s\n' fuzz-* | cut -d- -f2 | xargs -P "$(nproc)" -I{} \
        env ./fuzz-{} -max_total_time=600 -verbosity=0 -print_final_stats=1 seeds/{}
}

threads() {
    ./test.sh threads
}

install_packages play test
install_motifs
build release content
(($#)) || set -- monkey kills disk fuzz threads
for run in "$@"; do
    [[ $run =~ ^(monkey|kills|disk|fuzz|threads)$ ]] || { say "There is no run called $run"; exit 2; }
    ("$run")
done
