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

wine_session_join || exit 77
trap 'wine_session_set_dpi 96' EXIT
wine_session_set_dpi "$dpi"
COIL_TEST_DPI=$dpi "$@"
