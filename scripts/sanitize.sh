#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer in
# build-asan, runs the core, widget and end-to-end tests there with leak
# checking, then fuzzes each libFuzzer target for a bounded time. Exits
# non-zero if any test, sanitizer report or fuzz run failed. Needs clang,
# libclang-rt-dev and llvm (scripts/deps.sh test).
#   FUZZ_SECONDS=60   seconds of fuzzing per target
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"
build="$root/build-asan"
fuzz_seconds="${FUZZ_SECONDS:-60}"
started=$SECONDS

# halt_on_error makes every report fatal; LeakSanitizer runs at each test
# program's exit and ignores only what tests/sanitizers/lsan.supp lists. The
# reports also go to files, so that one from a program a test starts (the
# end-to-end test hides the program's output) is not lost.
reports="$build/sanitizer-reports"
rm -rf "$reports"
mkdir -p "$reports"
asan="halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1"
ubsan="halt_on_error=1:print_stacktrace=1"
export ASAN_OPTIONS="$asan:log_path=$reports/report"
export UBSAN_OPTIONS="$ubsan:log_path=$reports/report"
# The unversioned llvm-symbolizer, of the release's default LLVM, comes with
# the llvm package.
if symbolizer=$(command -v llvm-symbolizer); then
  export ASAN_SYMBOLIZER_PATH="$symbolizer"
fi
export LSAN_OPTIONS="suppressions=$root/tests/sanitizers/lsan.supp:print_suppressions=0"
# Qt 6.8 (Debian 13) asks the desktop portal for its version as the program
# starts, and the object that waits for the answer deletes itself only once
# the answer comes. Without a session bus (the end-to-end test of the typical
# request has none) none ever does, and LeakSanitizer reports that object at
# exit: 344 bytes, all Qt's, in frames that name no caller. Qt leaves the
# portal alone with this; nothing of the program uses it.
export QT_NO_XDG_DESKTOP_PORTAL=1

flags="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DCOIL_BUILD_FUZZERS=ON -DCOIL_BUILD_BENCHMARKS=OFF
cmake --build "$build" --parallel "$(nproc)"

# The packaging tests check an installed tree and a Debian package, which the
# sanitizers have nothing to add to. The end-to-end tests run: they drive
# the instrumented program under Xvfb with real input, through to its exit.
# Of those under a window manager or a compositor (label desktop) only the
# openbox one runs again: it takes every path of the window's own X11 code
# (the dialog type, the listing while minimized); the others would repeat
# it under other window managers, and the Wayland one Qt's code alone.
# A failure here still lets the fuzzers run, so one CI run tells both.
status=0
summary=()
tests_ok=true
ctest --test-dir "$build" --output-on-failure --timeout 300 \
  --label-exclude 'install|desktop' || tests_ok=false
ctest --test-dir "$build" --output-on-failure --timeout 300 \
  --no-tests=error -R '^e2e\.Desktop\.openbox$' || tests_ok=false
for report in "$reports"/report.*; do
  [ -e "$report" ] || continue
  echo "Sanitizer report $report:"
  cat "$report"
  tests_ok=false
done
if $tests_ok; then
  summary+=("tests under the sanitizers: ok")
else
  summary+=("tests under the sanitizers: FAILED")
  status=1
fi

# libFuzzer prints the report with the input that caused it: to its log.
export ASAN_OPTIONS="$asan" UBSAN_OPTIONS="$ubsan"
fuzz_dir="$(mktemp -d)"
trap 'rm -rf "$fuzz_dir"' EXIT
for target in read_number_fuzzer run_calculation_fuzzer; do
  # A copy of the seeds: what the fuzzer adds to its corpus stays out of the
  # repository. Crash inputs land in the work folder and are printed.
  corpus="$fuzz_dir/$target"
  cp -r "fuzz/corpus/$target" "$corpus"
  log="$fuzz_dir/$target.log"
  echo "Fuzzing $target for ${fuzz_seconds}s"
  if (cd "$fuzz_dir" && "$build/fuzz/$target" -max_total_time="$fuzz_seconds" \
      -max_len=16384 -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      "$corpus") >"$log" 2>&1; then
    result=ok
  else
    result=FAILED
    status=1
    tail -n 60 "$log"
    for crash in "$fuzz_dir"/crash-* "$fuzz_dir"/timeout-* "$fuzz_dir"/oom-*; do
      [ -e "$crash" ] || continue
      echo "Input that failed ($crash), base64:"
      base64 "$crash"
      rm -f "$crash"
    done
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  coverage=$(grep -o 'cov: [0-9]*' "$log" | tail -n 1)
  summary+=("$target: ${runs:-?} executions in ${fuzz_seconds}s, ${coverage:-cov: ?}, $result")
done

printf '%s\n' "${summary[@]}"
echo "sanitize.sh took $((SECONDS - started))s"
exit $status
