// Keeps a tool window out of the taskbar and the pager where the window
// system does not do so by itself.
#ifndef COIL_UI_TASKBAR_HINT_H_
#define COIL_UI_TASKBAR_HINT_H_

class QWidget;

namespace coil::ui {

// Call before the window is first shown: window managers read these hints
// when the window is mapped.
void KeepOutOfTaskbar(QWidget& window);

}  // namespace coil::ui

#endif  // COIL_UI_TASKBAR_HINT_H_
