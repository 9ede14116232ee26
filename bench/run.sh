#!/usr/bin/env bash
# Benchmark, run on demand: builds Spellart (Release), a minimal Qt Widgets
# window of the same kind (bench/minimal) and a player for both
# (bench/driver), then measures both, alternating, on a virtual X server and
# prints the figures and their ratios. The parts to run are named on the
# command line, all of them when none is:
#   timing        start-up from the fork of the process until the X server
#                 maps its main window (seen from outside by watching the root
#                 window's events), and the CPU the process has used by then
#                 (on-CPU time of all its threads from
#                 /proc/PID/task/*/schedstat, read on the map event) and
#                 two seconds later, when the first frames are painted;
#                 memory: the peak resident set (VmHWM) on the map event,
#                 two seconds later (before any dialog), and at the end of
#                 the run;
#                 idle CPU over the idle seconds: utime+stime from
#                 /proc/PID/stat (10 ms steps) and, finer, the on-CPU
#                 nanoseconds of all threads; Spellart is measured inside a
#                 running round: its demo plays, the welcome message is
#                 answered with Return, then the measure starts
#   instructions  the instructions executed until the main window is first
#                 mapped (valgrind's callgrind, up to the first call of
#                 xcb_map_window), and until the first frame is sent to the
#                 X server (its first xcb_shm_put_image), one run
#                 each: the count repeats to 0.1 % where times vary with the
#                 load of the machine
#   words         the CPU of the whole process per Enter and per letter click
#                 with 10, 100 and 1000 words in the list: bench/driver fills
#                 the list through the window's own buttons and times the
#                 next words (medians); Spellart plays a five-minute round
#                 with Far Link and Mutli, the minimal window adds the word to
#                 its list and clears its line edit
#   xinput        the same, with the timed clicks and keys sent through the
#                 X server by its XTest extension, as a player's arrive: the
#                 pointer moves onto the button, presses and lets go; once
#                 with no accessibility bus, once with a private session bus,
#                 the accessibility bus and its registry running, a listener
#                 registered for the events a screen reader takes, and Qt's
#                 bridge to them on
#   rounds        memory over an evening of play: Spellart plays 100 rounds
#                 of three words, each to its timed end through its records
#                 boxes, under a clock that faketime runs 200 times faster;
#                 bench/driver reports the heap in use and the resident set
#                 after each round, and the part prints them after 3 and 100
#   a11y          the accessibility events the process sends (counted at the
#                 accessibility layer by bench/driver) per typed letter, per
#                 Return and, in Spellart's High Scores, per Down: medians
#                 and maxima; the minimal window types into its line edit
# Both programs are treated alike: same server, same settle time before the
# CPU measure, same way of ending (SIGTERM), each in an empty directory.
#   SPELLART_BENCH_BUILD_DIR     build directory (default: build-bench)
#   SPELLART_BENCH_RUNS          measured runs of each program (default: 5)
#   SPELLART_BENCH_IDLE_SECONDS  length of the CPU measure (default: 20)
#   SPELLART_BENCH_WORD_RUNS     runs of each program for the words (default: 3)
#   SPELLART_BENCH_ROUNDS        rounds played for the memory (default: 100)
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${SPELLART_BENCH_BUILD_DIR:-"$here/build-bench"}
runs=${SPELLART_BENCH_RUNS:-5}
idle=${SPELLART_BENCH_IDLE_SECONDS:-20}
settle=2

word_runs=${SPELLART_BENCH_WORD_RUNS:-3}
rounds=${SPELLART_BENCH_ROUNDS:-100}

if [ "${1:-}" != "--measure" ]; then
  for part in "$@"; do
    case $part in
      timing | instructions | words | xinput | rounds | a11y) ;;
      *) echo "usage: $0 [timing] [instructions] [words] [xinput] [rounds] [a11y]" >&2; exit 2 ;;
    esac
  done
  SPELLART_DEPS_EXTRA="${SPELLART_DEPS_EXTRA:-} xdotool x11-utils valgrind faketime libxcb-xtest0-dev pkgconf dbus-daemon dbus-bin at-spi2-core python3-pyatspi" "$here/scripts/deps.sh"
  cmake -S "$here" --preset bench -B "$build/spellart" >/dev/null
  cmake --build "$build/spellart" --target spellart
  for project in minimal driver; do
    cmake -S "$here/bench/$project" -B "$build/$project" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build "$build/$project"
  done
  exec xvfb-run -a -s '-screen 0 1280x1024x24' "$here/bench/run.sh" --measure "$@"
