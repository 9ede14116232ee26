#!/usr/bin/env bash
# Builds Spellart with its tests and runs every test headless; exits non-zero
# on any failure.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${SPELLART_BUILD_DIR:-"$here/build"}
jobs=$(nproc 2>/dev/null || echo 2)

"$here/scripts/deps.sh"
# The configure line is the "dev" preset of CMakePresets.json, in $build.
cmake -S "$here" --preset dev -B "$build" >/dev/null
cmake --build "$build" -j "$jobs"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure -j "$jobs"
