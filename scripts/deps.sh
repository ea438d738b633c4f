#!/usr/bin/env bash
# Installs the Debian packages that a purpose needs, only those missing, on
# Debian 12 (bookworm) or 13 (trixie); both are tested.
#   scripts/deps.sh build   to build and start the program
#   scripts/deps.sh test    to build and run every test
#   scripts/deps.sh windows to cross-build the Windows program and test it
#                           under Wine (scripts/windows.sh; test includes it)
#   scripts/deps.sh chroot  to run the tests on a fresh Debian of another
#                           release (scripts/test_in_chroot.sh)
#   scripts/deps.sh web     to build the web page (scripts/web.sh; Debian 13)
#   scripts/deps.sh web-test  to build it and test it in browsers
#   scripts/deps.sh web-npm   npm, to fetch the Firefox driver's npm modules
set -euo pipefail

purpose="${1:-build}"

# The package names below are those of Debian 12 and 13, the same on both
# (the unversioned LLVM ones follow each release's default) but where the
# release decides. Elsewhere they may differ: say so, then try.
release=$(. /etc/os-release 2>/dev/null && echo "${ID:-}:${VERSION_CODENAME:-}") ||
  release=unknown
case "$release" in
  debian:bookworm | debian:trixie) ;;
  *) echo "Note: the package names are those of Debian 12 and 13; this is" \
       "'$release'." >&2 ;;
esac
# kwin's global shortcuts, Alt+Tab among them: Plasma 5 (Debian 12) has
# them in a service that comes with kwin and that the session bus starts;
# Plasma 6 (Debian 13) in kglobalacceld, which the session starts beside
# kwin, and so does the desktop test.
kwin_shortcuts=(kglobalacceld)
[ "$release" = debian:bookworm ] && kwin_shortcuts=()

build_packages=(
  cmake g++ make pkgconf
  # Numbers are read with fast_float and written with {fmt}, in every build
  # (both header-only).
  libfast-float-dev libfmt-dev
  qt6-base-dev libgl-dev libxcb1-dev
  # The window's font falls back to Liberation Sans where MS Sans Serif is
  # missing: it has Cyrillic and the widths the layout was designed for.
  fonts-liberation2
)
test_packages=(
  locales
  libgtest-dev libbenchmark-dev
  xvfb xdotool x11-utils imagemagick xclip
  # The screen-reader test: a private session bus, the accessibility bus
  # and the Python client a screen reader is built on.
  dbus-daemon at-spi2-core python3-pyatspi
  # The desktop tests: the window under four window managers (kwin draws no
  # frame at all without the Breeze decoration, which it reaches only through
  # the Plasma desktop it recommends), wmctrl for their close requests, and
  # a Wayland session with Qt's Wayland platform, which the package
  # recommends. mutter's settings schemas come with it; a session bus
  # (dbus-daemon) is already listed.
  openbox xfwm4 mutter kwin-x11 kwin-style-breeze "${kwin_shortcuts[@]}"
  wmctrl weston qt6-wayland
  # The screen-reader test with Orca itself. Its speech goes to a file
  # through speech-dispatcher's generic module, so no voice is needed: the
  # recommended speech-dispatcher-espeak-ng and espeak-ng are left out.
  # bsdutils' script(1) gives Orca the terminal it logs to.
  orca speech-dispatcher bsdutils
  # librsvg2-bin: the install test renders the icon, and ImageMagick hands
  # SVG to its rsvg-convert.
  desktop-file-utils appstream dpkg-dev file librsvg2-bin
  # The package is checked as a distribution would (lintian), and the manual
  # pages are rendered with every groff warning on.
  lintian groff-base
  # llvm brings llvm-symbolizer: LeakSanitizer needs it to match its
  # suppressions, and reports name the source lines with it. The unversioned
  # names follow each release's default LLVM (14 on Debian 12, 19 on 13).
  clang libclang-rt-dev llvm
)

windows_packages=(
  cmake make g++ libfast-float-dev libfmt-dev
  # MinGW-w64 with posix threads, whose libstdc++ is complete; windres and
  # objdump come with their binutils.
  g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix
  # GoogleTest's sources, built with the cross compilers.
  googletest
  # Wine runs the tests; wine32 (from the i386 architecture) runs the 32-bit
  # ones. fonts-wine has the MS Sans Serif the window asks for; Wine has no
  # Microsoft Sans Serif, which the window takes where MS Sans Serif has no
  # size, and the tests stand Liberation Sans, of Arial's widths, in for it.
  wine wine64 wine32:i386 fonts-wine fonts-liberation2
  # The window tests: a display of their own, and real X input; the
  # end-to-end test's screenshots (import).
  xvfb xdotool imagemagick
  # The icon from the SVG (rsvg-convert, icotool) and the resources read
  # back from the program (wrestool).
  librsvg2-bin icoutils
  # The downloads: the installer (makensis), the zips made canonical and
  # the installer's shortcut and registry entry read back (python3), the
  # zips unpacked (unzip), the tested program ended (pgrep).
  nsis python3 unzip procps
)

