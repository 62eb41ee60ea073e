#!/usr/bin/env bash
# Configures and builds one build folder. Usage: scripts/build.sh [BUILD_DIR] [cmake options...]
# BUILD_TYPE picks the build type (RelWithDebInfo unless given), JOBS the parallel jobs (every core),
# TARGETS the targets built (everything unless given).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
dir="${1:-$root/build}"
shift || true
# ccache lets every build folder (tests, sanitizers, fuzzing, other checkouts) share compiled objects.
launcher=()
if command -v ccache >/dev/null 2>&1; then
    launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
# Warnings are errors in every scripted build (and so in CI); a plain configure leaves them warnings.
cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" -DMARCHFEUD_WERROR=ON \
    "${launcher[@]}" "$@" >/dev/null
targets=()
for target in ${TARGETS:-}; do
    targets+=(--target "$target")
done
cmake --build "$dir" --parallel "${JOBS:-$(nproc)}" "${targets[@]}"
