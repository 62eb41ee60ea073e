#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a few seconds on its seed corpus. Beside
# the targets the build makes only what they need: for the targets that play the whole game the
# data archives, copied from the test build when it has them and then checked against the four
# tools that make them (artgen, mapgen, soundgen and wad) built here, else made with those four; no
# program and no other tool. First it checks that a leak of
# ours through a decoder library fails its target (OggReadPlantedLeak), and so does a read one byte
# past the input (NamedBlockTablePlantedOverRead).
# Usage: scripts/fuzz.sh [SECONDS_PER_TARGET]
#        scripts/fuzz.sh --budget SECONDS   the whole pass's seconds, the targets' start and end
#                                           included, shared out among the targets (at least 1 each)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
names=()
for source in "$root"/fuzz/*.cpp; do
    if [ -e "$source" ]; then
        names+=("$(basename "$source" .cpp)")
    fi
done
if [ ${#names[@]} -eq 0 ]; then
    echo "no fuzz target in $root/fuzz" >&2
    exit 1
fi
budget=""
seconds="${1:-10}"
if [ "${1:-}" = "--budget" ]; then
    budget="${2:?--budget needs the seconds of the whole pass}"
fi
"$root/scripts/install-deps.sh"
# The picture and music libraries are instrumented copies, so that coverage inside the decoders
# counts (built once, see scripts/fuzz-libraries.sh). A fuzz build configured before they existed
# found the system's: it is configured afresh.
# When their sources cannot be fetched or built (a mirror down, say), the pass goes on with the
# system's copies, saying so: the targets still run, only the decoders' coverage is not counted.
libraries="$root/build-fuzz/libraries/prefix"
instrumented=1
if ! "$root/scripts/fuzz-libraries.sh" "$root/build-fuzz/libraries"; then
    echo "fuzz: the instrumented libraries could not be built; fuzzing against the system's copies" >&2
    instrumented=0
    libraries="/nonexistent"
fi
if [ -f "$root/build-fuzz/CMakeCache.txt" ]; then
    uses_copies=0
    grep -q "^PNG_LIBRARY_RELEASE:FILEPATH=$root/build-fuzz/libraries/prefix/" "$root/build-fuzz/CMakeCache.txt" && uses_copies=1
    [ "$uses_copies" = "$instrumented" ] || rm "$root/build-fuzz/CMakeCache.txt"
fi
# The data archives are copied from the test build when it has them (scripts/data-from.sh). This is
# CI's one build with clang, so it then checks that copy: its own generators (artgen, mapgen,
# soundgen and wad, built here with clang) make every archive again, which must be the same bytes
# as the test build's, made with GCC's (data_same_as_copied). That costs building the four tools
# (about two minutes of one core) and running them once (half a minute), beside the fuzz targets'
# build: no other build in CI has a second compiler.
data_from="$("$root/scripts/data-from.sh")"
targets="${names[*]} OggReadPlantedLeak NamedBlockTablePlantedOverRead"
[ "$data_from" = "-DMARCHFEUD_DATA_FROM=" ] || targets+=" data_same_as_copied"
CC=clang CXX=clang++ BUILD_TYPE=RelWithDebInfo TARGETS="$targets" "$root/scripts/build.sh" "$root/build-fuzz" \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_PREFIX_PATH="$libraries" \
    -DMARCHFEUD_FUZZ=ON -DMARCHFEUD_TESTS=OFF -DMARCHFEUD_BENCH=OFF "$data_from"
linked="$(ldd "$root/build-fuzz/fuzz/OggRead" "$root/build-fuzz/fuzz/PngRead")"
for library in libpng16 libvorbisidec libogg; do
    if [ "$instrumented" = 1 ] && ! grep -q "$libraries/lib/$library" <<<"$linked"; then
        echo "the fuzz targets do not link the instrumented $library" >&2
        exit 1
    fi
done
# Undefined behaviour stops a target with its stack, as every other finding does. Leaks are checked
# after each input: a target whose library loses blocks frees them itself (fuzz/LibraryBlocks.h),
# since a suppressed leak would make libFuzzer stop checking.
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# A freed block waits in a quarantine of 64 MB, which still spans many inputs of the largest
# target, before its memory is used again; the default 256 MB kept the targets that restore a whole
# game every input touching fresh pages all the time (a third of the game console target's time).
export ASAN_OPTIONS="quarantine_size_mb=64"
unset LSAN_OPTIONS
# A target built with a fault planted (fuzz/CMakeLists.txt) must fail on its target's seeds with
# the finding named, or the pass would not see that fault in the target itself.
planted() {
    local target="$1" seeds="$2" finding="$3" missed="$4" work
    work="$(mktemp -d)"
    if "$root/build-fuzz/fuzz/$target" -runs=0 -artifact_prefix="$work/" "$root/fuzz/corpus/$seeds" \
        >"$work/log" 2>&1 || ! grep -q "$finding" "$work/log"; then
        tail -n 30 "$work/log"
        echo "$missed"
        rm -rf "$work"
        exit 1
    fi
    rm -rf "$work"
}
# OggRead frees the blocks its decoder is known to lose; the same target with a decoder our code
# never closes must still fail on the seeds, or that freeing hides our leaks.
planted OggReadPlantedLeak OggRead "LibraryBlocks: a block" "OggRead's leak check missed a decoder that was never closed"
echo "the planted leak fails OggRead's leak check"
# The targets read their input from a buffer that ends where it ends (fuzz/FuzzInput.h): a read of
# one byte past it fails.
planted NamedBlockTablePlantedOverRead NamedBlockTable "ERROR: AddressSanitizer: heap-buffer-overflow" \
    "a read one byte past the input went unseen by NamedBlockTable"
echo "the planted over-read by one byte fails NamedBlockTable"
# The targets that play the whole game fuzz without libFuzzer's entropic schedule, as each sets
# itself (fuzz/WholeGameSchedule.h).
# JOBS targets run at once (every core unless given): a target's start, seed replay and leak check
# at exit take seconds of one core beyond its fuzzing time, which run beside the other targets'.
slots="${JOBS:-$(nproc)}"
[ "$slots" -ge 1 ] || slots=1
count=0
over=0
started=$SECONDS
declare -A running=() began=() share=() folder=()
# Waits for the next target to end and reports it; a finding stops the pass and the other targets.
report() {
    local pid=0 status=0
    wait -n -p pid "${!running[@]}" || status=$?
    local name="${running[$pid]}" work="${folder[$pid]}"
    unset "running[$pid]"
    if [ "$status" -ne 0 ]; then
        tail -n 60 "$work.log"
        echo "fuzz target $name failed"
        [ ${#running[@]} -eq 0 ] || kill "${!running[@]}" 2>/dev/null || true
        exit 1
    fi
    if grep -q "disabled leak detection" "$work.log"; then
        echo "fuzz target $name stopped checking for leaks after each input"
        [ ${#running[@]} -eq 0 ] || kill "${!running[@]}" 2>/dev/null || true
        exit 1
    fi
    # libFuzzer's last line: "Done N runs in S second(s)"; the seed replay's inputs are counted too.
    local runs
    runs="$(sed -n 's/^Done \([0-9]*\) runs.*/\1/p' "$work.log" | tail -n 1)"
    echo "  $name: ${runs:-?} runs in $((SECONDS - began[$pid]))s"
    over=$((over + SECONDS - began[$pid] - share[$pid]))
    rm -rf "$work" "$work.log"
    count=$((count + 1))
}
for name in "${names[@]}"; do
    [ ${#running[@]} -lt "$slots" ] || report
    if [ -n "$budget" ]; then
        # What is left of the pass, shared among the targets still to run or running, JOBS at a
        # time: a target's start, seed replay and leak check at exit take seconds beyond its
        # fuzzing time, which the later targets give back. Each share leaves out the seconds the
        # targets so far took beyond theirs on average, so that the last targets' do not push the
        # pass past its budget.
        seconds=$(((budget - (SECONDS - started)) * slots / (${#names[@]} - count)))
        [ "$count" -eq 0 ] || seconds=$((seconds - over / count))
        [ "$seconds" -ge 1 ] || seconds=1
    fi
    target="$root/build-fuzz/fuzz/$name"
    [ -x "$target" ] || { echo "fuzz target $name was not built"; exit 1; }
    work="$(mktemp -d)"
    seeds="$root/fuzz/corpus/$name"
    mkdir -p "$seeds"
    echo "fuzzing $name for ${seconds}s"
    # An input that runs for two minutes hangs: the target stops on it as on any finding, rather
    # than spending the pass's time (libFuzzer's own limit is twenty minutes an input).
    "$target" -max_total_time="$seconds" -timeout=120 -rss_limit_mb=2048 -print_final_stats=0 \
        "$work" "$seeds" >"$work.log" 2>&1 &
    running[$!]="$name"
    began[$!]=$SECONDS
    share[$!]=$seconds
    folder[$!]="$work"
done
while [ ${#running[@]} -gt 0 ]; do
    report
done
echo "fuzzed $count targets in $((SECONDS - started))s${budget:+ (budget ${budget}s)}"
