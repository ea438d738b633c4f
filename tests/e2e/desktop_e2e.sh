#!/usr/bin/env bash
# The built program under one real window manager on a private Xvfb, driven
# by real X input as a keyboard user drives it:
#   - typing right after the start, with no click, fills the first field, and
#     a whole request typed and sent with the keyboard shows its results;
#   - once Return closes the results box, typing goes on in the field that
#     had the focus;
#   - with another window in front, Alt+Tab brings the window back, where
#     the manager's switcher offers windows kept off the taskbar at all;
#   - a minimize request, as a taskbar sends it, either is refused or leaves
#     the window listed on the taskbar and the pager until it is restored,
#     by the taskbar or by Alt+Tab, and unlisted again afterwards;
#   - «Выход» ends the program with status 0, and so does each close request
#     (wmctrl's _NET_CLOSE_WINDOW, Alt+F4) that the manager delivers.
# The window manager starts once; the program is started again for each
# close request. Every wait is bounded.
#
#   tests/e2e/desktop_e2e.sh openbox|xfwm4|mutter|kwin PATH/TO/coil-calculator
# Exit status 77 (a skip for CTest) when a needed tool is not installed.
set -euo pipefail

manager=${1:?usage: $0 openbox|xfwm4|mutter|kwin PATH/TO/coil-calculator}
program=${2:?usage: $0 openbox|xfwm4|mutter|kwin PATH/TO/coil-calculator}
[ -x "$program" ] || { echo "FAIL: $program is not an executable" >&2; exit 1; }

here=$(dirname "$0")
# shellcheck source=tests/e2e/x_session.sh
source "$here/x_session.sh"
[ -n "${X_WINDOW_MANAGERS[$manager]:-}" ] ||
  { echo "FAIL: no window manager named $manager" >&2; exit 1; }
read -r manager_binary _ <<<"${X_WINDOW_MANAGERS[$manager]}"
x_need Xvfb xdotool xclip xprop xwininfo xmessage wmctrl dbus-run-session \
  dbus-update-activation-environment "$manager_binary"

# What each window manager does with this window, as measured with Debian
# 12's versions; README's "On your desktop" says the same to users.
#   lists    its Alt+Tab offers a window kept off the taskbar
#   minimizes  it minimizes the window at all
#   closes   the close requests it delivers to a window without a close box
declare -A lists=([openbox]=yes [xfwm4]=no [mutter]=no [kwin]=yes)
declare -A minimizes=([openbox]=yes [xfwm4]=yes [mutter]=no [kwin]=yes)
declare -A closes=([openbox]="wmctrl alt+F4" [xfwm4]="wmctrl alt+F4"
  [mutter]="wmctrl" [kwin]="")

# A session bus of our own, which mutter and kwin need.
x_private_session_bus "$@"

plain_pids=()
cleanup() {
  local pid
  for pid in "${plain_pids[@]}"; do x_end_process "$pid"; done
  x_stop_all
}
trap cleanup EXIT
x_start_server
x_start_window_manager "$manager"
say() { echo "$manager: $*"; }
fail() { x_fail "$manager: $*"; }

focused() {
  [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]
}

expect_focus() {
  x_wait 30 focused "$1" ||
    fail "$2: the focus is on $(xdotool getwindowfocus 2>&1), not on $1"
}

# A plain window of another program, put in front; sets plain_window to
# its id.
plain_window=
open_plain_window() {
  xmessage -name "$1" -title "$1" "$1" >/dev/null 2>&1 &
  plain_pids+=($!)
  plain_window=$(x_find_window 30 "$1") || fail "no window '$1' within 30 s"
  expect_focus "$plain_window" "a new plain window"
}

# Whether the manager's switcher answers a synthetic Alt+Tab at all: between
# two plain windows it must move the focus. kwin's shortcuts come alive a
# moment after kwin has taken over the display, so a few tries are allowed.
open_plain_window coil-first
open_plain_window coil-second
switcher=no
for _ in 1 2 3 4 5 6 7 8; do
  was=$(xdotool getwindowfocus)
  xdotool key alt+Tab
  if x_wait 1 eval '! focused "$was"'; then
    switcher=yes
    break
  fi
done
[ "$switcher" = yes ] ||
  say "Alt+Tab does not switch even between plain windows; its cases are left out"
for pid in "${plain_pids[@]}"; do x_end_process "$pid"; done
plain_pids=()

clipboard() {
  timeout 5 xclip -o -selection clipboard 2>/dev/null | tr '\r' '\n'
}

# Copies what the focused field holds, or all of the focused box's text.
copy_is() {
  xdotool key ctrl+a ctrl+c
  [ "$(clipboard)" = "$1" ]
}

state_has() {
  xprop -id "$window" _NET_WM_STATE | grep -q "$1"
}

listed() {
  ! state_has _NET_WM_STATE_SKIP_TASKBAR && ! state_has _NET_WM_STATE_SKIP_PAGER
}

unlisted() {
  state_has _NET_WM_STATE_SKIP_TASKBAR && state_has _NET_WM_STATE_SKIP_PAGER
}

# Whether the window manager lists window $1 among those it manages.
managed() {
  wmctrl -l | grep -q "^$(printf '0x%08x' "$1") "
}

iconic() {
  xprop -id "$window" WM_STATE | grep -q 'window state: Iconic'
}

