#!/usr/bin/env bash
# Gives the Wine session's prefix the fonts the window is drawn with on a
# Russian Windows, so the tests see the window as its users do: Wine's own
# fonts (Debian's fonts-wine, which Wine 8 as Debian builds it does not find
# by itself: without them every face falls back to Liberation Sans), and
# "MS Sans Serif" from its Cyrillic bitmap file, as a Russian Windows
# registers it. Wine keeps the registration for as long as the locale it was
# made under. Run before the tests, in the session scripts/windows.sh sets up.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/wine/wine_session.sh
source "$here/../wine/wine_session.sh"

wine_session_join || exit 77
fonts=/usr/share/wine/fonts
[ -e "$fonts/sserifer.fon" ] ||
  { echo "FAIL: $fonts/sserifer.fon is missing (package fonts-wine)" >&2; exit 1; }
cp -u "$fonts"/*.ttf "$fonts"/*.fon "$WINEPREFIX/drive_c/windows/Fonts/"
wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\Fonts' \
  /v 'MS Sans Serif' /t REG_SZ /d sserifer.fon /f \
  >>"$(wine_session_log)" 2>&1 </dev/null
# Windows has Microsoft Sans Serif, the scalable face the window takes
# where MS Sans Serif has no size (150 % among them); Wine has none, and
# would otherwise take whatever sans face the machine happens to have,
# wider on some. Liberation Sans has Arial's widths, as Microsoft Sans
# Serif nearly does.
wine reg add 'HKCU\Software\Wine\Fonts\Replacements' \
  /v 'Microsoft Sans Serif' /t REG_SZ /d 'Liberation Sans' /f \
  >>"$(wine_session_log)" 2>&1 </dev/null
# Fonts are read when the server starts.
wine_session_restart_server
