#!/usr/bin/env bash
# Builds the Debian package with `cpack -G DEB` into a temporary directory
# and inspects it with dpkg-deb: its name and control fields, the Depends that
# dpkg-shlibdeps worked out from the binary's libraries, and its file list;
# and lintian has nothing to warn of.
set -uo pipefail
# shellcheck source=common.sh
. "$(dirname "$0")/common.sh"

out_dir="$work_dir/out"
if ! cpack -G DEB --config "$build_dir/CPackConfig.cmake" -B "$out_dir" \
    ${config:+-C "$config"} >"$work_dir/cpack.log" 2>&1; then
  cat "$work_dir/cpack.log" >&2
  echo "FAIL: cpack -G DEB" >&2
  exit 1
fi

arch="$(dpkg --print-architecture)"
deb="$out_dir/coil-calculator_${version}_$arch.deb"
if [ ! -f "$deb" ]; then
  ls -l "$out_dir" >&2
  fail "cpack made no $(basename "$deb")"
  finish
fi

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = coil-calculator ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)'"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture is '$(field Architecture)'"
[ "$(field Maintainer)" = "$maintainer" ] ||
  fail "Maintainer is '$(field Maintainer)', the build names '$maintainer'"
# A software centre would offer a link that leads nowhere.
[ "$(field Homepage)" = "$homepage" ] ||
  fail "Homepage is '$(field Homepage)', the build names '$homepage'"
# apt shows the first line as the summary and lines indented by more than
# one space as preformatted text.
description="$(field Description)"
summary="$(head -n 1 <<<"$description")"
[ -n "$summary" ] || fail "the package has no summary"
[ "$(sed -n 2p <<<"$description")" != " $summary" ] ||
  fail "the description repeats its summary"
! tail -n +2 <<<"$description" | grep -qv '^ [^ ]' ||
  fail "the description's lines are not indented by one space:
$description"

depends="$(field Depends)"
# Whether Depends names this package, with or without a version.
depends_on() {
  awk -v RS=', | [|] ' -v wanted="$1" '$1 == wanted { found = 1 }
    END { exit !found }' <<<"$depends"
}
depends_on libqt6widgets6 || fail "Depends does not name libqt6widgets6: '$depends'"
# Without it a desktop with Wayland alone cannot show the window.
[[ ", $(field Recommends), " == *", qt6-wayland, "* ]] ||
  fail "Recommends does not name qt6-wayland: '$(field Recommends)'"

# --- The file list -------------------------------------------------------
# Exactly the program's files, under /usr, and nothing that a build or
# another target happened to install.
expected="$(printf './usr/%s\n' "${installed_files[@]}" | sort)"
actual="$(dpkg-deb -c "$deb" | awk '$1 ~ /^-/ { print $NF }' | sort)"
[ "$actual" = "$expected" ] ||
  fail "the package's files differ from the installed tree:
$(diff <(echo "$expected") <(echo "$actual"))"

# --- What a distribution checks first ------------------------------------
# Errors and warnings alike; the informational tags are advice.
if ! lintian --pedantic --fail-on error,warning "$deb" >"$work_dir/lintian.log" 2>&1; then
  fail "lintian --pedantic:
$(grep -v '^running with root privileges' "$work_dir/lintian.log")"
fi

# --- The packaged binary -------------------------------------------------
root="$work_dir/root"
dpkg-deb -x "$deb" "$root"
program="$root/usr/bin/$binary"
if [ -x "$program" ]; then
  kind="$(file -b "$program")"
  [[ "$kind" == ELF* ]] || fail "usr/bin/$binary is not an ELF program: $kind"
  # Debug information belongs in the build tree, not in what users download.
  [[ "$kind" == *", stripped"* ]] || fail "usr/bin/$binary is not stripped: $kind"
  # Every library the program links must come from a package that Depends
  # names, or apt would install it without what it needs to start.
  while read -r soname path; do
    owner=""
    for candidate in "$path" "$(realpath -m "$path")" "${path#/usr}" "/usr$path"; do
      owner="$(dpkg -S "$candidate" 2>/dev/null | head -n 1 | cut -d: -f1)" &&
        [ -n "$owner" ] && break
    done
    if [ -z "$owner" ]; then
      fail "no installed package owns $soname ($path)"
    elif ! depends_on "$owner"; then
      fail "the program links $soname from $owner, which Depends does not name"
    fi
  done < <(
    needed="$(objdump -p "$program" | awk '$1 == "NEEDED" { print $2 }')"
    ldd "$program" |
      awk 'NR == FNR { needed[$1]; next } $2 == "=>" && $1 in needed { print $1, $3 }' \
        <(echo "$needed") -
  )
else
  fail "the package holds no executable usr/bin/$binary"
fi
finish
