#!/usr/bin/env bash
# The built Windows program under Wine, in Wine's virtual desktop on Xvfb,
# driven by the real X keyboard and mouse as a user drives it: the typical
# request typed from the start with no click (diameter 2, length 3, the
# number of turns chosen with a click, 20 turns), Enter, the results box
# read back and closed with Enter, typing on, and Alt+F4, after which
# `wine` must return the program's status 0. What the window and its box
# hold is read by coil_window_reader, a Windows program in the same session.
#
#   tests/e2e_wine/typical_request_e2e.sh PROGRAM.exe READER.exe [SHOTS_DIR]
#
# Runs in the Wine session it is given (WINEPREFIX and DISPLAY, as
# scripts/windows.sh sets them up), else in one of its own. With SHOTS_DIR
# it leaves there window.png and results.png, each cropped to its window.
# Exit status 77 (a skip for CTest) when the X tools are not installed.
set -euo pipefail

program=${1:?usage: $0 PROGRAM.exe READER.exe [SHOTS_DIR]}
reader=${2:?usage: $0 PROGRAM.exe READER.exe [SHOTS_DIR]}
shots=${3:-}
here=$(cd "$(dirname "$0")" && pwd)

for tool in wine xdotool; do
  command -v "$tool" >/dev/null ||
    { echo "SKIP: $tool is missing (bash scripts/deps.sh windows)"; exit 77; }
done

# shellcheck source=tests/wine/wine_session.sh
source "$here/../wine/wine_session.sh"
scratch=$(mktemp -d "${TMPDIR:-/tmp}/coil-wine-e2e.XXXXXX")
cleanup() {
  [ -n "${own_session:-}" ] && wine_session_stop
  rm -rf "$scratch"
}
trap cleanup EXIT
if [ -z "${WINEPREFIX:-}" ] || [ -z "${DISPLAY:-}" ]; then
  own_session=1
  wine_session_start "$scratch/wineprefix"
fi

fail() {
  echo "FAIL: $*" >&2
  [ -s "$scratch/program.log" ] && sed 's/^/  program: /' "$scratch/program.log" >&2
  exit 1
}

reader() {
  wine "$reader" "$@" 2>/dev/null </dev/null
}

pointer_at() {
  # shellcheck disable=SC2034  # all four are set by --shell
  local X Y SCREEN WINDOW
  eval "$(xdotool getmouselocation --shell)"
  [ "$X" -eq "$1" ] && [ "$Y" -eq "$2" ]
}

wait_for() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.05
  done
}

click_control() {
  local x y
  read -r x y < <(reader middle "$1") || fail "no control $1"
  # Moving with --sync to where the pointer already is can stall: move
  # plainly and poll the position instead.
  xdotool mousemove "$x" "$y"
  wait_for 5 pointer_at "$x" "$y" || fail "the pointer did not reach $1"
  xdotool click 1
}

# Crops the screen to the rectangle "X Y WIDTH HEIGHT" into $shots/$1.
shoot() {
  [ -n "$shots" ] || return 0
  command -v import >/dev/null ||
    { echo "no screenshot: import is missing (imagemagick)"; return 0; }
  local x y w h
  read -r x y w h <<<"$2"
  mkdir -p "$shots"
  import -window root -crop "${w}x${h}+${x}+${y}" +repage "$shots/$1"
}

expect_lines() {
  local what=$1 expected=$2 actual=$3
  [ "$actual" = "$expected" ] ||
    fail "$what:"$'\n'"$actual"$'\n'"expected:"$'\n'"$expected"
}

turns_prompt='Bведите чило витков катушки:'
results_box=$'Результаты расчёта: \n'
results_box+=$'Индуктивность катушки = 4,102564102564102 мкГн\n'
results_box+=$'Число витков катушки = 20\n'
results_box+=$'Диаметр провода = 1,5 мм\n'
results_box+=$'buttons: 1\nicon: no'

wine "$program" </dev/null >"$scratch/program.log" 2>&1 &
pid=$!
reader window >/dev/null || fail "no window within 10 s"
expect_lines "the keyboard at start is in" Text1 "$(reader focus)"

# From the start with no click: the keyboard is already in the first field.
xdotool type --delay 30 2
xdotool key Tab
xdotool type --delay 30 3
click_control Option2
xdotool key shift+Tab
xdotool type --delay 30 20
expect_lines "the fields and the prompt hold" \
  $'2\n3\n20\n'"$turns_prompt" "$(reader fields)"
shoot window.png "$(reader frame)"

xdotool key Return
expect_lines "the box after Enter" "$results_box" "$(reader box)"
shoot results.png "$(reader box-frame)"
xdotool key Return
reader no-box || fail "Enter did not close the results box"
expect_lines "after the box, the keyboard is in" Text3 "$(reader focus)"
expect_lines "after the box, the fields hold" \
  $'2\n3\n20\n'"$turns_prompt" "$(reader fields)"

# Typing on: the second run reads the field as it is now, a hundred
# thousand turns, whose results are written out as people read them,
# «100000» and «0,0003», not «1e+05» and «3e-04».
xdotool key BackSpace BackSpace
xdotool type --delay 30 100000
xdotool key Return
second_box=$'Результаты расчёта: \n'
second_box+=$'Индуктивность катушки = 102564102,56410256 мкГн\n'
second_box+=$'Число витков катушки = 100000\n'
second_box+=$'Диаметр провода = 0,0003 мм\n'
second_box+=$'buttons: 1\nicon: no'
expect_lines "the box of the second run" "$second_box" "$(reader box)"
xdotool key Return
reader no-box || fail "Enter did not close the second box"

xdotool key alt+F4
program_gone() {
  ! kill -0 "$pid" 2>/dev/null
}
wait_for 10 program_gone ||
  fail "the program still runs 10 s after Alt+F4"
status=0
wait "$pid" || status=$?
[ "$status" -eq 0 ] || fail "the program ended with status $status after Alt+F4"
echo "PASS: typed from the start, calculated, read and closed the box, typed on, Alt+F4 gave 0"
