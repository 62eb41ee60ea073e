#!/usr/bin/env bash
# Runs every benchmark program of a build once, whole, in a short mode (each benchmark for about a
# millisecond), so that a benchmark that crashes or trips a check fails the run. Usage:
#   scripts/bench-smoke.sh [BUILD_DIR]
# The figures are thrown away; the benchmarks' own lines go to BUILD_DIR/bench-smoke/NAME.log.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
dir="${1:-$root/build}"
logs="$dir/bench-smoke"
mkdir -p "$logs"
shopt -s nullglob
programs=("$dir"/bench/*_bench)
if [ ${#programs[@]} -eq 0 ]; then
    echo "bench smoke: no benchmark program in $dir/bench" >&2
    exit 1
fi
passed=0
failed=0
for program in "${programs[@]}"; do
    name="$(basename "$program")"
    if "$program" --benchmark_min_time=0.001 >"$logs/$name.log" 2>&1; then
        passed=$((passed + 1))
    else
        status=$?
        failed=$((failed + 1))
        echo "bench smoke: $name failed (status $status); the end of its output:" >&2
        tail -n 20 "$logs/$name.log" >&2
    fi
done
echo "bench smoke: $passed programs ran whole, $failed did not"
[ "$failed" -eq 0 ]
