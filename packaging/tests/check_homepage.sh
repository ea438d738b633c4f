#!/usr/bin/env bash
# Builds the program again as a packager who publishes it would, naming a
# homepage and themselves, and runs the install and package checks on that
# build: the homepage, its screenshots and the maintainer must then appear
# everywhere they belong (the default build names neither). A homepage that
# could break the files it goes into must stop the configuration.
set -uo pipefail
# shellcheck source=common.sh
. "$(dirname "$0")/common.sh"

packager_homepage="https://coil.example.org/calculator"
packager="Pat Packager <pat@example.org>"
configure() {
  cmake -S "$source_dir" -B "$work_dir/build" ${config:+-DCMAKE_BUILD_TYPE="$config"} \
    -DBUILD_TESTING=OFF -DCOIL_BUILD_BENCHMARKS=OFF "$@"
}

if configure -DCOIL_HOMEPAGE='https://example.org/a b<c>' \
    >"$work_dir/bad.log" 2>&1; then
  fail "a homepage with a space and markup was taken"
elif ! grep -q 'COIL_HOMEPAGE must be' "$work_dir/bad.log"; then
  fail "a bad homepage failed without saying why: $(tail -n 5 "$work_dir/bad.log")"
fi

# The trailing slash is the packager's habit; the files carry the address
# without it.
if ! configure -DCOIL_HOMEPAGE="$packager_homepage/" \
      -DCOIL_MAINTAINER="$packager" >"$work_dir/build.log" 2>&1 ||
    ! cmake --build "$work_dir/build" --parallel "$(nproc)" \
      >>"$work_dir/build.log" 2>&1; then
  cat "$work_dir/build.log" >&2
  fail "the packager's build failed"
  finish
fi

for check in check_install.sh check_deb.sh; do
  echo "--- $check"
  bash "$(dirname "$0")/$check" --build-dir "$work_dir/build" \
    --source-dir "$source_dir" --config "$config" --app-id "$app_id" \
    --binary "$binary" --version "$version" --maintainer "$packager" \
    --homepage "$packager_homepage" || fail "$check on the packager's build"
done
finish
