#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

scripts/install-deps.sh run test
cmake -S . -B build -G Ninja -DBUILD_TESTING=ON
cmake --build build
ctest --test-dir build --output-on-failure --timeout 600 -j"$(nproc)"

# The same tests again, built with clang under AddressSanitizer and UndefinedBehaviorSanitizer;
# any report aborts the test that made it. The clang build also runs the fuzz target for a while.
# Tests labelled "once" run no code that this build's compiler made, so they are not run again.
cmake -S . -B build-san -G Ninja -DBUILD_TESTING=ON -DCMAKE_CXX_COMPILER=clang++ -DVELUMO_SANITIZE=ON
cmake --build build-san

# A test left out of the sanitizer pass would pass unseen there: each test of the first pass
# but those labelled "once" runs in it.
list_tests() { ctest --test-dir "$1" -N -LE once | sed -n 's/^ *Test *#[0-9]*: //p' | sort; }
missing=$(comm -23 <(list_tests build) <(list_tests build-san))
if [[ -n $missing ]]; then
    printf 'Tests missing from the sanitizer pass:\n%s\n' "$missing" >&2
    exit 1
fi

export ASAN_OPTIONS=halt_on_error=1:abort_on_error=1:print_stacktrace=1:detect_leaks=1:check_initialization_order=1:strict_init_order=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=halt_on_error=1:abort_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=suppressions=$root/scripts/lsan-suppressions.txt:print_suppressions=0
ctest --test-dir build-san --output-on-failure --timeout 600 -j"$(nproc)" -LE once
