# Sourced by the set-up scripts. A phase's whole output goes to a log file;
# the terminal gets one line per phase, with a count or a percentage as it
# goes, and the tail of the log when the phase fails.
#   SPELLART_LOG_DIR   where the logs go (default: log/ in the build folder)

phase_log_dir() { # build folder
  local dir=${SPELLART_LOG_DIR:-$1/log}
  mkdir -p "$dir"
  (cd "$dir" && pwd)
}

# Reads a phase's output, appends it to the log and shows how far it is: a
# line that matches the pattern gives the count done and the total in its
# first two groups, or, with a total given, counts as one step of it.
_phase_progress() { # name log pattern [total]
  local name=$1 log=$2 pattern=$3 total=${4:-} line n=0 shown=0 percent
  while IFS= read -r line; do
    printf '%s\n' "$line" >>"$log"
    [[ $line =~ $pattern ]] || continue
    if [ -n "${BASH_REMATCH[2]:-}" ] && [ -z "${4:-}" ]; then
      n=$((10#${BASH_REMATCH[1]})) total=$((10#${BASH_REMATCH[2]}))
    else
      n=$((n + 1))
    fi
    [ -n "$total" ] && [ "$total" -gt 0 ] || continue
    if [ -t 1 ]; then
      printf '\r%s: %d/%d' "$name" "$n" "$total"
    else
      # A log that is not a terminal gets the tens of percent on the line.
      percent=$((n * 100 / total / 10 * 10))
      if [ "$percent" -gt "$shown" ] && [ "$percent" -le 100 ]; then
        printf ' %d%%' "$percent"
        shown=$percent
      fi
    fi
  done
}

# Runs a command as a phase: phase <name> <log> [--progress <pattern> [total]] -- command...
# Returns the command's status; on a failure the log's last lines are shown.
phase() {
  local name=$1 log=$2 pattern= total= start=$SECONDS status=0
  shift 2
  if [ "$1" = --progress ]; then
    pattern=$2
    shift 2
    if [ "$1" != -- ]; then
      total=$1
      shift
    fi
  fi
  shift # --
  : >"$log"
  printf '%s:' "$name"
  if [ -n "$pattern" ]; then
    # The command's own status, not the reader's.
    local statuses
    "$@" 2>&1 </dev/null | _phase_progress "$name" "$log" "$pattern" "$total" &&
      statuses=("${PIPESTATUS[@]}") || statuses=("${PIPESTATUS[@]}")
    status=${statuses[0]}
  else
    "$@" >>"$log" 2>&1 </dev/null || status=$?
  fi
  if [ -t 1 ] && [ -n "$pattern" ]; then
    # Over the count, which the end of the line then blanks out.
    printf '\r%s:' "$name"
  fi
  if [ "$status" -eq 0 ]; then
    local blank=
    [ -t 1 ] && blank='            '
    printf ' done in %d s%s\n' $((SECONDS - start)) "$blank"
    return 0
  fi
  printf ' failed (exit %d) after %d s; the last 40 lines of %s:\n' "$status" $((SECONDS - start)) "$log"
  tail -n 40 "$log" | sed 's/^/  | /'
  return "$status"
}

# Ninja's "[n/N]" at the start of each step it runs.
build_steps='^\[([0-9]+)/([0-9]+)\]'

# Runs ctest as a phase, with its count of tests as the progress; shows the
# summary, and on a failure what each failed test printed.
run_tests() { # build log [ctest options...]
  local build=$1 log=$2 status=0
  shift 2
  phase tests "$log" --progress '^ *([0-9]+)/([0-9]+) Test +#' -- \
    ctest --test-dir "$build" --output-on-failure "$@" || status=$?
  if [ "$status" -ne 0 ]; then
    # From each failed test's line to the next test's, as ctest prints them.
    awk '/^ *[0-9]+\/[0-9]+ Test +#/ { show = !/Passed|Not Run|Skipped/ }
         /tests passed, / { show = 0 }
         show' "$log" | head -n 400
  fi
  grep -E 'tests passed, |^Total Test time|^The following tests|^\s+[0-9]+ - ' "$log" | sed 's/^/tests: /' || true
  return "$status"
}
