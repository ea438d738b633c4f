// Where the window system has no separate hints, the window's flags alone
// give the frame, and a minimized window stays where the user finds it.
#include "ui/qt/frame_hints.h"

namespace coil::ui {

void ApplyFrameHints(QWidget&) {}

void ListWhileMinimized(QWidget&, bool) {}

}  // namespace coil::ui
