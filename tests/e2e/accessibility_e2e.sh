#!/usr/bin/env bash
# What a screen reader gets from the built program through Qt's real AT-SPI
# bridge, under a private Xvfb, a private session D-Bus and a private
# accessibility bus: each text box, when a click gives it focus, is named
# after its label (the third after the prompt of the chosen option), the
# values typed are readable, and the results box's lines can be read from
# the tree. Then the box closes with Return and "Выход" ends the program
# with status 0. Every wait is bounded.
#
#   tests/e2e/accessibility_e2e.sh PATH/TO/coil-calculator
# Exit status 77 (a skip for CTest) when a needed tool is not installed.
set -euo pipefail

program=${1:?usage: $0 PATH/TO/coil-calculator}
[ -x "$program" ] || { echo "FAIL: $program is not an executable" >&2; exit 1; }
here=$(dirname "$0")
# shellcheck source=tests/e2e/x_session.sh
source "$here/x_session.sh"
x_need Xvfb xdotool
x_need_accessibility

# A session bus of our own, so that neither the caller's desktop nor its
# screen reader takes part, and the caller's session is left untouched.
if [ -z "${COIL_A11Y_PRIVATE_BUS:-}" ]; then
  COIL_A11Y_PRIVATE_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi
# An inherited address would lead both sides to the caller's accessibility
# bus; Qt 6.4 does not even register when it is set.
unset AT_SPI_BUS_ADDRESS

trap x_stop_all EXIT
x_start_server
x_start_accessibility_bus

atspi() {
  timeout 20 "$X_PYTHON" "$here/atspi_tree.py" "$@"
}

x_launch env -u AT_SPI_BUS_ADDRESS QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
  "$program"
window=$(x_find_window 20 "$X_MAIN_TITLE") ||
  x_fail "no window titled '$X_MAIN_TITLE' within 20 s; log: $(cat "$X_SCRATCH/app.log")"
x_wait 20 atspi registered "$X_APP_PID" 2>/dev/null ||
  x_fail "the program is not on the accessibility bus within 20 s; log: $(cat "$X_SCRATCH/app.log")"

click() {
  x_click_control "$window" "$1" || x_fail "could not click $1"
}

# What a screen reader announces when a text box gets focus: its name and,
# when given, the value it holds.
expect_focus() {
  local field=$1 wanted="a text box named '$2'"
  shift
  [ $# -gt 1 ] && wanted+=" holding '$2'"
  if ! x_wait 10 atspi focus-is "$X_APP_PID" "$@" >/dev/null; then
    x_fail "after a click on $field a screen reader expects $wanted; $(atspi focus-is "$X_APP_PID" "$@")
tree:
$(atspi tree "$X_APP_PID")"
  fi
}

type_into() {
  click "$1"
  expect_focus "$1" "$2" ""
  xdotool type --delay 20 "$3"
  expect_focus "$1" "$2" "$3"
}

known='Известно: '
inductance_prompt='Bведите индуктивность катушки, мкГн:'
turns_prompt='Bведите чило витков катушки:'

type_into Text1 'Диаметр катушки, см' 2
type_into Text2 'Длина намотки катушки, см' 3
# Before an option is chosen the third box has no prompt of its own.
click Text3
expect_focus Text3 "$known" ""
# Each option renames the box after its prompt, in both directions.
click Option1
click Text3
expect_focus Text3 "$inductance_prompt"
click Option2
type_into Text3 "$turns_prompt" 20

click Command1
x_find_window 10 "$X_RESULTS_TITLE" >/dev/null ||
  x_fail "no window titled '$X_RESULTS_TITLE' within 10 s"

expected=('Индуктивность катушки = 4.102564102564102 мкГн'
  'Число витков катушки = 20'
  'Диаметр провода = 1.5 мм')
box_lines() {
  atspi window-lines "$X_APP_PID" "$X_RESULTS_TITLE"
}
box_reads_all() {
  local lines line
  lines=$(box_lines 2>/dev/null) || return 1
  for line in "${expected[@]}"; do
    grep -qFx -- "$line" <<<"$lines" || return 1
  done
}
x_wait 10 box_reads_all ||
  x_fail "a screen reader cannot read every result line; it reads:
$(box_lines 2>&1)
tree:
$(atspi tree "$X_APP_PID")"

xdotool key Return
x_wait 10 x_window_absent "$X_RESULTS_TITLE" ||
  x_fail "Return did not close the results box"

click Command2
x_expect_clean_exit
echo "PASS: a screen reader names each text box after its label, reads the results, and the program exits with 0"
