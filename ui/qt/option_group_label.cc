#include "ui/qt/option_group_label.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <utility>

namespace coil::ui {

OptionGroupLabel::OptionGroupLabel(QLabel* label,
                                   QList<QAbstractButton*> options)
    : QObject(label), label_(label), options_(std::move(options)) {
  connect(qApp, &QApplication::focusChanged, this,
          &OptionGroupLabel::FocusChanged);
}

bool OptionGroupLabel::InGroup(QWidget* widget) const {
  auto* button = qobject_cast<QAbstractButton*>(widget);
  return button != nullptr && options_.contains(button);
}

void OptionGroupLabel::FocusChanged(QWidget* old_focus, QWidget* new_focus) {
  if (!InGroup(new_focus)) return;
  label_->setBuddy(InGroup(old_focus) ? nullptr : new_focus);
  // AT-SPI has no event for a changed relation, and a screen reader may keep
  // the relations it read of an object while the object lives: Orca 48 keeps
  // them for up to a minute, and so said the label on an arrow key to an
  // option it had first met on the way in, and not on the way into one it
  // had first met by an arrow key. The option getting the focus is given a
  // new accessible object, which is read afresh. Qt tells of the focus only
  // after this, and makes the new object then.
  if (!QAccessible::isActive()) return;
  if (QAccessibleInterface* node =
          QAccessible::queryAccessibleInterface(new_focus)) {
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(node));
  }
}

}  // namespace coil::ui
