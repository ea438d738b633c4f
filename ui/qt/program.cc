#include "ui/qt/program.h"

#include <QApplication>
#include <QtGlobal>

#include "ui/qt/vorlet.h"

namespace coil::ui {
namespace {

// Where X11 is reachable, as in the Wayland sessions of GNOME and KDE, which
// run Xwayland and set DISPLAY, the window goes through it even when Wayland
// is there too: only X11 lets the window stay off the taskbar, go without
// the buttons it was designed without, and come back after a minimize. Qt
// falls back to Wayland should the X server not answer. A platform the user
// chose, with QT_QPA_PLATFORM or -platform, stays the user's. Elsewhere
// (Windows, macOS) DISPLAY may be set for an X server of some other program,
// and Qt there has its own platform and neither of these.
void PreferX11WhereReachable() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
      !qEnvironmentVariableIsEmpty("DISPLAY")) {
    qputenv("QT_QPA_PLATFORM", "xcb;wayland");
  }
#endif
}

}  // namespace

int RunProgram(int& argc, char** argv) {
  PreferX11WhereReachable();
  QApplication app(argc, argv);
  QGuiApplication::setDesktopFileName(QStringLiteral(COIL_APP_ID));
  // The program ends only where the window says so, with the status it
  // gives, never because its last window was closed some other way.
  app.setQuitOnLastWindowClosed(false);
  Vorlet window;
  window.show();
  return app.exec();
}

}  // namespace coil::ui
