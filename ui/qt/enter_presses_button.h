// Enter on a focused push button presses it, as the space bar does (down with
// the key, pressed as it comes up) and as it does on Windows; Qt does so only
// for buttons in a dialog.
#ifndef COIL_UI_QT_ENTER_PRESSES_BUTTON_H_
#define COIL_UI_QT_ENTER_PRESSES_BUTTON_H_

#include <QObject>

namespace coil::ui {

// Install it as an event filter on each push button it is to serve.
class EnterPressesButton : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace coil::ui

#endif  // COIL_UI_QT_ENTER_PRESSES_BUTTON_H_
