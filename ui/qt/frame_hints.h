// What the window asks of the window manager beyond its Qt flags: the frame
// it was designed with, and a way back after a minimize.
#ifndef COIL_UI_QT_FRAME_HINTS_H_
#define COIL_UI_QT_FRAME_HINTS_H_

class QWidget;

namespace coil::ui {

// Keeps the window out of the taskbar and the pager, and asks for a title
// bar and a resizable border with no system menu, minimize, maximize or close
// button, in a window that the window manager focuses when it maps and when
// a box in front of it closes. Call before the window is first shown: window
// managers read these hints when the window is mapped.
void ApplyFrameHints(QWidget& window);

// A window kept out of the taskbar that a window manager minimizes anyway
// would have no way back. While minimized it is listed on the taskbar and
// the pager, where the user can restore it; restored, it leaves them again.
// Call whenever the window becomes minimized or stops being so.
void ListWhileMinimized(QWidget& window, bool minimized);

}  // namespace coil::ui

#endif  // COIL_UI_QT_FRAME_HINTS_H_
