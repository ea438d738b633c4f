#!/usr/bin/env bash
# Builds the calculator as one self-contained web page, all in build-web/:
#   wasm/ui/web/coil-calculator.html  the page (the release file)
#   packages/                         the page and its SHA256SUMS
#   site/                             the same page as a site to upload as it
#                                     is, which a phone keeps as an app that
#                                     opens with no network
#   native/                           the Linux outcome table, to compare with
#   scripts/web.sh          builds it; the page's path is the last line
#   scripts/web.sh --test   also runs the web tests: the core's unit tests in
#                           WebAssembly under Node.js, the same numbers as the
#                           native build, the page in Chromium, Firefox
#                           ESR and WebKit, and the site in Chromium
# Installs what is missing first. Needs Debian 13's emscripten (3.1.69 or
# newer): on an older one it says so in one line and builds nothing.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
out=$root/build-web
jobs=$(($(nproc) < 2 ? $(nproc) : 2))

testing=OFF
case "${1:-}" in
  "") ;;
  --test) testing=ON ;;
  *) echo "usage: $0 [--test]" >&2; exit 2 ;;
esac

skip() {
  echo "Skipped: the web page is not built here: $*"
  exit 0
}
# Debian 12's emscripten (3.1.6) is older than any the page is built and
# tested with; its release is known before anything is installed.
codename=$(. /etc/os-release 2>/dev/null && echo "${VERSION_CODENAME:-}") || codename=
[ "$codename" = bookworm ] &&
  skip "Debian 12's emscripten (3.1.6) is older than 3.1.69, the oldest the page is built and tested with; it builds on Debian 13"

if [ "$testing" = ON ]; then
  bash scripts/deps.sh web-test
else
  bash scripts/deps.sh web
fi
emscripten_version=$(emcc --version | sed -n '1s/.* \([0-9][0-9.]*\) .*/\1/p')
if [ "$(printf '%s\n' 3.1.69 "$emscripten_version" | sort -V | head -n 1)" != 3.1.69 ]; then
  skip "emscripten ${emscripten_version:-of unknown version} is older than 3.1.69, the oldest the page is built and tested with"
fi

# Firefox is driven through WebDriver BiDi by puppeteer-core, from npm,
# pinned by tests/web/package-lock.json; it downloads no browser. Where its
# folder was put in place already (scripts/test_in_chroot.sh does), it stays.
npm_modules() {
  local wanted installed
  wanted=$(sed -n 's/.*"puppeteer-core": "\(.*\)".*/\1/p' \
    tests/web/package.json)
  installed=$(sed -n 's/^  "version": "\(.*\)".*/\1/p' \
    tests/web/node_modules/puppeteer-core/package.json 2>/dev/null) || true
  [ "$wanted" = "$installed" ] && return 0
  bash scripts/deps.sh web-npm
  # A test run that silently left Firefox out would pass for one that tested
  # it: without the modules, the run fails here.
  (cd tests/web && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --ignore-scripts \
    --no-audit --no-fund) || {
    echo "npm ci failed in tests/web: the page cannot be tested in Firefox" >&2
    exit 1
  }
}

# The web build's tests compare its outcome table, run under Node.js, with a
# native build's, byte for byte, and the browser tests enter the same table's
# requests into the page.
native_table=
if [ "$testing" = ON ]; then
  npm_modules
  cmake -S . -B "$out/native" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCOIL_BUILD_UI=OFF -DBUILD_TESTING=ON -DCOIL_BUILD_BENCHMARKS=OFF \
    >/dev/null
  cmake --build "$out/native" --parallel "$jobs" --target coil_outcome_table
  native_table=$out/native/tests/core/coil_outcome_table
fi

emcmake cmake -S . -B "$out/wasm" -DCMAKE_BUILD_TYPE=MinSizeRel \
  -DBUILD_TESTING="$testing" -DCOIL_BUILD_BENCHMARKS=OFF \
  -DCOIL_NATIVE_OUTCOME_TABLE="$native_table" >/dev/null
cmake --build "$out/wasm" --parallel "$jobs"
page=$out/wasm/ui/web/coil-calculator.html
site=$out/wasm/ui/web/site

rm -rf "$out/packages" "$out/site"
mkdir -p "$out/packages"
cp "$page" "$out/packages/"
(cd "$out/packages" && sha256sum -- coil-calculator.html >SHA256SUMS)
cp -R "$site" "$out/site"
echo "The page: $(wc -c <"$page") bytes"
cat "$out/packages/SHA256SUMS"
echo "The site, to upload as it is: $out/site/" \
  "($(cat "$out/site"/* | wc -c) bytes)"

if [ "$testing" = ON ]; then
  ctest --test-dir "$out/wasm" --output-on-failure --timeout 900 \
    --no-tests=error
  # A release file: the same sources built again elsewhere, without the
  # tests, must give the same bytes.
  emcmake cmake -S . -B "$out/rebuild" -DCMAKE_BUILD_TYPE=MinSizeRel \
    -DBUILD_TESTING=OFF -DCOIL_BUILD_BENCHMARKS=OFF >/dev/null
  cmake --build "$out/rebuild" --parallel "$jobs" >/dev/null
  if cmp "$page" "$out/rebuild/ui/web/coil-calculator.html" &&
      diff -r "$site" "$out/rebuild/ui/web/site"; then
    echo "ok: a second build gives the same page and the same site"
  else
    echo "FAIL: a second build gives another page or another site" >&2
    exit 1
  fi
fi
echo "$out/packages/coil-calculator.html"
