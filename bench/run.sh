#!/usr/bin/env bash
# Benchmark, run on demand: builds Spellart (Release) and a minimal Qt Widgets
# window of the same kind (bench/minimal), then measures both, alternating, on
# a virtual X server and prints the figures and their ratios:
#   start-up  from the fork of the process until the X server maps its main
#             window (seen from outside by watching the root window's events),
#             and the CPU the process has used by then (on-CPU time of all its
#             threads from /proc/PID/task/*/schedstat, read on the map event)
#   memory    peak resident set (VmHWM) on the map event, before any dialog
#             and at the end of the run
#   idle CPU  CPU time over the idle seconds: utime+stime from /proc/PID/stat
#             (10 ms steps) and, finer, the on-CPU nanoseconds of all threads
#             from /proc/PID/task/*/schedstat; Spellart is measured inside a
#             running round: its demo plays, the welcome message is answered
#             with Return, then the measure starts
# Both programs are treated alike: same server, same settle time before the
# CPU measure, same way of ending (SIGTERM), each in an empty directory.
#   SPELLART_BENCH_BUILD_DIR     build directory (default: build-bench)
#   SPELLART_BENCH_RUNS          measured runs of each program (default: 5)
#   SPELLART_BENCH_IDLE_SECONDS  length of the CPU measure (default: 20)
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${SPELLART_BENCH_BUILD_DIR:-"$here/build-bench"}
runs=${SPELLART_BENCH_RUNS:-5}
idle=${SPELLART_BENCH_IDLE_SECONDS:-20}
settle=2

if [ "${1:-}" != "--measure" ]; then
  SPELLART_DEPS_EXTRA="${SPELLART_DEPS_EXTRA:-} xdotool x11-utils" "$here/scripts/deps.sh"
  cmake -S "$here" --preset bench -B "$build/spellart" >/dev/null
  cmake --build "$build/spellart" --target spellart
  cmake -S "$here/bench/minimal" -B "$build/minimal" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$build/minimal"
  exec xvfb-run -a -s '-screen 0 1280x1024x24' "$here/bench/run.sh" --measure
fi

export QT_QPA_PLATFORM=xcb
work=$(mktemp -d)
pid=
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  [ -n "${XEV_PID:-}" ] && kill "$XEV_PID" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# Every window the programs create, map, unmap or destroy, as it happens.
coproc XEV { exec stdbuf -oL xev -root -event substructure; }
sleep 0.5

drain() {
  local line
  while read -r -t 0.05 line <&"${XEV[0]}"; do :; done
}

# Reads the next event of kind $1 (MapNotify, UnmapNotify, DestroyNotify) for a
# top-level window within $2 seconds; sets ev_window and ev_time (the moment
# it was read, in seconds since the epoch).
next_event() {
  local kind=$1 deadline=$((SECONDS + $2)) line now
  while [ "$SECONDS" -lt "$deadline" ]; do
    read -r -t 1 line <&"${XEV[0]}" || continue
    now=$EPOCHREALTIME
    [[ $line =~ ^${kind}\ event,.*synthetic\ NO ]] || continue
    read -r -t 1 line <&"${XEV[0]}" || continue
    [[ $line =~ window\ (0x[0-9a-f]+) ]] || continue
    [[ $line == *"override YES"* ]] && continue
    ev_window=${BASH_REMATCH[1]}
    ev_time=$now
    return 0
  done
  return 1
}

# Waits for the mapping of a window whose title matches the pattern $1.
wait_mapped() {
  local pattern=$1 timeout=$2 name
  while next_event MapNotify "$timeout"; do
    name=$(xdotool getwindowname "$ev_window" 2>/dev/null || true)
    [[ $name =~ $pattern ]] && return 0
  done
  echo "no window matching '$pattern' appeared" >&2
  return 1
}

wait_gone() {
  local window=$1 timeout=$2
  while next_event '(Unmap|Destroy)Notify' "$timeout"; do
    [ "$ev_window" = "$window" ] && return 0
  done
  echo "window $window did not close" >&2
  return 1
}

ticks=$(getconf CLK_TCK)
cpu_ms() {
  local stat rest fields
  stat=$(< "/proc/$1/stat")
  rest=${stat##*) }
  read -r -a fields <<<"$rest"
  # utime and stime are the 14th and 15th fields; the 3rd is the first after
  # the command name.
  echo $(( (fields[11] + fields[12]) * 1000 / ticks ))
}

# On-CPU time of all the process's threads, in microseconds.
sched_us() {
  cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ ns += $1 } END { printf "%d", ns / 1000 }'
}

