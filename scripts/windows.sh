#!/usr/bin/env bash
# Cross-builds the Windows program, 64-bit and 32-bit, with MinGW-w64, makes
# its downloads, and tests both under Wine, all in build-windows/:
#   x86_64/ui/coil-calculator.exe   the 64-bit program
#   i686/ui/coil-calculator.exe     the 32-bit program
#   packages/                       the zips, the installer and SHA256SUMS
#   native/                         the Linux outcome table, to compare with
#   rebuild/                        a second build, to compare bytes with
#   wineprefix/, wineprefix32/      the Wine prefixes (64-bit, 32-bit),
#                                   made anew each run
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
  -DCOIL_BUILD_UI=OFF -DBUILD_TESTING=ON -DCOIL_BUILD_BENCHMARKS=OFF \
  >/dev/null
cmake --build "$out/native" --parallel "$jobs" --target coil_outcome_table
native_table=$out/native/tests/core/coil_outcome_table

# build_and_package <build root> <packages dir> [cmake options...]
# Builds both programs under <build root>/<arch> and puts the zips and the
# installer in <packages dir>. The 32-bit one first: the 64-bit build's
# installer holds both programs.
build_and_package() {
  local build_root=$1 packages=$2 arch
  shift 2
  for arch in i686 x86_64; do
    local options=("$@")
    [ "$arch" = x86_64 ] &&
      options+=("-DCOIL_INSTALLER_I686_EXE=$build_root/i686/ui/coil-calculator.exe")
    cmake -S . -B "$build_root/$arch" \
      --toolchain "cmake/toolchains/mingw-w64-$arch.cmake" \
      -DCMAKE_BUILD_TYPE=Release -DCOIL_BUILD_BENCHMARKS=OFF \
      "${options[@]}" >/dev/null
    cmake --build "$build_root/$arch" --parallel "$jobs"
    (cd "$build_root/$arch" && cpack -B packages >/dev/null)
  done
  cmake --build "$build_root/x86_64" --target coil_installer
  rm -rf "$packages"
  mkdir -p "$packages"
  cp "$build_root"/x86_64/packages/*.zip "$build_root"/i686/packages/*.zip \
    "$build_root"/x86_64/packages/*-setup.exe "$packages/"
  (cd "$packages" && sha256sum -- * >SHA256SUMS)
}

build_and_package "$out" "$out/packages" -DBUILD_TESTING=ON \
  -DCOIL_NATIVE_OUTCOME_TABLE="$native_table"
echo "Built and packaged in $((SECONDS - started)) s:"
ls -l "$out"/x86_64/ui/coil-calculator.exe "$out"/i686/ui/coil-calculator.exe
ls -l "$out/packages"
cat "$out/packages/SHA256SUMS"

# The same sources built again elsewhere, without the tests, must give the
# same bytes: the programs, the zips, the installer.
rebuild_started=$SECONDS
rm -rf "$out/rebuild"
build_and_package "$out/rebuild" "$out/rebuild/packages" -DBUILD_TESTING=OFF \
  >/dev/null
status=0
if cmp "$out/packages/SHA256SUMS" "$out/rebuild/packages/SHA256SUMS" &&
    cmp "$out/x86_64/ui/coil-calculator.exe" \
      "$out/rebuild/x86_64/ui/coil-calculator.exe" &&
    cmp "$out/i686/ui/coil-calculator.exe" \
      "$out/rebuild/i686/ui/coil-calculator.exe"; then
  echo "ok: a second build gives the same bytes" \
    "($((SECONDS - rebuild_started)) s)"
else
  echo "FAIL: a second build gives other bytes:"
  diff "$out/packages/SHA256SUMS" "$out/rebuild/packages/SHA256SUMS" || true
  status=1
fi

source tests/wine/wine_session.sh
trap wine_session_stop EXIT
rm -rf "$out/wineprefix"
wine_session_start "$out/wineprefix"
echo "Wine session on $DISPLAY with the prefix $WINEPREFIX"

for arch in x86_64 i686; do
  echo "== Tests of the $arch program, under Wine"
  ctest --test-dir "$out/$arch" --output-on-failure --timeout 300 \
    --no-tests=error || status=1
done

echo "== The downloads, under Wine"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$out/x86_64/CMakeCache.txt")
texts=$out/x86_64/packaging/windows
checks=packaging/windows/tests
bash "$checks/check_zip.sh" "$out/packages/coil-calculator-$version-win64.zip" \
  "$out/x86_64/ui/coil-calculator.exe" LICENSE || status=1
bash "$checks/check_zip.sh" "$out/packages/coil-calculator-$version-win32.zip" \
  "$out/i686/ui/coil-calculator.exe" LICENSE || status=1
bash "$checks/check_installer.sh" \
  "$out/packages/coil-calculator-$version-setup.exe" \
  "$out/x86_64/ui/coil-calculator.exe" "$texts/LICENSE.txt" \
  "$texts/README.txt" "$version" || status=1

# On 32-bit Windows the installer puts the 32-bit program in place.
wine_session_stop
echo "== The installer on 32-bit Windows (a 32-bit Wine prefix)"
rm -rf "$out/wineprefix32"
WINEARCH=win32 wine_session_start "$out/wineprefix32"
bash "$checks/check_installer.sh" \
  "$out/packages/coil-calculator-$version-setup.exe" \
  "$out/i686/ui/coil-calculator.exe" "$texts/LICENSE.txt" \
  "$texts/README.txt" "$version" || status=1

echo "scripts/windows.sh took $((SECONDS - started)) s"
exit "$status"
