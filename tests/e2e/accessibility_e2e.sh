#!/usr/bin/env bash
# What a screen reader gets from the built program through Qt's real AT-SPI
# bridge, under a private Xvfb, a private session D-Bus and a private
# accessibility bus:
# - every text object answers every text request (before, at and after every
#   offset, at every boundary) at once, on empty, one-character, two-digit and
#   long texts, and its attribute run covers the whole text;
# - the window is a frame named by its caption;
# - each text box, when a click gives it focus, is named after its label; the
#   third says a choice is needed first, then is named after the prompt of the
#   chosen option, spoken with a Cyrillic В, as the prompt label's name is;
#   each option describes its prompt;
# - the values typed are readable, and the results box's lines can be read;
# - Enter on the focused «Подсчёт» opens the results box, Return closes it,
#   and Enter on the focused «Выход» ends the program with status 0.
# Every wait is bounded.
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

x_private_session_bus "$@"

trap x_stop_all EXIT
x_start_server
x_start_accessibility_bus

atspi() {
  timeout 20 "$X_PYTHON" "$here/atspi_tree.py" "$@"
}

x_launch env -u AT_SPI_BUS_ADDRESS QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
  "$program"
window=$(x_find_window 60 "$X_MAIN_TITLE") ||
  x_fail "no window titled '$X_MAIN_TITLE' within 60 s; log: $(cat "$X_SCRATCH/app.log")"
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

no_choice='Сначала выберите, что известно'
# Shown with a Latin B; spoken with a Cyrillic В.
inductance_prompt='Введите индуктивность катушки, мкГн:'
turns_prompt='Введите чило витков катушки:'

# Every text request answered, on the texts the boxes hold at that moment.
answers_every_request() {
  local said
  said=$(atspi text-requests "$X_APP_PID" ${1:+"$1"} 2>&1) ||
    x_fail "a text request went unanswered or wrong: $said"
  echo "$said"
}
set_text() {
  atspi set-text "$X_APP_PID" "$1" "$2" ||
    x_fail "could not set the text of '$1' through the accessible interface"
}
answers_every_request
long='Катушка 2,5 см, 20 витков. Провод 1,5 мм!  Индуктивность? 4,1 мкГн '
set_text 'Диаметр катушки, см' "$long"
set_text 'Длина намотки катушки, см' 3
set_text "$no_choice" 20
answers_every_request
for name in 'Диаметр катушки, см' 'Длина намотки катушки, см' "$no_choice"; do
  set_text "$name" ''
done

# role|name|description lines that must all be in the tree.
expect_names() {
  local names line
  names=$(atspi names "$X_APP_PID") || x_fail "cannot read the names"
  for line in "$@"; do
    grep -qFx -- "$line" <<<"$names" ||
      x_fail "a screen reader expects '$line'; it reads:
$names"
  done
}
options_describe_their_prompts=(
  "radio button|Индуктивность катушки|Поле ниже: $inductance_prompt"
  "radio button|Число витков катушки|Поле ниже: $turns_prompt")
# The window is a frame named by its caption: as a filler, Qt's role for a
# widget of the program's own class, Orca 48 took it for a group around the
# options and said the caption before each of them.
expect_names "frame|$X_MAIN_TITLE|" "text|$no_choice|" \
  "${options_describe_their_prompts[@]}"

type_into Text1 'Диаметр катушки, см' 2
type_into Text2 'Длина намотки катушки, см' 3
# Before an option is chosen the third box says what to do first.
click Text3
expect_focus Text3 "$no_choice" ""
# Each option renames the box after its prompt, in both directions.
click Option1
expect_names "text|$inductance_prompt|" "label|$inductance_prompt|" \
  "${options_describe_their_prompts[@]}"
click Text3
expect_focus Text3 "$inductance_prompt"
click Option2
expect_names "text|$turns_prompt|" "label|$turns_prompt|" \
  "${options_describe_their_prompts[@]}"
type_into Text3 "$turns_prompt" 20
answers_every_request "$X_MAIN_TITLE"

# From Text3 the keyboard goes to the chosen option, then to «Подсчёт».
focused_is() {
  [ "$(atspi focused "$X_APP_PID" 2>/dev/null)" = "$1" ]
}
expect_focused() {
  x_wait 10 focused_is "$1" ||
    x_fail "$2: the focus should be on '$1'; it is on '$(atspi focused "$X_APP_PID")'"
}
xdotool key Tab Tab
expect_focused 'push button|Подсчёт' 'after Tab, Tab from Text3'
xdotool key Return
x_find_window 10 "$X_RESULTS_TITLE" >/dev/null ||
  x_fail "Enter on the focused «Подсчёт» opened no window titled '$X_RESULTS_TITLE' within 10 s"

mapfile -t expected <<<"$X_TYPICAL_RESULTS"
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
answers_every_request "$X_RESULTS_TITLE"

xdotool key Return
x_wait 10 x_window_absent "$X_RESULTS_TITLE" ||
  x_fail "Return did not close the results box"

# Where the focus goes after a box is the window manager's business, which
# this test has none of: a click brings it back.
click Text3
xdotool key Tab Tab Tab
expect_focused 'push button|Выход' 'after Tab, Tab, Tab from Text3'
xdotool key KP_Enter
x_expect_clean_exit
echo "PASS: every text request answered, names and descriptions as spoken, the results read, Enter presses both buttons, and the program exits with 0"
