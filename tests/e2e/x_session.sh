# shellcheck shell=bash disable=SC2034  # read by the scripts sourcing it
# Shared by the end-to-end test, the screenshot script and the startup
# benchmark: a private Xvfb server and bounded waits on it. Source it from
# bash; it defines functions and names, and changes nothing until called.
#
#   x_need TOOL...        ends the test as skipped (status 77, CTest's
#                         SKIP_RETURN_CODE) unless every tool is installed
#   x_need_accessibility  the same for the accessibility bus and the Python
#                         client of it; sets X_PYTHON to that interpreter
#   x_private_session_bus ARG...   runs the calling script again, once,
#                         with ARG... under a session bus of its own, so that
#                         the caller's desktop, its screen reader and its
#                         session are left out; returns in that run
#   x_start_server        starts Xvfb on a free display, exports DISPLAY
#   x_start_window_manager NAME   starts one of X_WINDOW_MANAGERS on it and
#                         waits until it has taken over the display and
#                         manages windows (it maps an xmessage window to see)
#   x_start_accessibility_bus     starts the accessibility bus on the
#                         session bus, for Qt's AT-SPI bridge
#   x_stop_all            ends the program started by x_launch, then the
#                         accessibility bus, the window manager and Xvfb
#   x_launch PROGRAM...   starts the program on that display, sets X_APP_PID
#   x_expect_clean_exit [AFTER]   fails unless that program ends within
#                         10 s with 0 (AFTER names what should end it)
#   x_wait SECONDS CMD... runs CMD until it succeeds; fails after SECONDS
#   x_find_window SECONDS TITLE   polls every X_POLL_INTERVAL seconds
#                         (default 0.05) for a mapped window titled exactly
#                         TITLE and prints its id; fails after SECONDS
#   x_geometry WINDOW     prints "X Y WIDTH HEIGHT" of its client area now
#   x_settled_geometry WINDOW [SECONDS]   the same once the window manager
#                         has put the window where it keeps it and nothing
#                         has moved it for X_SETTLE_TIME (0.5) seconds
#   x_click_at X Y        clicks at X, Y (screen pixels) with the real pointer
#   x_click WINDOW X Y    clicks at X, Y (device-independent pixels from the
#                         window's top-left) with the real pointer
#   x_click_control WINDOW NAME   clicks the middle of the control NAME

X_PYTHON=
X_SERVER_PID=
X_WM_PID=
X_SHORTCUTS_PID=
X_A11Y_PID=
X_APP_PID=
X_SCRATCH=

# How each window manager the desktop tests and the screenshots use is
# started on a display of its own. mutter and kwin need a session bus
# (dbus-run-session) and kwin the Breeze decoration (kwin-style-breeze), or
# its windows get no frame at all.
declare -A X_WINDOW_MANAGERS=(
  [openbox]="openbox"
  [xfwm4]="xfwm4 --compositor=off"
  [mutter]="mutter --x11 --replace"
  [kwin]="kwin_x11 --replace")

# The window caption and the results box title, character for character,
# and the results box's text for the typical request: diameter 2, length 3,
# 20 turns.
X_MAIN_TITLE='Расчёт катушек индуктивности (однослойных, цилиндрических, без сердечника)'
X_RESULTS_TITLE='Результаты расчёта: '
X_TYPICAL_RESULTS=$'Индуктивность катушки = 4,102564102564102 мкГн\n'
X_TYPICAL_RESULTS+=$'Число витков катушки = 20\n'
X_TYPICAL_RESULTS+='Диаметр провода = 1,5 мм'

x_fail() {
  echo "FAIL: $*" >&2
  exit 1
}

x_private_session_bus() {
  if [ -z "${COIL_PRIVATE_SESSION_BUS:-}" ]; then
    COIL_PRIVATE_SESSION_BUS=1 exec dbus-run-session -- bash "$0" "$@"
  fi
  # An inherited address would lead both sides to the caller's
  # accessibility bus; Qt 6.4 does not even register when it is set.
  unset AT_SPI_BUS_ADDRESS
}

x_skip() {
  echo "SKIP: $1 is missing (bash scripts/deps.sh test)"
  exit 77
}

x_need() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || x_skip "$tool"
  done
}

x_need_accessibility() {
  x_need dbus-run-session dbus-send
  [ -x /usr/libexec/at-spi-bus-launcher ] ||
    x_skip "/usr/libexec/at-spi-bus-launcher (at-spi2-core)"
  # Debian's interpreter, which has the GObject bindings; a python3 earlier
  # on the PATH (a virtual environment, pyenv) usually has not.
  X_PYTHON=/usr/bin/python3
  "$X_PYTHON" -c 'import pyatspi' 2>/dev/null ||
    x_skip "pyatspi (python3-pyatspi)"
}

