/*
 * Gives a QLineEdit an accessible object that serves the plain, text and editable-text interfaces
 * from the box's public API alone. Every read goes through ReadableText, so a box whose echo mode
 * is not Normal reports no text, length or segments, while its Value reads as asterisks. Offsets
 * from a screen reader are clamped to the readable length, and Qt's codes -1 and -2 become the end
 * of the text and the caret. Every edit ends in replaceText, and LineEditAccessibleFactory hands
 * the object out for QLineEdit.
 */
#include "ui/qt/line_edit_accessible.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <algorithm>

namespace coil::ui {

LineEditAccessible::LineEditAccessible(QLineEdit* edit)
    : QAccessibleWidget(edit, QAccessible::EditableText) {}

QLineEdit* LineEditAccessible::Edit() const {
  return static_cast<QLineEdit*>(widget());
}

QString LineEditAccessible::ReadableText() const {
  // Password, NoEcho and PasswordEchoOnEdit all give an empty string, so every offset-based method
  // below sees a text of length zero.
  return Edit()->echoMode() == QLineEdit::Normal ? Edit()->text() : QString();
}

QString LineEditAccessible::text(QAccessible::Text kind) const {
  QString text;
  if (kind == QAccessible::Value) {
    text = Edit()->echoMode() == QLineEdit::Normal
               ? Edit()->text()
               : QString(Edit()->displayText().size(), u'*');
  }
  // In NoEcho mode the displayed text is empty, so no asterisks are made and the Value falls
  // through to the base class.
  if (text.isEmpty()) text = QAccessibleWidget::text(kind);
  // A box with no description of its own offers its placeholder text instead.
  if (text.isEmpty() && kind == QAccessible::Description) {
    text = Edit()->placeholderText();
  }
  return text;
}

void LineEditAccessible::setText(QAccessible::Text kind, const QString& text) {
  // Only Value edits the box; name, description and the other kinds go to the base class.
  if (kind != QAccessible::Value) {
    QAccessibleWidget::setText(kind, text);
    return;
  }
  if (!Edit()->isReadOnly()) Edit()->setText(text);
}

QAccessible::State LineEditAccessible::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  state.editable = !Edit()->isReadOnly();
  state.readOnly = Edit()->isReadOnly();
  // Any masking echo mode counts as a password edit, matching what ReadableText withholds.
  state.passwordEdit = Edit()->echoMode() != QLineEdit::Normal;
  state.selectableText = true;
  return state;
}

// The casts give each interface's own base subobject, which is at a different address from this
// and from the other base.
void* LineEditAccessible::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TextInterface) {
    return static_cast<QAccessibleTextInterface*>(this);
  }
  if (type == QAccessible::EditableTextInterface) {
    return static_cast<QAccessibleEditableTextInterface*>(this);
  }
  return QAccessibleWidget::interface_cast(type);
}

void LineEditAccessible::selection(int index, int* start, int* end) const {
  *start = *end = 0;
  // A QLineEdit has at most one selection, so only index 0 can report one; otherwise both ends
  // stay 0.
  if (index != 0 || !Edit()->hasSelectedText()) return;
  *start = Edit()->selectionStart();
  *end = Edit()->selectionEnd();
}

int LineEditAccessible::selectionCount() const {
  return Edit()->hasSelectedText() ? 1 : 0;
}

void LineEditAccessible::addSelection(int start, int end) {
  // With one selection at most, adding a selection replaces the current one.
  setSelection(0, start, end);
}

void LineEditAccessible::removeSelection(int index) {
  if (index == 0) Edit()->deselect();
}

void LineEditAccessible::setSelection(int index, int start, int end) {
  if (index != 0) return;
  const int length = characterCount();
  start = std::clamp(start, 0, length);
  end = std::clamp(end, 0, length);
  // With 10 characters, (3, 20) selects 3 to 10, a length of 7; an end before the start gives a
  // negative length, which QLineEdit takes as a selection running backwards.
  Edit()->setSelection(start, end - start);
}

int LineEditAccessible::cursorPosition() const {
  return Edit()->cursorPosition();
}

void LineEditAccessible::setCursorPosition(int position) {
  Edit()->setCursorPosition(std::clamp(position, 0, characterCount()));
}

QString LineEditAccessible::text(int start, int end) const {
  const QString text = ReadableText();
  const int length = static_cast<int>(text.size());
  if (end < 0 || end > length) end = length;  // -1 asks for all of it.
  start = std::clamp(start, 0, end);
  // With the text "hello", (1, -1) gives "ello", and (4, 2) clamps start to 2 and gives an empty
  // string.
  return text.mid(start, end - start);
}

