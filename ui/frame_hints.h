// Asks the window manager for the tool-window frame the window was designed
// with, where the window system does not give it from the window's flags.
#ifndef COIL_UI_FRAME_HINTS_H_
#define COIL_UI_FRAME_HINTS_H_

class QWidget;

namespace coil::ui {

// Keeps the window out of the taskbar and the pager, and asks for a title
// bar and a resizable border with no system menu, minimize, maximize or close
// button. Call before the window is first shown: window managers read these
// hints when the window is mapped.
void ApplyToolFrameHints(QWidget& window);

}  // namespace coil::ui

#endif  // COIL_UI_FRAME_HINTS_H_
