#!/usr/bin/env bash
# The build matrix: every build type (Debug, RelWithDebInfo, Release) with GCC and with clang, each
# built with warnings as errors in a folder of its own, and each one's tests run.
# Usage: scripts/matrix.sh [--no-bench] [ENTRY...]   where an entry is COMPILER-TYPE, e.g.
# clang-Release; without entries every one of the six is built, one after the other. --no-bench
# leaves the benchmark programs out of the builds (for a run that would not start them).
# The folders are MATRIX_DIR/ENTRY (MATRIX_DIR is build-matrix in the checkout unless given), except
# gcc-RelWithDebInfo, which is the test command's own build folder: nothing is built twice.
# JOBS limits the parallel jobs of the builds and the tests (every core unless given).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
matrix="${MATRIX_DIR:-$root/build-matrix}"
options=()
if [ "${1:-}" = "--no-bench" ]; then
    options=(-DMARCHFEUD_BENCH=OFF)
    shift
fi
entries=("$@")
if [ ${#entries[@]} -eq 0 ]; then
    for compiler in gcc clang; do
        for type in Debug RelWithDebInfo Release; do
            entries+=("$compiler-$type")
        done
    done
fi

"$root/scripts/install-deps.sh"
for entry in "${entries[@]}"; do
    compiler="${entry%%-*}"
    type="${entry#*-}"
    case "$compiler" in
        gcc) cc=gcc cxx=g++ ;;
        clang) cc=clang cxx=clang++ ;;
        *) echo "unknown compiler in '$entry' (gcc or clang)"; exit 2 ;;
    esac
    case "$type" in
        Debug | RelWithDebInfo | Release) ;;
        *) echo "unknown build type in '$entry' (Debug, RelWithDebInfo or Release)"; exit 2 ;;
    esac
    dir="$matrix/$entry"
    [ "$entry" = gcc-RelWithDebInfo ] && dir="$root/build"
    echo "== $entry ($dir)"
    # The compiler is chosen when a folder is first configured (the test command's folder keeps its own).
    CC=$cc CXX=$cxx BUILD_TYPE=$type "$root/scripts/build.sh" "$dir" "${options[@]}"
    (cd "$dir" && ctest --output-on-failure --parallel "${JOBS:-$(nproc)}" --timeout 600)
done
