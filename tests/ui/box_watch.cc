/*
 * Runs `press` while a 5 ms timer polls for the active modal QMessageBox, which keeps ticking
 * inside the box's own event loop. The first visible box is copied into a SeenBox by Record,
 * handed to `while_open`, answered with Return, and then closed with Cancel if Return left it
 * open.
 */
#include "tests/ui/box_watch.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace coil::ui::testing {
namespace {

// Walks the accessible tree depth first, adding each non-empty name, description and value in that
// order; a null node adds nothing.
void CollectAccessibleText(QAccessibleInterface* node, QStringList& texts) {
  if (node == nullptr) return;
  for (QAccessible::Text kind :
       {QAccessible::Name, QAccessible::Description, QAccessible::Value}) {
    const QString text = node->text(kind);
    if (!text.isEmpty()) texts << text;
  }
  for (int i = 0; i < node->childCount(); ++i) {
    CollectAccessibleText(node->child(i), texts);
  }
}

void Record(QMessageBox& box, SeenBox& seen) {
  seen.shown = true;
  seen.title = box.windowTitle();
  seen.text = box.text();
  seen.text_format = box.textFormat();
  seen.text_interaction = box.textInteractionFlags();
  seen.icon = box.icon();
  seen.icon_pixmap_empty = box.iconPixmap().isNull();
  for (QAbstractButton* button : box.buttons()) {
    seen.button_texts << button->text();
    if (!button->icon().isNull()) seen.a_button_has_an_icon = true;
  }
  seen.modality = box.windowModality();
  seen.is_active_modal_widget = QApplication::activeModalWidget() == &box;
  // If several labels show exactly the box's text, the last one found wins; when none matches,
  // label_lines stays empty.
  for (QLabel* label : box.findChildren<QLabel*>()) {
    if (label->text() == box.text()) {
      seen.label_lines = label->text().split(u'\n');
    }
  }
  QStringList accessible;
  CollectAccessibleText(QAccessible::queryAccessibleInterface(&box),
                        accessible);
  seen.accessible_text = accessible.join(u'\n');
}

}  // namespace

SeenBox PressAndAnswer(const std::function<void()>& press,
                       const std::function<void(QMessageBox&)>& while_open) {
  SeenBox seen;
  QTimer watch;
  watch.setInterval(5);
  QObject::connect(&watch, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // Ticks before the box appears, or while it is hidden, return at once, so the timer keeps
    // polling.
    if (box == nullptr || !box->isVisible()) return;
    // Stopped first, so no later tick records the same box again while `while_open` or the Return
    // key runs.
    watch.stop();
    Record(*box, seen);
    if (while_open) while_open(*box);
    // Enter goes through the window system to whatever has the focus in the
    // box, as the user's key would.
    QTest::keyClick(box->windowHandle(), Qt::Key_Return);
    seen.closed_by_enter = !box->isVisible();
    seen.enter_pressed_ok =
        box->clickedButton() != nullptr &&
        box->clickedButton() == box->button(QMessageBox::Ok);
    // Never leave the test stuck in a box that Enter did not close.
    if (box->isVisible()) box->done(QMessageBox::Cancel);
  });
  watch.start();
  press();
  // Also stops the watch when `press` returns without ever opening a box; `seen.shown` then stays
  // false.
  watch.stop();
  return seen;
}

}  // namespace coil::ui::testing
