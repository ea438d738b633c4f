# shellcheck shell=bash
# Sourced by the package tests, inside a Wine session (tests/wine/).
#
#   expect_program_window <exe>
#       Starts the program and waits for its window, titled as the program
#       titles it; then ends it.

# The session's helpers; the session itself (its display and prefix) comes
# from the caller's environment.
# shellcheck source=tests/wine/wine_session.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../../tests/wine/wine_session.sh"

# Waits for the `wine` command that started the program, at most 10 s.
_reap_wine() {
  local pid=$1 tries
  for ((tries = 0; tries < 100; tries++)); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -KILL "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
}

COIL_WINDOW_TITLE='Расчёт катушек индуктивности (однослойных, цилиндрических, без сердечника)'

expect_program_window() {
  local exe=$1 pid image
  image=$(basename "$exe")
  wine "$exe" </dev/null >/dev/null 2>&1 &
  pid=$!
  # The first start in a prefix can take several seconds.
  if ! wine_session_wait_window "$COIL_WINDOW_TITLE" 30 >/dev/null; then
    echo "FAIL: $exe showed no window titled «$COIL_WINDOW_TITLE»"
    wine_session_end_program "$image"
    _reap_wine "$pid"
    return 1
  fi
  echo "ok: $exe shows its window"
  wine_session_end_program "$image"
  _reap_wine "$pid"
  return 0
}
