#!/usr/bin/env bash
# The start command: installs what is missing, builds everything (data archives too) and starts the
# game. Until the game's screens exist, it runs what can run so far.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" "$root/build"
if [ -x "$root/build/app/marchfeud" ]; then
    cd "$root/build/app" && exec ./marchfeud
fi
echo "The game's screens do not exist yet, so there is no program to start."
echo "Built so far: the foundation library, the game world and its turns (played headless by the"
echo "tests), the data tools in build/tools/, and the data archives:"
ls -l "$root"/build/app/*.wad
echo "Run scripts/test.sh to build and run every test, including headless games on both maps."
