#!/usr/bin/env bash
# Draws one contact sheet per picture set into build/contact-sheets: every picture and icon with its
# name at the design size and as a 240 x 320 screen loads it, and every font with a pangram.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" "$root/build"
cmake --build "$root/build" --target contact_sheets
echo "Contact sheets: $root/build/contact-sheets"
