#!/usr/bin/env bash
# Builds Spellart with its tests and runs every test headless; exits non-zero
# on any failure. Prints a line per phase; the whole output of each is in
# the log folder it names (see scripts/lib/phase.sh).
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${SPELLART_BUILD_DIR:-"$here/build"}
jobs=$(nproc 2>/dev/null || echo 2)
. "$here/scripts/lib/phase.sh"

"$here/scripts/deps.sh"
logs=$(phase_log_dir "$build")
echo "test: logs in $logs"
# The configure line is the "dev" preset of CMakePresets.json, in $build.
phase configure "$logs/configure.log" -- cmake -S "$here" --preset dev -B "$build"
phase build "$logs/build.log" --progress "$build_steps" -- cmake --build "$build" -j "$jobs"
export QT_QPA_PLATFORM=offscreen
run_tests "$build" "$logs/test.log" -j "$jobs"