fi
shift
parts=("$@")
[ ${#parts[@]} -eq 0 ] && parts=(timing instructions words xinput rounds a11y)
wants() {
  local part
  for part in "${parts[@]}"; do [ "$part" = "$1" ] && return 0; done
  return 1
}

export QT_QPA_PLATFORM=xcb
work=$(mktemp -d)
# No session bus but the one xinput starts, so that no accessibility bus is
# found or launched behind the measure's back.
export DBUS_SESSION_BUS_ADDRESS=unix:path=$work/no-session-bus
unset AT_SPI_BUS_ADDRESS QT_LINUX_ACCESSIBILITY_ALWAYS_ON QT_ACCESSIBILITY
pid=
bus_pids=()
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  [ -n "${XEV_PID:-}" ] && kill "$XEV_PID" 2>/dev/null
  bus_down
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

# run_one NAME PROGRAM: one run; prints "start-up-ms map-cpu-ms map-peak-KiB
# peak-KiB cpu-ms sched-ms after-cpu-ms after-peak-KiB", the last two two
# seconds after the map.
run_one() {
  local name=$1 program=$2 dir t0 startup mapcpu mappeak cpu0 cpu1 sched0 sched1 peak aftercpu afterpeak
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
  # The first paint and what follows it, before any dialog opens.
  local wake
  wake=$(awk -v t="$ev_time" -v now="$EPOCHREALTIME" 'BEGIN { w = t + 2 - now; printf "%.3f", (w > 0 ? w : 0) }')
  sleep "$wake"
  aftercpu=$(awk -v us="$(sched_us "$pid")" 'BEGIN { printf "%.1f", us / 1000 }')
  afterpeak=$(hwm_kb "$pid")
  if [ "$name" = spellart ]; then
    # The demo ends with the welcome message; Return answers it and the
    # first round starts.
    wait_mapped '^Welcome!' 60
    local box=$ev_window
    # The demo's clock opens the box, and such a box takes no key until half
    # a second after it was shown (keys typed into the round behind it are
    # not its answer); it was shown before the map was seen, so this wait
    # holds however late the program reads the key.
    sleep 0.6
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
  echo "$startup $mapcpu $mappeak $peak $((cpu1 - cpu0)) $(awk -v a="$sched0" -v b="$sched1" 'BEGIN { printf "%.1f", (b - a) / 1000 }') $aftercpu $afterpeak"
}

median() {
  sort -g | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

ratio() {
  awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "n/a" }'
}

minimal_bin="$build/minimal/minimal"
spellart_bin="$build/spellart/app/spellart"

timing() {
  echo "Warming up (not counted)..."
  run_one minimal "$minimal_bin" >/dev/null
  run_one spellart "$spellart_bin" >/dev/null

  declare -A results
  format='%-9s %12s %11s %11s %12s %12s %13s %12s %13s\n'
  local head=(start-up/ms "map CPU/ms" "+2s CPU/ms" "map RSS/KiB" "+2s RSS/KiB" peak-RSS/KiB "CPU/ms stat" "CPU/ms sched")
  echo "load: $(uptime)"
  printf "%-4s $format" run program "${head[@]}"
  echo "     (+2s: two seconds after the map; RSS: peak resident set by then; CPU over ${idle} idle seconds)"
  for ((i = 1; i <= runs; i++)); do
    for name in minimal spellart; do
      bin=${name}_bin
      line=$(run_one "$name" "${!bin}")
      results[$name]+="$line"$'\n'
      read -r s u r m c d a p <<<"$line"
      printf "%-4s $format" "$i" "$name" "$s" "$u" "$a" "$r" "$p" "$m" "$c" "$d"
    done
  done
  echo "load: $(uptime)"

  column_median() {
    printf '%s' "${results[$1]}" | awk -v c="$2" 'NF { print $c }' | median
  }
  echo
  # The columns of run_one's line, in the order of the table.
  local columns=(1 2 7 3 8 4 5 6) c
  printf "%-4s $format" "" median "${head[@]}"
  for name in minimal spellart; do
    local values=()
    for c in "${columns[@]}"; do values+=("$(column_median "$name" "$c")"); done
    printf "%-4s $format" "" "$name" "${values[@]}"
  done
  local ratios=()
  for c in "${columns[@]}"; do ratios+=("$(ratio "$(column_median spellart "$c")" "$(column_median minimal "$c")")"); done
  printf "%-4s $format" "" ratio "${ratios[@]}"
  echo "(ratio = Spellart / minimal; aims: CPU to the map and two seconds after at most 1.10, memory then at most 1.05, idle CPU at most 1.00)"
}

# instructions_one NAME PROGRAM FUNCTION: the instructions until the first
# call of FUNCTION.
instructions_one() {
  local name=$1 program=$2 until=$3 dir out vpid i
  dir=$(mktemp -d "$work/$name.XXXX")
  out="$dir/callgrind.out"
  (cd "$dir" && exec valgrind --tool=callgrind --dump-before="$until" \
    --callgrind-out-file="$out.%p" "$program") >/dev/null 2>&1 &
  vpid=$!
  # The first dump is written when FUNCTION is first called.
  for ((i = 0; i < 1200; i++)); do
    [ -s "$out.$vpid.1" ] && break
    sleep 0.1
  done
  sleep 0.5 # until the file is whole
  kill -TERM "$vpid" 2>/dev/null || true
  wait "$vpid" 2>/dev/null || true
  [ -s "$out.$vpid.1" ] || { echo "$name did not reach $until under valgrind" >&2; return 1; }
  awk '/^totals:/ { print $2 }' "$out.$vpid.1"
}

# To the first map of the main window, and to the first frame that Qt sends
# the X server (the first flush of a window's backing store, which follows
# the first paint, with the shared memory of a local X server).
instructions() {
  local mm ms fm fs frame=xcb_shm_put_image
  mm=$(instructions_one minimal "$minimal_bin" xcb_map_window)
  ms=$(instructions_one spellart "$spellart_bin" xcb_map_window)
  fm=$(instructions_one minimal "$minimal_bin" "$frame")
  fs=$(instructions_one spellart "$spellart_bin" "$frame")
  printf '%-9s %22s %24s\n' program "instructions to map" "instructions to frame"
  printf '%-9s %22s %24s\n' minimal "$mm" "$fm" spellart "$ms" "$fs"
  # Three places: the aims lie within a hundredth of the figures.
  printf '%-9s %22s %24s\n' ratio "$(awk -v a="$ms" -v b="$mm" 'BEGIN { printf "%.3f", a / b }')" \
    "$(awk -v a="$fs" -v b="$fm" 'BEGIN { printf "%.3f", a / b }')"
  echo "(aims: at most 1.10 to the map, 1.05 to the first frame)"
}

# words_one NAME PROGRAM [INPUT]: the driver's lines, "SIZE ENTER-MS
# LETTER-MS"; INPUT x11 times real X input.
words_one() {
  local name=$1 program=$2 input=${3:-} dir
  dir=$(mktemp -d "$work/$name.XXXX")
  (cd "$dir" && QT_PLUGIN_PATH="$build/driver/plugins" QT_QPA_GENERIC_PLUGINS=benchdriver \
    SPELLART_BENCH_INPUT="$input" SPELLART_BENCH_REPORT="$dir/report" exec timeout 300 "$program") >/dev/null 2>&1 || true
  [ -s "$dir/report" ] || { echo "$name: no word figures" >&2; return 1; }
  grep -E '^[0-9]+ ' "$dir/report"
}

words() {
  word_table ""
}

# A private session bus, the accessibility bus and its registry, as a
# desktop with a screen reader has them; Qt's bridge is told to stay on.
bus_up() {
  local conf=$work/session-bus.conf address= i
  cat >"$conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:path=$work/session-bus</listen>
  <auth>EXTERNAL</auth>
  <policy context="default"><allow send_destination="*"/><allow receive_sender="*"/><allow own="*"/></policy>
</busconfig>
CONF
  dbus-daemon --config-file="$conf" --nofork >/dev/null 2>&1 &
  bus_pids+=($!)
  export DBUS_SESSION_BUS_ADDRESS=unix:path=$work/session-bus
  # The accessibility bus's socket goes there, not into the home folder.
  mkdir -p -m 700 "$work/runtime"
  export XDG_RUNTIME_DIR=$work/runtime
  for ((i = 0; i < 100; i++)); do
    [ -S "$work/session-bus" ] && break
    sleep 0.1
  done
  /usr/libexec/at-spi-bus-launcher --launch-immediately --a11y=1 >/dev/null 2>&1 &
  bus_pids+=($!)
  for ((i = 0; i < 100; i++)); do
    address=$(dbus-send --session --print-reply=literal --reply-timeout=1000 --dest=org.a11y.Bus \
      /org/a11y/bus org.a11y.Bus.GetAddress 2>/dev/null | sed -n 's/^ *\(unix:.*\)$/\1/p') || true
    [ -n "$address" ] && break
    sleep 0.1
  done
  [ -n "$address" ] || { echo "no accessibility bus" >&2; return 1; }
  # The registry is told the bus's address; the programs find it through the
  # session bus, as they do on a desktop.
  AT_SPI_BUS_ADDRESS=$address /usr/libexec/at-spi2-registryd >/dev/null 2>&1 &
  bus_pids+=($!)
  for ((i = 0; i < 100; i++)); do
    dbus-send --bus="$address" --print-reply=literal --reply-timeout=1000 --dest=org.freedesktop.DBus \
      /org/freedesktop/DBus org.freedesktop.DBus.NameHasOwner string:org.a11y.atspi.Registry 2>/dev/null |
      grep -q true && break
    sleep 0.1
  done
  # A listener for the events a screen reader takes, which does nothing with
  # them: the program sends only events that someone listens to.
  /usr/bin/python3 -c '
import pyatspi
pyatspi.Registry.registerEventListener(lambda event: None, "focus:", "window:", "object:state-changed",
    "object:text-changed", "object:text-caret-moved", "object:children-changed", "object:property-change",
    "object:selection-changed", "object:active-descendant-changed", "object:announcement")
pyatspi.Registry.start()' >/dev/null 2>&1 &
  bus_pids+=($!)
  for ((i = 0; i < 100; i++)); do
    dbus-send --bus="$address" --print-reply=literal --reply-timeout=1000 --dest=org.a11y.atspi.Registry \
      /org/a11y/atspi/registry org.a11y.atspi.Registry.GetRegisteredEvents 2>/dev/null | grep -qi 'object:' && break
    sleep 0.1
  done
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}

bus_down() {
  local p i
  # The registry first, the bus it is on last.
  for ((i = ${#bus_pids[@]} - 1; i >= 0; i--)); do kill "${bus_pids[i]}" 2>/dev/null || true; done
  for p in "${bus_pids[@]}"; do wait "$p" 2>/dev/null || true; done
  bus_pids=()
  unset QT_LINUX_ACCESSIBILITY_ALWAYS_ON
  export DBUS_SESSION_BUS_ADDRESS=unix:path=$work/no-session-bus
}

# The same, the clicks and keys sent through the X server (XTest), as a
# player's arrive; with no accessibility bus, then with one.
xinput() {
  echo "-- no accessibility bus; load: $(uptime)"
  word_table x11
  echo
  bus_up
  echo "-- accessibility bus on; load: $(uptime)"
  word_table x11
  bus_down
  echo "(load after: $(uptime))"
}

word_table() {
  declare -A lines
  local input=$1 i name size
  for ((i = 1; i <= word_runs; i++)); do
    for name in minimal spellart; do
      bin=${name}_bin
      lines[$name]+="$(words_one "$name" "${!bin}" "$input")"$'\n'
    done
  done
  # word_median NAME SIZE COLUMN: the median over the runs.
  word_median() {
    printf '%s' "${lines[$1]}" | awk -v n="$2" -v c="$3" '$1 == n { print $c }' | median
  }
  local format='%-6s %16s %17s %6s %17s %18s %6s\n'
  printf "$format" words "Enter minimal/ms" "Enter Spellart/ms" ratio "letter minimal/ms" "letter Spellart/ms" ratio
  for size in $(printf '%s' "${lines[spellart]}" | awk 'NF { print $1 }' | sort -un); do
    local em es lm ls
    em=$(word_median minimal "$size" 2)
    es=$(word_median spellart "$size" 2)
    lm=$(word_median minimal "$size" 3)
    ls=$(word_median spellart "$size" 3)
    printf "$format" "$size" "$em" "$es" "$(ratio "$es" "$em")" "$lm" "$ls" "$(ratio "$ls" "$lm")"
  done
  echo "(CPU of the whole process, medians of $word_runs runs; aims: Spellart at most 2 ms per Enter and 1 ms per letter with 1000 words)"
}

rounds() {
  local dir three last
  dir=$(mktemp -d "$work/rounds.XXXX")
  (cd "$dir" && QT_PLUGIN_PATH="$build/driver/plugins" QT_QPA_GENERIC_PLUGINS=benchdriver \
    SPELLART_BENCH_ROUNDS="$rounds" SPELLART_BENCH_REPORT="$dir/report" \
    exec timeout 1200 faketime -f '+0 x200' "$spellart_bin") >/dev/null 2>&1 || true
  three=$(awk '$1 == "rounds" && $2 == 3' "$dir/report" 2>/dev/null)
  last=$(awk -v n="$rounds" '$1 == "rounds" && $2 == n' "$dir/report" 2>/dev/null)
  [ -n "$three" ] && [ -n "$last" ] || { echo "spellart: no memory figures after $rounds rounds" >&2; return 1; }
  local format='%-14s %14s %14s\n'
  printf "$format" "after rounds" "heap/KiB" "RSS/KiB"
  printf "$format" 3 "$(echo "$three" | awk '{ print $3 }')" "$(echo "$three" | awk '{ print $4 }')"
  printf "$format" "$rounds" "$(echo "$last" | awk '{ print $3 }')" "$(echo "$last" | awk '{ print $4 }')"
  printf "$format" growth "$(awk -v a="$three" -v b="$last" 'BEGIN { split(a, x); split(b, y); print y[3] - x[3] }')" \
    "$(awk -v a="$three" -v b="$last" 'BEGIN { split(a, x); split(b, y); print y[4] - x[4] }')"
  echo "(three words a round; aim: the growth under 1024 KiB)"
}

# a11y_one NAME PROGRAM: the driver's lines, "a11y WHAT MEDIAN MAX".
a11y_one() {
  local name=$1 program=$2 dir
  dir=$(mktemp -d "$work/$name.XXXX")
  (cd "$dir" && QT_PLUGIN_PATH="$build/driver/plugins" QT_QPA_GENERIC_PLUGINS=benchdriver SPELLART_BENCH_A11Y=1 \
    SPELLART_BENCH_REPORT="$dir/report" exec timeout 300 "$program") >/dev/null 2>&1 || true
  [ -s "$dir/report" ] || { echo "$name: no event figures" >&2; return 1; }
  grep -E '^a11y ' "$dir/report"
}

a11y() {
  local m s what
  m=$(a11y_one minimal "$minimal_bin")
  s=$(a11y_one spellart "$spellart_bin")
  local format='%-7s %22s %23s\n'
  printf "$format" key "events minimal med/max" "events Spellart med/max"
  for what in letter return down; do
    printf "$format" "$what" "$(printf '%s\n' "$m" | awk -v w="$what" '$2 == w { print $3 "/" $4 }')" \
      "$(printf '%s\n' "$s" | awk -v w="$what" '$2 == w { print $3 "/" $4 }')"
  done
  echo "(accessibility events per key, counted in the process; aims: a letter at most 4, a Return 8, a Down 4)"
}

first=1
for part in timing instructions words xinput rounds a11y; do
  wants "$part" || continue
  [ "$first" = 1 ] || echo
  first=0
  echo "== $part"
  "$part"
done
