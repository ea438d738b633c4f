// The program exactly as it starts, with one user action scheduled from
// outside once its window is up: `coil_exit_probe command2-mouse` and so on;
// `say-app-id` says the id the program announces to the desktop and closes.
// It says on stdout when it acts and when its event loop has ended, so the
// test can tell that the action, and nothing before it, ended the program.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cstdio>

#include "ui/qt/program.h"
#include "ui/qt/vorlet.h"

namespace {

void Say(const char* line) {
  std::printf("%s\n", line);
  std::fflush(stdout);
}

void KeyClicks(QWindow* window, const char* text) {
  for (; *text != '\0'; ++text) QTest::keyClick(window, *text);
}

void Act() {
  QWidget* window = nullptr;
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (qobject_cast<coil::ui::Vorlet*>(top) != nullptr) window = top;
  }
  if (window == nullptr || !QTest::qWaitForWindowActive(window)) {
    Say("no window");
    return;
  }
  QWindow* handle = window->windowHandle();
  const QString action = QCoreApplication::arguments().value(1);
  if (action == "say-app-id") {
    Say(qPrintable(QGuiApplication::desktopFileName()));
    handle->close();
    return;
  }
  // Unfinished input in every field must not hold the program back.
  for (const char* name : {"Text1", "Text2", "Text3"}) {
    auto* field = window->findChild<QLineEdit*>(name);
    field->setFocus();
    KeyClicks(handle, "12,");
  }
  auto* command2 = window->findChild<QPushButton*>("Command2");
  Say("acting");
  if (action == "command2-mouse") {
    QTest::mouseClick(handle, Qt::LeftButton, Qt::NoModifier,
                      command2->geometry().center());
  } else if (action == "command2-space") {
    command2->setFocus(Qt::TabFocusReason);
    QTest::keyClick(handle, Qt::Key_Space);
  } else if (action == "command2-return") {
    command2->setFocus(Qt::TabFocusReason);
    QTest::keyClick(handle, Qt::Key_Return);
  } else if (action == "command2-keypad-enter") {
    command2->setFocus(Qt::TabFocusReason);
    QTest::keyClick(handle, Qt::Key_Enter, Qt::KeypadModifier);
  } else if (action == "window-manager-close") {
    // The path a window manager's close request takes into Qt.
    handle->close();
  } else {
    Say("unknown action");
  }
}

void ScheduleAction() { QTimer::singleShot(0, &Act); }

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(ScheduleAction)

int main(int argc, char* argv[]) {
  const int status = coil::ui::RunProgram(argc, argv);
  Say("event loop ended");
  return status;
}
