#!/usr/bin/env bash
# The start command: installs what is missing, builds the programs and the data archives (not the
# tests, benchmarks or fuzz helpers, so that the first start comes soon) and starts the program in a
# window. Usage: scripts/run.sh [--ce3] [options]
#   --ce3     start marchfeud-ce3 (the Windows CE 3.00 build) instead of marchfeud
#   options   the host's options, such as --screen 480x640 or --headless (see README.md, or --help)
# The program restores the saved game or opens its start screen; --platform-check runs the
# platform check instead. It runs in the caller's folder, so a relative --script, --log,
# --screenshot or --audio-capture is the caller's; it finds its archives, saves and lock beside
# itself whatever the folder.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
program=marchfeud
if [ "${1:-}" = "--ce3" ]; then
    program=marchfeud-ce3
    shift
fi
"$root/scripts/install-deps.sh"
TARGETS="marchfeud marchfeud-ce3 data_archives" "$root/scripts/build.sh" "$root/build"
exec "$root/build/app/$program" "$@"
