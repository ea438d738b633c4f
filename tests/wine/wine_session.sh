# shellcheck shell=bash
# A Wine session for the Windows tests: an Xvfb of its own, one Wine prefix
# with Wine's virtual desktop, and one persistent wineserver. Source it from
# bash; it sets no shell options of its own.
#
#   wine_session_start <prefix dir> [<width>x<height>]
#       Starts an Xvfb on a free display and a wineserver for the prefix,
#       making the prefix first if it does not exist (a 64-bit prefix, which
#       runs 32-bit programs too, unless WINEARCH=win32 asks for a 32-bit
#       Windows), with Wine's virtual desktop of the given
#       size (1280x1024 unless given) filling the screen. Exports DISPLAY,
#       WINEPREFIX, WINEDEBUG=-all and WINEDLLOVERRIDES (no Mono or Gecko
#       install prompts, no menu entries on the Linux desktop); Wine
#       commands run after it use this session. The
#       caller stops it, best from an EXIT trap:
#         trap wine_session_stop EXIT
#   wine_session_stop
#       Ends every Wine process of the prefix and the session's Xvfb. Safe to
#       call twice, or after a failed start.
#   wine_session_restart_server
#       Ends every Wine process of the prefix and starts the wineserver again,
#       so that what Wine reads only at start (the virtual desktop, the DPI)
#       is read afresh.
#   wine_session_set_dpi <dpi>
#       Sets the DPI that Wine reports to programs that declare themselves
#       DPI aware (96 is 100 %, 144 is 150 %) and restarts the server.
#       Programs that are not DPI aware are told 96 whatever it is.
#   wine_session_wait_window <title> [<seconds>]
#       Waits (10 s unless given) for a shown window whose title is exactly
#       <title>; prints its X window id. Fails if none appears in time.
#   wine_session_end_program <file name>
#       Ends every process of this session's prefix running the Windows
#       program of that file name (coil-calculator.exe), and waits until they
#       are gone. Processes of other prefixes, other people's, stay.
#   wine_session_join
#       For a test that runs inside a session started by another process
#       (scripts/windows.sh, through ctest): fails, saying why, where there
#       is none, so that the test can skip; otherwise finds its log.
#   wine_session_log
#       The file where Xvfb and the Wine set-up commands write what they say.
#
# The wineserver is started first, by itself and with no output pipe, and
# then one program whose output goes to the log: the server and the services
# that the first program starts keep open the output of whatever starts
# them for as long as they live, and a harness that reads a Wine command's
# output (ctest, $(…)) would otherwise wait for the session's end. For the
# same reason Xvfb writes to the log file, never to the caller's output.

wine_session_join() {
  if [ -z "${WINEPREFIX:-}" ] || [ ! -e "$WINEPREFIX/system.reg" ]; then
    echo "SKIP: no Wine session (bash scripts/windows.sh sets one up)"
    return 1
  fi
  : "${WINE_SESSION_LOG:=$WINEPREFIX.log}"
}

wine_session_log() {
  printf '%s\n' "${WINE_SESSION_LOG:-/dev/null}"
}

# Xvfb's -displayfd picks a display that is free, whatever other Xvfbs run
# on the machine, and writes its number once the server takes connections.
_wine_session_start_xvfb() {
  local size=$1 display_file
  display_file=$(mktemp "${TMPDIR:-/tmp}/wine-session-display.XXXXXX")
  Xvfb -displayfd 9 -screen 0 "${size}x24" -nolisten tcp \
    9>"$display_file" >>"$WINE_SESSION_LOG" 2>&1 </dev/null &
  WINE_SESSION_XVFB_PID=$!
  local tries
  for ((tries = 0; tries < 100; tries++)); do
    if [ -s "$display_file" ]; then
      DISPLAY=":$(head -n 1 "$display_file")"
      export DISPLAY
      rm -f "$display_file"
      return 0
    fi
    kill -0 "$WINE_SESSION_XVFB_PID" 2>/dev/null || break
    sleep 0.1
  done
  rm -f "$display_file"
  echo "wine_session: Xvfb did not start; see $WINE_SESSION_LOG" >&2
  return 1
}

wine_session_restart_server() {
  wineserver -k >/dev/null 2>&1 </dev/null || true
  wineserver -w >/dev/null 2>&1 </dev/null || true
  wineserver -p >>"$WINE_SESSION_LOG" 2>&1 </dev/null || return 1
  # The first program of a server starts Wine's services (services.exe,
  # rpcss, plugplay, winedevice), which stay as long as the server and keep
  # that program's output: let it be this one, writing to the log.
  wine cmd /c exit >>"$WINE_SESSION_LOG" 2>&1 </dev/null
  _wine_session_start_desktop
}

# Wine starts the virtual desktop with the first window of a server and
# gives it 10 s; on a loaded machine, after a server restart, that was seen
# to run out, and every window of that server failed to be created. The
# desktop is started here instead, with as long as it needs.
_wine_session_start_desktop() {
  local size tries
  size=$(wine reg query 'HKCU\Software\Wine\Explorer\Desktops' /v Default \
    2>>"$WINE_SESSION_LOG" </dev/null | tr -d '\r' |
    sed -n 's/.*REG_SZ[[:space:]]*//p')
  [ -n "$size" ] || return 0  # No virtual desktop set yet.
  wine explorer.exe "/desktop=Default,$size" >>"$WINE_SESSION_LOG" 2>&1 \
    </dev/null &
  # Wine 8 (Debian 12) titles it "Default - Wine desktop", Wine 10 (Debian
  # 13) "Wine Desktop".
  for ((tries = 0; tries < 1200; tries++)); do
    xdotool search --name '^(Default - Wine desktop|Wine Desktop)$' \
      >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  echo "wine_session: Wine's desktop did not appear within 120 s" >&2
  return 1
}

