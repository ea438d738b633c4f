#!/usr/bin/env bash
# Sets up what is missing, builds, and runs every test. Needs no display: the
# window tests run offscreen and the end-to-end tests start their own Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh test
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCOIL_BUILD_UI=ON -DBUILD_TESTING=ON -DCOIL_BUILD_BENCHMARKS=ON
cmake --build build --parallel "$(nproc)"
ctest --test-dir build --output-on-failure --timeout 300 --no-tests=error
bash scripts/sanitize.sh
# The Windows program, 64-bit and 32-bit, cross-built and tested under Wine.
bash scripts/windows.sh
# The web page, built with emscripten and tested in headless Chromium; on
# Debian 12, whose emscripten cannot build it, one line says it is skipped.
bash scripts/web.sh --test
