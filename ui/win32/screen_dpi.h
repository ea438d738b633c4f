// The dots per inch a window is shown at, and the frame that goes around a
// client area there. Windows 10 (1607 on) answers per window, Windows 8.1
// per monitor; older versions have one system-wide value, which is asked
// instead. The newer functions are looked up, not linked, so that the
// program still starts on Windows 7 and 8.
#ifndef COIL_UI_WIN32_SCREEN_DPI_H_
#define COIL_UI_WIN32_SCREEN_DPI_H_

#include <windows.h>

namespace coil::ui {

inline constexpr UINT kDefaultDpi = 96;

UINT WindowDpi(HWND window);

// The dpi of the monitor the window is on, as Windows 8.1 and later give
// it; 0 where Windows does not.
UINT MonitorDpi(HWND window);

// The window rectangle whose client area is `client`, for a window of the
// given styles at the given dpi.
RECT FrameAround(RECT client, DWORD style, DWORD ex_style, UINT dpi);

}  // namespace coil::ui

#endif  // COIL_UI_WIN32_SCREEN_DPI_H_
