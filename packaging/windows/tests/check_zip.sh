#!/usr/bin/env bash
# Checks a portable zip as a user gets it, inside a Wine session: exactly the
# program, LICENSE.txt and README.txt in one folder, the texts with Windows
# line ends, and the program starting from a folder whose path has Cyrillic
# letters and a space.
#   check_zip.sh <zip> <the program it should hold> <LICENSE>
set -uo pipefail
zip=$1 program=$2 license=$3
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=packaging/windows/tests/program_window.sh
source "$here/program_window.sh"

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

top=$(basename "$zip" .zip)
expected="$top/LICENSE.txt
$top/README.txt
$top/coil-calculator.exe"
listing=$(unzip -Z1 "$zip" | sort)
[ "$listing" = "$expected" ] ||
  fail "$(basename "$zip") holds $(tr '\n' ' ' <<<"$listing")," \
    "not $(tr '\n' ' ' <<<"$expected")"

# A folder such as a Russian user's own, with a space in its name.
folder="$work/Мои программы"
mkdir -p "$folder"
unzip -q "$zip" -d "$folder" || fail "cannot unpack $zip"
unpacked="$folder/$top"

cmp -s "$unpacked/coil-calculator.exe" "$program" ||
  fail "the zipped program is not $program"
cmp -s "$unpacked/LICENSE.txt" <(sed 's/$/\r/' "$license") ||
  fail "LICENSE.txt is not LICENSE with CRLF line ends"
for text in LICENSE.txt README.txt; do
  if grep -q $'[^\r]$' "$unpacked/$text" || grep -q $'^$' "$unpacked/$text"; then
    fail "$text has a line without CRLF"
  fi
done
readme="$unpacked/README.txt"
[ "$(head -c 3 "$readme" | od -An -tx1 | tr -d ' ')" = efbbbf ] ||
  fail "README.txt has no UTF-8 byte order mark"
russian=$(grep -n -m1 'Установка не нужна' "$readme" | cut -d: -f1)
english=$(grep -n -m1 'It needs no installation' "$readme" | cut -d: -f1)
if [ -z "$russian" ] || [ -z "$english" ] || [ "$russian" -ge "$english" ]; then
  fail "README.txt does not say it in Russian first, then in English"
fi
if ! grep -q 'удалите эту папку' "$readme" ||
    ! grep -q 'delete this folder' "$readme"; then
  fail "README.txt does not say how to remove the program"
fi

expect_program_window "$unpacked/coil-calculator.exe" || failures=$((failures + 1))

[ "$failures" -eq 0 ] && echo "ok: $(basename "$zip")"
exit $((failures > 0))
