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
. "$here/scripts/lib/phase.sh"
export SPELLART_LOG_DIR=${SPELLART_LOG_DIR:-$build/log}

SPELLART_DEPS_EXTRA="${SPELLART_DEPS_EXTRA:-} clang" "$here/scripts/deps.sh"
# The sanitizers' runtime is packaged per clang version (libclang-rt-14-dev on
# Debian 12, -19- on Debian 13): the one of the clang that the release's
# clang package brings.
clang_version=$(dpkg-query -W -f='${Depends}' clang | grep -o 'clang-[0-9]\+' | head -n1)
runtime=libclang-rt-${clang_version#clang-}-dev
if apt-cache show "$runtime" >/dev/null 2>&1; then
  SPELLART_DEPS_EXTRA="${SPELLART_DEPS_EXTRA:-} clang $runtime" "$here/scripts/deps.sh"
fi
logs=$(phase_log_dir "$build")
echo "sanitize: $clang_version, logs in $logs"

# The "asan" preset: clang, Debug at -O1, which keeps the tests quick while
# the traces still name every frame.
phase configure "$logs/configure.log" -- cmake -S "$here" --preset asan -B "$build"
phase build "$logs/build.log" --progress "$build_steps" -- cmake --build "$build" -j "$jobs"

# The suite leaks nothing today, Qt included, so leaks run unsuppressed; a
# narrow tests/lsan.supp is for a leak proven to lie inside a library.
export ASAN_OPTIONS=detect_leaks=1
if [ -f "$here/tests/lsan.supp" ]; then
  export LSAN_OPTIONS="suppressions=$here/tests/lsan.supp"
fi
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export QT_QPA_PLATFORM=offscreen
run_tests "$build" "$logs/test.log" -j "$jobs"

# The fuzzer adds what it finds to the corpus directory it is given, so it
# works on a copy; a finding is kept in the build directory for replaying.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -R "$here/tests/fixtures/settings-corpus" "$work/corpus"
findings="$build/fuzz-findings"
rm -rf "$findings"
status=0
(cd "$work" && phase "fuzzing for $fuzz_seconds s" "$logs/fuzz.log" -- "$build/tests/fuzz/fuzz_settingsfile" \
  -max_total_time="$fuzz_seconds" -timeout=10 -print_final_stats=1 \
  -dict="$here/tests/fuzz/settingsfile.dict" -artifact_prefix="$work/finding-" \
  "$work/corpus") || status=$?
grep -E '^stat::number_of_executed_units' "$logs/fuzz.log" | sed 's/^/fuzz: /' || true
if [ "$status" -ne 0 ]; then
  mkdir -p "$findings"
  cp "$work"/finding-* "$findings"/ 2>/dev/null || true
  echo "fuzzing found a fault (exit $status); inputs kept in $findings" >&2
  exit "$status"
fi