QString LineEditAccessible::Segment(int offset,
                                    QAccessible::TextBoundaryType boundary,
                                    SegmentPlace place, int* start,
                                    int* end) const {
  const QString text = ReadableText();
  // Qt's own codes: -1 for the end of the text, -2 for the caret.
  if (offset == -1) offset = static_cast<int>(text.size());
  if (offset == -2) offset = cursorPosition();
  // A negative start from FindSegment means no segment: the text is empty while start and end are
  // passed on as found.
  const TextSegment found = FindSegment(text, boundary, offset, place);
  *start = found.start;
  *end = found.end;
  return found.start < 0 ? QString()
                         : text.mid(found.start, found.end - found.start);
}

QString LineEditAccessible::textBeforeOffset(
    int offset, QAccessible::TextBoundaryType boundary, int* start,
    int* end) const {
  return Segment(offset, boundary, SegmentPlace::kBefore, start, end);
}

QString LineEditAccessible::textAfterOffset(
    int offset, QAccessible::TextBoundaryType boundary, int* start,
    int* end) const {
  return Segment(offset, boundary, SegmentPlace::kAfter, start, end);
}

QString LineEditAccessible::textAtOffset(int offset,
                                         QAccessible::TextBoundaryType boundary,
                                         int* start, int* end) const {
  return Segment(offset, boundary, SegmentPlace::kAt, start, end);
}

int LineEditAccessible::characterCount() const {
  return static_cast<int>(ReadableText().size());
}

// The box tells only where its caret is drawn (the input method's cursor
// rectangle, centred on the caret); every other character is placed from
// there by the widths of the characters between, so scrolling is accounted
// for without the box's private layout.
QRect LineEditAccessible::characterRect(int offset) const {
  const QString text = ReadableText();
  // An offset at or past the end, which is every offset in a masked box, has no rectangle.
  if (offset < 0 || offset >= text.size()) return QRect();
  QLineEdit* edit = Edit();
  const QFontMetrics metrics(edit->font());
  const QRect caret = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect();
  const int caret_x = caret.left() + caret.width() / 2;
  const int caret_advance =
      metrics.horizontalAdvance(text.left(edit->cursorPosition()));
  // Say the caret rectangle is at x 40 and 2 wide, so caret_x is 41, and the caret follows "ab" in
  // "abcd", 14 pixels wide: "c" starts at 41 + 14 - 14 = 41 and ends at 41 plus the width of "abc"
  // minus 14.
  const int left =
      caret_x + metrics.horizontalAdvance(text.left(offset)) - caret_advance;
  const int right = caret_x + metrics.horizontalAdvance(text.left(offset + 1)) -
                    caret_advance;
  const QRect local(left, caret.top(), right - left, caret.height());
  return QRect(edit->mapToGlobal(local.topLeft()), local.size());
}

int LineEditAccessible::offsetAtPoint(const QPoint& point) const {
  const QPoint local = Edit()->mapFromGlobal(point);
  // A point outside the box gives -1 rather than the nearest position.
  if (!Edit()->rect().contains(local)) return -1;
  return Edit()->cursorPositionAt(local);
}

void LineEditAccessible::scrollToSubstring(int start, int /*end*/) {
  // The box scrolls to keep its caret visible, so moving the caret to start brings it into view;
  // end is not used.
  setCursorPosition(start);
}

// The box has one font and one colour throughout: one run of no special
// attributes that covers the whole text, wherever it is asked.
QString LineEditAccessible::attributes(int offset, int* start, int* end) const {
  const int length = characterCount();
  if (offset == -1) offset = length;
  if (offset == -2) offset = cursorPosition();
  // Checked after -1 and -2 are resolved, so those codes always get the whole-text run.
  if (offset < 0 || offset > length) {
    *start = *end = -1;
    return QString();
  }
  *start = 0;
  *end = length;
  return QString();
}

void LineEditAccessible::deleteText(int start, int end) {
  replaceText(start, end, QString());
}

void LineEditAccessible::insertText(int offset, const QString& text) {
  replaceText(offset, offset, text);
}

// As if the user had selected the range and typed: the box's validator,
// length limit and undo history all apply.
void LineEditAccessible::replaceText(int start, int end, const QString& text) {
  // Read-only and masked boxes take no edits.
  if (Edit()->isReadOnly() || Edit()->echoMode() != QLineEdit::Normal) return;
  const int length = characterCount();
  start = std::clamp(start, 0, length);
  // end is clamped to start too, so a reversed range becomes an insertion at start.
  end = std::clamp(end, start, length);
  if (end > start) {
    Edit()->setSelection(start, end - start);
  } else {
    Edit()->deselect();
    Edit()->setCursorPosition(start);
  }
  // insert replaces the selection when there is one and otherwise types at the caret.
  Edit()->insert(text);
}

QAccessibleInterface* LineEditAccessibleFactory(const QString& class_name,
                                                QObject* object) {
  // Any other class gets nullptr, which leaves it to the next installed factory or to Qt's own
  // interface.
  if (class_name != QLatin1String("QLineEdit")) return nullptr;
  auto* edit = qobject_cast<QLineEdit*>(object);
  return edit != nullptr ? new LineEditAccessible(edit) : nullptr;
}

}  // namespace coil::ui
