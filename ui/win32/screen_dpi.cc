#include "ui/win32/screen_dpi.h"

namespace coil::ui {
namespace {

using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);
using AdjustWindowRectExForDpiFunction = BOOL(WINAPI*)(LPRECT, DWORD, BOOL,
                                                       DWORD, UINT);
// shcore's GetDpiForMonitor, Windows 8.1's, with MDT_EFFECTIVE_DPI (0).
using GetDpiForMonitorFunction = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);
constexpr int kEffectiveDpi = 0;

// Looked up rather than linked: a program that links them does not start
// on the versions of Windows that lack them.
template <typename Function>
Function User32Function(const char* name) {
  const HMODULE user32 = GetModuleHandleW(L"user32.dll");
  if (user32 == nullptr) return nullptr;
  return reinterpret_cast<Function>(
      reinterpret_cast<void (*)()>(GetProcAddress(user32, name)));
}

// shcore.dll exists from Windows 8.1 on; it is loaded from the system
// folder only, and stays loaded for the program's life.
GetDpiForMonitorFunction GetDpiForMonitorOrNull() {
  const HMODULE shcore =
      LoadLibraryExW(L"shcore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
  if (shcore == nullptr) return nullptr;
  return reinterpret_cast<GetDpiForMonitorFunction>(
      reinterpret_cast<void (*)()>(GetProcAddress(shcore, "GetDpiForMonitor")));
}

}  // namespace

UINT MonitorDpi(HWND window) {
  static const auto get_dpi_for_monitor = GetDpiForMonitorOrNull();
  if (get_dpi_for_monitor == nullptr) return 0;
  UINT dpi_x = 0;
  UINT dpi_y = 0;
  const HMONITOR monitor = MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST);
  if (FAILED(get_dpi_for_monitor(monitor, kEffectiveDpi, &dpi_x, &dpi_y))) {
    return 0;
  }
  return dpi_y;
}

UINT WindowDpi(HWND window) {
  static const auto get_dpi_for_window =
      User32Function<GetDpiForWindowFunction>("GetDpiForWindow");
  if (get_dpi_for_window != nullptr) {
    const UINT dpi = get_dpi_for_window(window);
    if (dpi != 0) return dpi;
  }
  // Windows 8.1 has a dpi for each monitor but not yet for each window.
  if (const UINT dpi = MonitorDpi(window); dpi != 0) return dpi;
  const HDC screen = GetDC(nullptr);
  const int dpi = screen != nullptr ? GetDeviceCaps(screen, LOGPIXELSY) : 0;
  if (screen != nullptr) ReleaseDC(nullptr, screen);
  return dpi > 0 ? static_cast<UINT>(dpi) : kDefaultDpi;
}

RECT FrameAround(RECT client, DWORD style, DWORD ex_style, UINT dpi) {
  static const auto adjust_for_dpi =
      User32Function<AdjustWindowRectExForDpiFunction>(
          "AdjustWindowRectExForDpi");
  RECT frame = client;
  if (adjust_for_dpi == nullptr ||
      !adjust_for_dpi(&frame, style, FALSE, ex_style, dpi)) {
    frame = client;
    AdjustWindowRectEx(&frame, style, FALSE, ex_style);
  }
  return frame;
}

}  // namespace coil::ui
