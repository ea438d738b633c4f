#!/usr/bin/env bash
# The built program in a Wayland session: weston's headless backend is the
# compositor, and a private Xvfb stands for the Xwayland server that GNOME's
# and KDE's Wayland sessions run and name in DISPLAY.
#   - With DISPLAY set and no platform chosen, the program runs through X11,
#     where its frame hints hold: its window appears on the X server, and it
#     prints nothing at all.
#   - With the Wayland platform chosen in QT_QPA_PLATFORM, and with no
#     DISPLAY at all, it runs on Wayland itself: the compositor configures
#     its window and the program draws it. The headless compositor has no
#     keyboard or pointer, so «Выход» is pressed as a screen reader presses
#     it, through the accessibility bus; the program ends with 0.
# Every wait is bounded.
#
#   tests/e2e/wayland_session_e2e.sh PATH/TO/coil-calculator
# Exit status 77 (a skip for CTest) when a needed tool is not installed.
set -euo pipefail

program=${1:?usage: $0 PATH/TO/coil-calculator}
[ -x "$program" ] || { echo "FAIL: $program is not an executable" >&2; exit 1; }
here=$(dirname "$0")
# shellcheck source=tests/e2e/x_session.sh
source "$here/x_session.sh"
x_need Xvfb xdotool weston
x_need_accessibility
qt_plugins=$(dirname "$(ldd "$program" | awk '/libQt6Core/ { print $3 }')")/qt6/plugins
[ -e "$qt_plugins/platforms/libqwayland-generic.so" ] ||
  x_skip "Qt's Wayland platform (qt6-wayland)"

# A session bus of our own, for the accessibility bus.
x_private_session_bus "$@"

compositor_pid=
cleanup() {
  x_end_process "$X_APP_PID"
  x_end_process "$compositor_pid"
  x_stop_all
}
trap cleanup EXIT
x_start_server
x_start_accessibility_bus

# x_start_server chose X11 for every program it starts; this test chooses
# for each run itself.
unset QT_QPA_PLATFORM
wayland_socket=coil-wayland
weston --backend=headless-backend.so --socket="$wayland_socket" \
  --idle-time=0 </dev/null >"$X_SCRATCH/weston.log" 2>&1 &
compositor_pid=$!
x_wait 15 test -S "$XDG_RUNTIME_DIR/$wayland_socket" ||
  x_fail "weston did not come up within 15 s: $(cat "$X_SCRATCH/weston.log")"

# --- A Wayland session with Xwayland: X11, silently ----------------------
x_launch env WAYLAND_DISPLAY="$wayland_socket" XDG_SESSION_TYPE=wayland \
  "$program"
window=$(x_find_window 60 "$X_MAIN_TITLE") ||
  x_fail "no window on the X server within 60 s; the program said: $(cat "$X_SCRATCH/app.log")"
x_click_control "$window" Command2 || x_fail "could not click Command2"
x_expect_clean_exit
[ ! -s "$X_SCRATCH/app.log" ] ||
  x_fail "the program printed, beside X11 and Wayland: $(cat "$X_SCRATCH/app.log")"
echo "with DISPLAY and WAYLAND_DISPLAY set, the program ran through X11 and printed nothing"

# --- Wayland itself ----------------------------------------------------------
# The client's side of the Wayland protocol, which WAYLAND_DEBUG prints:
# shown once the compositor has configured the window and the program has
# answered and attached what it drew. An object is printed interface@id up
# to libwayland 1.22 (Debian 12), interface#id from 1.23 (Debian 13).
window_shown() {
  awk -v title="set_title(\"$X_MAIN_TITLE\")" '
    index($0, title) { titled = 1 }
    titled && /-> xdg_surface[@#][0-9]+\.ack_configure\(/ { configured = 1 }
    configured && /-> wl_surface[@#][0-9]+\.attach\(wl_buffer[@#]/ { found = 1; exit }
    END { exit !found }' "$X_SCRATCH/app.log"
}

atspi() {
  timeout 20 "$X_PYTHON" "$here/atspi_tree.py" "$@"
}

# Runs the program natively with the environment given, sees its window
# shown, and ends it with «Выход».
run_on_wayland() {
  local how=$1
  shift
  x_launch env "$@" WAYLAND_DISPLAY="$wayland_socket" WAYLAND_DEBUG=client \
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program"
  x_wait 60 window_shown ||
    x_fail "$how: the window was not shown on Wayland within 60 s; the program said: $(tail -n 40 "$X_SCRATCH/app.log")"
  x_wait 20 atspi registered "$X_APP_PID" 2>/dev/null ||
    x_fail "$how: the program is not on the accessibility bus within 20 s"
  atspi press "$X_APP_PID" Выход || x_fail "$how: could not press Выход"
  x_expect_clean_exit "Выход, pressed through the accessibility bus"
  echo "$how: the program ran on Wayland and ended with 0 on Выход"
}

run_on_wayland "QT_QPA_PLATFORM=wayland chosen beside DISPLAY" \
  QT_QPA_PLATFORM=wayland
run_on_wayland "no DISPLAY" -u DISPLAY
echo "PASS: X11 where DISPLAY is set, Wayland where chosen or alone"
