// Enter on a focused push button presses it, as the space bar does and as it
// does on Windows; Qt does so only for buttons in a dialog. Enter in a text
// box presses the button the filter is given for text boxes.
//
// The button is pressed as the key comes up, not as it goes down, as the
// space bar presses it. A screen reader hears of a key press a moment after
// the program does (Orca 48 on X11) and then cuts off what it is saying: a
// results box opened on the press itself was cut off unread.
#ifndef COIL_UI_QT_ENTER_PRESSES_BUTTON_H_
#define COIL_UI_QT_ENTER_PRESSES_BUTTON_H_

#include <QObject>
#include <QPointer>

class QAbstractButton;

namespace coil::ui {

// Install it as an event filter on each push button and text box it is to
// serve. `for_text_boxes` is the button that Enter in a text box presses.
class EnterPressesButton : public QObject {
 public:
  EnterPressesButton(QAbstractButton* for_text_boxes, QObject* parent);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QPointer<QAbstractButton> for_text_boxes_;
  // The control where Enter went down, until it comes up.
  QPointer<QObject> pressed_in_;
};

}  // namespace coil::ui

#endif  // COIL_UI_QT_ENTER_PRESSES_BUTTON_H_
