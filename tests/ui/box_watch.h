// Watches for the modal box a button press opens, records what it shows
// while it is open, and answers it with Enter the way a user would. The press
// itself blocks until the box is closed, so the watching runs from a timer
// inside the box's own event loop.
#ifndef COIL_TESTS_UI_BOX_WATCH_H_
#define COIL_TESTS_UI_BOX_WATCH_H_

#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <functional>

namespace coil::ui::testing {

struct SeenBox {
  bool shown = false;
  QString title;
  QString text;
  QStringList label_lines;  // The lines the box's text label shows.
  Qt::TextFormat text_format = Qt::AutoText;
  Qt::TextInteractionFlags text_interaction;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  bool icon_pixmap_empty = false;
  QStringList button_texts;
  bool a_button_has_an_icon = false;
  Qt::WindowModality modality = Qt::NonModal;
  bool is_active_modal_widget = false;
  QString accessible_text;  // Every text its accessible tree exposes.
  bool closed_by_enter = false;
  bool enter_pressed_ok = false;
};

// Calls `press`, which is expected to open a box, and returns what the box
// showed. `while_open` runs with the box open, before Enter closes it.
SeenBox PressAndAnswer(
    const std::function<void()>& press,
    const std::function<void(QMessageBox&)>& while_open = nullptr);

}  // namespace coil::ui::testing

#endif  // COIL_TESTS_UI_BOX_WATCH_H_
