#!/usr/bin/env bash
# Cross-builds the Windows program, 64-bit and 32-bit, with MinGW-w64 and
# runs its tests under Wine, all in build-windows/:
#   build-windows/x86_64/ui/coil-calculator.exe   the 64-bit program
#   build-windows/i686/ui/coil-calculator.exe     the 32-bit program
#   build-windows/native/                         the Linux outcome table
#   build-windows/wineprefix/                     the Wine prefix, made anew
# Installs what is missing first. Needs no display: the tests get an Xvfb of
# their own.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
out=$root/build-windows
jobs=$(($(nproc) < 2 ? $(nproc) : 2))
started=$SECONDS

bash scripts/deps.sh windows

# The Windows programs write what the calculation gives for a table of
# requests; a native build writes the same table, and each Windows build's
# tests compare theirs with it byte for byte.
cmake -S . -B "$out/native" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCOIL_BUILD_UI=OFF -DCOIL_BUILD_TESTS=ON -DCOIL_BUILD_BENCHMARKS=OFF \
  >/dev/null
cmake --build "$out/native" --parallel "$jobs" --target coil_outcome_table
native_table=$out/native/tests/core/coil_outcome_table

arches=(x86_64 i686)
for arch in "${arches[@]}"; do
  cmake --preset "windows-$arch" \
    -DCOIL_NATIVE_OUTCOME_TABLE="$native_table" >/dev/null
  cmake --build --preset "windows-$arch" --parallel "$jobs"
done
echo "Built in $((SECONDS - started)) s:"
for arch in "${arches[@]}"; do
  ls -l "$out/$arch/ui/coil-calculator.exe"
done

source tests/wine/wine_session.sh
trap wine_session_stop EXIT
rm -rf "$out/wineprefix"
wine_session_start "$out/wineprefix"
echo "Wine session on $DISPLAY with the prefix $WINEPREFIX"

status=0
for arch in "${arches[@]}"; do
  echo "== Tests of the $arch program, under Wine"
  ctest --test-dir "$out/$arch" --output-on-failure --timeout 300 \
    --no-tests=error || status=1
done
echo "scripts/windows.sh took $((SECONDS - started)) s"
exit "$status"
