#!/usr/bin/env bash
# Launch-to-window-mapped time of the calculator under a private Xvfb, over
# several runs, next to plain Qt showing eleven widgets at the same places
# (coil_startup_baseline, measured the same way): what Qt itself needs. The
# gap between the two is what the calculator adds at start. The polling
# period is printed too: no difference below it can be resolved. On a busy
# machine the wall-clock times spread; the processor time each program used
# until its window was mapped, printed next to them, does not.
#
#   bench/startup.sh [RUNS] [BUILD_DIR]     (defaults: 15 runs, build)
# Build first: cmake --build BUILD_DIR --target coil-calculator
# coil_startup_baseline
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${1:-15}
build_dir=${2:-build}
calculator="$build_dir/ui/coil-calculator"
qt_baseline="$build_dir/bench/coil_startup_baseline"

for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null ||
    { echo "$tool is missing: run bash scripts/deps.sh test" >&2; exit 1; }
done
[ -x "$calculator" ] ||
  { echo "No $calculator: build the target coil-calculator first" >&2; exit 1; }

# shellcheck source=tests/e2e/x_session.sh
source tests/e2e/x_session.sh
# Fine enough to resolve a few milliseconds; the short sleep between polls
# keeps the poller from taking a whole core from the program it times.
X_POLL_INTERVAL=0.005
trap x_stop_all EXIT
x_start_server

# Microseconds since the epoch, without forking a process.
now_us() {
  echo "${EPOCHREALTIME/./}"
}

# Prints microseconds as milliseconds with one decimal.
as_ms() {
  printf '%d.%d' $(($1 / 1000)) $((($1 % 1000) / 100))
}

# Prints the processor time, in microseconds, that every thread of process $1
# has run so far; unlike the wall-clock time it does not grow when other
# work on the machine delays the program.
cpu_us() {
  local sum=0 ns
  for stat in /proc/"$1"/task/*/schedstat; do
    read -r ns _ <"$stat" 2>/dev/null && sum=$((sum + ns))
  done
  echo $((sum / 1000))
}

# Sets elapsed_ms to the time from launch until a window titled $1 is mapped,
# and cpu_ms to the processor time the program used until then.
time_one_start() {
  local title=$1
  shift
  local start
  start=$(now_us)
  x_launch "$@"
  x_find_window 20 "$title" >/dev/null ||
    x_fail "no window titled '$title' within 20 s; log: $(cat "$X_SCRATCH/app.log")"
  local end
  end=$(now_us)
  cpu_ms=$(as_ms "$(cpu_us "$X_APP_PID")")
  kill "$X_APP_PID"
  x_wait 10 x_app_gone || x_fail "the program did not end after SIGTERM"
  wait "$X_APP_PID" 2>/dev/null || true
  x_wait 10 x_window_absent "$title" || x_fail "the window stayed mapped"
  elapsed_ms=$(as_ms $((end - start)))
}

median() {
  sort -n | awk '{ v[NR] = $1 }
    END { if (NR % 2) print v[(NR + 1) / 2];
          else printf "%.1f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# The programs take turns, run by run, so that a change in the machine's load
# falls on all of them alike.
names=() titles=() commands=()
add_program() {
  names+=("$1") titles+=("$2") commands+=("$3")
}
if [ -x "$qt_baseline" ]; then
  add_program "Qt, eleven widgets" 'Qt baseline: eleven widgets' "$qt_baseline"
fi
add_program coil-calculator "$X_MAIN_TITLE" "$calculator"

echo "Launch to window mapped, $runs runs each, display $DISPLAY"
start=$(now_us)
for ((i = 0; i < 20; i++)); do
  xdotool search --onlyvisible --name '^no such window$' || true
  sleep "$X_POLL_INTERVAL"
done
echo "Polling period (the resolution): $(as_ms $((($(now_us) - start) / 20))) ms"
times=() cpu_times=()
for ((run = 0; run <= runs; run++)); do
  for p in "${!names[@]}"; do
    time_one_start "${titles[p]}" "${commands[p]}"
    # The first start of each warms the file and font caches: not counted.
    ((run == 0)) && continue
    times[p]+="$elapsed_ms "
    cpu_times[p]+="$cpu_ms "
  done
done
for p in "${!names[@]}"; do
  echo "${names[p]}: ${times[p]}ms"
  # shellcheck disable=SC2086  # one number a word
  echo "${names[p]} median: $(printf '%s\n' ${times[p]} | median) ms," \
    "processor time $(printf '%s\n' ${cpu_times[p]} | median) ms"
done
