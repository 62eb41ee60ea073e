#!/usr/bin/env bash
# The start command: installs what is missing, builds everything (data archives too) and starts the
# program in a window. Usage: scripts/run.sh [--ce3] [options]
#   --ce3     start marchfeud-ce3 (the Windows CE 3.00 build) instead of marchfeud
#   options   the host's options, such as --screen 480x640 or --headless (see README.md, or --help)
# Until the game's screens exist, the program runs the platform check.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
program=marchfeud
if [ "${1:-}" = "--ce3" ]; then
    program=marchfeud-ce3
    shift
fi
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" "$root/build"
cd "$root/build/app"
exec "./$program" "$@"
