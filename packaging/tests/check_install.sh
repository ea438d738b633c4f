#!/usr/bin/env bash
# Installs the built program into a temporary prefix, as `cmake --install`
# does for a user, and checks the installed tree: every file in its place,
# the desktop entry and the AppStream file valid and pointing at each other,
# the licence, changelog and manual pages, and the installed binary starting
# under Xvfb and showing its window.
set -uo pipefail
# shellcheck source=common.sh
. "$(dirname "$0")/common.sh"

prefix="$work_dir/prefix"
if ! cmake --install "$build_dir" --prefix "$prefix" ${config:+--config "$config"} \
    >"$work_dir/install.log" 2>&1; then
  cat "$work_dir/install.log" >&2
  echo "FAIL: cmake --install" >&2
  exit 1
fi

for file in "${installed_files[@]}"; do
  [ -f "$prefix/$file" ] || fail "$file is not installed"
done
[ -x "$prefix/bin/$binary" ] || fail "bin/$binary is not executable"

# --- The desktop entry ---------------------------------------------------
desktop="$prefix/share/applications/$app_id.desktop"
# The value of a key of the entry's one group, or nothing.
entry() { sed -n "s/^$1=//p" "$desktop" | head -n 1; }
if [ -f "$desktop" ]; then
  # desktop-file-validate exits 0 on warnings; a warning is a fault here too.
  if ! out="$(desktop-file-validate "$desktop" 2>&1)" ||
      grep -qiE '(error|warning):' <<<"$out"; then
    fail "desktop-file-validate: $out"
  fi
  [ "$(entry Name)" = "Расчёт катушек индуктивности" ] ||
    fail "desktop entry Name is '$(entry Name)'"
  [ -n "$(entry 'Name\[en\]')" ] || fail "desktop entry has no Name[en]"
  [ -n "$(entry 'Comment\[en\]')" ] || fail "desktop entry has no Comment[en]"
  [ "$(entry Terminal)" = false ] || fail "desktop entry Terminal is not false"
  for category in Science Electronics; do
    [[ ";$(entry Categories);" == *";$category;"* ]] ||
      fail "desktop entry lacks category $category"
  done
  # The menu starts what Exec names through PATH and looks the icon up by
  # name in the icon theme: both must be what was installed.
  exec_word="$(entry Exec)"
  exec_word="${exec_word%% *}"
  if [ "$exec_word" != "$binary" ] || [ ! -x "$prefix/bin/$exec_word" ]; then
    fail "desktop entry Exec '$exec_word' is not the installed bin/$binary"
  fi
  [ "$(entry Icon)" = "$app_id" ] ||
    fail "desktop entry Icon '$(entry Icon)' is not the installed $app_id.svg"
fi