web_packages=(
  # Debian's emscripten compiles the calculation to WebAssembly and runs the
  # page's writer and the core's tests under its Node.js. The writer draws
  # the site's PNG icons with librsvg's rsvg-convert.
  cmake make emscripten libfast-float-dev libfmt-dev librsvg2-bin
)
web_test_packages=(
  # The native outcome table to compare with; GoogleTest's sources, built
  # with emscripten for the core's tests in WebAssembly.
  g++ googletest
  # The page in real browsers, and the font its layout was designed with:
  # Chromium through chromedriver; Firefox ESR through WebDriver BiDi, which
  # it speaks itself (puppeteer-core, from npm, runs under emscripten's
  # Node.js); WebKit, Safari's engine, through WebKitWebDriver, which drives
  # its MiniBrowser on an Xvfb.
  chromium chromium-driver python3-selenium fonts-liberation2
  firefox-esr webkit2gtk-driver xvfb
  # The site's test follows its worker through Chromium's DevTools endpoint
  # with a WebSocket client of its own.
  python3-websocket
  # Orca reading the page in Firefox and Chromium, as the window's Orca test
  # reads the window (the same packages, with its Russian locale).
  xdotool x11-utils dbus-daemon at-spi2-core python3-pyatspi
  orca speech-dispatcher bsdutils locales
)

# npm, where tests/web has no node_modules yet (a fresh clone).
web_npm_packages=(npm)

case "$purpose" in
  build) wanted=("${build_packages[@]}") ;;
  test) wanted=("${build_packages[@]}" "${test_packages[@]}"
                "${windows_packages[@]}") ;;
  windows) wanted=("${windows_packages[@]}") ;;
  chroot) wanted=(debootstrap) ;;
  web) wanted=("${web_packages[@]}") ;;
  web-test) wanted=("${web_packages[@]}" "${web_test_packages[@]}") ;;
  web-npm) wanted=("${web_npm_packages[@]}") ;;
  *) echo "usage: $0 build|test|windows|chroot|web|web-test|web-npm" >&2
     exit 2 ;;
esac

# The number tests switch to a Russian locale, whose decimal point is a comma,
# to show that reading and writing numbers ignore it; Orca speaks Russian in
# it.
need_locale() {
  case "$purpose" in test | web-test) ;; *) return 1 ;; esac
  ! locale -a 2>/dev/null | grep -qi '^ru_RU\.utf-\?8$'
}

missing=()
for package in "${wanted[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null |
      grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done
if [ ${#missing[@]} -eq 0 ] && ! need_locale; then exit 0; fi

# A package of another architecture (wine32:i386) can be installed only once
# dpkg knows that architecture and apt has read its package lists.
foreign_architectures=()
for package in "${missing[@]}"; do
  architecture=${package#*:}
  if [ "$architecture" != "$package" ] &&
      [ "$architecture" != "$(dpkg --print-architecture)" ] &&
      ! dpkg --print-foreign-architectures | grep -qx "$architecture" &&
      [[ " ${foreign_architectures[*]} " != *" $architecture "* ]]; then
    foreign_architectures+=("$architecture")
  fi
done

[ ${#missing[@]} -gt 0 ] && echo "Missing Debian packages: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null && { sudo -n true 2>/dev/null || [ -t 0 ]; }; then
  as_root=(sudo)
else
  echo "Setting up needs root or sudo. Run, as root:" >&2
  for architecture in "${foreign_architectures[@]}"; do
    echo "  dpkg --add-architecture $architecture" >&2
  done
  [ ${#missing[@]} -gt 0 ] &&
    echo "  apt-get update && apt-get install -y ${missing[*]}" >&2
  need_locale && echo "  localedef -i ru_RU -f UTF-8 ru_RU.UTF-8" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
for architecture in "${foreign_architectures[@]}"; do
  echo "Adding the $architecture architecture to dpkg"
  "${as_root[@]}" dpkg --add-architecture "$architecture"
done
if [ ${#missing[@]} -gt 0 ]; then
  # Another install may hold dpkg's lock: wait for it rather than fail.
  apt_options=(-o DPkg::Lock::Timeout=600)
  "${as_root[@]}" apt-get "${apt_options[@]}" update -qq
  "${as_root[@]}" apt-get "${apt_options[@]}" install -y -qq \
    --no-install-recommends "${missing[@]}"
fi
if need_locale; then
  echo "Generating the ru_RU.UTF-8 locale for the number tests"
  "${as_root[@]}" localedef -i ru_RU -f UTF-8 ru_RU.UTF-8
fi
