# shellcheck shell=bash disable=SC2034  # the variables are for the sourcing scripts
# Shared by the packaging checks: reads their common arguments, gives each run
# a temporary directory that is removed however the run ends, and reports
# failures. Sourced, not run.

usage() {
  echo "usage: $0 --build-dir DIR --source-dir DIR --config CONFIG" \
    "--app-id ID --binary NAME --version VERSION --maintainer 'NAME <ADDRESS>'" \
    "[--homepage URL]" >&2
  exit 2
}

build_dir='' source_dir='' config='' app_id='' binary='' version=''
maintainer='' homepage=''
while [ $# -gt 0 ]; do
  [ $# -ge 2 ] || usage
  case "$1" in
    --build-dir) build_dir="$2" ;;
    --source-dir) source_dir="$2" ;;
    --config) config="$2" ;;
    --app-id) app_id="$2" ;;
    --binary) binary="$2" ;;
    --version) version="$2" ;;
    --maintainer) maintainer="$2" ;;
    # What the build names as the program's home; none when not given.
    --homepage) homepage="$2" ;;
    *) usage ;;
  esac
  shift 2
done
for value in "$build_dir" "$source_dir" "$app_id" "$binary" "$version" \
    "$maintainer"; do
  [ -n "$value" ] || usage
done

# Where each file of the program belongs, relative to the install prefix.
installed_files=(
  "bin/$binary"
  "share/applications/$app_id.desktop"
  "share/icons/hicolor/scalable/apps/$app_id.svg"
  "share/metainfo/$app_id.metainfo.xml"
  "share/man/man1/$binary.1.gz"
  "share/man/ru/man1/$binary.1.gz"
  "share/doc/$binary/copyright"
  "share/doc/$binary/changelog.gz"
)
# Without a homepage the lintian of a system with AppStream 1.0 is told that
# its warning of that is known (packaging/release_files.cmake).
if [ -z "$homepage" ] &&
    appstreamcli --version 2>/dev/null | grep -qE 'version: [1-9][0-9]*\.'; then
  installed_files+=("share/lintian/overrides/$binary")
fi

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
# Ends the run with the verdict; call last.
finish() {
  if [ "$failures" -gt 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
  fi
  echo "all checks passed"
}

work_dir="$(mktemp -d "${TMPDIR:-/tmp}/coil-packaging.XXXXXX")"
cleanup_steps=()
cleanup() {
  local step
  for step in "${cleanup_steps[@]}"; do eval "$step" || true; done
  rm -rf "$work_dir"
}
trap cleanup EXIT
trap 'exit 130' INT TERM