# --- The AppStream file --------------------------------------------------
metainfo="$prefix/share/metainfo/$app_id.metainfo.xml"
if [ -f "$metainfo" ]; then
  # Every complaint fails, but for AppStream 1.0's warning of the missing
  # homepage where the build names none, on purpose.
  if ! out="$(appstreamcli validate --no-net "$metainfo" 2>&1)"; then
    complaints="$(grep -E '^[EW]: ' <<<"$out")"
    if [ -n "$homepage" ] || [ -z "$complaints" ] ||
        grep -qv ': url-homepage-missing$' <<<"$complaints"; then
      fail "appstreamcli validate: $out"
    fi
  fi
  # The text of every element with this tag (the file is ours and keeps one
  # element a line).
  elements() { sed -n "s|.*<$1[^>]*>\(.*\)</$1>.*|\1|p" "$metainfo"; }
  [ "$(elements id)" = "$app_id" ] || fail "AppStream id is '$(elements id)'"
  [ "$(elements launchable)" = "$app_id.desktop" ] ||
    fail "AppStream launchable '$(elements launchable)' is not the desktop entry"
  [ "$(elements binary)" = "$binary" ] ||
    fail "AppStream provides binary '$(elements binary)', not $binary"
  newest="$(sed -n 's/.*<release [^>]*version="\([^"]*\)".*/\1/p' "$metainfo" |
    head -n 1)"
  [ "$newest" = "$version" ] ||
    fail "AppStream's newest release is '$newest', the project is $version"
  [ "$(elements project_license)" = MIT ] ||
    fail "AppStream project_license is '$(elements project_license)', not MIT"
  # No address that leads nowhere: every one is under the homepage the build
  # names, and without one there is none at all.
  while read -r url; do
    [ -n "$homepage" ] && [[ "$url" == "$homepage"/* || "$url" == "$homepage" ]] ||
      fail "AppStream file names '$url', not under the homepage '$homepage'"
  done < <(grep -oE 'https?://[^<"]+' "$metainfo")
  images="$(elements image)"
  if [ -z "$homepage" ]; then
    ! grep -qE '<url|<screenshot' "$metainfo" ||
      fail "AppStream file has a homepage or screenshots with no homepage set"
  else
    [ "$(elements url)" = "$homepage" ] ||
      fail "AppStream homepage is '$(elements url)', not '$homepage'"
    # Software centres show the same screenshots as the README, published
    # with the repository's docs/ under the homepage.
    [ -n "$images" ] || fail "AppStream file has no screenshot"
  fi
  while read -r url; do
    [ -n "$url" ] || continue
    shot="docs/${url##*/docs/}"
    [[ "$url" == "$homepage/docs/"* ]] || fail "screenshot '$url' is not under $homepage/docs/"
    [ -f "$source_dir/$shot" ] || fail "screenshot $shot is not in the repository"
    grep -qF "($shot)" "$source_dir/README.md" ||
      fail "screenshot $shot is not shown in README.md"
  done <<<"$images"
fi

# --- The manual pages ------------------------------------------------------
for page in "$prefix/share/man/man1/$binary.1.gz" \
    "$prefix/share/man/ru/man1/$binary.1.gz"; do
  [ -f "$page" ] || continue
  name="${page#"$prefix/"}"
  if ! gzip -dc "$page" >"$work_dir/page" 2>"$work_dir/gzip.log"; then
    fail "$name is not gzip: $(cat "$work_dir/gzip.log")"
    continue
  fi
  th_version="$(sed -n 's/^\.TH [^"]*"[^"]* \([^" ]*\)".*/\1/p' "$work_dir/page")"
  [ "$th_version" = "$version" ] ||
    fail "$name is for version '$th_version', the project is $version"
  # As man renders it (preconv reads the page's UTF-8), with every warning.
  out="$(preconv "$work_dir/page" | groff -Tutf8 -man -ww -z 2>&1)"
  [ -z "$out" ] || fail "$name renders with warnings: $out"
  # The English page must also render as plain groff reads it, without
  # preconv: it keeps to ASCII.
  if [[ "$name" == share/man/man1/* ]]; then
    out="$(groff -man -ww -z "$work_dir/page" 2>&1)"
    [ -z "$out" ] || fail "$name warns in groff -man: $out"
  fi
  grep -q '^\.SH' "$work_dir/page" || fail "$name has no sections"
done

# --- The copyright file and the changelog ----------------------------------
copyright="$prefix/share/doc/$binary/copyright"
if [ -f "$copyright" ]; then
  [ "$(head -n 1 "$copyright")" = \
    "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ] ||
    fail "the copyright file is not in the machine-readable format"
  # A field of the copyright file's paragraph that holds "Files: *".
  files_field() { awk -v f="$1" '/^Files: \*$/ { p = 1 } /^$/ { p = 0 }
    p && index($0, f ": ") == 1 { print substr($0, length(f) + 3) }' "$copyright"; }
  holders="$(sed -n 's/^Copyright (c) //p' "$source_dir/LICENSE")"
  [ "$(files_field Copyright)" = "$holders" ] ||
    fail "the copyright file names '$(files_field Copyright)', LICENSE '$holders'"
  [ "$(files_field License)" = Expat ] ||
    fail "the copyright file's licence is '$(files_field License)', not Expat (MIT)"
  # The licence text, unfolded, is LICENSE's after its copyright line.
  text="$(awk '/^License: Expat$/ { p = 1; next } p && /^ / {
    sub(/^ /, ""); if ($0 == ".") $0 = ""; print; next } p { exit }' "$copyright")"
  [ "$text" = "$(sed '1,/^Copyright (c) /d' "$source_dir/LICENSE" | sed '/./,$!d')" ] ||
    fail "the copyright file's licence text is not LICENSE's"
  if [ -n "$homepage" ]; then
    grep -qxF "Source: $homepage" "$copyright" || fail "the copyright file has no Source: $homepage"
  else
    ! grep -q '^Source:' "$copyright" || fail "the copyright file names a Source with no homepage set"
  fi
fi
changelog="$prefix/share/doc/$binary/changelog.gz"
if [ -f "$changelog" ]; then
  gzip -dc "$changelog" | cmp -s - "$source_dir/CHANGELOG" ||
    fail "changelog.gz is not CHANGELOG"
  newest="$(gzip -dc "$changelog" | dpkg-parsechangelog -l - -S Version 2>&1)"
  [ "$newest" = "$version" ] ||
    fail "the changelog's newest entry is '$newest', the project is $version"
fi

# --- The icon ------------------------------------------------------------
icon="$prefix/share/icons/hicolor/scalable/apps/$app_id.svg"
if [ -f "$icon" ]; then
  [[ "$(file -b "$icon")" == SVG* ]] || fail "the icon is not an SVG: $(file -b "$icon")"
  # It must render at the menu's smallest size, and to more than a speck.
  if convert -background none "$icon" -resize 16x16 "$work_dir/icon16.png" \
      2>"$work_dir/convert.log"; then
    size="$(identify -format '%wx%h' "$work_dir/icon16.png")"
    cover="$(convert "$work_dir/icon16.png" -alpha extract -format '%[fx:mean]' info:)"
    [ "$size" = 16x16 ] || fail "the icon renders at 16 px as $size"
    awk -v c="$cover" 'BEGIN { exit !(c > 0.25) }' ||
      fail "the icon covers only $cover of its 16 px square"
  else
    fail "the icon does not render: $(cat "$work_dir/convert.log")"
  fi
fi

# --- The installed binary starts and shows its window --------------------
# -displayfd lets Xvfb pick a free display itself, so parallel runs and other
# X servers on the machine never collide with this one.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp \
  3>"$work_dir/display" >"$work_dir/xvfb.log" 2>&1 &
xvfb_pid=$!
cleanup_steps+=("kill $xvfb_pid 2>/dev/null; wait $xvfb_pid 2>/dev/null")
for _ in $(seq 100); do
  [ -s "$work_dir/display" ] || ! kill -0 "$xvfb_pid" 2>/dev/null && break
  sleep 0.1
done
display_number="$(tr -dc 0-9 <"$work_dir/display")"
if [ -z "$display_number" ]; then
  cat "$work_dir/xvfb.log" >&2
  fail "Xvfb did not start"
  finish
fi
export DISPLAY=":$display_number"

# Nothing of the build tree may help the installed program start.
env -u QT_QPA_PLATFORM -u LD_LIBRARY_PATH -u QT_PLUGIN_PATH -u WAYLAND_DISPLAY \
  "$prefix/bin/$binary" >"$work_dir/program.log" 2>&1 &
program_pid=$!
cleanup_steps+=("kill $program_pid 2>/dev/null; wait $program_pid 2>/dev/null")

# Polled rather than `search --sync`, so that a program that dies at start
# fails at once instead of after the whole wait.
window=""
for _ in $(seq 150); do
  window="$(xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null |
    head -n 1)"
  [ -n "$window" ] || ! kill -0 "$program_pid" 2>/dev/null && break
  sleep 0.2
done
if [ -z "$window" ]; then
  cat "$work_dir/program.log" >&2
  if kill -0 "$program_pid" 2>/dev/null; then
    fail "the installed program showed no window within 30 s"
  else
    wait "$program_pid"
    fail "the installed program ended at start with status $?"
  fi
  finish
fi
map_state="$(xwininfo -id "$window" | sed -n 's/^ *Map State: //p')"
[ "$map_state" = IsViewable ] || fail "the window's map state is '$map_state'"
title="$(xdotool getwindowname "$window")"
# The menu shows the short form of the window's caption.
[[ "$title" == "Расчёт катушек индуктивности"* ]] ||
  fail "the window's caption is '$title'"
kill -0 "$program_pid" 2>/dev/null || fail "the program ended after showing its window"
finish
