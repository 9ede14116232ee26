#!/usr/bin/env bash
# Runs a command, the test command unless another is given, several times in
# a row on a machine made busy on purpose: two busy loops per core, and the
# command's processes stopped now and then for a moment and let go again, as
# a machine short of memory stalls them. Every other stall stops all of them,
# the others only those that run nothing themselves (the programs under
# test), so that a test and its program also fall out of step. Stops at the
# first run that fails; every loop it starts is ended by its process id.
#   scripts/under-load.sh [-n RUNS] [-- COMMAND...]    3 runs of scripts/test.sh
#   SPELLART_STALL_EVERY   seconds between stalls (default 3)
#   SPELLART_STALL_FOR     seconds a stall lasts (default 1.5)
#   SPELLART_BUSY_LOOPS    busy loops (default two per core)
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
runs=3
if [ "${1:-}" = -n ]; then
  runs=$2
  shift 2
fi
[ "${1:-}" = -- ] && shift
[ $# -gt 0 ] || set -- "$here/scripts/test.sh"
every=${SPELLART_STALL_EVERY:-3}
stall_for=${SPELLART_STALL_FOR:-1.5}
loops=${SPELLART_BUSY_LOOPS:-$((2 * $(nproc 2>/dev/null || echo 1)))}

state=$(mktemp -d)
busy=()
staller=
cleanup() {
  local status=$?
  # Ends with the runs' status: a loop or a stopped process already gone
  # must not change it.
  set +e
  [ -n "$staller" ] && kill "$staller" 2>/dev/null && wait "$staller" 2>/dev/null
  # Whatever a stall had stopped goes on.
  [ -s "$state/stopped" ] && xargs -r kill -CONT <"$state/stopped" 2>/dev/null
  for pid in "${busy[@]}"; do
    kill "$pid" 2>/dev/null || true
  done
  wait 2>/dev/null || true
  rm -rf "$state"
  exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# Each process and its parent, read from /proc: a minimal system (a fresh
# chroot) has no ps. A process that ends while it is read is left out.
processes() {
  local stat line rest
  for stat in /proc/[0-9]*/stat; do
    line=$(cat "$stat" 2>/dev/null) || continue
    rest=${line##*) } # the name in parentheses may hold blanks
    rest=${rest#* }   # the state
    stat=${stat#/proc/}
    echo "${stat%/stat} ${rest%% *}"
  done
}

# The processes below $1, and with "leaves" only those with no child.
below() {
  processes | awk -v root="$1" -v only="$2" '
    { parent[$1] = $2; pids[NR] = $1 }
    END {
      for (i in pids) {
        p = pids[i]
        for (q = parent[p]; q > 1; q = parent[q])
          if (q == root) { inside[p] = 1; break }
      }
      for (p in inside) hasChild[parent[p]] = 1
      for (p in inside)
        if (only != "leaves" || !(p in hasChild)) print p
    }'
}

stall_loop() {
  local cycle=0 kind
  # A stall that fails once must not end the stalling for the rest of the runs.
  set +e
  trap '[ -s "$state/stopped" ] && xargs -r kill -CONT <"$state/stopped" 2>/dev/null; exit 0' TERM
  while :; do
    sleep "$every"
    [ -s "$state/root" ] || continue
    cycle=$((cycle + 1))
    kind=all
    [ $((cycle % 2)) -eq 0 ] && kind=leaves
    below "$(cat "$state/root")" "$kind" >"$state/stopped"
    xargs -r kill -STOP <"$state/stopped" 2>/dev/null || true
    sleep "$stall_for"
    xargs -r kill -CONT <"$state/stopped" 2>/dev/null || true
    : >"$state/stopped"
  done
}

for ((i = 0; i < loops; i++)); do
  (while :; do :; done) &
  busy+=($!)
done
stall_loop &
staller=$!
echo "under-load: $loops busy loops; stalls of ${stall_for} s every ${every} s"

for ((run = 1; run <= runs; run++)); do
  start=$(date +%s)
  "$@" &
  echo $! >"$state/root"
  if wait $!; then
    echo "under-load: run $run of $runs passed in $(($(date +%s) - start)) s"
  else
    status=$?
    echo "under-load: run $run of $runs failed (status $status) after $(($(date +%s) - start)) s"
    exit "$status"
  fi
  : >"$state/root"
done
