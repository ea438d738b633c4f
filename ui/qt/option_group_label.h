// Screen readers say the label of a group of options when the focus enters
// the group, if the option reached is "labelled by" it. Qt reports that
// relation only for a label's buddy, and a label has one buddy; so the
// label's buddy follows the focus: it is the option where the focus entered
// the group, and none while the focus moves within the group, so that the
// label is said once on the way in and not at every arrow key. A screen
// reader that keeps the relations it has read (Orca 48 does) meets each
// option reached as a new accessible object, and reads them again.
#ifndef COIL_UI_QT_OPTION_GROUP_LABEL_H_
#define COIL_UI_QT_OPTION_GROUP_LABEL_H_

#include <QList>
#include <QObject>

class QAbstractButton;
class QLabel;
class QWidget;

namespace coil::ui {

class OptionGroupLabel : public QObject {
 public:
  // Lives as long as `label`, which also owns it.
  OptionGroupLabel(QLabel* label, QList<QAbstractButton*> options);

 private:
  void FocusChanged(QWidget* old_focus, QWidget* new_focus);
  bool InGroup(QWidget* widget) const;

  QLabel* label_;
  QList<QAbstractButton*> options_;
};

}  // namespace coil::ui

#endif  // COIL_UI_QT_OPTION_GROUP_LABEL_H_
