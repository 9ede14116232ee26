#!/usr/bin/env bash
# Builds Spellart and starts it. The game keeps its settings and records in
# spellart.ini in the folder it is started from (default: the current one).
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${SPELLART_BUILD_DIR:-"$here/build"}

"$here/scripts/deps.sh"
cmake -S "$here" --preset run -B "$build" >/dev/null
cmake --build "$build" --target spellart
exec "$build/app/spellart" "$@"
