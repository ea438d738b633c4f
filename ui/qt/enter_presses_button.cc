#include "ui/qt/enter_presses_button.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLineEdit>

namespace coil::ui {

EnterPressesButton::EnterPressesButton(QAbstractButton* for_text_boxes,
                                       QObject* parent)
    : QObject(parent), for_text_boxes_(for_text_boxes) {}

bool EnterPressesButton::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::KeyPress && type != QEvent::KeyRelease) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  // Return on the main keyboard, Enter on the keypad; with a modifier it is
  // some other command.
  const bool enter =
      (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
      (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
  if (!enter) return false;
  auto* button = qobject_cast<QAbstractButton*>(watched);
  const bool own_button = button != nullptr;
  if (!own_button && qobject_cast<QLineEdit*>(watched) != nullptr) {
    button = for_text_boxes_;
  }
  if (button == nullptr || !button->isEnabled()) return false;
  if (key->isAutoRepeat()) return true;
  if (type == QEvent::KeyPress) {
    pressed_in_ = watched;
    // Down while the key is, as the space bar shows it.
    if (own_button) button->setDown(true);
  } else if (pressed_in_ == watched) {
    pressed_in_ = nullptr;
    if (own_button) button->setDown(false);
    button->click();
  }
  return true;
}

}  // namespace coil::ui
