#!/bin/bash
# The long endurance runs; see docs/testing.md. Build first with ./check.
#
#     scripts/soak.sh [monkey|tests]
#
# PRESET, SEEDS, MINUTES and JOBS override the settings below.
set -uo pipefail
cd "$(dirname "$0")/.."
export BUILD="build/${PRESET:-release}" MINUTES="${MINUTES:-30}"
SEEDS="${SEEDS:-20}"
JOBS="${JOBS:-4}"

run_monkey() {
    local log="$BUILD/soak/monkey-$1${2:-}.log"
    "$BUILD/playtest" monkey --minutes "$MINUTES" --seed "$@" >"$log" 2>&1
    local status=$?
    echo "--seed $* $(grep -a '^touches=' "$log")"
    [ $status = 0 ] || { echo "FAILED, see $log"; return 1; }
}
export -f run_monkey

monkeys() {
    mkdir -p "$BUILD/soak"
    for seed in $(seq "$SEEDS"); do printf '%s\n' "$seed" "$seed --advanced"; done |
        xargs -P "$JOBS" -L 1 bash -c 'run_monkey "$@"' _
}

# The allocator keeps a few freed blocks of each small size for the thread that freed them, and counts them as in use;
# how many it holds at a visit is chance, which would blur the leak test's line by about 100 bytes a visit.
long_tests() {
    printf '%s\n' DamagedSaveTest KillTest RepeatTest LeakTest |
        GLIBC_TUNABLES=glibc.malloc.tcache_count=0 DUSKHOLD_SOAK=1 \
            xargs -P "$JOBS" -I {} "$BUILD/play_tests" --gtest_brief=1 --gtest_filter='{}.*'
}

case "${1:-all}" in
monkey) monkeys ;;
tests) long_tests ;;
all) monkeys && long_tests ;;
*)
    echo "usage: scripts/soak.sh [monkey|tests]" >&2
    exit 2
    ;;
esac
