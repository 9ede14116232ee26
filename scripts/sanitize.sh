#!/usr/bin/env bash
# Builds Spellart with clang under AddressSanitizer and UndefinedBehaviorSanitizer
# in a second build directory and runs every test there, then fuzzes the
# settings file reader for a bounded time from a copy of the seed corpus.
# Exits non-zero on any finding.
#   SPELLART_ASAN_BUILD_DIR  build directory (default: build-asan)
#   SPELLART_FUZZ_SECONDS    length of the fuzzing run (default: 60)
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${SPELLART_ASAN_BUILD_DIR:-"$here/build-asan"}
fuzz_seconds=${SPELLART_FUZZ_SECONDS:-60}
jobs=$(nproc 2>/dev/null || echo 2)

SPELLART_DEPS_EXTRA="${SPELLART_DEPS_EXTRA:-} clang libclang-rt-14-dev" "$here/scripts/deps.sh"

# The "asan" preset: clang, Debug at -O1, which keeps the tests quick while
# the traces still name every frame.
cmake -S "$here" --preset asan -B "$build" >/dev/null
cmake --build "$build" -j "$jobs"

# The suite leaks nothing today, Qt included, so leaks run unsuppressed; a
# narrow tests/lsan.supp is for a leak proven to lie inside a library.
export ASAN_OPTIONS=detect_leaks=1
if [ -f "$here/tests/lsan.supp" ]; then
  export LSAN_OPTIONS="suppressions=$here/tests/lsan.supp"
fi
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure -j "$jobs"

# The fuzzer adds what it finds to the corpus directory it is given, so it
# works on a copy; a finding is kept in the build directory for replaying.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -R "$here/tests/fixtures/settings-corpus" "$work/corpus"
findings="$build/fuzz-findings"
rm -rf "$findings"
status=0
(cd "$work" && "$build/tests/fuzz/fuzz_settingsfile" \
  -max_total_time="$fuzz_seconds" -timeout=10 -print_final_stats=1 \
  -dict="$here/tests/fuzz/settingsfile.dict" -artifact_prefix="$work/finding-" \
  "$work/corpus") || status=$?
if [ "$status" -ne 0 ]; then
  mkdir -p "$findings"
  cp "$work"/finding-* "$findings"/ 2>/dev/null || true
  echo "fuzzing found a fault (exit $status); inputs kept in $findings" >&2
  exit "$status"
fi
