#!/usr/bin/env bash
# The test command: installs what is missing, builds everything (data archives too) and runs every test,
# as many at a time as JOBS says (every core unless given).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" "$root/build"
cd "$root/build"
ctest --output-on-failure --parallel "${JOBS:-$(nproc)}" --timeout 300
