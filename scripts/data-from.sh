#!/usr/bin/env bash
# The data the sanitizer and fuzz builds take from the test build: where the test build (build/)
# is configured, its staged trees and archives are brought up to date (which builds the generators
# there if need be) and the option that copies them is printed, -DMARCHFEUD_DATA_FROM=<build>;
# otherwise, or when that fails, an empty -DMARCHFEUD_DATA_FROM= (the build makes its own data).
# The archives are the same bytes whichever compiler built the generators (data/CMakeLists.txt): the
# fuzz build, made with clang, checks the copy it takes against its own generators' (scripts/fuzz.sh).
# Usage: scripts/data-from.sh   (the build's own lines go to standard error)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
from="$root/build"
if [ -f "$from/CMakeCache.txt" ] &&
    cmake --build "$from" --parallel "${JOBS:-$(nproc)}" --target data_archives world_data >&2; then
    echo "-DMARCHFEUD_DATA_FROM=$from"
else
    echo "data: the test build's data is not at hand; this build makes its own" >&2
    echo "-DMARCHFEUD_DATA_FROM="
fi
