#!/usr/bin/env bash
# Rewrites the golden pictures (tests/goldens/*.png) from what the build draws now. Review the
# changed pictures (git diff shows which; open them beside the old ones) before committing them.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" "$root/build"
MARCHFEUD_UPDATE_GOLDENS=1 "$root/build/tests/tools/formview/form_tests" --gtest_filter='GoldenTest.*'
MARCHFEUD_UPDATE_GOLDENS=1 "$root/build/tests/app/main/app_main_tests" --gtest_filter='ProgramTest.ScriptedRuns*:*LooksAsCommitted'
MARCHFEUD_UPDATE_GOLDENS=1 "$root/build/tests/app/app_tests" --gtest_filter='*LooksAsCommitted:*LookAsCommitted:GameScreenLookTest.*'
MARCHFEUD_UPDATE_GOLDENS=1 "$root/build/tests/e2e/e2e_tests"
MARCHFEUD_UPDATE_GOLDENS=1 "$root/build/tests/tools/battleview/battleview_tests" --gtest_filter='*LooksAsCommitted'
git -C "$root" status --short tests/goldens
