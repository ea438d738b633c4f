#!/usr/bin/env bash
# Start-to-window time of the Windows program under Wine, next to a bare
# Windows program that shows eleven plain controls at the same places
# (coil_bare_window): what Windows, here Wine, needs anyway; and next to the
# same bare program with the calculator's manifest and common controls 6
# (coil_bare_window_themed): what the themed controls add. All run in one
# Wine session (virtual desktop, the fonts of a Russian Windows), timed by
# coil_startup_timer, a Windows program in the same session, from its
# CreateProcess until the window is shown, drawn and waiting for input,
# RUNS times each, in turn. Prints medians and fastest times, each over the
# bare program's, then the size of each .exe and the DLLs it imports.
#
#   bench/startup_wine.sh [RUNS] [BUILD_DIR...]
#       (defaults: 15 runs; build-windows/x86_64 and build-windows/i686)
# Build first: bash scripts/windows.sh, or cmake --build --preset windows-…
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${1:-15}
shift || true
build_dirs=("$@")
[ ${#build_dirs[@]} -gt 0 ] ||
  build_dirs=(build-windows/x86_64 build-windows/i686)

for dir in "${build_dirs[@]}"; do
  for exe in ui/coil-calculator.exe bench/win32/coil_bare_window.exe \
    bench/win32/coil_bare_window_themed.exe \
    bench/win32/coil_startup_timer.exe; do
    [ -e "$dir/$exe" ] ||
      { echo "No $dir/$exe: build $dir first" >&2; exit 1; }
  done
done

# shellcheck source=tests/wine/wine_session.sh
source tests/wine/wine_session.sh
prefix=$(mktemp -d "${TMPDIR:-/tmp}/coil-bench-wine.XXXXXX")
stop() {
  wine_session_stop
  rm -rf "$prefix"
}
trap stop EXIT
wine_session_start "$prefix/wineprefix"
bash tests/win32/russian_fonts.sh >/dev/null

for dir in "${build_dirs[@]}"; do
  echo "== $dir: $runs starts each, after one to warm up"
  wine "$dir/bench/win32/coil_startup_timer.exe" "$runs" \
    "$PWD/$dir/bench/win32/coil_bare_window.exe" \
    "$PWD/$dir/bench/win32/coil_bare_window_themed.exe" \
    "$PWD/$dir/ui/coil-calculator.exe" </dev/null 2>&1
done

echo "== Sizes (the program must stay under 2 MB) and imported DLLs"
for dir in "${build_dirs[@]}"; do
  exe=$dir/ui/coil-calculator.exe
  size=$(stat -c %s "$exe")
  # The 64-bit objdump reads 32-bit programs too.
  dlls=$(x86_64-w64-mingw32-objdump -p "$exe" | sed -n 's/^\tDLL Name: //p' |
    sort | tr '\n' ' ')
  printf '%s  %d bytes (%d KiB)  imports: %s\n' "$exe" "$size" \
    $((size / 1024)) "$dlls"
  [ "$size" -lt $((2 * 1024 * 1024)) ] || echo "  over 2 MB"
done