# The manager has handled every request sent before this one: it keeps the
# order of requests, and this one shows.
synced_with_manager() {
  wmctrl -i -r "$window" -b add,above
  x_wait 30 state_has _NET_WM_STATE_ABOVE ||
    fail "the window manager answers no request"
  wmctrl -i -r "$window" -b remove,above
}

start_program() {
  x_launch "$program"
  window=$(x_find_window 60 "$X_MAIN_TITLE") ||
    fail "no window within 60 s; log: $(cat "$X_SCRATCH/app.log")"
  expect_focus "$window" "right after the start"
}

# --- Typing from the start, the results box, typing after it ------------
start_program
unlisted || fail "the window is listed on the taskbar or pager: $(xprop -id "$window" _NET_WM_STATE)"
# Diameter, length and number of turns, the number of turns chosen in the
# option group with the arrow key and the space bar, and Return back in the
# third field (End, as Tab selected its text).
xdotool type --delay 20 2
xdotool key Tab
xdotool type --delay 20 3
xdotool key Tab
xdotool type --delay 20 20
xdotool key Tab Down space shift+Tab End Return
box=$(x_find_window 30 "$X_RESULTS_TITLE") ||
  fail "typing from the start gave no results box within 30 s"
expect_focus "$box" "with the results box open"
# The results text is selectable: a click on its first line focuses it,
# aimed where the manager has put the box.
read -r bx by bw _ < <(x_settled_geometry "$box") ||
  fail "the results box did not settle within 30 s"
x_click_at $((bx + bw / 2)) $((by + 20)) ||
  fail "could not click into the results box"
x_wait 15 copy_is "$X_TYPICAL_RESULTS" ||
  fail "the results box says '$(clipboard)', expected '$X_TYPICAL_RESULTS'"
xdotool key Return
x_wait 30 x_window_absent "$X_RESULTS_TITLE" ||
  fail "Return did not close the results box"
expect_focus "$window" "after the results box closed"
xdotool type --delay 20 5
x_wait 15 copy_is 205 ||
  fail "typing after the box did not go on in the number of turns: '$(clipboard)'"
say "typing from the start and after the box reaches the fields"

# --- Alt+Tab from another window ---------------------------------------
open_plain_window coil-front
front=$plain_window
if [ "$switcher" = yes ] && [ "${lists[$manager]}" = yes ]; then
  xdotool key alt+Tab
  expect_focus "$window" "after Alt+Tab from a window in front"
  say "Alt+Tab reaches the window"
else
  say "its Alt+Tab leaves windows kept off the taskbar out (README says so)"
  xdotool windowactivate "$window"
  expect_focus "$window" "after a taskbar's activation"
fi

# --- Minimize requests ---------------------------------------------------
# Restores the minimized window as $1 does and sees it unlisted again, back
# where it was. Both places are read once the window has settled: openbox
# slides a restored window up from the bottom of the screen, and a reading
# taken while it does (or as it turns back from a minimize still under way)
# is a step of that slide, not where openbox keeps the window.
settled_at() {
  [ "$(x_settled_geometry "$window" 10)" = "$1" ]
}

minimize_and_restore() {
  local place
  place=$(x_settled_geometry "$window") ||
    fail "the window did not settle within 30 s: $(x_geometry "$window")"
  xdotool windowminimize "$window"
  x_wait 30 iconic || fail "the window was not minimized within 30 s"
  x_wait 30 listed ||
    fail "minimized but not listed: $(xprop -id "$window" _NET_WM_STATE)"
  managed "$window" || fail "minimized but not in the window manager's list"
  if [ "$1" = alt+Tab ]; then
    xdotool windowactivate "$front"
    expect_focus "$front" "the plain window, activated"
    xdotool key alt+Tab
  else
    xdotool windowactivate "$window"
  fi
  expect_focus "$window" "restored by $1"
  ! iconic || fail "still minimized after $1"
  x_wait 30 unlisted ||
    fail "restored by $1 but still listed: $(xprop -id "$window" _NET_WM_STATE)"
  x_wait 60 settled_at "$place" ||
    fail "restored by $1 to $(x_geometry "$window"), not to $place"
}
if [ "${minimizes[$manager]}" = yes ]; then
  minimize_and_restore "a taskbar's activation"
  if [ "$switcher" = yes ]; then minimize_and_restore alt+Tab; fi
  say "a minimized window is listed until it is restored"
else
  xdotool windowminimize "$window"
  synced_with_manager
  ! iconic && unlisted || fail "a refused minimize changed the window"
  say "the window manager refuses to minimize the window"
fi
# A click while the manager still lets go of a closed window may be lost
# (openbox): wait until its list has let it go.
x_end_process "${plain_pids[0]}"
plain_pids=()
x_wait 30 eval '! managed "$front"' ||
  fail "the window manager keeps a closed window in its list"

click_command2() {
  x_click_control "$window" Command2 || fail "could not click Command2"
}
click_command2
x_expect_clean_exit

# --- Close requests ------------------------------------------------------
for request in ${closes[$manager]}; do
  start_program
  case $request in
    wmctrl) wmctrl -i -c "$window" ;;
    alt+F4) xdotool key alt+F4 ;;
  esac
  x_expect_clean_exit "a close request by $request"
  say "a close request by $request ends the program with 0"
done
echo "PASS: $manager: focus at start and after the box, Alt+Tab where offered, minimize, close and Выход"
