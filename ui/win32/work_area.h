// Where a window may start: inside the primary monitor's work area, the
// screen less the taskbar and the desktop toolbars, so that its caption,
// the only thing to move it by, is never under the taskbar or off the
// screen.
#ifndef COIL_UI_WIN32_WORK_AREA_H_
#define COIL_UI_WIN32_WORK_AREA_H_

#include <windows.h>

namespace coil::ui {

// `frame` moved only as far as it takes to lie inside `area`; a frame larger
// than the area keeps its top-left corner inside.
RECT MovedInside(const RECT& frame, const RECT& area);

// The same with the primary monitor's work area; `frame` as it is where
// Windows does not say.
RECT MovedIntoWorkArea(const RECT& frame);

}  // namespace coil::ui

#endif  // COIL_UI_WIN32_WORK_AREA_H_
