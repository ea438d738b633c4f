#!/usr/bin/env bash
# Checks the installer inside a Wine session whose prefix has never had the
# program: a silent install (/S) puts the program, its texts and the
# uninstaller in the user's program folder, a Start-menu shortcut at the
# program, and an uninstall entry with every field Settings → Apps reads; the
# installed program starts; the silent uninstall leaves nothing behind.
#   check_installer.sh <setup.exe> <the program it should install>
#     <LICENSE.txt> <README.txt> <version>
set -uo pipefail
setup=$1 program=$2 license_txt=$3 readme_txt=$4 version=$5
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=packaging/windows/tests/program_window.sh
source "$here/program_window.sh"

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\coil-calculator'
name='Расчёт катушек индуктивности'
windows_path() { wine cmd /c echo "%$1%" </dev/null 2>/dev/null | tr -d '\r'; }
unix_path() { winepath -u "$1" 2>/dev/null </dev/null; }
local_appdata=$(windows_path LOCALAPPDATA)
install_dir_win="$local_appdata\\Programs\\coil-calculator"
install_dir=$(unix_path "$install_dir_win")
programs_dir=$(unix_path "$(windows_path APPDATA)\\Microsoft\\Windows\\Start Menu\\Programs")
shortcut="$programs_dir/$name.lnk"
user_dir=$(unix_path "$(windows_path USERPROFILE)")
temp_dir=$(unix_path "$(windows_path TEMP)")
# What the user's folders hold, but for the temporary folder: the
# uninstaller runs a copy of itself from there, which Windows removes at the
# next start.
user_files() {
  find "$user_dir" -path "$temp_dir" -prune -o -print | LC_ALL=C sort
}
has_key() { wine reg query "$key" </dev/null >/dev/null 2>&1; }

if [ -e "$install_dir" ] || [ -e "$shortcut" ] || has_key; then
  echo "FAIL: the prefix $WINEPREFIX already has the program"; exit 1
fi
user_files >"$work/before.txt"

# --- Install -----------------------------------------------------------------
wine "$setup" /S </dev/null >/dev/null 2>&1 || fail "the installer failed: $?"
installed=$( (cd "$install_dir" 2>/dev/null && ls -A) | LC_ALL=C sort | tr '\n' ' ')
[ "$installed" = "LICENSE.txt README.txt coil-calculator.exe uninstall.exe " ] ||
  fail "$install_dir_win holds '$installed'"
# The 64-bit program in a 64-bit prefix, the 32-bit one in a 32-bit prefix.
cmp -s "$install_dir/coil-calculator.exe" "$program" ||
  fail "the installed program is not $program"
cmp -s "$install_dir/LICENSE.txt" "$license_txt" || fail "LICENSE.txt differs"
cmp -s "$install_dir/README.txt" "$readme_txt" || fail "README.txt differs"

exe_win="$install_dir_win\\coil-calculator.exe"
uninstaller_win="$install_dir_win\\uninstall.exe"
if [ -f "$shortcut" ]; then
  mapfile -t link < <(python3 "$here/read_windows_file.py" lnk "$shortcut")
  [ "${link[0],,}" = "${exe_win,,}" ] ||
    fail "the shortcut points at '${link[0]}', not '$exe_win'"
  [ "${link[1],,}" = "${exe_win,,}" ] ||
    fail "the shortcut's icon is '${link[1]}', not the program's"
else
  fail "no Start-menu shortcut «$name»"
fi

wine reg export "$key" "$(winepath -w "$work/entry.reg")" </dev/null \
  >/dev/null 2>&1 || fail "no uninstall entry $key"
declare -A entry=()
while IFS=$'\t' read -r field value; do
  entry[$field]=$value
done < <(python3 "$here/read_windows_file.py" reg "$work/entry.reg" 2>/dev/null)
expect_field() {
  [ "${entry[$1]-<none>}" = "$2" ] ||
    fail "uninstall entry: $1 is '${entry[$1]-<none>}', not '$2'"
}
expect_field DisplayName "$name"
expect_field DisplayVersion "$version"
expect_field Publisher "The coil-calculator authors"
expect_field DisplayIcon "$exe_win"
expect_field InstallLocation "$install_dir_win"
expect_field UninstallString "\"$uninstaller_win\""
expect_field QuietUninstallString "\"$uninstaller_win\" /S"
# In KiB: the folder's files, rounded as Windows rounds a file's size up.
size_kib=$(du --apparent-size -k -c "$install_dir"/* 2>/dev/null | tail -1 | cut -f1)
kib=$(( $(cat "$install_dir"/* 2>/dev/null | wc -c) / 1024 ))
if [ -z "${entry[EstimatedSize]-}" ] || [ "${entry[EstimatedSize]}" -lt "$kib" ] ||
    [ "${entry[EstimatedSize]}" -gt "$size_kib" ]; then
  fail "uninstall entry: EstimatedSize is '${entry[EstimatedSize]-<none>}'," \
    "not between $kib and $size_kib KiB"
fi

expect_program_window "$install_dir/coil-calculator.exe" ||
  failures=$((failures + 1))

# --- Uninstall ---------------------------------------------------------------
# The uninstaller runs a copy of itself from the temporary folder, so that it
# can remove itself, and returns at once: wait for the copy's work.
wine "$install_dir/uninstall.exe" /S </dev/null >/dev/null 2>&1 ||
  fail "the uninstaller failed: $?"
for ((tries = 0; tries < 100; tries++)); do
  [ -e "$install_dir" ] || [ -e "$shortcut" ] || has_key || break
  sleep 0.2
done
[ ! -e "$install_dir" ] || fail "the uninstaller left $install_dir_win"
[ ! -e "$shortcut" ] || fail "the uninstaller left the shortcut"
! has_key || fail "the uninstaller left $key"
user_files >"$work/after.txt"
diff "$work/before.txt" "$work/after.txt" >"$work/left.txt" ||
  fail "the uninstaller left or took away files: $(cat "$work/left.txt")"
wine reg export 'HKCU\Software' "$(winepath -w "$work/software.reg")" \
  </dev/null >/dev/null 2>&1
if iconv -f UTF-16 -t UTF-8 "$work/software.reg" | grep -qi 'coil-calculator'; then
  fail "the uninstaller left registry values naming the program:" \
    "$(iconv -f UTF-16 -t UTF-8 "$work/software.reg" | grep -i 'coil-calculator')"
fi

[ "$failures" -eq 0 ] && echo "ok: $(basename "$setup")"
exit $((failures > 0))
