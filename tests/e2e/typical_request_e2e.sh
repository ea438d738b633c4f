#!/usr/bin/env bash
# The built program under a private Xvfb, driven by real X input as a user
# drives it: type the typical request into the fields, choose the number of
# turns as known, press "Подсчёт", read and close the results box, press
# "Выход", and see the process end with status 0. Every wait is bounded.
#
#   tests/e2e/typical_request_e2e.sh PATH/TO/coil-calculator
# Exit status 77 (a skip for CTest) when the X tools are not installed.
set -euo pipefail

program=${1:?usage: $0 PATH/TO/coil-calculator}
[ -x "$program" ] || { echo "FAIL: $program is not an executable" >&2; exit 1; }

# shellcheck source=tests/e2e/x_session.sh
source "$(dirname "$0")/x_session.sh"
x_need Xvfb xdotool xclip xprop xwininfo
trap x_stop_all EXIT
x_start_server

click() {
  x_click_control "$window" "$1" || x_fail "could not click $1"
}

clipboard() {
  timeout 5 xclip -o -selection clipboard 2>/dev/null
}

# Under Xvfb there is no window manager: keyboard focus follows Qt and the
# click, so every typed value is read back through the clipboard.
field_text() {
  click "$1"
  xdotool key ctrl+a ctrl+c
  clipboard
}

field_is() {
  [ "$(field_text "$1")" = "$2" ]
}

expect_field() {
  x_wait 15 field_is "$1" "$2" ||
    x_fail "$1 holds '$(field_text "$1")', expected '$2'"
}

type_into() {
  click "$1"
  xdotool type --delay 20 "$2"
  expect_field "$1" "$2"
}

x_launch "$program"
window=$(x_find_window 60 "$X_MAIN_TITLE") ||
  x_fail "no window titled '$X_MAIN_TITLE' within 60 s; log: $(cat "$X_SCRATCH/app.log")"

read -r _ _ width height < <(x_settled_geometry "$window") ||
  x_fail "the window did not settle within 30 s"
[ "$width $height" = "492 125" ] ||
  x_fail "the client area is ${width}x$height, expected 492x125"

# The frame asked of the window manager: a window of its own, kept out of
# the taskbar and the pager, that may be moved and resized but not closed,
# minimized or maximized from its title bar. Not a utility window, nor
# transient for anything: window managers take those for palettes of some
# main window, and this program has none.
props=$(xprop -id "$window" _NET_WM_WINDOW_TYPE _NET_WM_STATE _MOTIF_WM_HINTS \
  WM_TRANSIENT_FOR)
grep -q '_NET_WM_WINDOW_TYPE(ATOM) = _NET_WM_WINDOW_TYPE_NORMAL$' <<<"$props" ||
  x_fail "not a normal window: $props"
grep -q 'WM_TRANSIENT_FOR:  not found' <<<"$props" ||
  x_fail "transient for another window: $props"
for state in _NET_WM_STATE_SKIP_TASKBAR _NET_WM_STATE_SKIP_PAGER; do
  grep -q "$state" <<<"$props" || x_fail "no $state: $props"
done
IFS=', ' read -r -a motif <<<"$(sed -n 's/^_MOTIF_WM_HINTS.* = //p' <<<"$props")"
[ ${#motif[@]} -ge 3 ] || x_fail "no window-manager hints: $props"
# Bit 0 of each set, when present, means "all but the bits listed".
allowed() {
  if (($1 & 1)); then echo $((~$1)); else echo "$1"; fi
}
if ! (((motif[0] & 1) && ($(allowed "${motif[1]}") & (8 | 16 | 32)) == 0))
then
  x_fail "minimize, maximize or close stays allowed: $props"
fi
# Some window managers draw buttons from the decorations alone, whatever the
# functions say: the decorations must be given, with a title bar and none of
# the system menu, minimize or maximize buttons.
if ! (((motif[0] & 2) && ($(allowed "${motif[2]}") & 8) != 0 &&
  ($(allowed "${motif[2]}") & (16 | 32 | 64)) == 0)); then
  x_fail "decorations not limited to a title bar and border: $props"
fi

type_into Text1 2
type_into Text2 3
click Option2
type_into Text3 20

results_are() {
  [ "$(clipboard | tr '\r' '\n')" = "$1" ]
}

# Runs the given command that presses for a calculation, reads the whole text
# of the results box, and closes the box with Return.
expect_results_box() {
  local expected=$1
  shift
  "$@"
  local box bx by bw
  box=$(x_find_window 30 "$X_RESULTS_TITLE") ||
    x_fail "no window titled '$X_RESULTS_TITLE' within 30 s"
  # The results text is selectable: focus it with a click on its first line,
  # halfway across the box, and copy all of it.
  read -r bx by bw _ < <(x_settled_geometry "$box") ||
    x_fail "the results box did not settle within 30 s"
  x_click_at $((bx + bw / 2)) $((by + 20)) ||
    x_fail "could not click into the results box"
  xdotool key ctrl+a ctrl+c
  x_wait 15 results_are "$expected" ||
    x_fail "the results box says '$(clipboard | tr '\r' '\n')', expected '$expected'"
  xdotool key Return
  x_wait 30 x_window_absent "$X_RESULTS_TITLE" ||
    x_fail "Return did not close the results box"
}

expect_results_box "$X_TYPICAL_RESULTS" click Command1

# Closing the box leaves every field as it was.
expect_field Text1 2
expect_field Text2 3
expect_field Text3 20

# Typing on: a hundred thousand turns, whose results are written out as
# people read them, «100000» and «0,0003», not «1e+05» and «3e-04».
click Text3
xdotool key ctrl+a
xdotool type --delay 20 100000
expect_field Text3 100000
expect_results_box "Индуктивность катушки = 102564102,56410256 мкГн
Число витков катушки = 100000
Диаметр провода = 0,0003 мм" click Command1

click Command2
x_expect_clean_exit
echo "PASS: typed, calculated, read the results, closed, typed on, exited with 0"
