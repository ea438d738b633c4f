#!/usr/bin/env bash
# Sets up what is missing, builds, and starts the program in a window.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh build
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DBUILD_TESTING=OFF -DCOIL_BUILD_BENCHMARKS=OFF
cmake --build build --parallel "$(nproc)" --target coil-calculator
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Built build/ui/coil-calculator, but there is no display to show it on." >&2
  echo "Run this from a desktop session (or set DISPLAY)." >&2
  exit 1
fi
exec build/ui/coil-calculator
