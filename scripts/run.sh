#!/usr/bin/env bash
# Builds Spellart and starts it. The game keeps its settings and records in
# spellart.ini in the folder it is started from (default: the current one).
# Prints a line per phase; the whole output of each is in the log folder it
# names (see scripts/lib/phase.sh).
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${SPELLART_BUILD_DIR:-"$here/build"}
. "$here/scripts/lib/phase.sh"

"$here/scripts/deps.sh"
logs=$(phase_log_dir "$build")
echo "run: logs in $logs"
phase configure "$logs/configure.log" -- cmake -S "$here" --preset run -B "$build"
phase build "$logs/build.log" --progress "$build_steps" -- cmake --build "$build" --target spellart
exec "$build/app/spellart" "$@"
