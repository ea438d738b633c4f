#!/usr/bin/env bash
# Runs a Windows program in the Wine session with the screen at another dpi
# (Wine's LogPixels, read when its server starts), and sets 96 back after.
# The program is told the dpi to expect in COIL_TEST_DPI.
#
#   tests/win32/at_dpi.sh DPI WINE PROGRAM.exe [ARGUMENT...]
set -euo pipefail
dpi=${1:?usage: $0 DPI WINE PROGRAM.exe [ARGUMENT...]}
shift
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/wine/wine_session.sh
source "$here/../wine/wine_session.sh"

if [ -z "${WINEPREFIX:-}" ] || [ ! -e "$WINEPREFIX/system.reg" ]; then
  echo "SKIP: no Wine session (bash scripts/windows.sh sets one up)"
  exit 77
fi
# The session's log, where the library writes what Wine says.
: "${WINE_SESSION_LOG:=$WINEPREFIX.log}"
trap 'wine_session_set_dpi 96' EXIT
wine_session_set_dpi "$dpi"
COIL_TEST_DPI=$dpi "$@"
