#include "ui/program.h"

#include <QApplication>

#include "ui/vorlet.h"

namespace coil::ui {

int RunProgram(int& argc, char** argv) {
  QApplication app(argc, argv);
  QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopFileName));
  // The window is a tool window, which Qt does not count as the last window;
  // the program ends only where the window says so.
  app.setQuitOnLastWindowClosed(false);
  Vorlet window;
  window.show();
  return app.exec();
}

}  // namespace coil::ui
