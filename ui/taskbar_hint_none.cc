// Where the window system has no separate hint, the tool-window frame alone
// keeps the window out of the taskbar.
#include "ui/taskbar_hint.h"

namespace coil::ui {

void KeepOutOfTaskbar(QWidget&) {}

}  // namespace coil::ui