hwm_kb() {
  awk '/^VmHWM:/ { print $2 }' "/proc/$1/status"
}

# run_one NAME PROGRAM: one run; prints
# "start-up-ms map-cpu-ms map-peak-KiB peak-KiB cpu-ms sched-ms".
run_one() {
  local name=$1 program=$2 dir t0 startup mapcpu mappeak cpu0 cpu1 sched0 sched1 peak
  dir=$(mktemp -d "$work/$name.XXXX")
  drain
  t0=$EPOCHREALTIME
  (cd "$dir" && exec "$program") >/dev/null 2>&1 &
  pid=$!
  if [ "$name" = spellart ]; then
    wait_mapped '^Spellart$' 30
  else
    wait_mapped '^Minimal$' 30
  fi
  mapcpu=$(awk -v us="$(sched_us "$pid")" 'BEGIN { printf "%.1f", us / 1000 }')
  mappeak=$(hwm_kb "$pid")
  startup=$(awk -v a="$t0" -v b="$ev_time" 'BEGIN { printf "%.1f", (b - a) * 1000 }')
  if [ "$name" = spellart ]; then
    # The demo ends with the welcome message; Return answers it and the
    # first round starts.
    wait_mapped '^Welcome!' 60
    local box=$ev_window
    xdotool windowfocus --sync "$box"
    xdotool key --clearmodifiers Return
    wait_gone "$box" 10
  fi
  sleep "$settle"
  cpu0=$(cpu_ms "$pid")
  sched0=$(sched_us "$pid")
  sleep "$idle"
  cpu1=$(cpu_ms "$pid")
  sched1=$(sched_us "$pid")
  peak=$(hwm_kb "$pid")
  kill -0 "$pid" || { echo "$name ended early" >&2; return 1; }
  kill -TERM "$pid"
  wait "$pid" || true
  pid=
  echo "$startup $mapcpu $mappeak $peak $((cpu1 - cpu0)) $(awk -v a="$sched0" -v b="$sched1" 'BEGIN { printf "%.1f", (b - a) / 1000 }')"
}

median() {
  sort -g | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

minimal_bin="$build/minimal/minimal"
spellart_bin="$build/spellart/spellart"
echo "Warming up (not counted)..."
run_one minimal "$minimal_bin" >/dev/null
run_one spellart "$spellart_bin" >/dev/null

declare -A results
format='%-9s %12s %11s %13s %13s %12s %13s\n'
printf "%-4s $format" run program start-up/ms "map CPU/ms" "map RSS/KiB" peak-RSS/KiB "CPU/ms stat" "CPU/ms sched"
echo "     (CPU over ${idle} idle seconds)"
for ((i = 1; i <= runs; i++)); do
  for name in minimal spellart; do
    bin=${name}_bin
    line=$(run_one "$name" "${!bin}")
    results[$name]+="$line"$'\n'
    read -r s u r m c d <<<"$line"
    printf "%-4s $format" "$i" "$name" "$s" "$u" "$r" "$m" "$c" "$d"
  done
done

column_median() {
  printf '%s' "${results[$1]}" | awk -v c="$2" 'NF { print $c }' | median
}
echo
printf "%-4s $format" "" median start-up/ms "map CPU/ms" "map RSS/KiB" peak-RSS/KiB "CPU/ms stat" "CPU/ms sched"
for name in minimal spellart; do
  printf "%-4s $format" "" "$name" "$(column_median "$name" 1)" "$(column_median "$name" 2)" \
    "$(column_median "$name" 3)" "$(column_median "$name" 4)" "$(column_median "$name" 5)" \
    "$(column_median "$name" 6)"
done
ratio() {
  awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "n/a" }'
}
printf "%-4s $format" "" ratio \
  "$(ratio "$(column_median spellart 1)" "$(column_median minimal 1)")" \
  "$(ratio "$(column_median spellart 2)" "$(column_median minimal 2)")" \
  "$(ratio "$(column_median spellart 3)" "$(column_median minimal 3)")" \
  "$(ratio "$(column_median spellart 4)" "$(column_median minimal 4)")" \
  "$(ratio "$(column_median spellart 5)" "$(column_median minimal 5)")" \
  "$(ratio "$(column_median spellart 6)" "$(column_median minimal 6)")"
echo "(ratio = Spellart / minimal; aims: CPU to the first map at most 1.10, memory at the map at most 1.05, idle CPU at most 1.00)"
