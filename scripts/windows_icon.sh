#!/usr/bin/env bash
# Makes the Windows program's icon, packaging/windows/coil-calculator.ico,
# from the program's SVG icon. The .ico is kept in the repository, so that
# the Windows program builds with a compiler and CMake alone; run this after
# changing the SVG, and commit both.
#   scripts/windows_icon.sh           remakes the .ico
#   scripts/windows_icon.sh --check   fails if the .ico is not what the SVG
#                                     gives (a test runs this)
# Needs rsvg-convert (librsvg2-bin) and icotool (icoutils).
set -euo pipefail
cd "$(dirname "$0")/.."

svg=packaging/coil-calculator.svg
ico=packaging/windows/coil-calculator.ico
# The sizes Windows asks an icon for: 16 to 48 at 100 % to 200 % in lists,
# menus and the taskbar, 64 and 256 in Explorer's large views. 256 is stored
# as PNG, as Windows Vista and later read it; the others as bitmaps, which
# every Windows reads.
bitmap_sizes=(16 20 24 32 40 48 64)
png_size=256

check=false
case "${1:-}" in
  --check) check=true ;;
  "") ;;
  *) echo "usage: $0 [--check]" >&2; exit 2 ;;
esac
for tool in rsvg-convert icotool; do
  command -v "$tool" >/dev/null ||
    { echo "$tool is missing: install librsvg2-bin and icoutils" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
bitmaps=()
for size in "${bitmap_sizes[@]}" "$png_size"; do
  rsvg-convert --width "$size" --height "$size" --keep-aspect-ratio \
    --output "$work/icon-$size.png" "$svg"
  [ "$size" = "$png_size" ] || bitmaps+=("$work/icon-$size.png")
done
icotool --create --output "$work/icon.ico" "${bitmaps[@]}" \
  --raw="$work/icon-$png_size.png"

if $check; then
  if ! cmp -s "$work/icon.ico" "$ico"; then
    echo "$ico is not what $svg gives: run scripts/windows_icon.sh" >&2
    exit 1
  fi
  echo "ok: $ico is what $svg gives"
else
  cp "$work/icon.ico" "$ico"
  echo "wrote $ico"
fi
