#include "ui/qt/enter_presses_button.h"

#include <QAbstractButton>
#include <QKeyEvent>

namespace coil::ui {

bool EnterPressesButton::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::KeyPress && type != QEvent::KeyRelease) return false;
  auto* button = qobject_cast<QAbstractButton*>(watched);
  const auto* key = static_cast<QKeyEvent*>(event);
  // Return on the main keyboard, Enter on the keypad; with a modifier it is
  // some other command.
  const bool enter =
      (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
      (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
  if (button == nullptr || !enter || !button->isEnabled()) return false;
  if (key->isAutoRepeat()) return true;
  // As with the space bar, the button goes down with the key and is pressed
  // when the key comes up. A screen reader hears of the key press a moment
  // after the program does (Orca 48 on X11), and cuts off what it is saying
  // when it does: a box opened on the press itself was cut off unread.
  if (type == QEvent::KeyPress) {
    button->setDown(true);
  } else if (button->isDown()) {
    button->setDown(false);
    button->click();
  }
  return true;
}

}  // namespace coil::ui
