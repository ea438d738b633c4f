#include "ui/qt/enter_presses_button.h"

#include <QAbstractButton>
#include <QKeyEvent>

namespace coil::ui {

bool EnterPressesButton::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  auto* button = qobject_cast<QAbstractButton*>(watched);
  const auto* key = static_cast<QKeyEvent*>(event);
  // Return on the main keyboard, Enter on the keypad; with a modifier it is
  // some other command.
  const bool enter =
      (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
      (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
  if (button == nullptr || !enter || !button->isEnabled()) return false;
  if (!key->isAutoRepeat()) button->click();
  return true;
}

}  // namespace coil::ui
