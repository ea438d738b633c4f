// What a screen reader reads and edits in a text box. Qt 6.4's own accessible
// text box never answers a request for the word or sentence at the end of
// its text (it loops, and the program with it), and reports empty attribute
// runs, after which screen readers drop the last character of the box. This
// one answers every request from the box's public API, in bounded time.
#ifndef COIL_UI_QT_LINE_EDIT_ACCESSIBLE_H_
#define COIL_UI_QT_LINE_EDIT_ACCESSIBLE_H_

#include <QAccessibleWidget>

#include "ui/qt/text_segments.h"

class QLineEdit;

namespace coil::ui {

class LineEditAccessible : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface {
 public:
  explicit LineEditAccessible(QLineEdit* edit);

  QString text(QAccessible::Text kind) const override;
  void setText(QAccessible::Text kind, const QString& text) override;
  QAccessible::State state() const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  // QAccessibleTextInterface.
  void selection(int index, int* start, int* end) const override;
  int selectionCount() const override;
  void addSelection(int start, int end) override;
  void removeSelection(int index) override;
  void setSelection(int index, int start, int end) override;
  int cursorPosition() const override;
  void setCursorPosition(int position) override;
  QString text(int start, int end) const override;
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary,
                           int* start, int* end) const override;
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary,
                          int* start, int* end) const override;
  QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary,
                       int* start, int* end) const override;
  int characterCount() const override;
  QRect characterRect(int offset) const override;
  int offsetAtPoint(const QPoint& point) const override;
  void scrollToSubstring(int start, int end) override;
  QString attributes(int offset, int* start, int* end) const override;

  // QAccessibleEditableTextInterface.
  void deleteText(int start, int end) override;
  void insertText(int offset, const QString& text) override;
  void replaceText(int start, int end, const QString& text) override;

 private:
  QLineEdit* Edit() const;
  // The text as a screen reader may read it: none from a password box.
  QString ReadableText() const;
  QString Segment(int offset, QAccessible::TextBoundaryType boundary,
                  SegmentPlace place, int* start, int* end) const;
};

// For QAccessible::installFactory: our interface for every QLineEdit.
QAccessibleInterface* LineEditAccessibleFactory(const QString& class_name,
                                                QObject* object);

}  // namespace coil::ui

#endif  // COIL_UI_QT_LINE_EDIT_ACCESSIBLE_H_