x_wait() {
  local seconds=$1
  shift
  local deadline=$((SECONDS + seconds))
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.05
  done
}

x_start_server() {
  X_SCRATCH=$(mktemp -d "${TMPDIR:-/tmp}/coil-x.XXXXXX")
  # Xvfb picks a free display number itself and writes it to the descriptor
  # once it accepts connections; no display number is assumed free.
  Xvfb -displayfd 9 -screen 0 1024x768x24 -dpi 96 -nolisten tcp -noreset \
    9>"$X_SCRATCH/display" 2>"$X_SCRATCH/xvfb.log" &
  X_SERVER_PID=$!
  if ! x_wait 15 grep -qs '^[0-9][0-9]*$' "$X_SCRATCH/display"; then
    cat "$X_SCRATCH/xvfb.log" >&2
    x_fail "Xvfb did not come up within 15 s"
  fi
  DISPLAY=":$(cat "$X_SCRATCH/display")"
  export DISPLAY
  # Qt must talk to this server, not to whatever the caller's session uses.
  export QT_QPA_PLATFORM=xcb
  unset WAYLAND_DISPLAY
  export XDG_RUNTIME_DIR="$X_SCRATCH/runtime"
  mkdir -m 700 "$XDG_RUNTIME_DIR"
}

x_window_manager_ready() {
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

x_start_window_manager() {
  local command=${X_WINDOW_MANAGERS[$1]:?no window manager named $1}
  # Its settings and caches go to the scratch folder: the caller's own
  # settings neither change what the test sees nor get changed by it.
  export XDG_CONFIG_HOME="$X_SCRATCH/config" XDG_CACHE_HOME="$X_SCRATCH/cache"
  export XDG_DATA_HOME="$X_SCRATCH/data"
  # Services that the session bus starts on the manager's demand (kwin's
  # global shortcuts, which Alt+Tab needs, among them) must find the display.
  if [ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ]; then
    dbus-update-activation-environment DISPLAY XDG_RUNTIME_DIR \
      XDG_CONFIG_HOME XDG_CACHE_HOME XDG_DATA_HOME ||
      x_fail "could not pass the display to the session bus"
  fi
  # Plasma 6 starts its global shortcuts service beside kwin, which asks it
  # for every shortcut, Alt+Tab among them; Plasma 5's (kglobalaccel5) the
  # session bus started on kwin's demand.
  local daemon
  if [ "$1" = kwin ]; then
    for daemon in /usr/lib/*/libexec/kglobalacceld; do
      [ -x "$daemon" ] || continue
      "$daemon" </dev/null >"$X_SCRATCH/kglobalacceld.log" 2>&1 &
      X_SHORTCUTS_PID=$!
      x_wait 15 x_bus_name_owned org.kde.kglobalaccel ||
        x_fail "kglobalacceld did not come up within 15 s: $(tail -n 20 "$X_SCRATCH/kglobalacceld.log")"
    done
  fi
  # shellcheck disable=SC2086  # the command and its options split on purpose
  $command </dev/null >"$X_SCRATCH/wm.log" 2>&1 &
  X_WM_PID=$!
  x_wait 120 x_window_manager_ready ||
    x_fail "$1 did not take over the display within 120 s: $(tail -n 20 "$X_SCRATCH/wm.log")"
  x_window_manager_settle "$1"
}

# A manager names itself on the root window before it is ready: openbox 3.6
# sets _NET_SUPPORTING_WM_CHECK first and then loads its theme, which on a
# first run builds the fontconfig caches for seconds. A window mapped in that
# time is not managed until some later event wakes openbox, so the first
# window of a test never appeared. The manager is ready once it has managed
# a window of its own: mapped it in a frame (WM_STATE, _NET_FRAME_EXTENTS).
# Meanwhile a root property is changed every poll, an event that wakes a
# manager with the map request read but not yet handled.
x_window_manager_settle() {
  local probe=coil-wm-probe-$$ pid id="" deadline=$((SECONDS + 120)) n=0
  xmessage -name "$probe" -title "$probe" "$probe" >/dev/null 2>&1 &
  pid=$!
  until [ -n "$id" ] && x_managed "$id"; do
    if [ "$SECONDS" -ge "$deadline" ]; then
      x_end_process "$pid"
      x_fail "$1 managed no window within 120 s (its state and CPU time: $(ps -o stat=,time= -p "$X_WM_PID")): $(tail -n 20 "$X_SCRATCH/wm.log")"
    fi
    n=$((n + 1))
    xprop -root -f _COIL_WM_PROBE 32c -set _COIL_WM_PROBE "$n" 2>/dev/null ||
      true
    sleep 0.1
    # Not found yet is no error (the callers run with set -e).
    id=$(x_client_window "$(x_title_pattern "$probe")") || id=''
  done
  x_end_process "$pid"
  x_wait 60 x_window_absent "$probe" ||
    x_fail "$1 kept a closed window mapped for 60 s"
}

# Whether window $1 is mapped in a window manager's frame: the manager has
# set its WM_STATE to Normal and its frame extents.
x_managed() {
  local props
  props=$(xprop -id "$1" WM_STATE _NET_FRAME_EXTENTS 2>/dev/null) || return 1
  grep -q 'window state: Normal' <<<"$props" &&
    grep -q '^_NET_FRAME_EXTENTS(CARDINAL) = ' <<<"$props" &&
    xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'
}

# Started here, rather than on demand by D-Bus, so that it runs on this
# display and ends with the test.
x_start_accessibility_bus() {
  /usr/libexec/at-spi-bus-launcher --launch-immediately \
    >"$X_SCRATCH/bus-launcher.log" 2>&1 &
  X_A11Y_PID=$!
  x_wait 15 x_accessibility_bus_owned ||
    x_fail "the accessibility bus did not come up within 15 s: $(cat "$X_SCRATCH/bus-launcher.log")"
}

x_accessibility_bus_owned() {
  x_bus_name_owned org.a11y.Bus
}

# Whether a program has taken the name $1 on the session bus.
x_bus_name_owned() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus \
    /org/freedesktop/DBus org.freedesktop.DBus.NameHasOwner \
    string:"$1" 2>/dev/null | grep -q 'boolean true'
}

# Ends process $1, and for good if it ignores the polite request.
x_end_process() {
  [ -n "$1" ] && kill -0 "$1" 2>/dev/null || return 0
  kill "$1" 2>/dev/null
  x_wait 3 x_process_gone "$1" || kill -9 "$1" 2>/dev/null
  wait "$1" 2>/dev/null || true
}

x_process_gone() {
  ! kill -0 "$1" 2>/dev/null
}

x_stop_all() {
  x_end_process "$X_APP_PID"
  x_end_process "$X_A11Y_PID"
  x_end_process "$X_WM_PID"
  x_end_process "$X_SHORTCUTS_PID"
  if [ -n "$X_SERVER_PID" ]; then
    kill "$X_SERVER_PID" 2>/dev/null
    wait "$X_SERVER_PID" 2>/dev/null
  fi
  [ -n "$X_SCRATCH" ] && rm -rf "$X_SCRATCH"
  X_APP_PID=
  X_A11Y_PID=
  X_WM_PID=
  X_SHORTCUTS_PID=
  X_SERVER_PID=
  X_SCRATCH=
}

x_launch() {
  "$@" </dev/null >"$X_SCRATCH/app.log" 2>&1 &
  X_APP_PID=$!
}

x_app_gone() {
  x_process_gone "$X_APP_PID"
}

# After Выход, or what the caller names: the program must end within 10 s,
# and with status 0.
x_expect_clean_exit() {
  local after=${1:-Выход}
  x_wait 10 x_app_gone || x_fail "the program still runs 10 s after $after"
  local status=0
  wait "$X_APP_PID" || status=$?
  [ "$status" -eq 0 ] ||
    x_fail "the program ended with status $status after $after"
}

x_title_pattern() {
  # xdotool matches a POSIX extended regular expression; the caption holds
  # parentheses, so every special character is escaped and the match anchored.
  printf '^%s$' "$(printf '%s' "$1" | sed 's/[][\\.^$*+?(){}|]/\\&/g')"
}

# Prints the first of the windows titled by $1 (an xdotool pattern) that is
# mapped and is a program's own window, not a window manager's frame named
# after the window it holds: mutter 44 and later frame each window with a
# top-level window of its own (mutter-x11-frames) that carries the same
# title and names the window it frames in _MUTTER_FRAME_FOR.
x_client_window() {
  local id
  for id in $(xdotool search --onlyvisible --name "$1" 2>/dev/null); do
    if ! xprop -id "$id" _MUTTER_FRAME_FOR 2>/dev/null | grep -q 'window id'
    then
      echo "$id"
      return 0
    fi
  done
  return 1
}

x_find_window() {
  local seconds=$1 pattern
  pattern=$(x_title_pattern "$2")
  local deadline=$((SECONDS + seconds)) id
  while :; do
    if id=$(x_client_window "$pattern"); then
      echo "$id"
      return 0
    fi
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep "${X_POLL_INTERVAL:-0.05}"
  done
}

x_window_absent() {
  [ -z "$(xdotool search --onlyvisible --name "$(x_title_pattern "$1")" \
    2>/dev/null)" ]
}

# Prints "X Y WIDTH HEIGHT" of a window's client area in screen pixels.
# xwininfo's absolute position is right under every window manager; xdotool
# getwindowgeometry adds the window's offset inside a manager's frame where
# it should not (by the title bar's height under mutter and kwin).
x_geometry() {
  xwininfo -id "$1" 2>/dev/null | awk '
    /Absolute upper-left X:/ { x = $NF }
    /Absolute upper-left Y:/ { y = $NF }
    /^ *Width:/ { w = $NF }
    /^ *Height:/ { h = $NF }
    END { if (h == "") exit 1; print x, y, w, h }'
}

# The window manager's frame around window $1: its ancestor that is a child
# of the root window, or the window itself where no manager reparented it.
x_frame() {
  local window=$1 tree parent root
  while :; do
    tree=$(xwininfo -tree -id "$window" 2>/dev/null) || return 1
    root=$(awk '/Root window id:/ { print $4 }' <<<"$tree")
    parent=$(awk '/Parent window id:/ { print $4 }' <<<"$tree")
    [ -n "$parent" ] || return 1
    [ $((parent)) -eq $((root)) ] && break
    window=$parent
  done
  echo $((window))
}

# Prints window $1's client area and its frame's rectangle while the window
# is where its window manager keeps it: mapped, and, in a frame, in the
# Normal state with its frame extents set and inside a frame that holds it
# and those extents. Fails otherwise: while the manager animates a minimize
# or a restore (openbox shrinks the frame to its title bar and slides it to
# and from the bottom of the screen), or has not finished framing it.
x_placement() {
  local geometry frame left right top bottom x y w h fx fy fw fh
  xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable' || return 1
  geometry=$(x_geometry "$1") || return 1
  frame=$(x_frame "$1") || return 1
  if [ "$frame" -ne $(($1)) ]; then
    x_managed "$1" || return 1
    IFS=', ' read -r left right top bottom < <(
      xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/^.* = //p')
    [ -n "$bottom" ] || return 1
    read -r x y w h <<<"$geometry"
    read -r fx fy fw fh < <(x_geometry "$frame") || return 1
    ((fx <= x - left && fy <= y - top &&
      fx + fw >= x + w + right && fy + fh >= y + h + bottom)) || return 1
    geometry+=" | $fx $fy $fw $fh"
  fi
  echo "$geometry"
}

# Prints "X Y WIDTH HEIGHT" of window $1's client area once it has settled:
# in place (x_placement), and the same place and frame for X_SETTLE_TIME
# seconds (default 0.5) of polling, so that no move or resize is still under
# way. Fails after $2 seconds (default 30). A reading taken as soon as the
# window shows may be a step of the manager's animation, or a place it is
# about to change.
x_settled_geometry() {
  local window=$1 reading last='' since=0 now
  local quiet_us deadline=$((SECONDS + ${2:-30}))
  quiet_us=$(awk -v s="${X_SETTLE_TIME:-0.5}" 'BEGIN { printf "%d", s * 1e6 }')
  while :; do
    now=${EPOCHREALTIME/[.,]/}
    if reading=$(x_placement "$window"); then
      if [ "$reading" != "$last" ]; then
        last=$reading
        since=$now
      elif ((now - since >= quiet_us)); then
        echo "${reading%% |*}"
        return 0
      fi
    else
      last=''
    fi
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep "${X_POLL_INTERVAL:-0.05}"
  done
}

x_pointer_at() {
  local X Y SCREEN WINDOW
  eval "$(xdotool getmouselocation --shell)"
  [ "$X" -eq "$1" ] && [ "$Y" -eq "$2" ]
}

x_click_at() {
  # Moving with --sync to where the pointer already is can stall for
  # seconds, so move plainly and poll the position instead.
  xdotool mousemove "$1" "$2" || return 1
  x_wait 5 x_pointer_at "$1" "$2" || return 1
  xdotool click 1
}

x_click() {
  local window=$1 x=$2 y=$3 wx wy ww place
  # Under a window manager the window may still be on its way to its place;
  # without one nothing moves it once it shows.
  if [ -n "$X_WM_PID" ]; then
    place=$(x_settled_geometry "$window") || return 1
  else
    place=$(x_geometry "$window") || return 1
  fi
  read -r wx wy ww _ <<<"$place"
  # The window is laid out in device-independent pixels; scale them by the
  # window's actual width so that a high-DPI setting still hits the control.
  x_click_at $((wx + (x * ww + 246) / 492)) $((wy + (y * ww + 246) / 492))
}

# The middle of each control that a user clicks, in device-independent
# pixels from the client area's top-left: its designed rectangle in twips,
# divided by 15.
declare -A X_CONTROL_MIDDLE=(
  [Text1]="92 25" [Text2]="92 65" [Text3]="280 105"
  [Option1]="276 22" [Option2]="276 46"
  [Command1]="432 32" [Command2]="432 72")

x_click_control() {
  local middle=${X_CONTROL_MIDDLE[$2]:?no control named $2}
  # shellcheck disable=SC2086  # "x y" splits into two arguments on purpose
  x_click "$1" $middle
}
