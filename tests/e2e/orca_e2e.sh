#!/usr/bin/env bash
# The typical request with Orca itself, as a blind user meets it: Debian's
# orca on a private Xvfb, session bus and accessibility bus, in Russian, its
# speech going through speech-dispatcher to a generic output module that
# appends each utterance to a file instead of a voice. After each step the
# test waits (bounded) for what Orca must say:
#   the window's caption when it gets the focus, and only then; Text3 before
#   a choice says that a choice is needed first; entering the options, by Tab
#   or Shift+Tab, says "Известно:" and the option's prompt, an arrow key
#   between them the other option and its prompt alone; Text3 reached after
#   choosing «Число витков катушки» is read "Введите чило витков катушки"
#   (a Cyrillic В) with its value read whole ("20", not "2"); Enter on
#   «Подсчёт» opens the results box and Orca reads it, decimal commas and
#   all; Ctrl+Left and Ctrl+Right in a field leave the program answering.
#
#   tests/e2e/orca_e2e.sh PATH/TO/coil-calculator [TRANSCRIPT]
# TRANSCRIPT, when given, receives what Orca said, step by step.
# COIL_ORCA_LOG=FILE keeps Orca's debug log (its "SPEECH OUTPUT" lines are
# what it says, between the events that made it say them).
# COIL_ORCA_KEEP_GOING=1 notes a missing utterance in the transcript instead
# of failing, to record what an older program makes Orca say.
# Exit status 77 (a skip for CTest) when a needed tool is not installed.
set -euo pipefail

program=${1:?usage: $0 PATH/TO/coil-calculator [TRANSCRIPT]}
transcript=${2:-}
[ -x "$program" ] || { echo "FAIL: $program is not an executable" >&2; exit 1; }
here=$(dirname "$0")
# shellcheck source=tests/e2e/x_session.sh
source "$here/x_session.sh"
# shellcheck source=tests/e2e/orca_session.sh
source "$here/orca_session.sh"
orca_need

x_private_session_bus "$@"

cleanup() {
  orca_stop "$transcript" "${COIL_ORCA_LOG:-}"
  x_stop_all
}
trap cleanup EXIT
x_start_server
orca_home
x_start_accessibility_bus
orca_start

x_launch env -u AT_SPI_BUS_ADDRESS QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
  "$program"
window=$(x_find_window 60 "$X_MAIN_TITLE") ||
  x_fail "no window titled '$X_MAIN_TITLE' within 60 s"
atspi() {
  timeout 20 "$X_PYTHON" "$here/atspi_tree.py" "$@"
}
x_wait 20 atspi registered "$X_APP_PID" 2>/dev/null ||
  x_fail "the program is not on the accessibility bus within 20 s"

# Orca 43 calls a push button "нажимаемая кнопка", Orca 48 (with at-spi2-core
# 2.52's role names) "кнопка".
button_role='(нажимаемая )?кнопка'
# Orca reads the parentheses of the caption aloud; its words before them are
# enough to tell it.
caption='Расчёт катушек индуктивности'

# Only the keyboard from here on: a mouse click races with Orca's own
# handling of the click, which can take the new focus over silently. With no
# window manager, the window is given the X input focus directly.
step "the window gets the focus"
xdotool windowfocus "$window"
expect "$caption" 'Диаметр катушки, см текст'
settle
step "type 2, Tab"
xdotool type --delay 50 2
xdotool key Tab
expect 'Длина намотки катушки, см текст'
settle
step "type 3, Tab to Text3"
xdotool type --delay 50 3
xdotool key Tab
expect 'Сначала выберите, что известно текст'
settle
step "Tab into the options"
xdotool key Tab
expect 'Известно' 'Индуктивность катушки' 'не выбрано' \
  'Введите индуктивность катушки, мкГн'
