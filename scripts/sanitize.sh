#!/usr/bin/env bash
# Builds and runs the whole test suite under AddressSanitizer and UndefinedBehaviorSanitizer.
# JOBS limits the parallel jobs of the build and the tests (every core this process may run on).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
# The data archives are copied from the test build when it has them (scripts/data-from.sh).
data_from="$("$root/scripts/data-from.sh")"
BUILD_TYPE=Debug "$root/scripts/build.sh" "$root/build-asan" -DMARCHFEUD_SANITIZE=ON -DMARCHFEUD_BENCH=OFF "$data_from"
cd "$root/build-asan"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS="suppressions=$root/scripts/lsan-suppressions.txt"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --output-on-failure --parallel "${JOBS:-$(nproc)}" --timeout 600
