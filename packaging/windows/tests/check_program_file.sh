#!/usr/bin/env bash
# Checks the built coil-calculator.exe as a user gets it: small, for the
# right machine, importing only DLLs that Windows itself ships (so it runs
# from a bare folder), without debug information or a build time stamp, and
# with its icon, version information and manifest.
set -euo pipefail

exe='' objdump='' machine='' version=''
while [ $# -gt 0 ]; do
  case "$1" in
    --exe) exe=$2 ;;
    --objdump) objdump=$2 ;;
    --machine) machine=$2 ;;
    --version) version=$2 ;;
    *) echo "unknown argument $1" >&2; exit 2 ;;
  esac
  shift 2
done

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

size=$(stat -c %s "$exe")
echo "$exe: $size bytes"
[ "$size" -lt $((2 * 1024 * 1024)) ] || fail "larger than 2 MB"

headers=$("$objdump" -p "$exe")
case "$machine" in
  AMD64) want_format=pei-x86-64 ;;
  X86) want_format=pei-i386 ;;
  *) echo "unknown machine $machine" >&2; exit 2 ;;
esac
grep -q "file format $want_format" <<<"$headers" ||
  fail "not a $want_format program"
grep -q '^Subsystem.*(Windows GUI)' <<<"$headers" ||
  fail "not a GUI program: a console would open beside the window"

# Windows' own DLLs, which a static MinGW-w64 program may import; anything
# else (libstdc++-6.dll, libgcc_s_*.dll, libwinpthread-1.dll) would have to
# be shipped beside the program.
system_dlls=' advapi32.dll comctl32.dll comdlg32.dll dwmapi.dll gdi32.dll
  imm32.dll kernel32.dll msvcrt.dll ole32.dll oleacc.dll oleaut32.dll
  shcore.dll shell32.dll shlwapi.dll uiautomationcore.dll user32.dll
  uxtheme.dll version.dll '
imports=$(sed -n 's/^\s*DLL Name: //p' <<<"$headers" | tr '[:upper:]' '[:lower:]' |
  sort -u)
echo "imports: $(tr '\n' ' ' <<<"$imports")"
[ -n "$imports" ] || fail "no imported DLLs found"
for dll in $imports; do
  [[ "$system_dlls" == *" $dll"[[:space:]]* ]] ||
    fail "imports $dll, which Windows does not ship"
done

if "$objdump" -h "$exe" | grep -q '\.debug_'; then
  fail "has debug information"
fi
# Linked with --no-insert-timestamp: the header's time is the epoch, so two
# builds of the same sources give the same bytes.
grep -q '^Time/Date.*1970' <<<"$headers" ||
  fail "has a build time stamp: $(grep '^Time/Date' <<<"$headers")"

# The resources, read back from the program.
resources=$(wrestool -l "$exe")
grep -q -- '--type=14 --name=1 ' <<<"$resources" ||
  fail "no icon group with id 1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
wrestool -x -t 14 -n 1 -o "$work/icon.ico" "$exe"
icon_sizes=$(icotool -l "$work/icon.ico" |
  sed -n 's/.*--width=\([0-9]*\).*/\1/p' | sort -n | tr '\n' ' ')
[ "$icon_sizes" = "16 20 24 32 40 48 64 256 " ] ||
  fail "icon sizes are '$icon_sizes'"
version_text=$(wrestool -x --raw -t 16 "$exe" | iconv -f UTF-16LE -t UTF-8 |
  tr '\0' '\n')
for expected in "Расчёт катушек индуктивности" "coil-calculator.exe" \
    "The coil-calculator authors" "$version" \
    "Copyright (c) 2026 The coil-calculator authors" "MIT" \
    041904B0 040904B0; do
  grep -qF -- "$expected" <<<"$version_text" ||
    fail "version information lacks '$expected'"
done
manifest=$(wrestool -x --raw -t 24 -n 1 "$exe")
for expected in 'name="Microsoft.Windows.Common-Controls"' \
    'version="6.0.0.0"' 'level="asInvoker"' '>true/pm<' \
    '>PerMonitorV2, PerMonitor<' '{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}' \
    '{1f676c76-80e1-4239-95bb-83d0f6d0da78}' \
    '{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}' \
    '{35138b9a-5d96-4fbd-8e2d-a2440225f93a}'; do
  grep -qF -- "$expected" <<<"$manifest" ||
    fail "manifest lacks $expected"
done
# The manifest must be well-formed XML, or Windows refuses to start the
# program at all ("side-by-side configuration is incorrect").
if command -v python3 >/dev/null; then
  python3 -c 'import sys, xml.dom.minidom; xml.dom.minidom.parseString(sys.stdin.buffer.read())' \
    <<<"$manifest" || fail "manifest is not well-formed XML"
fi

[ "$failures" -eq 0 ] && echo "all checks passed"
exit $((failures > 0))