not_said "$caption"
# An arrow key moves between the options without choosing one while none is
# chosen; each option reached is said with its prompt and nothing else: the
# caption is the window's, and the group was entered already.
step "Down to «Число витков катушки»"
xdotool key Down
expect 'Число витков катушки' 'Введите чило витков катушки'
not_said "$caption" 'Известно'
step "Up back to «Индуктивность катушки»"
xdotool key Up
expect 'Индуктивность катушки' 'Введите индуктивность катушки, мкГн'
not_said "$caption" 'Известно'
step "Down again"
xdotool key Down
expect 'Число витков катушки' 'Введите чило витков катушки'
not_said "$caption" 'Известно'
step "Space chooses it"
xdotool key space
expect 'выбрано'
settle
step "Shift+Tab back to Text3"
xdotool key shift+Tab
expect 'Введите чило витков катушки двоеточие: текст'
settle
step "type 20, Tab, Tab to «Подсчёт»"
xdotool type --delay 50 20
xdotool key Tab Tab
expect_pattern "Подсчёт $button_role"
settle
# A finger is on the key for a tenth of a second or so, and Orca 48 hears of
# a key press a moment after the program: the key comes up once Orca has
# echoed it, so that what it says of the key does not cut off the box.
step "Return on «Подсчёт»"
xdotool keydown Return
x_wait 5 heard return || true
xdotool keyup Return
# The results are written with a decimal comma; Orca hands the voice a
# blank before it («4 ,102564102564102»), as it did before the point.
expect 'Результаты расчёта' \
  'Индуктивность катушки равно 4 ,102564102564102 мкГн' \
  'Число витков катушки равно 20' 'Диаметр провода равно 1 ,5 мм'
settle
if [ -n "${COIL_ORCA_KEEP_GOING:-}" ] && x_window_absent "$X_RESULTS_TITLE"; then
  step "(no box) Space on «Подсчёт»"
  xdotool key space
  expect 'Результаты расчёта'
  settle
fi
step "Return closes the box"
xdotool key Return
x_wait 10 x_window_absent "$X_RESULTS_TITLE" ||
  x_fail "Return did not close the results box"
settle
# Without a window manager nothing gives the window the focus back.
step "the window gets the focus back"
xdotool windowfocus "$window"
expect_pattern "Подсчёт $button_role"
expect "$caption"
settle
step "Shift+Tab back into the options"
xdotool key shift+Tab
expect 'Известно' 'Число витков катушки' 'Введите чило витков катушки'
not_said "$caption"
step "Shift+Tab on to Text3"
xdotool key shift+Tab
expect 'Введите чило витков катушки двоеточие: текст'
# The value whole, on a line of its own: "20", not "2"; "выделен" when the
# focus arriving by Tab selected it.
expect_value() {
  said_since_step | grep -qE -- '^20( выделен)?\.?$'
}
if ! x_wait 20 expect_value; then
  if [ -z "${COIL_ORCA_KEEP_GOING:-}" ]; then
    x_fail "Orca did not read Text3's value as 20; it said: $(said_since_step)"
  fi
  echo "(not said: 20)" >>"$ORCA_SPEECH"
fi
settle
# Word by word: the word at the end of the text is what froze the program.
# Orca reads a caret move as a move by word only while Control is still down
# when the move reaches it (it takes the modifiers of the last key event it
# saw), and a slow program can report the move after a quick finger lets
# Control go; so Control is held until Orca has spoken, as a user holding
# Control for the next word does.
word_move() {
  xdotool keydown ctrl key "$1"
  expect "$2"
  xdotool keyup ctrl
}
step "End, Ctrl+Left"
xdotool key End
settle
word_move Left 20
settle
step "Ctrl+Right"
word_move Right 20
settle
# The program still answers: its tree is read, and Orca follows the focus.
if ! atspi tree "$X_APP_PID" >/dev/null 2>&1; then
  if [ -z "${COIL_ORCA_KEEP_GOING:-}" ]; then
    x_fail "the program no longer answers after Ctrl+Right"
  fi
  echo "(the program no longer answers)" >>"$ORCA_SPEECH"
fi
step "Tab to the option"
xdotool key Tab
expect 'Известно' 'Число витков катушки' 'Введите чило витков катушки'
not_said "$caption"
# With an option chosen, an arrow key chooses the option it reaches.
step "Up chooses «Индуктивность катушки»"
xdotool key Up
expect 'Индуктивность катушки' 'Введите индуктивность катушки, мкГн'
not_said "$caption" 'Известно'
if grep -q 'Bведите' "$ORCA_SPEECH" && [ -z "${COIL_ORCA_KEEP_GOING:-}" ]; then
  x_fail "Orca read a prompt with the Latin B"
fi
echo "PASS: Orca says the caption when the window gets the focus, each prompt, the group label on each way into the options and not on an arrow key, the whole value and the results, and Ctrl+Right leaves the program answering"
