// Where the window system has no separate hints, the tool-window flags alone
// give the frame.
#include "ui/frame_hints.h"

namespace coil::ui {

void ApplyToolFrameHints(QWidget&) {}

}  // namespace coil::ui
