#!/usr/bin/env bash
# Runs the main window and the About box under valgrind memcheck on the offscreen
# platform: a scripted session of random user actions on the real windows, then exit.
# Fails on any memory error and on any block definitely lost.
# Usage: scripts/memcheck.sh [build directory, default build]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
bin=$build/tests/ui

# valgrind cannot run a sanitizer build; LeakSanitizer checks the same tests there.
if grep -q __asan_init "$bin/storm_tests"; then
    echo "memcheck: $build is a sanitizer build, skipped"
    exit 77
fi

export QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR_ROUNDING_POLICY=Round LC_ALL=C.UTF-8
export VELUMO_STORM_ACTIONS=${VELUMO_STORM_ACTIONS:-1000}
args=(--tool=memcheck --leak-check=full --show-leak-kinds=definite
      --errors-for-leak-kinds=definite --error-exitcode=1 --num-callers=40
      --suppressions="$root/scripts/valgrind-suppressions.supp")

for test in storm_tests about_box_tests; do
    echo "memcheck: $test"
    valgrind "${args[@]}" "$bin/$test"
done