wine_session_start() {
  local prefix=$1 size=${2:-1280x1024}
  if [ -z "$prefix" ]; then
    echo "usage: wine_session_start <prefix dir> [<width>x<height>]" >&2
    return 2
  fi
  mkdir -p "$prefix"
  prefix=$(cd "$prefix" && pwd)
  export WINEPREFIX=$prefix
  export WINEDEBUG=-all
  # No Mono or Gecko install prompts; and no winemenubuilder, which would
  # copy the prefix's Start-menu shortcuts and file types into the user's
  # own Linux menus.
  export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
  WINE_SESSION_LOG="$(dirname "$prefix")/$(basename "$prefix").log"
  export WINE_SESSION_LOG
  : >"$WINE_SESSION_LOG"
  _wine_session_start_xvfb "$size" || return 1

  local fresh=0
  [ -e "$prefix/system.reg" ] || fresh=1
  [ "$fresh" = 1 ] && export WINEARCH=${WINEARCH:-win64}
  wineserver -p >>"$WINE_SESSION_LOG" 2>&1 </dev/null || return 1
  if [ "$fresh" = 1 ]; then
    wineboot -i >>"$WINE_SESSION_LOG" 2>&1 </dev/null || return 1
  fi
  # In its virtual desktop Wine manages the windows itself, as Windows does:
  # a new window is activated and takes the keyboard, tool windows behave
  # as such, Alt+F4 closes. The desktop is one X window at 0,0, so X
  # coordinates are Windows screen coordinates.
  wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /t REG_SZ \
    /d Default /f >>"$WINE_SESSION_LOG" 2>&1 </dev/null || return 1
  wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default \
    /t REG_SZ /d "$size" /f >>"$WINE_SESSION_LOG" 2>&1 </dev/null || return 1
  # A program that crashes ends with its crash status, as a test expects,
  # instead of waiting behind Wine's crash dialog.
  wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog \
    /t REG_DWORD /d 0 /f >>"$WINE_SESSION_LOG" 2>&1 </dev/null || return 1
  wine_session_restart_server
}

wine_session_set_dpi() {
  local dpi=$1
  if ! [[ "$dpi" =~ ^[0-9]+$ ]]; then
    echo "usage: wine_session_set_dpi <dpi>" >&2
    return 2
  fi
  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD \
    /d "$dpi" /f >>"$WINE_SESSION_LOG" 2>&1 </dev/null || return 1
  wine_session_restart_server
}

wine_session_wait_window() {
  local title=$1 seconds=${2:-10} id deadline
  deadline=$((SECONDS + seconds))
  while ((SECONDS <= deadline)); do
    # Exact title: xdotool takes a regular expression, so quote it.
    # shellcheck disable=SC2016 # sed's own $, not the shell's
    id=$(xdotool search --onlyvisible --name \
      "^$(printf '%s' "$title" | sed 's/[][\.*^$(){}?+|/]/\\&/g')\$" \
      2>/dev/null | head -n 1)
    if [ -n "$id" ]; then
      printf '%s\n' "$id"
      return 0
    fi
    sleep 0.2
  done
  echo "wine_session: no window titled '$title' within ${seconds} s" >&2
  return 1
}

# Wine's taskkill does not find the programs that `wine <unix path>` starts
# (through start.exe); each Windows process is a Unix process, though, whose
# first argument is the program's Windows path and whose environment names
# its prefix. (A shell script with the name among its arguments is no such
# process.)
_wine_session_program_pids() {
  local name=$1 pid program
  for pid in $(pgrep -f -- "$name"); do
    program=$({ tr '\0' '\n' <"/proc/$pid/cmdline"; } 2>/dev/null | head -n 1)
    program=${program##*[\\/]}
    [ "${program,,}" = "${name,,}" ] || continue
    if { tr '\0' '\n' <"/proc/$pid/environ"; } 2>/dev/null |
        grep -qxF "WINEPREFIX=$WINEPREFIX"; then
      printf '%s\n' "$pid"
    fi
  done
}

wine_session_end_program() {
  local name=$1 pids tries
  mapfile -t pids < <(_wine_session_program_pids "$name")
  [ ${#pids[@]} -gt 0 ] || return 0
  kill "${pids[@]}" 2>/dev/null
  for ((tries = 0; tries < 50; tries++)); do
    mapfile -t pids < <(_wine_session_program_pids "$name")
    [ ${#pids[@]} -gt 0 ] || return 0
    sleep 0.1
  done
  kill -KILL "${pids[@]}" 2>/dev/null
  return 0
}

wine_session_stop() {
  if [ -n "${WINEPREFIX:-}" ] && [ -d "$WINEPREFIX" ]; then
    wineserver -k >/dev/null 2>&1 </dev/null || true
    wineserver -w >/dev/null 2>&1 </dev/null || true
  fi
  if [ -n "${WINE_SESSION_XVFB_PID:-}" ]; then
    kill "$WINE_SESSION_XVFB_PID" 2>/dev/null || true
    wait "$WINE_SESSION_XVFB_PID" 2>/dev/null || true
    unset WINE_SESSION_XVFB_PID
  fi
}
