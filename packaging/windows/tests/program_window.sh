# Sourced by the package tests, inside a Wine session (tests/wine/).
#
#   expect_program_window <exe>
#       Starts the program and waits for its window, titled as the program
#       titles it; then ends it. Where COIL_EXPECT_WINDOW is 0 (a front end
#       that shows no window yet) it only checks that the program starts and
#       ends with status 0.

# The session's functions: a script run by bash, as the package checks are,
# does not inherit them from the shell that started the session.
# shellcheck source=tests/wine/wine_session.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../../tests/wine/wine_session.sh"

COIL_WINDOW_TITLE='Расчёт катушек индуктивности (однослойных, цилиндрических, без сердечника)'

expect_program_window() {
  local exe=$1 pid status image
  image=$(basename "$exe")
  wine "$exe" </dev/null >/dev/null 2>&1 &
  pid=$!
  if [ "${COIL_EXPECT_WINDOW:-1}" = 0 ]; then
    status=0
    wait "$pid" || status=$?
    if [ "$status" -ne 0 ]; then
      echo "FAIL: $exe ended with status $status"
      return 1
    fi
    echo "ok: $exe started and ended with status 0 (no window expected yet)"
    return 0
  fi
  # The first start in a prefix can take several seconds.
  if ! wine_session_wait_window "$COIL_WINDOW_TITLE" 30 >/dev/null; then
    echo "FAIL: $exe showed no window titled «$COIL_WINDOW_TITLE»"
    wine_session_end_program "$image"
    wait "$pid" 2>/dev/null
    return 1
  fi
  echo "ok: $exe shows its window"
  # Ended as a user ends it: the new window has the keyboard, and Alt+F4
  # closes it. The program must then end by itself, with status 0.
  xdotool key alt+F4
  local tries
  for ((tries = 0; tries < 100; tries++)); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$pid" 2>/dev/null; then
    echo "FAIL: $exe still runs 10 s after Alt+F4"
    wine_session_end_program "$image"
    return 1
  fi
  status=0
  wait "$pid" || status=$?
  if [ "$status" -ne 0 ]; then
    echo "FAIL: $exe ended with status $status after Alt+F4"
    return 1
  fi
  return 0
}
