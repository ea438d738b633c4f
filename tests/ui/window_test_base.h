// What the window tests start from: a fresh window, shown and active, its
// controls found by their designer names, and clicks sent through the window
// system as real mouse input, to whatever the window gives them.
#ifndef COIL_TESTS_UI_WINDOW_TEST_BASE_H_
#define COIL_TESTS_UI_WINDOW_TEST_BASE_H_

#include <QObject>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <memory>

#include "ui/qt/vorlet.h"

namespace coil::ui::testing {

class WindowTestBase : public QObject {
 protected:
  // For the test class's init() and cleanup() slots.
  void OpenWindow() {
    window_ = std::make_unique<Vorlet>();
    window_->show();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
  }
  void CloseWindow() { window_.reset(); }

  template <typename Widget>
  Widget* Find(const char* name) const {
    auto* widget = window_->findChild<Widget*>(QString::fromLatin1(name));
    if (widget == nullptr) qFatal("no control %s", name);
    return widget;
  }
  QWindow* Handle() const { return window_->windowHandle(); }
  void ClickAt(QWidget* control) {
    QTest::mouseClick(Handle(), Qt::LeftButton, Qt::NoModifier,
                      control->mapTo(window_.get(), control->rect().center()));
  }

  std::unique_ptr<Vorlet> window_;
};

}  // namespace coil::ui::testing

#endif  // COIL_TESTS_UI_WINDOW_TEST_BASE_H_
