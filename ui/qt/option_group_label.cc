#include "ui/qt/option_group_label.h"

#include <QAbstractButton>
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
}

}  // namespace coil::ui
