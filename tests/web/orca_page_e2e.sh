#!/usr/bin/env bash
# The typical request on the web page with Orca itself, as a blind user
# meets it in Firefox ESR or Chromium: the browser in a real window on a
# private Xvfb, session bus and accessibility bus, Orca in Russian, its speech
# written to a file (tests/e2e/orca_session.sh, as for the desktop window).
# After each step the test waits (bounded) for what Orca must say:
#   the first field's label, and that it is a text field, when the page
#   opens; the next two fields by their names; «Известно:» on the way into
#   the options, each option with its prompt spoken with a Cyrillic В and
#   never the page's caption before it; Orca+A for focus mode, as an Orca
#   user does on a radio button (Orca is in browse mode there), and Down
#   chooses the next option; the third field by the chosen prompt; the box's title and its three result lines when it
#   opens, then «OK».
#
#   tests/web/orca_page_e2e.sh firefox|chromium PAGE [TRANSCRIPT]
# TRANSCRIPT, when given, receives what Orca said, step by step.
# COIL_ORCA_LOG=FILE keeps Orca's debug log at FILE.firefox or
# FILE.chromium. Exit status 77 (a skip for CTest) when a needed tool is not
# installed.
set -euo pipefail

browser=${1:?usage: $0 firefox|chromium PAGE [TRANSCRIPT]}
page=${2:?usage: $0 firefox|chromium PAGE [TRANSCRIPT]}
transcript=${3:-}
page=$(realpath "$page")
here=$(dirname "$0")
e2e=$here/../e2e
# shellcheck source=tests/e2e/x_session.sh
source "$e2e/x_session.sh"
# shellcheck source=tests/e2e/orca_session.sh
source "$e2e/orca_session.sh"
case "$browser" in
  firefox) x_need firefox-esr ;;
  chromium) x_need chromium ;;
  *) x_fail "no browser named $browser" ;;
esac
orca_need

x_private_session_bus "$@"

log=
[ -n "${COIL_ORCA_LOG:-}" ] && log=$COIL_ORCA_LOG.$browser
cleanup() {
  orca_stop "$transcript" "$log"
  x_stop_all
}
trap cleanup EXIT
x_start_server
orca_home
x_start_accessibility_bus
# Orca reads a page whole, after a summary, once it has loaded; the page's
# accessibility tree may report the load late, while the test is already in
# the options, and the reading then takes the place of what the test waits
# for. A user who has heard the page once turns that off; so does the test.
orca_general '{"sayAllOnLoad": false, "pageSummaryOnLoad": false}'
orca_start

# What Orca says from the browser's start on: the page opens with the
# keyboard in the first field.
step "the page opens"
# Each browser with a fresh profile that opens the page and nothing else:
# no first-run pages, no updates, nothing asked of the network.
profile=$X_SCRATCH/profile
mkdir -p "$profile"
if [ "$browser" = firefox ]; then
  cat >"$profile/user.js" <<'END'
user_pref("browser.shell.checkDefaultBrowser", false);
user_pref("browser.startup.homepage_override.mstone", "ignore");
user_pref("startup.homepage_welcome_url", "");
user_pref("browser.aboutwelcome.enabled", false);
user_pref("datareporting.policy.dataSubmissionEnabled", false);
user_pref("toolkit.telemetry.reportingpolicy.firstRun", false);
user_pref("app.update.enabled", false);
user_pref("app.normandy.enabled", false);
user_pref("browser.safebrowsing.update.enabled", false);
user_pref("network.captive-portal-service.enabled", false);
user_pref("network.connectivity-service.enabled", false);
user_pref("browser.translations.automaticallyPopup", false);
END
  x_launch env -u AT_SPI_BUS_ADDRESS firefox-esr --no-remote --new-instance \
    --profile "$profile" "file://$page"
else
  x_launch env -u AT_SPI_BUS_ADDRESS chromium --no-sandbox \
    --user-data-dir="$profile" --no-first-run --no-default-browser-check \
    --disable-background-networking --disable-component-update \
    --disable-sync --disable-extensions --disable-gpu \
    --window-position=0,0 --window-size=1000,700 "file://$page"
fi
caption_pattern="^$(x_title_pattern "$X_MAIN_TITLE" | sed 's/^\^//; s/\$$//')"
window=
find_browser_window() { window=$(x_client_window "$caption_pattern"); }
x_wait 60 find_browser_window ||
  x_fail "no $browser window showing the page within 60 s"

# Orca reads the parentheses of the caption aloud; its words before them are
# enough to tell it.
caption='Расчёт катушек индуктивности'
# Orca 48 calls a text field "текст", Orca 43 in a browser "запись".
text_role='(текст|запись)'
# With no window manager a browser's window may not get the X input focus
# by itself: it is given it once. Given it again after Orca has read the
# page, Firefox leaves focus mode, and typed digits become Orca's navigation
# keys.
[ "$(xdotool getwindowfocus 2>/dev/null)" = "$window" ] ||
  xdotool windowfocus "$window"
# Orca presents the page's load and the focused field, in whichever order
# their events reach it; now and then the load's summary («Страница имеет…»)
# is all it says. A user then moves on and back, and so does the test.
if ! x_wait 20 heard_pattern "Диаметр катушки, см $text_role"; then
  echo "(Orca said only the page's load; Tab, Shift+Tab)" >>"$ORCA_SPEECH"
  settle
  step "Tab, Shift+Tab back to the first field"
  xdotool key Tab
  settle
  xdotool key shift+Tab
  expect_pattern "Диаметр катушки, см $text_role"
fi
settle
step "type 2, Tab"
xdotool type --delay 50 2
xdotool key Tab
expect_pattern "Длина намотки катушки, см $text_role"
settle
step "type 3, Tab to Text3"
xdotool type --delay 50 3
xdotool key Tab
expect_pattern "Сначала выберите, что известно $text_role"
settle
step "Tab into the options"
xdotool key Tab
expect 'Известно' 'Индуктивность катушки' 'Введите индуктивность катушки, мкГн'
not_said "$caption"
# On a radio button Orca is in browse mode, where the arrow keys read the
# page line by line (and a line's reading may leave the option's
# description out) and Space chooses: a user who wants the arrow keys to
# move between the options, as in the window, turns focus mode on first with
# Orca+A (Orca's key: Insert), and so does the test.
step "Orca+A, focus mode"
xdotool keydown Insert key a keyup Insert
expect 'Режим фокуса'
settle
step "Down chooses «Число витков катушки»"
xdotool key Down
expect 'Число витков катушки' 'выбрано' 'Введите чило витков катушки'
not_said "$caption" 'Известно'
step "Shift+Tab back to Text3"
xdotool key shift+Tab
expect_pattern "Введите чило витков катушки.*$text_role"
settle
step "type 20, Enter"
xdotool type --delay 50 20
xdotool key Return
expect 'Результаты расчёта' \
  'Индуктивность катушки равно 4 ,102564102564102 мкГн' \
  'Число витков катушки равно 20' 'Диаметр провода равно 1 ,5 мм' 'OK'
settle
step "Return closes the box"
xdotool key Return
expect_pattern "Введите чило витков катушки.*$text_role"
settle
if grep -q 'Bведите' "$ORCA_SPEECH"; then
  x_fail "Orca read a prompt with the Latin B"
fi
echo "PASS: in $browser Orca says each field by its name, «Известно:» and each option with its prompt, never the caption at an option, the box's title and results, then OK"
