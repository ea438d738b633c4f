#!/usr/bin/env bash
# Pictures of the window and of a results box for README.md, taken under a
# private Xvfb after typing the typical request (diameter 2, length 3, number
# of turns 20). Writes docs/screenshot-window.png and
# docs/screenshot-results.png, each cropped to the window it shows with the
# frame that a window manager gives it.
#
#   scripts/screenshot.sh [PATH/TO/coil-calculator]
# Without a path it builds the program in build/ first. The window manager is
# mutter, GNOME's (Debian's default desktop), which draws the window's frame
# as designed: a title bar with no minimize, maximize or close button.
set -euo pipefail
cd "$(dirname "$0")/.."

program=${1:-}
if [ -z "$program" ]; then
  cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build build --target coil-calculator --parallel "$(nproc)"
  program=build/ui/coil-calculator
fi
[ -x "$program" ] || { echo "$program is not an executable" >&2; exit 1; }
for tool in Xvfb xdotool xprop xwininfo xmessage import mutter dbus-run-session; do
  command -v "$tool" >/dev/null ||
    { echo "$tool is missing: run bash scripts/deps.sh test" >&2; exit 1; }
done

# shellcheck source=tests/e2e/x_session.sh
source tests/e2e/x_session.sh
# A session bus of our own, which mutter needs.
x_private_session_bus "$program"
trap x_stop_all EXIT
x_start_server
x_start_window_manager mutter

x_launch "$program"
window=$(x_find_window 60 "$X_MAIN_TITLE") ||
  x_fail "no window titled '$X_MAIN_TITLE' within 60 s"

for step in "Text1 2" "Text2 3" "Option2" "Text3 20"; do
  read -r control text <<<"$step"
  x_click_control "$window" "$control" || x_fail "could not click $control"
  [ -z "$text" ] || xdotool type --delay 20 "$text"
done
# Off the window, so that no control is drawn hovered.
xdotool mousemove 1000 740

# Crops the screen to the rectangle that holds every window given, each
# with its frame.
grab() {
  local out=$1 left=100000 top=100000 right=0 bottom=0 x y w h
  local frame_left frame_right frame_top frame_bottom
  shift
  for id in "$@"; do
    read -r x y w h < <(x_settled_geometry "$id") ||
      x_fail "window $id did not settle within 30 s"
    IFS=', ' read -r frame_left frame_right frame_top frame_bottom < <(
      xprop -id "$id" _NET_FRAME_EXTENTS | sed -n 's/.* = //p')
    x=$((x - ${frame_left:-0})) y=$((y - ${frame_top:-0}))
    w=$((w + ${frame_left:-0} + ${frame_right:-0}))
    h=$((h + ${frame_top:-0} + ${frame_bottom:-0}))
    ((x < left)) && left=$x
    ((y < top)) && top=$y
    ((x + w > right)) && right=$((x + w))
    ((y + h > bottom)) && bottom=$((y + h))
  done
  # Give Qt a moment to paint what the last input changed.
  sleep 0.5
  mkdir -p "$(dirname "$out")"
  import -window root \
    -crop "$((right - left))x$((bottom - top))+$left+$top" +repage \
    -strip "$out"
  echo "wrote $out"
}

grab docs/screenshot-window.png "$window"

x_click_control "$window" Command1 || x_fail "could not click Command1"
box=$(x_find_window 30 "$X_RESULTS_TITLE") ||
  x_fail "no window titled '$X_RESULTS_TITLE' within 30 s"
xdotool mousemove 1000 740
grab docs/screenshot-results.png "$box"

xdotool key Return
x_wait 10 x_window_absent "$X_RESULTS_TITLE" || x_fail "the box stayed open"
x_click_control "$window" Command2 || x_fail "could not click Command2"
x_wait 10 x_app_gone || x_fail "the program did not end on Выход"
