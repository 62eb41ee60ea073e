#!/usr/bin/env bash
# The formatting check (ctest FormatCheck): every source of ours as .clang-format lays it out.
# Usage: scripts/check-format.sh [clang-format]; prints each place that differs and fails then.
# To mend: run clang-format -i on the files it names.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
format="${1:-clang-format}"
cd "$root"
find foundation world battle media ui platform app tools tests bench fuzz \
    -type f \( -name '*.h' -o -name '*.cpp' \) -not -path 'fuzz/corpus/*' -print0 |
    xargs -0 -P "$(nproc)" -n 40 "$format" --dry-run --Werror
